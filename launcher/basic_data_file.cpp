/*
 * Reads and rewrites the "Grunddaten" section of DateiGrundIni and supplies the school-type
 * captions of the basic-data window. GrunddatenSchreiben edits a TMemIniFile copy and writes it
 * back only through UpdateFile, so nothing reaches the file before the rights check and the whole
 * rewrite have passed.
 */
#include "launcher/basic_data_file.h"

#include "foundation/core/error.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_ini.h"
#include "foundation/files/mem_ini.h"
#include "foundation/files/paths.h"
#include "launcher/user_rights.h"

#include <utility>

namespace {

const QString kGrundAbschnitt = QStringLiteral("Grunddaten");

} // namespace

bool GrunddatenFehlen() {
    // A missing file, section or key reads as the empty default and so also counts as missing.
    return TIniFile(DateiGrundIni).ReadString(kGrundAbschnitt, QStringLiteral("Bundesland"), QString()).isEmpty();
}

void GrunddatenSchreiben(const TGrunddaten& aDaten) {
    // Checked before the file is opened, so a refused user leaves it untouched.
    if (!InstallationAendernErlaubt())
        throw Fehler(InstallationNurAdministratorenText());
    TMemIniFile ini(DateiGrundIni);
    const std::pair<const char*, bool> schalter[] = {
        {"SchultypGs", aDaten.SchultypGs}, {"SchultypHs", aDaten.SchultypHs}, {"SchultypRs", aDaten.SchultypRs},
        {"SchultypFs", aDaten.SchultypFs}, {"SchultypOs", aDaten.SchultypOs}, {"SchultypGy", aDaten.SchultypGy},
        {"SchultypBs", aDaten.SchultypBs}};
    QStringList eigene{QStringLiteral("Bundesland")};
    for (const auto& [name, wert] : schalter)
        eigene.append(QString::fromLatin1(name));
    // Keys no window edits survive the rewrite of the section.
    QList<std::pair<QString, QString>> weitere;
    for (const QString& key : ini.ReadSection(kGrundAbschnitt)) {
        // Matched case-insensitively: a key spelled "bundesland" is not kept as an extra but
        // replaced by the value written below.
        if (!eigene.contains(key, Qt::CaseInsensitive))
            weitere.append({key, ini.ReadString(kGrundAbschnitt, key, QString())});
    }
    // Erasing and writing anew fixes the order: Bundesland, the seven switches, then the kept
    // keys.
    ini.EraseSection(kGrundAbschnitt);
    ini.WriteInteger(kGrundAbschnitt, QStringLiteral("Bundesland"), aDaten.Bundesland);
    for (const auto& [name, wert] : schalter)
        ini.WriteBool(kGrundAbschnitt, QString::fromLatin1(name), wert);
    for (const auto& [key, wert] : weitere)
        ini.WriteString(kGrundAbschnitt, key, wert);
    if (!ini.UpdateFile())
        throw Fehler(MitSchreibfehlerGrund(QStringLiteral("Die Datei \"") + DateiGrundIni +
                                           QStringLiteral("\" kann nicht geschrieben werden.")));
}

QStringList GrunddatenBeschriftungen(int aBundesland) {
    QStringList texte{QStringLiteral("Grundschulklassen"), QStringLiteral("Hauptschulklassen"),
                      QStringLiteral("Realschulklassen"),  QStringLiteral("Förderschulklassen"),
                      QStringLiteral("Gymnasialklassen"),  QStringLiteral("Gymnasiale Oberstufe"),
                      QStringLiteral("Berufsschulklassen")};
    QString schulform;
    switch (aBundesland) {
    case 8:
        schulform = QStringLiteral("Regionale Schule");
        break;
    case 13:
        schulform = QStringLiteral("Oberschule");
        break;
    case 14:
        schulform = QStringLiteral("Sekundarschule");
        break;
    case 16:
        schulform = QStringLiteral("Regelschule");
        break;
    default:
        // Any other state, including values outside 1 to 17, returns the seven captions unchanged.
        return texte;
    }
    // Only the Hauptschul and Realschul captions get the suffix; 13 gives "Hauptschulklassen
    // (Oberschule)" and "Realschulklassen (Oberschule)".
    texte[1] += QStringLiteral(" (") + schulform + QLatin1Char(')');
    texte[2] += QStringLiteral(" (") + schulform + QLatin1Char(')');
    return texte;
}
