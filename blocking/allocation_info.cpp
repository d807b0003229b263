/*
 * Fills the allocation information figures from the engine state behind Blockung without changing
 * it. Both student figures go through one helper that scans the students once with a count
 * function. The rail total sums the course counts of the displayed rails, and the course total
 * counts the courses with hours left. The average divides their sum by the number of displayed
 * rails.
 */
#include "blocking/allocation_info.h"

#include "blocking/engine_lookups.h"
#include "blocking/engine_state.h"
#include "foundation/text/german_format.h"

namespace {

// The first student in order with the largest count; student 1 when nobody has more
// than 0.
template <typename Zahl> QString SchuelerMitHoechsterZahl(Zahl&& zahl) {
    const tBlockungZustand& z = *Blockung;
    int bester = 1;
    int hoechste = 0;
    for (int i = 1; i <= z.AnzBlockSchueler; ++i) {
        const int wert = zahl(i);
        // Only a strictly greater count replaces the best, so ties keep the earlier student:
        // counts 3, 5, 5 give student 2 with 5.
        if (wert > hoechste) {
            hoechste = wert;
            bester = i;
        }
    }
    return QStringLiteral("%1. ").arg(bester) + z.BlockSchueler[bester].bsName + QStringLiteral(" (%1)").arg(hoechste);
}

} // namespace

tKurszuteilungInfo KurszuteilungInfoFuellen() {
    const tBlockungZustand& z = *Blockung;
    tKurszuteilungInfo info;
    info.SchuelerMaxFaecher = SchuelerMitHoechsterZahl(SchuelerFachzahl);
    info.SchuelerMaxStunden = SchuelerMitHoechsterZahl(SchuelerStundenzahl);

    const int schienen = z.BlockungAnzeigeSchienen;
    int inSchienen = 0;
    for (int s = 1; s <= schienen; ++s)
        inSchienen += z.VertSchienen[s].vsKursanzahl;
    int zuzuteilen = 0;
    for (int k = 1; k <= z.AnzBlockKurse; ++k) {
        // A course counts as still to place while its remaining hours are not zero, whatever their
        // sign.
        if (z.VertKurse[k].vkRestStunden != 0)
            ++zuzuteilen;
    }
    // Example: 4 rails holding 30 courses plus 6 to place give a sum of 36 and an average of 9
    // with two decimals.
    const int summe = inSchienen + zuzuteilen;
    info.AnzahlSchienen = QString::number(schienen);
    info.KurseInSchienen = QString::number(inSchienen);
    info.ZuzuteilendeKurse = QString::number(zuzuteilen);
    info.Summe = QString::number(summe);
    if (schienen != 0)
        info.MittlereKurszahl = GermanFormat::formatNumber(double(summe) / schienen, 2);
    return info;
}
