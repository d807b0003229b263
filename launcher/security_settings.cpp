/*
 * Reads and writes two switches in Sicherheit.ini inside the data folder and records changes in
 * the security log. The readers fall back to fixed defaults, including when no data folder is set.
 * SicherheitSchreiben builds the file in memory, replaces it in one step and checks the result by
 * reading it back. SicherheitAendern adds log entries only after that has succeeded.
 */
#include "launcher/security_settings.h"

#include "foundation/files/atomic_file.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/mem_ini.h"
#include "foundation/files/paths.h"
#include "foundation/text/text_encoding.h"
#include "foundation/users/security_log.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kSektion = QStringLiteral("Sicherheit");
const QString kAes = QStringLiteral("JahrgangAes");
const QString kGegenprobe = QStringLiteral("AesGegenprobe");

QString AnAus(bool aWert) {
    return aWert ? QStringLiteral("an") : QStringLiteral("aus");
}

void Protokollieren(const QString& aWas, bool aAlt, bool aNeu) {
    // Unchanged switches produce no entry, so saving without changes logs nothing.
    if (aAlt == aNeu)
        return;
    // The detail line reads e.g. "AES für Jahrgangsdateien: aus -> an".
    SicherheitsprotokollEintrag(kEreignisSicherheitseinstellungen, false,
                                QStringLiteral("Sicherheitseinstellungen geändert"),
                                aWas + AnAus(aAlt) + QStringLiteral(" -> ") + AnAus(aNeu));
}

} // namespace

QString SicherheitIniDatei() {
    if (PfadDaten.isEmpty())
        return {};
    QString ordner = PfadDaten;
    // The separator is added only when missing, so "/daten" and "/daten/" give the same path.
    if (!ordner.endsWith(QLatin1Char('/')))
        ordner += QLatin1Char('/');
    return ordner + QStringLiteral("Sicherheit.ini");
}

bool JahrgangAesLesen() {
    const QString datei = SicherheitIniDatei();
    // No data folder gives false, the same as a missing key.
    return !datei.isEmpty() && IniSchalterLesen(datei, kSektion, kAes, false);
}

bool AesGegenprobeLesen() {
    const QString datei = SicherheitIniDatei();
    // The opposite default to the AES switch: no data folder or no key means the cross-check is
    // on.
    return datei.isEmpty() || IniSchalterLesen(datei, kSektion, kGegenprobe, true);
}

bool SicherheitSchreiben(bool aAes, bool aGegenprobe) {
    const QString datei = SicherheitIniDatei();
    if (datei.isEmpty())
        return false;
    try {
        // The whole file is replaced at once, so that a program reading it meanwhile
        // never sees one switch new and the other old.
        TMemIniFile ini(datei);
        ini.WriteBool(kSektion, kAes, aAes);
        ini.WriteBool(kSektion, kGegenprobe, aGegenprobe);
        ini.DeleteKey(kSektion, QStringLiteral("HerstellerWiederherstellung"));
        // The in-memory lines are encoded in the encoding the ini object reports before the whole
        // file is written in one atomic step.
        if (!DateiAtomarSchreiben(TextKodieren(ini.GetStrings(), ini.Encoding()), datei))
            return false;
        // Each read-back uses the opposite of the expected value as its default, so a missing key
        // counts as a mismatch; e.g. writing true, an absent key reads false and fails.
        return IniSchalterLesen(datei, kSektion, kAes, !aAes) == aAes &&
               IniSchalterLesen(datei, kSektion, kGegenprobe, !aGegenprobe) == aGegenprobe;
    } catch (const std::exception&) {
        return false;
    }
}

bool SicherheitAendern(bool aAesAlt, bool aGegenprobeAlt, bool aAes, bool aGegenprobe) {
    // Logging runs only after a successful, verified write.
    if (!SicherheitSchreiben(aAes, aGegenprobe))
        return false;
    Protokollieren(QStringLiteral("AES für Jahrgangsdateien: "), aAesAlt, aAes);
    Protokollieren(QStringLiteral("Gegenprobe AES: "), aGegenprobeAlt, aGegenprobe);
    return true;
}

QString SicherheitFehlerText() {
    // Without a data folder the path is empty, so the quotes in the text stay empty.
    return MitSchreibfehlerGrund(
        QStringLiteral("Die Einstellungen konnten nicht in \"") + SicherheitIniDatei() +
        QStringLiteral("\" gespeichert werden.\nBitte prüfen Sie die Schreibrechte auf das Datenverzeichnis."));
}
