#pragma once

#include <QString>

// The main window's commands that open, create and save the year group, and the
// bookkeeping around them: AktJahrgangDatei, JahrgangPasswort, JahrgangGeaendert,
// the registration in the shared access file and JahrgangRecht.

// What the commands refresh on the main window; the window registers itself while
// it exists. Without one nothing is refreshed.
class TJahrgangAnzeige {
public:
    virtual ~TJahrgangAnzeige() = default;
    // Title, status bar, counts and the year group's colour.
    virtual void AnzeigeAktualisieren() = 0;
    // JahrgangNotizen into the notes, which are read-only for a read-only year group.
    virtual void NotizenAnzeigen() = 0;
    // The two view switches into JahrgangIni [MerkenAnzeige].
    virtual void MerkenAnzeigeSchreiben() = 0;
};
extern TJahrgangAnzeige* JahrgangAnzeige;
// AnzeigeAktualisieren of the registered window, if any.
void JahrgangAnzeigeAktualisieren();

// True exactly when the year group is open read-only (JahrgangRecht 1); with
// aMeldung the warning is shown first.
bool IstNurLesen(bool aMeldung);
// Empties JahrgangNotizen and shows it.
void NotizenLeeren();

// An empty year group: the subjects, teachers, classes, courses, students and rails
// initialised, the boards, supervisions and examinations emptied, both ini objects
// cleared, EchtdatenDatei emptied.
void JahrgangLeeren();

// Reads aDatei into the open year group: an older archive ("Se6-Archiv") through the
// migration, anything else as a year-group file with the open year group's password
// tried first. False when it could not be read (the reason has been shown).
// aAngepasst tells whether the data were migrated or converted on the way, so that
// they differ from the file's; aAbgebrochen (when given) whether the user cancelled
// the password prompt.
bool JahrgangDateiLaden(const QString& aDatei, bool aWiederherstellen, bool& aAngepasst, bool* aAbgebrochen = nullptr);

// Opens aDatei (empty: a new year group "NeuerJahrgang.jx7" in the year-group
// folder with the default password), after the overwrite warning when aBestaetigen.
// On success the project is switched in the access file, the file becomes
// AktJahrgangDatei (with the extension ".jx7"), the settings are read, the notes
// shown and the display is refreshed. It counts as modified when new, restored
// from an automatic backup or migrated on opening; a file opened as it is does not.
// aAbgebrochen (when given) tells whether a false result came from a cancelled
// password prompt.
bool JahrgangOeffnen(bool aBestaetigen, const QString& aDatei, bool aWiederherstellen, bool* aAbgebrochen = nullptr);

// Imports the version-5 archive aDatei (empty: nothing happens, true) after the
// overwrite warning when aBestaetigen: its tables are taken over, and it becomes
// "<name>.jx7", protected by the default password, registered and modified. False
// when the file is missing, the warning was declined or the archive could not be
// unpacked (the open year group then stays as it was). aHinweis receives the
// migration's note.
bool JahrgangImportV5(bool aBestaetigen, const QString& aDatei, QString* aHinweis = nullptr);

// Releases aAlt and registers aNeu in the access file (only releases when aNeu does
// not exist); JahrgangRecht follows the right the registration leaves. The lock that
// shows other programs the open file moves to aNeu (open_file_lock.h).
void ProjektWechseln(const QString& aAlt, const QString& aNeu);

// Gives the open file's lock up when the program closes its year group.
void JahrgangSperreFreigeben();

// "Speichern" and "Speichern unter": the year-group folder's file of the same name
// without a dialog when that is where it lies, else (and for save-as, a new or an
// anonymised year group) through the save dialog. A target another user edits is
// refused.
void JahrgangSpeichern(bool aUnter);

// Anonymised data not yet saved under a name of their own: the open file is still the
// one with the real data.
bool AnonymisiertOhneEigeneDatei();
// The name a save or copy proposes in aOrdner: the open file's, or for anonymised data
// not yet saved under a name of their own "<name>_Demo.jx7".
QString VorgeschlagenerName(const QString& aOrdner);

// A backup copy under a file name the user chooses, with the year group's password
// or (aNeuesPasswort) one asked for now; the open file stays as it is. True when
// the copy was written.
bool SicherungskopieSpeichern(bool aNeuesPasswort);
