#pragma once

#include <QString>

// The update assistant's logic: which module's texts and setups, the update text,
// the installed version, the stored access data and the installation record.
// The window lives in foundation/ui/update_assistant_window.h.

// What the assistant keeps while the program runs.
struct TUpdateZustand {
    int Modul = 3;          // 1 timetable, 2 upper-school module, 3 course module
    QString DownloadOrdner; // PfadUpdatesDownload + "/" + the module's folder
    QString TextUrl;        // the update text on the server
    QString SetupUrlBasis;  // the setups' folder on the server, ending in "/"
    QString VersionDatei;   // the installed-version file in PfadUpdates
    QString LokaleKopie;    // the local copy of the update text
    QString Chronik;        // the page of the module's update history
    QString SetupName;      // the offered setup (a bare file name) and its remark
    QString SetupBemerkung;
    QString SetupZurueck; // downloaded and confirmed during this run; empty: none
    bool Abbrechen = false;
    bool DownloadLaeuft = false;
    qint64 Gesamt = 0;
    qint64 Empfangen = 0;
};

extern TUpdateZustand UpdateZustand;

// Sets the folders and addresses of UpdateZustand.Modul; aBeta fetches the beta
// text. The download folder is created when missing.
void UpdateModulSetzen(bool aBeta);

// The first five lines of an update text, replaced by those of the first block
// "Bundesland=" + the state code.
struct TUpdateText {
    QString Version;
    QString Build;
    QString Datum;
    QString Setup;
    QString Bemerkung;
};
// The lines of aDatei; all empty when it is missing.
TUpdateText UpdateTextAuswerten(const QString& aDatei, const QString& aBundeslandKuerzel);

// A setup name from the server is used only when it is a bare file name: letters,
// digits, ".", "_" and "-", at most 100 characters, beginning with a letter or
// digit, no "..".
bool SetupNameZulaessig(const QString& aName);
// The setup for an installation without administrator rights: without its
// extension and with "user" appended (programs carry no ".exe" here).
QString SetupNameOhneAdministrator(const QString& aName);

// "version (date)" from lines 1 and 3 of the installed-version file; empty when
// the file is missing.
QString InstallierteVersionLesen(const QString& aDatei);

// The access data in DateiMerkenGlobal [UpdateAssistent]; the password is stored
// protected by the user's key store, never in clear text. A password that does
// not unprotect (another user, or a clear text of an older version) reads empty.
void UpdateZugangsdatenLesen(QString& aBenutzer, QString& aPasswort);
// Raises Fehler when the file cannot be written.
void UpdateZugangsdatenSpeichern(const QString& aBenutzer, const QString& aPasswort);

// "Install.ini" in aOrdner: [install] pfad = PfadProgramm in double quotes.
void InstallIniSchreiben(const QString& aOrdner);
// The machine registry value "Pfad" under "Software\Taveno\Quorvant7"; failures
// are ignored.
void InstallPfadEintragen();
