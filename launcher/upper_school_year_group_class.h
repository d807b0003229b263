#pragma once

#include "launcher/archive_table_base.h"

#include <QByteArray>
#include <QString>

#include <vector>

// A year group (".gx7") of the upper-school module.
class TClassJahrgangOt {
public:
    TClassJahrgangOt();

    // The open dialog in aPfad (PfadJahrgaenge when empty), proposing the name of
    // aDatei when given. True and aDatei := the chosen path; aDatei stays when cancelled.
    static bool AuswahlOpen(QString& aDatei, const QString& aPfad);
    // The save dialog in aPfad (PfadProjekte when empty); it asks before overwriting.
    static bool AuswahlSave(QString& aDatei, const QString& aPfad);

    // The preset of a new year group; always true.
    bool Neu(QString& aDatei);
    // Reads the archive into aPfadTmp (the work folder when empty): a backup of the
    // per-user key, else the password given (the default when empty), then up to three
    // asked attempts. aAuto is kept for the module's callers; reading is the same.
    bool Einlesen(const QString& aDatei, QString& aPasswort, bool aAuto, const QString& aPfadTmp);
    // Reads the archive into this run's work folder as Einlesen does.
    bool WiederherstellenInTmp(const QString& zdatei, QString& apw);
    // A backup copy where the user chooses, with aPasswort or a new one.
    bool Sicherungskopie(const QString& aDatei, const QString& aPasswort, bool aNeuesPasswort, int& aAktSicher);

    int LoadLastBackupNumber() const;
    void SaveBackupNumber(int aNummer) const;
    // The timed backup "Z1" to "Z20", in turn.
    bool ZeitSicherung();
    // The daily backup of aDatei: "_R" + 1 to 10 at random, copied to "_T" + day and
    // "_M" + month.
    bool TagesSicherung(const QString& aDatei);
    QString HolePasswortAutoSicher();
    QByteArray HoleSchluesselAutoSicher(bool aErzeugen);
    // Reads a backup of the per-user key; the foreign-backup box when it cannot.
    bool SicherungMitSchluesselEinlesen(const QString& aDatei, const QString& aPfad);

    QString FBackupFileName = QStringLiteral("backup_ot_nr.txt");
    int FMaxBackups = 20;
    QString DateiNeuesProjekt = QStringLiteral("JahrgangNeu.gx7");
    std::vector<TBasisClassTv*> Dateien;
    bool AutoSicherungFertig = true;
    QString Passwort;

private:
    // Written with the per-user key when "JahrgangAes" is on, else (or when that
    // fails) with the automatic-backup password.
    bool AutoSicherungSchreiben(const QString& aDatei);
};
