/*
 * Builds the course automatic's settings from fixed defaults and the year group's ini, and writes
 * them back. Reading always starts from the defaults, so any key missing from the ini keeps its
 * default value. Rail selection is read only for rails up to the shown rail count, so rails beyond
 * it stay unselected. The Fehlschüler limit is clamped on reading. The parameterless pair takes
 * the ini and the rail count from engine globals: reading without an ini yields the defaults, and
 * writing without one does nothing.
 */
#include "blocking/course_automatic_settings.h"

#include "courseapp/core/year_group_globals.h"
#include "foundation/files/mem_ini.h"

#include <algorithm>

namespace {

QString Nr(int n) {
    return QString::number(n);
}

QString SchieneGewaehltKey(int n) {
    return QStringLiteral("SchieneGewählt") + Nr(n);
}

// h is one digit (1..6) and comes first, so keys stay distinct: h=2, n=13 gives SchieneStunden213
// and cannot collide with h=21, n=3.
QString SchieneStundenKey(int h, int n) {
    return QStringLiteral("SchieneStunden") + Nr(h) + Nr(n);
}

QString SchieneKursMaxKey(int n) {
    return QStringLiteral("SchieneKursMax") + Nr(n);
}

// A negative count selects no rail; a count above MaxBlockSchienen selects them all.
int AnzeigeSchienenBegrenzt(int anzeigeSchienen) {
    return std::clamp(anzeigeSchienen, 0, MaxBlockSchienen);
}

} // namespace

void KursautomatikVorgaben(tKursautomatikEinstellungen& e, int anzeigeSchienen) {
    // Reset first, so fields not touched below (the split flags, SchuelerMin, Durchlaeufe,
    // FehlschuelerMax) take their declared initial values.
    e = tKursautomatikEinstellungen();
    const int genutzt = AnzeigeSchienenBegrenzt(anzeigeSchienen);
    for (int n = 1; n <= MaxBlockSchienen; ++n) {
        // With anzeigeSchienen 8, rails 1..8 are selected and 9..MaxBlockSchienen are not.
        e.SchieneGewaehlt[n] = n <= genutzt;
        e.SchieneKursMax[n] = tKursautomatikEinstellungen::KeineGrenze;
        for (int h = 1; h <= 6; ++h)
            e.SchieneStunden[h][n] = true;
    }
}

void KursautomatikEinstellungenLesen(const TMemIniFile& ini, int anzeigeSchienen, tKursautomatikEinstellungen& e) {
    // The defaults double as the fallback values for every ReadBool and ReadInteger below.
    KursautomatikVorgaben(e, anzeigeSchienen);
    const QString& g = KursautomatikSectionG;
    e.Kurse2Splitten = ini.ReadBool(g, QStringLiteral("Kurse2Splitten"), e.Kurse2Splitten);
    e.Kurse4Splitten = ini.ReadBool(g, QStringLiteral("Kurse4Splitten"), e.Kurse4Splitten);
    e.SchuelerMin = ini.ReadBool(KursautomatikSection, QStringLiteral("SchuelerMin"), e.SchuelerMin);
    e.Durchlaeufe = ini.ReadInteger(g, QStringLiteral("Durchläufe"), e.Durchlaeufe);
    // The spin edit holds 0 to 20; a larger value from the file would let distributions
    // with a teacher or room shortage (counted 1000) into the store.
    e.FehlschuelerMax = std::clamp(ini.ReadInteger(g, QStringLiteral("Fehlschüler"), e.FehlschuelerMax), 0,
                                   tKursautomatikEinstellungen::FehlschuelerGrenze);
    const int genutzt = AnzeigeSchienenBegrenzt(anzeigeSchienen);
    // Rails past genutzt keep false from the defaults, even if the ini holds true for them.
    for (int n = 1; n <= genutzt; ++n)
        e.SchieneGewaehlt[n] = ini.ReadBool(g, SchieneGewaehltKey(n), e.SchieneGewaehlt[n]);
    // Admitted hours and course limits are read for all rails, shown or not.
    for (int n = 1; n <= MaxBlockSchienen; ++n) {
        for (int h = 1; h <= 6; ++h)
            e.SchieneStunden[h][n] = ini.ReadBool(g, SchieneStundenKey(h, n), e.SchieneStunden[h][n]);
        e.SchieneKursMax[n] = ini.ReadInteger(g, SchieneKursMaxKey(n), e.SchieneKursMax[n]);
    }
}

void KursautomatikEinstellungenSchreiben(TMemIniFile& ini, const tKursautomatikEinstellungen& e) {
    const QString& g = KursautomatikSectionG;
    ini.WriteBool(g, QStringLiteral("Kurse2Splitten"), e.Kurse2Splitten);
    ini.WriteBool(g, QStringLiteral("Kurse4Splitten"), e.Kurse4Splitten);
    ini.WriteBool(KursautomatikSection, QStringLiteral("SchuelerMin"), e.SchuelerMin);
    ini.WriteInteger(g, QStringLiteral("Durchläufe"), e.Durchlaeufe);
    ini.WriteInteger(g, QStringLiteral("Fehlschüler"), e.FehlschuelerMax);
    // Every rail is written, including rails past the shown count, whose selection the reader
    // ignores.
    for (int n = 1; n <= MaxBlockSchienen; ++n) {
        ini.WriteBool(g, SchieneGewaehltKey(n), e.SchieneGewaehlt[n]);
        for (int h = 1; h <= 6; ++h)
            ini.WriteBool(g, SchieneStundenKey(h, n), e.SchieneStunden[h][n]);
        ini.WriteInteger(g, SchieneKursMaxKey(n), e.SchieneKursMax[n]);
    }
}

void KursautomatikEinstellungenLesen(tKursautomatikEinstellungen& e) {
    // Without an engine state, 15 rails count as shown.
    const int genutzt = Blockung ? Blockung->BlockungAnzeigeSchienen : 15;
    if (JahrgangIni)
        KursautomatikEinstellungenLesen(*JahrgangIni, genutzt, e);
    else
        KursautomatikVorgaben(e, genutzt);
}

void KursautomatikEinstellungenSchreiben(const tKursautomatikEinstellungen& e) {
    if (JahrgangIni)
        KursautomatikEinstellungenSchreiben(*JahrgangIni, e);
}
