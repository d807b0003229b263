#pragma once

#include <QString>

// The open dialog for year-group files, shared by the course program's start-up
// and the launcher.
class TClassJahrgangSe {
public:
    // Shows the open dialog in aPfad (PfadJahrgaenge when empty), proposing the name
    // of aDatei when given. True and aDatei := the chosen path when a file was
    // chosen; aDatei stays when cancelled.
    static bool AuswahlOpen(QString& aDatei, const QString& aPfad);
};
