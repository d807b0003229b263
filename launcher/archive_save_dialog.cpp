/*
 * Turns an archive class's backup copy into a chosen file: SicherungskopieAnlegen gets the
 * password, lets SicherungszielWaehlen propose a target from the folder remembered in
 * DateiMerkenLokal, checks with NichtInBenutzung that no other user holds it, and calls the
 * class's writer. Only after that write succeeds does it remember the folder. ArchivAuswahlSave is
 * the save dialog the classes pass in as their choice function.
 */
#include "launcher/archive_save_dialog.h"

#include "foundation/core/confirmations.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/files/file_helpers.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "launcher/archive_files.h"

#include <QFileInfo>

namespace {

const QString kPfadSicherung = QStringLiteral("PfadSicherung");

// Strips every trailing '/' but keeps a lone one, so "/a/b//" becomes "/a/b" and "/" stays "/";
// callers append their own separator.
QString OhneTrenner(QString aPfad) {
    while (aPfad.size() > 1 && aPfad.endsWith(QLatin1Char('/')))
        aPfad.chop(1);
    return aPfad;
}

} // namespace

bool ArchivAuswahlSave(QString& aDatei, const QString& aPfad, const QString& aFilter, const QString& aEndung) {
    FileDialogRequest anfrage;
    anfrage.folder = OhneTrenner(aPfad.isEmpty() ? PfadProjekte : aPfad);
    // With no file the proposal is a pattern such as "*.tx7"; the default suffix below drops the
    // dot, giving "tx7".
    anfrage.fileName = aDatei.isEmpty() ? QLatin1Char('*') + aEndung : QFileInfo(aDatei).fileName();
    anfrage.filters = {aFilter};
    anfrage.defaultSuffix = aEndung.mid(1);
    const QString gewaehlt = DialogFacility::instance().saveFile(anfrage);
    if (gewaehlt.isEmpty())
        return false;
    aDatei = gewaehlt;
    return true;
}

bool SicherungszielWaehlen(const QString& aSektion, const QString& aDatei, const QString& aEndung,
                           bool (*aAuswahl)(QString&, const QString&), QString& aZiel) {
    const QString start = OhneTrenner(IniTextLesen(DateiMerkenLokal, aSektion, kPfadSicherung, EigeneDateienPfad()));
    // completeBaseName cuts only the last suffix, so "Plan.neu.gx7" with ".gx7" gives start +
    // "/Plan.neu.gx7".
    aZiel = start + QLatin1Char('/') + QFileInfo(aDatei).completeBaseName() + aEndung;
    return aAuswahl(aZiel, start);
}

void SicherungsordnerMerken(const QString& aSektion, const QString& aZiel) {
    try {
        IniTextSchreiben(DateiMerkenLokal, aSektion, kPfadSicherung, QFileInfo(aZiel).path());
    } catch (const Fehler&) {
        // The copy is written; only the proposal of the next one is lost.
    }
}

bool NichtInBenutzung(const QString& aZiel, const QString& aAnwender) {
    if (aAnwender.isEmpty() || aAnwender == WindowsBenutzer)
        return true;
    FehlerMeldung(
        QStringLiteral("Projektdatei \n\r\n\r%1\n\r\n\rwird gegenwärtig von Anwender\n\r\n\r%2\n\r\n\rbenutzt.")
            .arg(aZiel, aAnwender));
    return false;
}

bool SicherungskopieAnlegen(const TSicherungskopie& aArt, const QString& aDatei, const QString& aPasswort,
                            bool aNeuesPasswort, int& aAktSicher) {
    // A missing hook, a cancelled question or an empty answer all end the copy before any target
    // is chosen.
    QString passwort = aNeuesPasswort ? QString() : aPasswort;
    if (passwort.isEmpty() &&
        (!ArchivNeuesPasswortHook || !ArchivNeuesPasswortHook(QString(), passwort, 8, 20) || passwort.isEmpty()))
        return false;
    QString ziel;
    if (!SicherungszielWaehlen(aArt.Sektion, aDatei, aArt.Endung, aArt.Auswahl, ziel))
        return false;
    if (!NichtInBenutzung(ziel, aArt.Anwender(2, ziel)) || !aArt.Schreiben(ziel, passwort))
        return false;
    aAktSicher = 0;
    SicherungsordnerMerken(aArt.Sektion, ziel);
    return true;
}
