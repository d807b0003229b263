/*
 * Decides whether a student's open subject choices can still be placed on free rails, and builds
 * the search tables that this test reads. SuchtabellenBerechnen must run after rails change. It
 * records each course's rail mask, each subject's shown rails, pair partners and single-rail
 * masks, and whether a course of the subject still has unplaced hours. Aufteilbar gathers the open
 * subjects and masks away rails the student's courses already occupy. It then tries a quick
 * matching on single rails, or else builds a task of single rails and rail pairs for
 * AufteilungMoeglich. The feature variant first narrows each subject's rails to those holding a
 * course whose mandatory features the student meets.
 */
#include "blocking/distributability.h"

#include "blocking/engine_lookups.h"

#include <algorithm>
#include <bit>

namespace {

std::uint32_t GenutzteSchienen() {
    // Rail s is bit s-1 throughout, so this mask covers rails 1..BlockungAnzeigeSchienen.
    return Bit(Blockung->BlockungAnzeigeSchienen) - 1;
}

template <int N> bool HatMerkmal(const tRecBlockSchueler& schueler, const ShortString<N>& text) {
    // Empty text never matches; otherwise the class or any of features 1..3 may match.
    if (text.isEmpty())
        return false;
    if (schueler.bsKlasse == text)
        return true;
    for (int m = 1; m <= 3; ++m) {
        if (schueler.bsMerkmal[m] == text)
            return true;
    }
    return false;
}

// The test itself: fachSchienen(f) gives the used rails that hold a course of f which
// the student may take.
template <typename FachSchienen>
bool Aufteilbar(bool alleFaecher, int i, int von, int bis, FachSchienen&& fachSchienen) {
    const tBlockungZustand& z = *Blockung;
    // A student index outside the table counts as distributable.
    if (i < 1 || i > MaxBlockSchueler)
        return true;
    const tRecBlockSchueler& schueler = z.BlockSchueler[i];
    const tVertSchueler& vert = z.VertSchueler[i];

    int offen[MaxFachwahlen];
    int n = 0;
    std::uint32_t besucht = 0;
    for (int l = 1; l <= MaxFachwahlen; ++l) {
        const int k = vert.vwKurs[l];
        // A filled slot adds its course's rails to besucht and is never open; course numbers above
        // MaxBlockKurse add no rails.
        if (k > 0) {
            if (k <= MaxBlockKurse)
                besucht |= z.SucheKursSchienen[k];
            continue;
        }
        const int f = schueler.bsFach[l];
        // Without alleFaecher, subjects that still have a course with unplaced hours are left out
        // of the test.
        if (f > 0 && (alleFaecher || !z.SucheFachNichtVerplant[f]))
            offen[n++] = f;
    }
    // A student with nothing left open is distributable.
    if (n == 0)
        return true;

    von = std::max(von, 1);
    bis = std::min(bis, MaxBlockSchienen);
    // Example: von=3, bis=5 gives 0b11111 & ~0b11 = 0b11100, which is rails 3..5; von > bis gives
    // an empty range.
    const std::uint32_t bereich = von > bis ? 0 : (Bit(bis) - 1) & ~(Bit(von - 1) - 1);
    const std::uint32_t frei = bereich & ~besucht;
    // Each open subject needs its own free rail, so fewer free rails than open subjects fails at
    // once.
    if (BitAnzahl(frei) < n)
        return false;

    // Most students fit on single rails alone; a matching on those settles them without
    // the search over two-rail sets.
    std::uint32_t einzeln[MaxFachwahlen];
    std::uint32_t schienen[MaxFachwahlen];
    bool nurEinzeln = true;
    for (int q = 0; q < n; ++q) {
        const int f = offen[q];
        schienen[q] = fachSchienen(f) & frei;
        // Single rails are the subject's rails without a pair partner; the shortcut applies only
        // when every open subject has at least one.
        einzeln[q] = schienen[q] & ~z.SucheFachPaarSchienen[f];
        nurEinzeln = nurEinzeln && einzeln[q];
    }
    // If the single-rail matching fails, the full search below still tries pairs as well.
    if (nurEinzeln && SchienenZuordenbar(einzeln, n))
        return true;

    tAufteilungsAufgabe aufgabe;
    for (int q = 0; q < n; ++q) {
        const int f = offen[q];
        const int fach = aufgabe.fachAnfuegen();
        for (std::uint32_t r = schienen[q]; r; r &= r - 1) {
            const int s = std::countr_zero(r) + 1;
            // A pair rail counts only when its partner rail is free too; otherwise that rail is
            // dropped for this subject.
            const int partner = z.SuchePartner[s][f];
            if (partner == 0)
                aufgabe.einzeln[fach] |= Bit(s - 1);
            else if (frei & Bit(partner - 1))
                aufgabe.paarAnfuegen(fach, Bit(s - 1) | Bit(partner - 1));
        }
        // A subject with neither a single rail nor a pair makes the student undistributable.
        if (!aufgabe.einzeln[fach] && aufgabe.paarAnzahl[fach] == 0)
            return false;
    }
    return AufteilungMoeglich(aufgabe);
}

int KurseDesFachsInSchiene(int f, int s) {
    const tVertSchiene& schiene = Blockung->VertSchienen[s];
    int anzahl = 0;
    for (int j = 1; j <= schiene.vsKursanzahl; ++j) {
        const int c = schiene.vsKurs[j];
        if (c >= 1 && c <= Blockung->AnzBlockKurse && Blockung->BlockKurse[c].bkFach == f)
            ++anzahl;
    }
    return anzahl;
}

bool Mangel(int f, int s, int grenze) {
    // A limit of 0 means no limit. Example: with limit 2, three courses of f in rail s are a
    // shortage.
    if (f < 1 || f > MaxBlockFaecher || s < 1 || s > MaxBlockSchienen || grenze == 0)
        return false;
    return KurseDesFachsInSchiene(f, s) > grenze;
}

} // namespace

void OffeneFaecherSuchen(int i, int& n, OneBased<int, MaxFachwahlen>& F) {
    // Unlike Aufteilbar, every empty slot with a subject counts, whether or not that subject is
    // fully placed.
    n = 0;
    if (i < 1 || i > MaxBlockSchueler)
        return;
    for (int l = 1; l <= MaxFachwahlen; ++l) {
        const int f = Blockung->BlockSchueler[i].bsFach[l];
        if (f > 0 && Blockung->VertSchueler[i].vwKurs[l] == 0)
            F[++n] = f;
    }
}

bool SchuelerAufteilbar(bool alleFaecher, int i, int von, int bis) {
    const auto& fachSchienen = Blockung->SucheFachSchienen;
    return Aufteilbar(alleFaecher, i, von, bis, [&](int f) { return fachSchienen[f]; });
}

bool SchuelerAufteilbarMitMerkmalen(bool alleFaecher, int i, int von, int bis) {
    // The shared matrix is recomputed for this student before each test and overwrites the
    // previous student's matrix.
    SchieneFachMatrixMerkmaleBerechnen(i);
    const tBlockungZustand& z = *Blockung;
    return Aufteilbar(alleFaecher, i, von, bis, [&](int f) {
        std::uint32_t maske = 0;
        for (std::uint32_t r = z.SucheFachSchienen[f]; r; r &= r - 1) {
            const int s = std::countr_zero(r) + 1;
            if (z.SchieneFachMatrixMerkmale[s][f] > 0)
                maske |= Bit(s - 1);
        }
        return maske;
    });
}

void AufteilungsmatrizenAufbauen(int n, int m, const OneBased<int, MaxFachwahlen>& F, tAufteilungsMatrix& P,
                                 tAufteilungsMatrix& M, const OneBased<int, MaxBlockSchienen>& R) {
    // M holds the course count of rail R[p] for subject F[q]. For a pair rail, P holds what
    // ListenPosition returns for the partner, and a 0 from it clears the M entry, so that rail
    // becomes unusable.
    P = tAufteilungsMatrix();
    M = tAufteilungsMatrix();
    n = std::clamp(n, 0, MaxFachwahlen);
    m = std::clamp(m, 0, MaxBlockSchienen);
    for (int p = 1; p <= m; ++p) {
        const int s = R[p];
        if (s < 1 || s > MaxBlockSchienen)
            continue;
        for (int q = 1; q <= n; ++q) {
            const int f = F[q];
            if (f < 1 || f > MaxBlockFaecher)
                continue;
            M[p][q] = Blockung->SchieneFachMatrix[s][f];
            if (M[p][q] <= 0)
                continue;
            const int t = PartnerSchiene(s, f);
            if (t != 0) {
                P[p][q] = ListenPosition(t, m, R);
                if (P[p][q] == 0)
                    M[p][q] = 0;
            }
        }
    }
}

bool SchuelerHatMerkmal(int i, const QString& text) {
    // Text is compared as a fixed field of at most 5 characters; text that does not survive the
    // round trip through ShortString<5> never matches.
    if (i < 1 || i > MaxBlockSchueler || text.isEmpty() || text.size() > 5)
        return false;
    const ShortString<5> feld(text);
    if (feld.toString() != text)
        return false;
    return HatMerkmal(Blockung->BlockSchueler[i], feld);
}

bool KursPasstZuSchueler(int k, int i) {
    if (k < 1 || k > Blockung->AnzBlockKurse)
        return false;
    if (i < 1 || i > MaxBlockSchueler)
        return false;
    const tRecBlockKurs& kurs = Blockung->BlockKurse[k];
    const tRecBlockSchueler& schueler = Blockung->BlockSchueler[i];
    for (int m = 1; m <= 4; ++m) {
        // Only mandatory features with text are checked; a single missing one rules the course
        // out, and optional features are ignored.
        if (!kurs.bkMerkmal[m].isEmpty() && kurs.bkMerkmalUnbedingt[m] && !HatMerkmal(schueler, kurs.bkMerkmal[m]))
            return false;
    }
    return true;
}

void SchieneFachMatrixMerkmaleBerechnen(int i) {
    tBlockungZustand& z = *Blockung;
    // Counts per shown rail and subject only the courses whose mandatory features student i meets.
    z.SchieneFachMatrixMerkmale = tSchieneFachMatrix();
    for (int s = 1; s <= z.BlockungAnzeigeSchienen; ++s) {
        const tVertSchiene& schiene = z.VertSchienen[s];
        for (int j = 1; j <= schiene.vsKursanzahl; ++j) {
            const int c = schiene.vsKurs[j];
            if (c < 1 || c > z.AnzBlockKurse || !KursPasstZuSchueler(c, i))
                continue;
            const int f = z.BlockKurse[c].bkFach;
            if (f > 0)
                ++z.SchieneFachMatrixMerkmale[s][f];
        }
    }
}

// Two of the student's courses sharing a shown rail are a collision; rails beyond the shown count
// are ignored.
bool SchienenKollision(int i) {
    if (i < 1 || i > MaxBlockSchueler)
        return false;
    const tBlockungZustand& z = *Blockung;
    const std::uint32_t genutzt = GenutzteSchienen();
    std::uint32_t belegt = 0;
    for (int l = 1; l <= MaxFachwahlen; ++l) {
        const int c = z.VertSchueler[i].vwKurs[l];
        if (c < 1 || c > MaxBlockKurse)
            continue;
        const std::uint32_t schienen = z.SucheKursSchienen[c] & genutzt;
        if (belegt & schienen)
            return true;
        belegt |= schienen;
    }
    return false;
}

bool FachLehrerMangel(int f, int s) {
    return f >= 1 && f <= MaxBlockFaecher && Mangel(f, s, Blockung->BlockFaecher[f].bfLehrerMax);
}

bool FachRaumMangel(int f, int s) {
    return f >= 1 && f <= MaxBlockFaecher && Mangel(f, s, Blockung->BlockFaecher[f].bfRaeumeMax);
}

void SuchtabellenBerechnen() {
    tBlockungZustand& z = *Blockung;
    for (int f = 1; f <= MaxBlockFaecher; ++f) {
        z.SucheFachSchienen[f] = 0;
        z.SucheFachPaarSchienen[f] = 0;
        z.SucheFachNichtVerplant[f] = false;
    }
    for (int k = 1; k <= MaxBlockKurse; ++k)
        z.SucheKursSchienen[k] = 0;
    for (int s = 1; s <= MaxBlockSchienen; ++s) {
        const tVertSchiene& schiene = z.VertSchienen[s];
        const bool genutzt = s <= z.BlockungAnzeigeSchienen;
        for (int j = 1; j <= schiene.vsKursanzahl; ++j) {
            const int c = schiene.vsKurs[j];
            if (c < 1 || c > MaxBlockKurse)
                continue;
            // Course rails are recorded for all rails, shown or not; subject tables only for shown
            // rails.
            z.SucheKursSchienen[c] |= Bit(s - 1);
            const int f = c <= z.AnzBlockKurse ? z.BlockKurse[c].bkFach : 0;
            // The first course of f in a shown rail records that rail and its partner; further
            // courses of f in the same rail are skipped.
            if (!genutzt || f <= 0 || (z.SucheFachSchienen[f] & Bit(s - 1)))
                continue;
            z.SucheFachSchienen[f] |= Bit(s - 1);
            z.SuchePartner[s][f] = std::int8_t(PartnerSchiene(s, f));
            if (z.SuchePartner[s][f] != 0)
                z.SucheFachPaarSchienen[f] |= Bit(s - 1);
        }
    }
    // A subject counts as not fully placed as soon as one of its courses has unplaced hours left.
    for (int k = 1; k <= z.AnzBlockKurse; ++k) {
        const int f = z.BlockKurse[k].bkFach;
        if (f > 0 && z.VertKurse[k].vkRestStunden > 0)
            z.SucheFachNichtVerplant[f] = true;
    }
}
