#pragma once

#include <QString>

// A year group (".gx7") of the upper-school module.
class TClassJahrgangOt {
public:
    // The open dialog in aPfad (PfadJahrgaenge when empty), proposing the name of
    // aDatei when given. True and aDatei := the chosen path; aDatei stays when cancelled.
    static bool AuswahlOpen(QString& aDatei, const QString& aPfad);
};
