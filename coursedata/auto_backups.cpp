#include "coursedata/auto_backups.h"

#include "foundation/crypto/crypto_primitives.h"
#include "foundation/files/atomic_file.h"
#include "foundation/core/environment.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/crypto/key_store.h"
#include "foundation/files/paths.h"
#include "foundation/core/random_generator.h"
#include "foundation/files/suite_helpers.h"
#include "foundation/text/text_scrambling.h"
#include "foundation/core/wait_cursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

int g_speichernLaeuft = 0;

const QString kSektion = QStringLiteral("AutosicherSe");
const QString kPasswortSchluessel = QStringLiteral("Passwort");

QByteArray GespeichertenSchluesselLesen(const QString& aText) {
    QByteArray schluessel = SchluesselEntschuetzen(aText);
    if (schluessel.size() != 32)
        BytesLoeschen(schluessel);
    return schluessel;
}

} // namespace

TJahrgangSpeicherSperre::TJahrgangSpeicherSperre() {
    ++g_speichernLaeuft;
}

TJahrgangSpeicherSperre::~TJahrgangSpeicherSperre() {
    --g_speichernLaeuft;
}

bool JahrgangWirdGespeichert() {
    return g_speichernLaeuft > 0;
}

QString AutosicherungSchluesselName() {
    QString benutzer = Environment::instance().variable(QStringLiteral("USERNAME"));
    if (benutzer.isEmpty())
        benutzer = WindowsBenutzerName();
    return QStringLiteral("AesSchluessel_") + benutzer;
}

void AutosicherungSchluessel(bool aErzeugen, QByteArray& aSchluessel) {
    BytesLoeschen(aSchluessel);
    try {
        const QString name = AutosicherungSchluesselName();
        const QString gespeichert = IniTextLesen(DateiMerkenLokal, kSektion, name, QString());
        if (!gespeichert.isEmpty()) {
            // Never replaced: backups made with it would be lost for good.
            aSchluessel = GespeichertenSchluesselLesen(gespeichert);
            return;
        }
        if (!aErzeugen)
            return;
        QByteArray neu = ZufallsBytes(32);
        BytesWischer wischer(neu);
        const QString geschuetzt = SchluesselSchuetzen(neu);
        if (geschuetzt.isEmpty())
            return;
        IniTextSchreiben(DateiMerkenLokal, kSektion, name, geschuetzt, kPrivatDateiModus);
        // Another run may have stored its key at the same moment: the stored one counts.
        aSchluessel = GespeichertenSchluesselLesen(IniTextLesen(DateiMerkenLokal, kSektion, name, QString()));
    } catch (const std::exception&) {
        BytesLoeschen(aSchluessel);
    }
}

void AutosicherungPasswort(QString& aPasswort) {
    aPasswort.clear();
    try {
        const QString gespeichert = IniTextLesen(DateiMerkenLokal, kSektion, kPasswortSchluessel, QString());
        if (!gespeichert.isEmpty()) {
            aPasswort = TextEntschleiern(gespeichert);
            if (!aPasswort.isEmpty())
                return;
        }
        // A scrambled text that does not unscramble opens nothing any more.
        const QString neu = BytesZuBase64(ZufallsBytes(32));
        IniTextSchreiben(DateiMerkenLokal, kSektion, kPasswortSchluessel, TextVerschleiern(neu), kPrivatDateiModus);
        aPasswort = TextEntschleiern(IniTextLesen(DateiMerkenLokal, kSektion, kPasswortSchluessel, QString()));
    } catch (const std::exception&) {
        aPasswort.clear();
    }
}

bool AutosicherungSchreiben(const TJahrgangKontext& aKontext, const QString& aDatei) {
    // A backup in the middle of a save or open would store a half-done state.
    if (JahrgangWirdGespeichert())
        return false;
    LokalenOrdnerSchuetzen();
    QByteArray schluessel;
    BytesWischer wischer(schluessel);
    AutosicherungSchluessel(true, schluessel);
    if (!schluessel.isEmpty() && DatenbankSpeichern(aKontext, aDatei, QString(), schluessel, true))
        return true;
    QString passwort;
    AutosicherungPasswort(passwort);
    return !passwort.isEmpty() && DatenbankSpeichern(aKontext, aDatei, passwort, QByteArray(), true);
}

void ZeitsicherungAnlegen(const TJahrgangKontext& aKontext, bool aAutoSicher) {
    if (!aAutoSicher || JahrgangWirdGespeichert())
        return;
    const TemporaererMauszeiger sanduhr;
    if (PfadSicherungenSe.isEmpty() || !QDir().mkpath(PfadSicherungenSe))
        return;
    const int n = RandomGenerator::global().between(1, 10);
    AutosicherungSchreiben(aKontext,
                           PfadSicherungenSe + QStringLiteral("/Z") + QString::number(n) + QStringLiteral(".jx7"));
}

QStringList SicherungsdateienBeimBeenden(const QString& aJahrgangDatei, const QDate& aDatum, int aZufall) {
    const QString basis = QFileInfo(aJahrgangDatei).completeBaseName();
    const QString ordner = PfadSicherungenSe + QLatin1Char('/');
    const auto zweistellig = [](int aZahl) { return QStringLiteral("%1").arg(aZahl, 2, 10, QLatin1Char('0')); };
    return {ordner + QStringLiteral("R") + QString::number(aZufall) + QStringLiteral(".jx7"),
            ordner + basis + QStringLiteral("_T") + zweistellig(aDatum.day()) + QStringLiteral(".jx7"),
            ordner + basis + QStringLiteral("_M") + zweistellig(aDatum.month()) + QStringLiteral(".jx7")};
}
