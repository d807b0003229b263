/*
 * Opens, reads and backs up upper-school year-group archives with the ".gx7" ending. Reading
 * checks the container kind first: a key container is read with the per-user automatic-backup key,
 * and anything else goes through the password-attempt loop. Automatic backups go to
 * PfadSicherungenGq through AutoSicherungSchreiben. It tries the per-user key when
 * JahrgangAesLesen is on and falls back to the automatic-backup password. The timed backups rotate
 * over a counter kept in a file under PfadLokal, which LoadLastBackupNumber and SaveBackupNumber
 * read and write.
 */
#include "launcher/upper_school_year_group_class.h"

#include "foundation/core/confirmations.h"
#include "foundation/core/random_generator.h"
#include "foundation/crypto/auto_backup_secrets.h"
#include "foundation/crypto/crypto_primitives.h"
#include "foundation/crypto/file_container.h"
#include "foundation/files/file_rights.h"
#include "foundation/files/paths.h"
#include "foundation/view/year_group_open_dialog.h"
#include "launcher/archive_files.h"
#include "launcher/archive_save_dialog.h"
#include "launcher/security_settings.h"

#include <QFileInfo>

namespace {

// The section under which this module's automatic-backup password and key are kept.
const QString kSektionOt = QStringLiteral("AutosicherOt");
const QString kEndungOt = QStringLiteral(".gx7");
const QString kFilterOt = QStringLiteral("Sicherungsdatei Oberstufenverwaltung (*.gx7)");

} // namespace

TClassJahrgangOt::TClassJahrgangOt() = default;

bool TClassJahrgangOt::AuswahlOpen(QString& aDatei, const QString& aPfad) {
    // An empty aPfad falls back to PfadJahrgaenge.
    return ModulDateiAuswahlOpen(aDatei, aPfad.isEmpty() ? PfadJahrgaenge : aPfad, kFilterOt, kEndungOt, true);
}

bool TClassJahrgangOt::AuswahlSave(QString& aDatei, const QString& aPfad) {
    return ArchivAuswahlSave(aDatei, aPfad, kFilterOt, kEndungOt);
}

bool TClassJahrgangOt::Neu(QString& aDatei) {
    // This only composes the path of a new year group; nothing is created on disk.
    aDatei = PfadVorbesetzenOt + QLatin1Char('/') + DateiNeuesProjekt;
    return true;
}

bool TClassJahrgangOt::Einlesen(const QString& aDatei, QString& aPasswort, bool, const QString& aPfadTmp) {
    // A missing path or a folder ends here, before any container or password check.
    if (!QFileInfo(aDatei).isFile())
        return false;
    const QString ordner = aPfadTmp.isEmpty() ? ArchivArbeitsordner() : aPfadTmp;
    if (ContainerArtErmitteln(aDatei) == kSchluesselContainer) {
        if (!SicherungMitSchluesselEinlesen(aDatei, ordner))
            return false;
        // A key container needs no password, so the caller gets none back.
        aPasswort.clear();
        return true;
    }
    // The attempt loop supplies the password to try, whether it asked the user, and the cancel
    // flag. Each attempt reads the same file into the same folder.
    return MitPasswortversuchenLesen(aPasswort, [&](QString& pw, bool fragen, bool& abgebrochen) {
        return JahrgangOtEinlesen(aDatei, ordner, !fragen, abgebrochen, pw);
    });
}

bool TClassJahrgangOt::WiederherstellenInTmp(const QString& zdatei, QString& apw) {
    // This run's own folder, never the per-user "tmp" that another program may use.
    return Einlesen(zdatei, apw, false, ArchivArbeitsordner());
}

bool TClassJahrgangOt::Sicherungskopie(const QString& aDatei, const QString& aPasswort, bool aNeuesPasswort,
                                       int& aAktSicher) {
    // Hands SicherungskopieAnlegen the settings section "OtPfade", this module's ending and save
    // dialog, and LoginJahrgangLesen. It also gets a writer that saves the year group to the
    // chosen target with the given password.
    const TSicherungskopie art{
        QStringLiteral("OtPfade"), kEndungOt, &TClassJahrgangOt::AuswahlSave, &LoginJahrgangLesen,
        [](const QString& aZiel, QString& aPw) { return JahrgangOtSpeichern(aZiel, QString(), false, aPw); }};
    return SicherungskopieAnlegen(art, aDatei, aPasswort, aNeuesPasswort, aAktSicher);
}

int TClassJahrgangOt::LoadLastBackupNumber() const {
    return SicherungsnummerLesen(PfadLokal + QLatin1Char('/') + FBackupFileName);
}

void TClassJahrgangOt::SaveBackupNumber(int aNummer) const {
    SicherungsnummerSchreiben(PfadLokal + QLatin1Char('/') + FBackupFileName, aNummer);
}

bool TClassJahrgangOt::AutoSicherungSchreiben(const QString& aDatei) {
    // The target folder is created first, so a backup folder that does not yet exist does not stop
    // the write.
    OrdnerPfadAnlegen(QFileInfo(aDatei).path());
    if (JahrgangAesLesen()) {
        QByteArray schluessel = HoleSchluesselAutoSicher(true);
        BytesWischer wischer(schluessel);
        // Falls through to the password when no key is returned or saving with the key fails.
        if (!schluessel.isEmpty() && JahrgangOtMitSchluesselSpeichern(aDatei, QString(), schluessel))
            return true;
    }
    QString passwort = HolePasswortAutoSicher();
    // With no stored password no backup is made, and the result is false without writing.
    return !passwort.isEmpty() && JahrgangOtSpeichern(aDatei, QString(), true, passwort);
}

bool TClassJahrgangOt::ZeitSicherung() {
    // Wraps the stored counter. With 20 backups, a stored 7 writes "Z8" and stores 8; a stored 20
    // gives n = 0, writes "Z1" and stores 1.
    const int n = LoadLastBackupNumber() % FMaxBackups;
    const bool ok =
        AutoSicherungSchreiben(PfadSicherungenGq + QStringLiteral("/Z") + QString::number(n + 1) + kEndungOt);
    // The counter advances even when writing failed, so the next run moves on to the next slot.
    SaveBackupNumber(n + 1);
    return ok;
}

bool TClassJahrgangOt::TagesSicherung(const QString& aDatei) {
    const QString name = QFileInfo(aDatei).completeBaseName();
    const QString datei = PfadSicherungenGq + QLatin1Char('/') + name + QStringLiteral("_R") +
                          QString::number(RandomGenerator::global().between(1, 10)) + kEndungOt;
    // The day and month copies are made only after the random-slot backup was written.
    return AutoSicherungSchreiben(datei) && TageskopienAnlegen(datei, PfadSicherungenGq, name, kEndungOt);
}

QString TClassJahrgangOt::HolePasswortAutoSicher() {
    QString passwort;
    AutosicherungPasswort(kSektionOt, passwort);
    return passwort;
}

QByteArray TClassJahrgangOt::HoleSchluesselAutoSicher(bool aErzeugen) {
    QByteArray schluessel;
    AutosicherungSchluessel(kSektionOt, aErzeugen, schluessel);
    return schluessel;
}

bool TClassJahrgangOt::SicherungMitSchluesselEinlesen(const QString& aDatei, const QString& aPfad) {
    // false: only an existing key is fetched; reading creates none.
    QByteArray schluessel = HoleSchluesselAutoSicher(false);
    BytesWischer wischer(schluessel);
    if (!schluessel.isEmpty() && JahrgangOtMitSchluesselEinlesen(aDatei, aPfad, schluessel))
        return true;
    // Reached when no key is stored here or the stored key does not open the file.
    FehlerMeldung(QStringLiteral("Diese automatische Sicherung wurde an einem anderen Arbeitsplatz oder unter einem "
                                 "anderen Windows-Benutzer angelegt und kann hier nicht geöffnet werden.\r\nBitte "
                                 "wenden Sie sich an Taveno."));
    return false;
}
