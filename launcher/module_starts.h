#pragma once

#include <QString>

// The suite's module programs in the launcher's folder (PfadProgramm).
enum class Modulprogramm {
    Stundenplan,     // "Tavrel7", right 1
    Vertretungsplan, // "Miskor7", right 2
    Oberstufe,       // "Parelo7", right 3
    Kurse,           // "Selvaro7", right 4
};

QString ModulProgrammPfad(Modulprogramm aProgramm);

// Whether the program file is there; when not and aMitMeldung, the error box
// "Datei "…" nicht gefunden." naming the module's installation.
bool ModulExeVorhanden(Modulprogramm aProgramm, bool aMitMeldung);

// The module starts. An empty aDatei lets the user choose the file in the module's
// open dialog. Each start checks the program and the signed-in user's right on the
// module, gives the launcher's single-instance lock back and starts the program with
// an argument list ("/file:" + path as one argument), no working folder. True when
// the start window must now close (a start was made or tried); false when nothing
// was started and the launcher stays.
bool TvProjektStarten(const QString& aDatei);
bool WzStarten(const QString& aDatei);
bool TvNeuesProjektStarten();
bool OtJahrgangStarten(const QString& aDatei);
bool OtNeuerJahrgangStarten();
bool SeJahrgangStarten(const QString& aDatei);
bool SeNeuerJahrgangStarten();

// The course program is there (with its box) and the signed-in user has a right on it.
bool SeModulPruefen();

// The warning before the emergency start; true on OK.
bool WzNotfallAbfragen();
// The emergency start of the substitution plan after its confirmation: the work
// file is copied to the data folder's "Bak" as "MMddhhmm" + "WzArbeit.mx7" and
// deleted only when the copy is complete; then the substitution plan starts with a
// project the user chooses. True like the starts above.
bool WzNotfallStarten();
