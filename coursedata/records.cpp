/*
 * Gives equality to the two records that hold date-time values: every field is compared, the
 * date-time ones through SameDateTime and the rest directly.
 */
#include "coursedata/records.h"

bool tRecSePpAufsicht::operator==(const tRecSePpAufsicht& o) const {
    return Nr == o.Nr && SameDateTime(Datum, o.Datum) && ZeitNr == o.ZeitNr && Raum == o.Raum &&
           SameDateTime(ZeitVon, o.ZeitVon) && SameDateTime(ZeitBis, o.ZeitBis) && Lehrer == o.Lehrer;
}

bool tRecSePruefung::operator==(const tRecSePruefung& o) const {
    // Lehrer compares the six teacher places through OneBased's equality, which skips element 0.
    return Leiste == o.Leiste && PrNr == o.PrNr && SameDateTime(Datum, o.Datum) && Raum == o.Raum && VRaum == o.VRaum &&
           DauerV == o.DauerV && DauerP == o.DauerP && DauerB == o.DauerB && Schueler == o.Schueler &&
           SameDateTime(Beginn, o.Beginn) && Fach == o.Fach && Zusatz == o.Zusatz && Lehrer == o.Lehrer &&
           Gruppe == o.Gruppe && Zuhoerer == o.Zuhoerer;
}
