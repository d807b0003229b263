/*
 * Fetches or creates two automatic-backup secrets of a section in the local ini: a 32-byte key
 * kept protected by SchluesselSchuetzen, and a password kept scrambled. Both functions clear their
 * output first and catch exceptions, so a failure leaves the result empty. Both read the value
 * back after writing it, so the caller gets what the file holds.
 */
#include "foundation/crypto/auto_backup_secrets.h"

#include "foundation/core/environment.h"
#include "foundation/crypto/crypto_primitives.h"
#include "foundation/crypto/key_store.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/files/suite_helpers.h"
#include "foundation/text/text_scrambling.h"

#include <exception>

namespace {

const QString kPasswortSchluessel = QStringLiteral("Passwort");

QByteArray GespeichertenSchluesselLesen(const QString& aText) {
    // Anything that does not unprotect to exactly 32 bytes is wiped and returned empty, so callers
    // treat a wrong-sized key the same as no key.
    QByteArray schluessel = SchluesselEntschuetzen(aText);
    if (schluessel.size() != 32)
        BytesLoeschen(schluessel);
    return schluessel;
}

} // namespace

QString AutosicherungSchluesselName() {
    QString benutzer = Environment::instance().variable(QStringLiteral("USERNAME"));
    if (benutzer.isEmpty())
        benutzer = WindowsBenutzerName();
    return QStringLiteral("AesSchluessel_") + benutzer;
}

void AutosicherungSchluessel(const QString& aSektion, bool aErzeugen, QByteArray& aSchluessel) {
    // Cleared first so every early return below, including the one when aErzeugen is false, leaves
    // empty bytes.
    BytesLoeschen(aSchluessel);
    try {
        const QString name = AutosicherungSchluesselName();
        const QString gespeichert = IniTextLesen(DateiMerkenLokal, aSektion, name, QString());
        if (!gespeichert.isEmpty()) {
            // Never replaced: backups made with it would be lost for good.
            aSchluessel = GespeichertenSchluesselLesen(gespeichert);
            return;
        }
        if (!aErzeugen)
            return;
        QByteArray neu = ZufallsBytes(32);
        // Wipes the freshly made plain key when this scope ends; the caller gets the copy read
        // back from the file instead.
        BytesWischer wischer(neu);
        const QString geschuetzt = SchluesselSchuetzen(neu);
        if (geschuetzt.isEmpty())
            return;
        IniTextSchreiben(DateiMerkenLokal, aSektion, name, geschuetzt, kPrivatDateiModus);
        // Another run may have stored its key at the same moment: the stored one counts.
        aSchluessel = GespeichertenSchluesselLesen(IniTextLesen(DateiMerkenLokal, aSektion, name, QString()));
    } catch (const std::exception&) {
        BytesLoeschen(aSchluessel);
    }
}

void AutosicherungPasswort(const QString& aSektion, QString& aPasswort) {
    aPasswort.clear();
    try {
        const QString gespeichert = IniTextLesen(DateiMerkenLokal, aSektion, kPasswortSchluessel, QString());
        if (!gespeichert.isEmpty()) {
            // An entry that unscrambles to empty is treated as missing and is overwritten with a
            // new password below.
            aPasswort = TextEntschleiern(gespeichert);
            if (!aPasswort.isEmpty())
                return;
        }
        // A scrambled text that does not unscramble opens nothing any more.
        const QString neu = BytesZuBase64(ZufallsBytes(32));
        IniTextSchreiben(DateiMerkenLokal, aSektion, kPasswortSchluessel, TextVerschleiern(neu), kPrivatDateiModus);
        aPasswort = TextEntschleiern(IniTextLesen(DateiMerkenLokal, aSektion, kPasswortSchluessel, QString()));
    } catch (const std::exception&) {
        aPasswort.clear();
    }
}
