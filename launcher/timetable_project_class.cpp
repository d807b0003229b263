/*
 * Handles timetable projects (".tx7"): choosing, reading and backing them up through the archive
 * helpers. Reading goes into a work folder and tries passwords through the shared retry helper.
 * The timed, "TA" and daily backups all go through AutoSicherungSchreiben, which uses the
 * auto-backup password. ZeitSicherung and ZeitSicherungTA share one backup counter, stored in a
 * file in the local folder.
 */
#include "launcher/timetable_project_class.h"

#include "foundation/core/confirmations.h"
#include "foundation/core/random_generator.h"
#include "foundation/crypto/auto_backup_secrets.h"
#include "foundation/data/timetable_project.h"
#include "foundation/files/file_rights.h"
#include "foundation/files/paths.h"
#include "foundation/view/year_group_open_dialog.h"
#include "launcher/archive_files.h"
#include "launcher/archive_save_dialog.h"

#include <QFileInfo>

namespace {

// The extension is appended to every backup name and passed to the dialogs and helpers together
// with the filter.
const QString kEndungTv = QStringLiteral(".tx7");
const QString kFilterTv = QStringLiteral("Sicherungsdatei Stundenplan (*.tx7)");

} // namespace

TClassProjekt::TClassProjekt() = default;

bool TClassProjekt::AuswahlOpen(QString& aDatei, const QString& aPfad) {
    // An empty folder falls back to PfadProjekte here, while AuswahlSave passes aPfad on
    // unchanged.
    return ModulDateiAuswahlOpen(aDatei, aPfad.isEmpty() ? PfadProjekte : aPfad, kFilterTv, kEndungTv, false);
}

bool TClassProjekt::AuswahlSave(QString& aDatei, const QString& aPfad) {
    return ArchivAuswahlSave(aDatei, aPfad, kFilterTv, kEndungTv);
}

bool TClassProjekt::Neu(QString& aDatei) {
    // Only proposes a path in the preset folder; no file is created.
    aDatei = PfadVorbesetzenTv + QLatin1Char('/') + DateiNeuesProjekt;
    return true;
}

bool TClassProjekt::Einlesen(const QString& aDatei, QString& aPasswort, bool, const QString& aPfadTmp) {
    // A missing file fails at once, without any password prompt.
    if (!QFileInfo(aDatei).isFile())
        return false;
    const QString ordner = aPfadTmp.isEmpty() ? ArchivArbeitsordner() : aPfadTmp;
    // Each attempt reads the archive into ordner with the password pw; the retry helper decides
    // whether to ask and receives the cancel flag back.
    return MitPasswortversuchenLesen(aPasswort, [&](QString& pw, bool fragen, bool& abgebrochen) {
        return TvArchivEinlesen(aDatei, ordner, !fragen, abgebrochen, pw);
    });
}

bool TClassProjekt::WiederherstellenInTmp(const QString& zdatei, QString& apw) {
    // An empty apw means the default file password is used.
    QString passwort = apw.isEmpty() ? StandardDateipasswortLesen() : apw;
    bool abgebrochen = false;
    if (TvArchivEinlesen(zdatei, ArchivArbeitsordner(), false, abgebrochen, passwort)) {
        // apw is updated only on success, so a failed attempt leaves the caller's password
        // unchanged.
        apw = passwort;
        return true;
    }
    // Cancelling the dialog ends the call silently; only a real failure reports a wrong password.
    if (!abgebrochen)
        FehlerMeldung(QStringLiteral("Passwort falsch!"));
    return false;
}

bool TClassProjekt::Sicherungskopie(const QString& aDatei, const QString& aPasswort, bool aNeuesPasswort,
                                    int& aAktSicher) {
    // Bundles what the shared backup routine needs for this module: the path key, the extension,
    // the save dialog, the login reader and a writer that writes the archive with the chosen
    // password.
    const TSicherungskopie art{
        QStringLiteral("TvPfade"), kEndungTv, &TClassProjekt::AuswahlSave, &LoginModulLesen,
        [](const QString& aZiel, QString& aPw) { return TvArchivSpeichern(aZiel, QString(), aPw); }};
    return SicherungskopieAnlegen(art, aDatei, aPasswort, aNeuesPasswort, aAktSicher);
}

int TClassProjekt::LoadLastBackupNumberTv() const {
    return SicherungsnummerLesen(PfadLokal + QLatin1Char('/') + FBackupFileNameTv);
}

void TClassProjekt::SaveBackupNumberTv(int aNummer) const {
    SicherungsnummerSchreiben(PfadLokal + QLatin1Char('/') + FBackupFileNameTv, aNummer);
}

bool TClassProjekt::AutoSicherungSchreiben(const QString& aDatei) {
    // Creates the target folder first, so the first backup into a new folder does not fail.
    OrdnerPfadAnlegen(QFileInfo(aDatei).path());
    QString passwort = HolePasswortAutoSicherTv();
    // Without an auto-backup password, nothing is written and the result is false.
    return !passwort.isEmpty() && TvArchivSpeichern(aDatei, QString(), passwort);
}

bool TClassProjekt::ZeitSicherung(bool aAutoSicher) {
    if (!aAutoSicher)
        return false;
    // The stored number is taken modulo FMaxBackups, so 20 continues with Z1 and 7 gives Z8. The
    // new number is saved even when the write fails.
    const int n = LoadLastBackupNumberTv() % FMaxBackups;
    const bool ok =
        AutoSicherungSchreiben(PfadSicherungenTq + QStringLiteral("/Z") + QString::number(n + 1) + kEndungTv);
    SaveBackupNumberTv(n + 1);
    return ok;
}

bool TClassProjekt::ZeitSicherungTA() {
    const int n = RandomGenerator::global().between(1, 10);
    const bool ok = AutoSicherungSchreiben(PfadSicherungenTq + QStringLiteral("/TA") + QString::number(n) + kEndungTv);
    // The same counter as ZeitSicherung, so after "TA4" the next timed backup is "Z5".
    SaveBackupNumberTv(n);
    return ok;
}

bool TClassProjekt::TagesSicherung(const QString& aDatei) {
    const QString name = QFileInfo(aDatei).completeBaseName();
    const QString datei = PfadSicherungenTq + QLatin1Char('/') + name + QStringLiteral("_R") +
                          QString::number(RandomGenerator::global().between(1, 10)) + kEndungTv;
    // Because of &&, the daily copies are made only when the "_R" backup was written.
    return AutoSicherungSchreiben(datei) && TageskopienAnlegen(datei, PfadSicherungenTq, name, kEndungTv);
}

QString TClassProjekt::HolePasswortAutoSicherTv() {
    QString passwort;
    // The helper fills passwort; it stays empty when no password is set, and
    // AutoSicherungSchreiben then refuses.
    AutosicherungPasswort(QStringLiteral("AutosicherTv"), passwort);
    return passwort;
}

QString TClassProjekt::Dateiname() const {
    return QFileInfo(DateiProjekt).completeBaseName();
}
