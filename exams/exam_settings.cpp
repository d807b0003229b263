/*
 * Holds the run's planning settings and moves them by part between the course data's standard
 * values, the year group's settings ini and the course data's writer. Each part check compares
 * aTeil with one part number or PpTeilAlle, so any other number touches no field.
 */
#include "exams/exam_settings.h"

#include "courseapp/core/year_group_globals.h"
#include "coursedata/exam_settings_store.h"
#include "foundation/text/german_format.h"

tRecPpEinstellungen PpEinstellungen;

namespace {

const QString& Sektion() {
    static const QString s = QStringLiteral("Pruefungsplanung");
    return s;
}

void ZahlLesen(const TMemIniFile& ini, const char* schluessel, int& wert) {
    // The current value is the default, so a missing key keeps what the field held.
    wert = ini.ReadInteger(Sektion(), QString::fromLatin1(schluessel), wert);
}

} // namespace

void PpEinstellungenVorgabe(int aTeil) {
    tRecPpEinstellungen& e = PpEinstellungen;
    // All defaults are built, then only the fields of the requested part are copied.
    const tRecPpEinstellungen vorgabe = PpEinstellungenStandard();
    if (aTeil == PpTeilAnzeige || aTeil == PpTeilAlle) {
        e.einPrAufsichten = vorgabe.einPrAufsichten;
        e.einPrAbstand = vorgabe.einPrAbstand;
        e.einFePlanSpaltenbreite = vorgabe.einFePlanSpaltenbreite;
        e.einFePlanFarbeSchueler = vorgabe.einFePlanFarbeSchueler;
    }
    if (aTeil == PpTeilVorgaben || aTeil == PpTeilAlle) {
        e.einDauerV = vorgabe.einDauerV;
        e.einDauerP = vorgabe.einDauerP;
        e.einDauerB = vorgabe.einDauerB;
        // Only preset times 1 to 30 are copied.
        for (int i = 1; i <= 30; ++i)
            e.einZeit[i] = vorgabe.einZeit[i];
        e.einSchuelerProGruppe = vorgabe.einSchuelerProGruppe;
    }
}

void PpEinstellungenLesen(int aTeil) {
    if (!JahrgangIni)
        return;
    const TMemIniFile& ini = *JahrgangIni;
    tRecPpEinstellungen& e = PpEinstellungen;
    if (aTeil == PpTeilAnzeige || aTeil == PpTeilAlle) {
        ZahlLesen(ini, "PrAufsichten", e.einPrAufsichten);
        ZahlLesen(ini, "PrAbstand", e.einPrAbstand);
        ZahlLesen(ini, "FePlanSpaltenbreite", e.einFePlanSpaltenbreite);
        ZahlLesen(ini, "FePlanFarbeSchueler", e.einFePlanFarbeSchueler);
    }
    if (aTeil == PpTeilVorgaben || aTeil == PpTeilAlle) {
        ZahlLesen(ini, "VorgabeDauerV", e.einDauerV);
        ZahlLesen(ini, "VorgabeDauerP", e.einDauerP);
        ZahlLesen(ini, "VorgabeDauerB", e.einDauerB);
        for (int i = 1; i <= 30; ++i) {
            const QTime zeit =
                GermanFormat::parseTime(ini.ReadString(Sektion(), QStringLiteral("Zeit") + QString::number(i), {}));
            // The time is kept as its milliseconds since midnight converted to a TDateTime.
            if (zeit.isValid())
                e.einZeit[i] = TimeMsToDateTime(zeit.msecsSinceStartOfDay());
        }
        ZahlLesen(ini, "SchuelerProGruppe", e.einSchuelerProGruppe);
        if (e.einSchuelerProGruppe <= 0)
            e.einSchuelerProGruppe = 3;
    }
}

void PpEinstellungenSchreiben(const tRecPpEinstellungen& aWerte) {
    // Delegates to the overload that takes the ini itself.
    if (JahrgangIni)
        PpEinstellungenSchreiben(*JahrgangIni, aWerte);
}
