/*
 * Keeps the ranking values of stored distributions in four parallel arrays beside the engine's
 * Verteilungsspeicher, and copies or compares whole distributions byte for byte. Top10Einfuegen
 * puts the working distribution into the next free slot or, when the store is full, over the last
 * slot if it is better. It then calls Top10Sortieren, which reorders the values and the
 * distributions together so that slot 1 ranks best and the last slot is the one the next offer
 * must beat.
 */
#include "blocking/course_automatic_store.h"

#include "foundation/text/exchange_sort.h"

#include <cstring>
#include <memory>
#include <type_traits>

OneBased<int, MaxVerteilungen> VerteilungStunden;
OneBased<int, MaxVerteilungen> VerteilungFehlschueler;
OneBased<int, MaxVerteilungen> VerteilungSchuelerMax;
OneBased<int, MaxVerteilungen> VerteilungUeberhang;

// memcpy and memcmp on the whole struct are only valid because the type is trivially copyable.
static_assert(std::is_trivially_copyable_v<tVerteilung>, "a distribution is copied as one block");

void VerteilungKopieren(tVerteilung& ziel, const tVerteilung& quelle) {
    // Copying a distribution onto itself is skipped, since memcpy with overlapping source and
    // target is undefined.
    if (&ziel != &quelle)
        std::memcpy(static_cast<void*>(&ziel), &quelle, sizeof(tVerteilung));
}

bool VerteilungGleich(const tVerteilung& a, const tVerteilung& b) {
    return std::memcmp(&a, &b, sizeof(tVerteilung)) == 0;
}

void AusgangsverteilungSpeichern() {
    VerteilungKopieren(Blockung->Verteilungsspeicher[0], Blockung->Verteilung);
}

namespace {

struct Werte {
    int stunden;
    int fehlschueler;
    int schuelerMax;
    int ueberhang;
    int slot; // where the distribution stood before sorting
};

// Only hours, Fehlschüler and rail size rank; Ueberhang and slot never decide, and fully equal
// values are not better either way.
bool Besser(const Werte& a, const Werte& b) {
    if (a.stunden != b.stunden)
        return a.stunden < b.stunden;
    if (a.fehlschueler != b.fehlschueler)
        return a.fehlschueler < b.fehlschueler;
    return a.schuelerMax < b.schuelerMax;
}

} // namespace

bool Top10Einfuegen(int H, int F, int M, int U, bool SchuelerMin) {
    tBlockungZustand& z = *Blockung;
    int slot;
    if (z.AnzVerteilungen < MaxVerteilungen) {
        // With 4 stored, the new distribution goes to slot 5 and the count becomes 5.
        slot = ++z.AnzVerteilungen;
    } else {
        const int letzter = MaxVerteilungen;
        const int h10 = VerteilungStunden[letzter];
        const int f10 = VerteilungFehlschueler[letzter];
        // Example: slot 10 holds H=12, F=3. An offer with H=12, F=2 replaces it. An offer with
        // H=12, F=3 replaces it only with SchuelerMin and a smaller M.
        if (h10 < H)
            return false;
        if (h10 == H && f10 < F)
            return false;
        if (h10 == H && f10 == F && (!SchuelerMin || VerteilungSchuelerMax[letzter] <= M))
            return false;
        // The last slot's distribution is overwritten and lost.
        slot = letzter;
    }
    VerteilungKopieren(z.Verteilungsspeicher[slot], z.Verteilung);
    VerteilungStunden[slot] = H;
    VerteilungFehlschueler[slot] = F;
    VerteilungSchuelerMax[slot] = M;
    VerteilungUeberhang[slot] = U;
    Top10Sortieren();
    return true;
}

void Top10Sortieren() {
    tBlockungZustand& z = *Blockung;
    const int anzahl = z.AnzVerteilungen;
    // Index 0 stays unused so that indices match the one-based slots.
    Werte werte[MaxVerteilungen + 1];
    for (int i = 1; i <= anzahl; ++i)
        werte[i] = {VerteilungStunden[i], VerteilungFehlschueler[i], VerteilungSchuelerMax[i], VerteilungUeberhang[i],
                    i};

    // The sort runs on the small values; the distributions follow in one move each.
    ExchangeSort(
        1, anzahl, [&](int i, int j) { return Besser(werte[j], werte[i]); },
        [&](int i, int j) { std::swap(werte[i], werte[j]); });

    // A single heap buffer, created on the first call and reused by later calls, holds the one
    // distribution each cycle displaces.
    static const std::unique_ptr<tVerteilung> puffer = std::make_unique<tVerteilung>();
    bool fertig[MaxVerteilungen + 1] = {};
    // Example: werte[1].slot=3, werte[3].slot=2, werte[2].slot=1. Slot 1 goes to the buffer, then
    // slot 1 takes slot 3, slot 3 takes slot 2, and slot 2 takes the buffer. Each distribution
    // moves once.
    for (int i = 1; i <= anzahl; ++i) {
        if (fertig[i] || werte[i].slot == i)
            continue;
        // Slot j receives the distribution that stood in werte[j].slot, cycle by cycle.
        VerteilungKopieren(*puffer, z.Verteilungsspeicher[i]);
        int j = i;
        while (true) {
            fertig[j] = true;
            const int quelle = werte[j].slot;
            if (quelle == i) {
                VerteilungKopieren(z.Verteilungsspeicher[j], *puffer);
                break;
            }
            VerteilungKopieren(z.Verteilungsspeicher[j], z.Verteilungsspeicher[quelle]);
            j = quelle;
        }
    }
    // werte is already sorted, so the values are written straight back in the new order.
    for (int i = 1; i <= anzahl; ++i) {
        VerteilungStunden[i] = werte[i].stunden;
        VerteilungFehlschueler[i] = werte[i].fehlschueler;
        VerteilungSchuelerMax[i] = werte[i].schuelerMax;
        VerteilungUeberhang[i] = werte[i].ueberhang;
    }
}

void VerteilungUebernehmen(int n) {
    // Slot 0 is accepted and restores the start distribution of the last run.
    if (n < 0 || n > MaxVerteilungen)
        return;
    VerteilungKopieren(Blockung->Verteilung, Blockung->Verteilungsspeicher[n]);
}
