#pragma once

#include <QString>

// A timetable project (".tx7") of the timetable and substitution-plan modules.
class TClassProjekt {
public:
    // The open dialog in aPfad (PfadProjekte when empty), proposing the name of
    // aDatei when given. True and aDatei := the chosen path; aDatei stays when cancelled.
    static bool AuswahlOpen(QString& aDatei, const QString& aPfad);
};
