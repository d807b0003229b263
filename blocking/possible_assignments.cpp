/*
 * Lists and applies every way of fitting one student's changeable choices into distinct rails. The
 * constructor gathers the student's non-empty choice slots; the caller may then edit AwAenderbar,
 * and Berechnen must run before any solution is read. Berechnen keeps the courses of the fixed
 * choices and drops their rails from the range ErsteSchiene..LetzteSchiene. It then hands the
 * remaining subjects and rails to the assignment search, which fills Loesungen with a rail
 * position for each subject. LoesungKurs, LoesungSpalten and Zuteilen turn those positions into
 * courses, and Zuteilen writes them into the working distribution.
 */
#include "blocking/possible_assignments.h"

#include "blocking/distributability.h"
#include "blocking/engine_lookups.h"

TMoeglicheAufteilungen::TMoeglicheAufteilungen(int aSchueler) : AwSchueler(aSchueler) {
    const tRecBlockSchueler& b = Blockung->BlockSchueler[AwSchueler];
    const tVertSchueler& v = Blockung->VertSchueler[AwSchueler];
    for (int l = 1; l <= MaxFachwahlen; ++l) {
        if (b.bsFach[l] == 0)
            continue;
        ++AnzAwFaecher;
        AwFaecher[AnzAwFaecher] = b.bsFach[l];
        AwSlots[AnzAwFaecher] = l;
        AwKurse[AnzAwFaecher] = v.vwKurs[l];
        AwAenderbar[AnzAwFaecher] = v.vwKurs[l] == 0;
    }
}

void TMoeglicheAufteilungen::Berechnen() {
    AnzAwGewaehlt = 0;
    for (int k = 1; k <= AnzAwFaecher; ++k) {
        if (AwAenderbar[k]) {
            ++AnzAwGewaehlt;
            AwGewaehlt[AnzAwGewaehlt] = AwFaecher[k];
            AwGewaehltNr[AnzAwGewaehlt] = k;
            // A changeable choice keeps no course, so it blocks no rail in the loop below.
            AwBehalten[k] = 0;
        } else {
            AwBehalten[k] = AwKurse[k];
        }
    }

    AnzAwSchienen = 0;
    // The window's rail range is clamped to 1..MaxBlockSchienen before the scan.
    const int von = std::max(1, Blockung->ErsteSchiene);
    const int bis = std::min(MaxBlockSchienen, Blockung->LetzteSchiene);
    for (int s = von; s <= bis; ++s) {
        bool frei = true;
        for (int k = 1; k <= AnzAwFaecher && frei; ++k)
            frei = AwBehalten[k] == 0 || !KursInSchiene(AwBehalten[k], s);
        if (frei)
            AwSchienen[++AnzAwSchienen] = s;
    }

    AufteilungsmatrizenAufbauen(AnzAwGewaehlt, AnzAwSchienen, AwGewaehlt, P, M, AwSchienen);
    AlleAufteilungenSuchen(AnzAwGewaehlt, AnzAwSchienen, M, Loesungen, Partner, Anzahl, P);
}

int TMoeglicheAufteilungen::LoesungKurs(int r, int q) const {
    if (r < 1 || r > Anzahl || q < 1 || q > AnzAwGewaehlt)
        return 0;
    // Loesungen is indexed from 0 by solution, and its entries are 1-based positions in
    // AwSchienen, not rail numbers.
    const int p = Loesungen[std::size_t(r - 1)][q];
    if (p < 1 || p > AnzAwSchienen)
        return 0;
    return KursMitWenigstenSchuelern(AwSchienen[p], AwGewaehlt[q], false);
}

OneBased<QString, MaxBlockSchienen> TMoeglicheAufteilungen::LoesungSpalten(int r) const {
    OneBased<QString, MaxBlockSchienen> spalten;
    for (int q = 1; q <= AnzAwGewaehlt; ++q) {
        const int kurs = LoesungKurs(r, q);
        if (kurs == 0)
            continue;
        const int p = Loesungen[std::size_t(r - 1)][q];
        spalten[p] = KursKurzform(kurs);
        const int andere = KursAndereSchiene(AwSchienen[p], kurs);
        const int pa = ListenPosition(andere, AnzAwSchienen, AwSchienen);
        // A course whose other rail is blocked or outside the range appears only in its first
        // column.
        if (andere != 0 && pa > 0)
            spalten[pa] = KursKurzform(kurs);
    }
    return spalten;
}

void TMoeglicheAufteilungen::Zuteilen(int r) const {
    tVertSchueler& v = Blockung->VertSchueler[AwSchueler];
    for (int q = 1; q <= AnzAwGewaehlt; ++q) {
        const int kurs = LoesungKurs(r, q);
        if (kurs != 0)
            v.vwKurs[AwSlots[AwGewaehltNr[q]]] = std::int16_t(kurs);
    }
}
