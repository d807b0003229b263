#include "coursedata/auto_backups.h"

#include "foundation/core/environment.h"
#include "foundation/core/random_generator.h"
#include "foundation/core/wait_cursor.h"
#include "foundation/crypto/crypto_primitives.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_rights.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/files/suite_helpers.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

int g_speichernLaeuft = 0;

// The backups that every year group takes in turn: "Z1" to "Z10" of the timer and
// "R1" to "R10" of the exit.
QString RotierendeSicherung(QChar aArt, int aNummer) {
    return PfadSicherungenSe + QLatin1Char('/') + aArt + QString::number(aNummer) + QStringLiteral(".jx7");
}

// The day ("T") or month ("M") backup aNummer of aJahrgangDatei.
QString TagesOderMonatsSicherung(const QString& aJahrgangDatei, QChar aArt, int aNummer) {
    return PfadSicherungenSe + QLatin1Char('/') + QFileInfo(aJahrgangDatei).completeBaseName() + QLatin1Char('_') +
           aArt + QStringLiteral("%1").arg(aNummer, 2, 10, QLatin1Char('0')) + QStringLiteral(".jx7");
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

bool AutosicherungSchreiben(const TJahrgangKontext& aKontext, const QString& aDatei) {
    // A backup in the middle of a save or open would store a half-done state.
    if (JahrgangWirdGespeichert())
        return false;
    // Anonymised data get backups of their own name or none: never the real file (a
    // backup opened and anonymised bears a backup's name), nor a backup of it.
    if (IstSicherungDerEchtdaten(aKontext, aDatei))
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
    if (PfadSicherungenSe.isEmpty() || !OrdnerPfadAnlegen(PfadSicherungenSe))
        return;
    const int n = RandomGenerator::global().between(1, 10);
    AutosicherungSchreiben(aKontext, RotierendeSicherung(QLatin1Char('Z'), n));
}

QStringList SicherungsdateienBeimBeenden(const QString& aJahrgangDatei, const QDate& aDatum, int aZufall) {
    return {RotierendeSicherung(QLatin1Char('R'), aZufall),
            TagesOderMonatsSicherung(aJahrgangDatei, QLatin1Char('T'), aDatum.day()),
            TagesOderMonatsSicherung(aJahrgangDatei, QLatin1Char('M'), aDatum.month())};
}

QStringList SicherungenDerDatei(const QString& aJahrgangDatei) {
    QStringList sicherungen;
    for (int n = 1; n <= 10; ++n)
        sicherungen << RotierendeSicherung(QLatin1Char('Z'), n) << RotierendeSicherung(QLatin1Char('R'), n);
    for (int tag = 1; tag <= 31; ++tag)
        sicherungen << TagesOderMonatsSicherung(aJahrgangDatei, QLatin1Char('T'), tag);
    for (int monat = 1; monat <= 12; ++monat)
        sicherungen << TagesOderMonatsSicherung(aJahrgangDatei, QLatin1Char('M'), monat);
    return sicherungen;
}
