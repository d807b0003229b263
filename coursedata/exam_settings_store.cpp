/*
 * Writes the examination-planning settings into the year group's ini, supplies their defaults, and
 * forwards the two entry calls to hooks installed from outside. The hooks start as empty
 * std::function objects, so neither call does anything until a hook has been set.
 */
#include "coursedata/exam_settings_store.h"

#include "foundation/text/german_format.h"

#include <QTime>

PruefungsplanungFunktion PruefungsplanungAufrufenHook;
PruefungsauswertungFunktion PruefungsauswertungStartenHook;

void PpEinstellungenSchreiben(TMemIniFile& aJahrgangIni, const tRecPpEinstellungen& aEinstellungen) {
    const QString sektion = QStringLiteral("Pruefungsplanung");
    aJahrgangIni.WriteInteger(sektion, QStringLiteral("PrAufsichten"), aEinstellungen.einPrAufsichten);
    aJahrgangIni.WriteInteger(sektion, QStringLiteral("PrAbstand"), aEinstellungen.einPrAbstand);
    aJahrgangIni.WriteInteger(sektion, QStringLiteral("FePlanSpaltenbreite"), aEinstellungen.einFePlanSpaltenbreite);
    aJahrgangIni.WriteInteger(sektion, QStringLiteral("FePlanFarbeSchueler"), aEinstellungen.einFePlanFarbeSchueler);
    for (int i = 1; i <= 30; ++i) {
        // Each preset time is cut to its time of day in whole milliseconds before formatting, so
        // any day part in the value is dropped. For example, 2.25 gives 21,600,000 ms.
        const QTime zeit = QTime::fromMSecsSinceStartOfDay(DateTimeToTimeMs(aEinstellungen.einZeit[i]));
        aJahrgangIni.WriteString(sektion, QStringLiteral("Zeit") + QString::number(i), GermanFormat::formatTime(zeit));
    }
    aJahrgangIni.WriteInteger(sektion, QStringLiteral("VorgabeDauerV"), aEinstellungen.einDauerV);
    aJahrgangIni.WriteInteger(sektion, QStringLiteral("VorgabeDauerP"), aEinstellungen.einDauerP);
    aJahrgangIni.WriteInteger(sektion, QStringLiteral("VorgabeDauerB"), aEinstellungen.einDauerB);
    aJahrgangIni.WriteInteger(sektion, QStringLiteral("SchuelerProGruppe"), aEinstellungen.einSchuelerProGruppe);
}

tRecPpEinstellungen PpEinstellungenStandard() {
    tRecPpEinstellungen e;
    e.einPrAufsichten = 1;
    e.einPrAbstand = 0;
    e.einFePlanSpaltenbreite = 120;
    e.einFePlanFarbeSchueler = 0xFFFF80;
    e.einDauerV = 20;
    e.einDauerP = 30;
    e.einDauerB = 15;
    e.einSchuelerProGruppe = 3;
    return e;
}

void PruefungsplanungAufrufen(int aKlassenstufe) {
    // Calling an empty std::function throws std::bad_function_call, so the hook is tested first.
    if (PruefungsplanungAufrufenHook)
        PruefungsplanungAufrufenHook(aKlassenstufe);
}

bool PruefungsauswertungStarten() {
    return PruefungsauswertungStartenHook && PruefungsauswertungStartenHook();
}
