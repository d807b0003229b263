#pragma once

#include <QString>

// The open dialog of a module's files: start folder aOrdner (one trailing
// separator dropped), the name of aDatei proposed when given, else the pattern of
// aEndung (".jx7"); a styled dialog ignores the start folder, so there the pattern
// carries the folder, and with aOrdnerLeeren the start folder is then cleared. True
// and aDatei := the chosen path when a file was chosen; aDatei stays when cancelled.
bool ModulDateiAuswahlOpen(QString& aDatei, const QString& aOrdner, const QString& aFilter, const QString& aEndung,
                           bool aOrdnerLeeren);

// The open dialog for year-group files, shared by the course program's start-up
// and the launcher.
class TClassJahrgangSe {
public:
    // Shows the open dialog in aPfad (PfadJahrgaenge when empty), proposing the name
    // of aDatei when given. True and aDatei := the chosen path when a file was
    // chosen; aDatei stays when cancelled. aFilter replaces the course program's
    // filter (the launcher names the module otherwise).
    static bool AuswahlOpen(QString& aDatei, const QString& aPfad, const QString& aFilter = {});
};
