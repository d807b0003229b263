#pragma once

#include "blocking/assignment_search.h"

#include <vector>

// The distributability search exactly as the blocking's rules spell it out: a plain
// depth-first search over the subject positions in order, each trying the rail
// positions ascending. The reference the fast search is compared with; it gives up
// (returns Abgebrochen) after `budget` steps, since on a hopeless student it may
// explore m!/(m-n)! partial assignments.
namespace literal {

enum class Ergebnis { Nein, Ja, Abgebrochen };

// Runs the search; each time position n finds a rail, loesung(W, partner) is called and
// the search goes on with the next choice for position n when it returns true.
template <typename Loesung>
Ergebnis suchen(int n, int m, const tAufteilungsMatrix& M, const tAufteilungsMatrix& P, long budget,
                Loesung&& loesung) {
    if (n > m || n < 1)
        return Ergebnis::Nein;
    tAufteilung w;
    tAufteilung partner;
    bool frei[MaxBlockSchienen + 1];
    for (bool& f : frei)
        f = true;
    bool gefunden = false;
    int d = 1;
    long schritte = 0;
    for (;;) {
        if (++schritte > budget)
            return Ergebnis::Abgebrochen;
        int r = w[d] + 1;
        for (; r <= m; ++r) {
            if (M[r][d] > 0 && frei[r] && (P[r][d] == 0 || frei[P[r][d]]))
                break;
        }
        if (r <= m) {
            frei[r] = false;
            w[d] = r;
            if (P[r][d] > 0) {
                frei[P[r][d]] = false;
                partner[d] = P[r][d];
            }
            if (d < n) {
                ++d;
                continue;
            }
            gefunden = true;
            if (!loesung(w, partner))
                return Ergebnis::Ja;
            // Next choice for position n.
            frei[w[d]] = true;
            if (partner[d] > 0)
                frei[partner[d]] = true;
            partner[d] = 0;
            continue;
        }
        w[d] = 0;
        partner[d] = 0;
        --d;
        if (d == 0)
            return gefunden ? Ergebnis::Ja : Ergebnis::Nein;
        frei[w[d]] = true;
        if (partner[d] > 0)
            frei[partner[d]] = true;
        partner[d] = 0;
    }
}

inline Ergebnis ersteLoesung(int n, int m, const tAufteilungsMatrix& M, const tAufteilungsMatrix& P, tAufteilung& W,
                             long budget) {
    W = tAufteilung();
    return suchen(n, m, M, P, budget, [&](const tAufteilung& w, const tAufteilung&) {
        W = w;
        return false;
    });
}

inline Ergebnis alleLoesungen(int n, int m, const tAufteilungsMatrix& M, const tAufteilungsMatrix& P,
                              std::vector<tAufteilung>& loesungen, std::vector<tAufteilung>& partner, long budget) {
    loesungen.clear();
    partner.clear();
    return suchen(n, m, M, P, budget, [&](const tAufteilung& w, const tAufteilung& z) {
        loesungen.push_back(w);
        partner.push_back(z);
        return int(loesungen.size()) < MaxAufteilungen;
    });
}

} // namespace literal
