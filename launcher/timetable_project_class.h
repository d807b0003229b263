#pragma once

#include "launcher/archive_table_base.h"

#include <QString>

#include <vector>

// A timetable project (".tx7") of the timetable and substitution-plan modules.
class TClassProjekt {
public:
    TClassProjekt();

    // The open dialog in aPfad (PfadProjekte when empty), proposing the name of
    // aDatei when given. True and aDatei := the chosen path; aDatei stays when cancelled.
    static bool AuswahlOpen(QString& aDatei, const QString& aPfad);
    // The save dialog in aPfad (PfadProjekte when empty); it asks before overwriting.
    static bool AuswahlSave(QString& aDatei, const QString& aPfad);

    // The preset of a new project; always true.
    bool Neu(QString& aDatei);
    // Reads the project's members into aPfadTmp (the work folder when empty): the
    // password given (the default when empty), then up to three asked attempts.
    bool Einlesen(const QString& aDatei, QString& aPasswort, bool aAuto, const QString& aPfadTmp);
    // Reads the project into this run's work folder, asking for the password first
    // (prefilled with apw); a wrong one shows "Passwort falsch!".
    bool WiederherstellenInTmp(const QString& zdatei, QString& apw);
    bool Sicherungskopie(const QString& aDatei, const QString& aPasswort, bool aNeuesPasswort, int& aAktSicher);

    int LoadLastBackupNumberTv() const;
    void SaveBackupNumberTv(int aNummer) const;
    // The timed backup "Z1" to "Z20", in turn; nothing unless aAutoSicher.
    bool ZeitSicherung(bool aAutoSicher);
    // "TA1" to "TA10" at random.
    bool ZeitSicherungTA();
    bool TagesSicherung(const QString& aDatei);
    QString HolePasswortAutoSicherTv();
    // The project file's name without folder and extension.
    QString Dateiname() const;

    QString FBackupFileNameTv = QStringLiteral("backup_tv_nr.txt");
    int FMaxBackups = 20;
    QString DateiProjekt;
    QString DateiNeuesProjekt = QStringLiteral("ProjektNeu.tx7");
    std::vector<TBasisClassTv*> Dateien;
    bool AutoSicherungFertig = true;
    QString Passwort;
    int AktSicher = 0;

private:
    bool AutoSicherungSchreiben(const QString& aDatei);
};
