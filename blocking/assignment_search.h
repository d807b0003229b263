#pragma once

#include "blocking/engine_state.h"

#include <cstdint>
#include <functional>
#include <vector>

// The bit of position i (0..31).
inline std::uint32_t Bit(int i) {
    return 1u << i;
}
// The bit of rail n (1..20).
inline std::uint32_t SchienenBit(int n) {
    return 1u << (n - 1);
}

// The search behind the distributability test: give each of n subjects its own rail out
// of m, where taking a subject in a rail may occupy a second rail as well (a course that
// stands in two rails). Positions count from 1, as in the engine.

// M[p][q]: courses of subject q in rail position p (0: the subject cannot be taken there);
// P[p][q]: 0, or the rail position that taking q in p occupies as well.
using tAufteilungsMatrix = OneBased<OneBased<int, MaxFachwahlen>, MaxBlockSchienen>;
// W[q]: the rail position chosen for subject q (or, for the partners, the second one).
using tAufteilung = OneBased<int, MaxFachwahlen>;

constexpr int MaxAufteilungen = 2000;

// The first complete assignment in the order of a depth-first search over the subjects
// in order, each trying the rail positions ascending (the lexicographically first W);
// false, with W all 0, when there is none or n is not within 1..min(m, 15).
bool FaecherAufSchienenVerteilen(int n, int m, const tAufteilungsMatrix& M, tAufteilung& W,
                                 const tAufteilungsMatrix& P);

// All complete assignments in lexicographic order of W, at most MaxAufteilungen: Loesungen
// receives W, Partner the second position taken with each subject (0 for none). Anzahl
// is the number stored; the result is Anzahl > 0.
bool AlleAufteilungenSuchen(int n, int m, const tAufteilungsMatrix& M, std::vector<tAufteilung>& Loesungen,
                            std::vector<tAufteilung>& Partner, int& Anzahl, const tAufteilungsMatrix& P);

// The assignments of AlleAufteilungenSuchen, in its order and within its bound, walked
// through without storing them: the visitor is asked before each step and may refuse
// it, which leaves out every assignment below that step (they still count against the
// bound). Returns the number of assignments passed, visited or left out.
class tAufteilungsBesucher;
int AufteilungenDurchlaufen(int n, int m, const tAufteilungsMatrix& M, const tAufteilungsMatrix& P,
                            tAufteilungsBesucher& Besucher);

// The steps below a refused one, for a visitor that follows what the assignments left out
// would have done.
class tAusgelassenerZweig {
public:
    // For the steps of subject q below the refused one, the last first: f(W, anzahl) with
    // the rail positions W[1..q] and the number of assignments below that step, as long as
    // f returns true. Exact unless the assignments left out reached the bound.
    virtual void Rueckwaerts(int q, const std::function<bool(const tAufteilung& W, int anzahl)>& f) const = 0;

protected:
    ~tAusgelassenerZweig() = default;
};

class tAufteilungsBesucher {
public:
    // Subject q (1..n) takes rail position r and, when p > 0, position p as well; with
    // q = n an assignment is complete. False: nothing below this step is visited. Also
    // asked about a step below which no assignment lies (nothing is visited below it).
    virtual bool Betreten(int q, int r, int p) = 0;
    // Takes back the step into subject q that Betreten accepted.
    virtual void Verlassen(int q) = 0;
    // The step into subject q that Betreten refused left out this many assignments.
    virtual void Ausgelassen(int q, int anzahl, const tAusgelassenerZweig& zweig) = 0;
    // The number of assignments passed so far, each time it has grown.
    virtual void Vorbei(int anzahl) = 0;

protected:
    ~tAufteilungsBesucher() = default;
};

// The same question on rail sets, for the hot path: per subject the rails it can take
// alone (bit p-1 for position or rail p) and the two-rail sets it can take instead.
struct tAufteilungsAufgabe {
    int n = 0;
    std::uint32_t einzeln[MaxFachwahlen];
    std::uint32_t paare[MaxFachwahlen][MaxBlockSchienen];
    int paarAnzahl[MaxFachwahlen];

    // Subject q (0-based) gets the next slot; returns it for filling.
    int fachAnfuegen() {
        einzeln[n] = 0;
        paarAnzahl[n] = 0;
        return n++;
    }
    void paarAnfuegen(int q, std::uint32_t maske) {
        for (int k = 0; k < paarAnzahl[q]; ++k) {
            if (paare[q][k] == maske)
                return;
        }
        paare[q][paarAnzahl[q]++] = maske;
    }
};

// Number of set bits; inline, since the library call the compiler makes of std::popcount
// without a target option costs more than the search around it.
inline int BitAnzahl(std::uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    return int((((x + (x >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

// Whether every subject of the task can be given its own rails.
bool AufteilungMoeglich(const tAufteilungsAufgabe& aAufgabe);

// Whether each of the n sets can be given a rail of its own (bit p-1 for rail p).
bool SchienenZuordenbar(const std::uint32_t* erlaubt, int n);
