/*
 * Loads the school's basic data from an ini file into the globals Grunddaten and Schulname, and
 * maps a state number to its name. Every value read has a fallback: Bundesland becomes 13, each
 * school type false.
 */
#include "foundation/files/basic_data.h"

#include "foundation/files/file_ini.h"
#include "foundation/files/paths.h"

#include <iterator>

TGrunddaten Grunddaten;
QString Schulname;

TGrunddaten GrunddatenAusDatei(const QString& aDatei) {
    const TIniFile ini(aDatei);
    const QString abschnitt = QStringLiteral("Grunddaten");
    TGrunddaten daten;
    // The default 0 is itself out of range, so a missing or non-numeric key ends at 13, just as 18
    // or -1 would.
    daten.Bundesland = ini.ReadInteger(abschnitt, QStringLiteral("Bundesland"), 0);
    if (daten.Bundesland < 1 || daten.Bundesland > 17)
        daten.Bundesland = 13;
    daten.SchultypGs = ini.ReadBool(abschnitt, QStringLiteral("SchultypGs"), false);
    daten.SchultypHs = ini.ReadBool(abschnitt, QStringLiteral("SchultypHs"), false);
    daten.SchultypRs = ini.ReadBool(abschnitt, QStringLiteral("SchultypRs"), false);
    daten.SchultypFs = ini.ReadBool(abschnitt, QStringLiteral("SchultypFs"), false);
    daten.SchultypGy = ini.ReadBool(abschnitt, QStringLiteral("SchultypGy"), false);
    daten.SchultypOs = ini.ReadBool(abschnitt, QStringLiteral("SchultypOs"), false);
    daten.SchultypBs = ini.ReadBool(abschnitt, QStringLiteral("SchultypBs"), false);
    return daten;
}

void GrunddatenLesen() {
    Grunddaten = GrunddatenAusDatei(DateiGrundIni);
    // Schulname is read through a second TIniFile because TGrunddaten has no field for it;
    // TIniFile loads the file again on every read call.
    Schulname = TIniFile(DateiGrundIni).ReadString(QStringLiteral("Grunddaten"), QStringLiteral("Schulname"), {});
}

QString BundeslandName(int aNr) {
    static const char* const namen[] = {"Baden-Württemberg",
                                        "Bayern",
                                        "Berlin",
                                        "Brandenburg",
                                        "Bremen",
                                        "Hamburg",
                                        "Hessen",
                                        "Mecklenburg-Vorp.",
                                        "Niedersachsen",
                                        "Nordrhein-Westfalen",
                                        "Rheinland-Pfalz",
                                        "Saarland",
                                        "Sachsen",
                                        "Sachsen-Anhalt",
                                        "Schleswig-Holstein",
                                        "Thüringen",
                                        "Deutsche Schulen im Ausland"};
    // The table holds 17 names, so number n maps to namen[n - 1]: 1 gives Baden-Württemberg, 17
    // the schools abroad.
    if (aNr < 1 || aNr > int(std::size(namen)))
        return {};
    // Decoded as UTF-8 so that the umlauts in the literals come out right.
    return QString::fromUtf8(namen[aNr - 1]);
}
