#include "blocking/assignment_search.h"

#include <algorithm>
#include <bit>

// A depth-first search as such explores up to m!/(m-n)! partial assignments before it
// can tell that a student is not distributable. The search here answers the same
// question without that: a bipartite matching (subjects to rails) settles every task
// whose two-rail choices do not matter, and is a bound that cuts the branches over
// the two-rail choices everywhere else; branches that failed are remembered.

namespace {

constexpr int kMaxKnoten = 2 * MaxFachwahlen;
constexpr int kMemoBits = 12;
constexpr int kMemoGroesse = 1 << kMemoBits;

// Maximum matching of left nodes to rails by augmenting paths; true when every left
// node gets a rail of its own.
class Paarung {
public:
    Paarung(const std::uint32_t* erlaubt, int knoten) : m_erlaubt(erlaubt), m_knoten(knoten) {}

    bool vollstaendig() {
        for (int q = 0; q < m_knoten; ++q) {
            std::uint32_t besucht = 0;
            if (!erweitern(q, besucht))
                return false;
        }
        return true;
    }

private:
    bool erweitern(int q, std::uint32_t& besucht) {
        std::uint32_t kandidaten = m_erlaubt[q] & ~besucht;
        const std::uint32_t frei = kandidaten & ~m_vergeben;
        if (frei) {
            const int r = std::countr_zero(frei);
            m_besitzer[r] = std::int8_t(q);
            m_vergeben |= Bit(r);
            return true;
        }
        // A rail q can take itself need not be reached through another node.
        besucht |= kandidaten;
        while (kandidaten) {
            const int r = std::countr_zero(kandidaten);
            kandidaten &= kandidaten - 1;
            if (erweitern(m_besitzer[r], besucht)) {
                m_besitzer[r] = std::int8_t(q);
                return true;
            }
        }
        return false;
    }

    const std::uint32_t* m_erlaubt;
    int m_knoten;
    std::uint32_t m_vergeben = 0;
    std::int8_t m_besitzer[32] = {};
};

struct MemoEintrag {
    std::uint64_t schluessel = 0;
    std::uint32_t generation = 0;
};

// The number of assignments below a state of a walk (the subjects placed so far and the
// rails they took), up to the bound it was counted with: a state is reached along many
// paths, and a branch that is left out is counted from the states below it.
struct ZaehlEintrag {
    std::uint32_t schluessel = 0;
    std::uint32_t generation = 0;
    int anzahl = 0;
    bool genau = false; // false: anzahl is the bound reached, there may be more
};
constexpr int kZaehlBits = 14;
constexpr int kOhneTest = 3; // with at most this many subjects left, a state is counted without the test
thread_local ZaehlEintrag t_zaehlen[1 << kZaehlBits];
thread_local std::uint32_t t_zaehlGeneration = 0;

// The failed states of the branching, for one task at a time: a generation number
// makes the previous task's entries stale without clearing the table.
thread_local MemoEintrag t_memo[kMemoGroesse];
thread_local std::uint32_t t_generation = 0;

class Loeser {
public:
    explicit Loeser(const tAufteilungsAufgabe& a) : m_a(a) {
        if (++t_generation == 0) {
            for (MemoEintrag& e : t_memo)
                e = MemoEintrag();
            t_generation = 1;
        }
    }

    // Can the subjects in `rest` be placed on rails outside `belegt`, the subjects in
    // `nurEinzeln` each in a single rail?
    bool moeglich(std::uint32_t rest, std::uint32_t belegt, std::uint32_t nurEinzeln) {
        if (!rest)
            return true;
        std::uint32_t erlaubt[kMaxKnoten];
        std::uint32_t einzelnFrei[MaxFachwahlen];
        int optionenVon[MaxFachwahlen];
        int knoten = 0;
        int einzelKnoten = 0;
        std::uint32_t offen = 0;      // subjects that may still take a two-rail set
        std::uint32_t mitEinzeln = 0; // subjects with a free single rail
        std::uint32_t alle = 0;

        for (std::uint32_t r = rest; r; r &= r - 1) {
            const int q = std::countr_zero(r);
            const std::uint32_t e = m_a.einzeln[q] & ~belegt;
            std::uint32_t paarFrei = 0;
            std::uint32_t untere = 0; // the lower rail of each free two-rail set
            std::uint32_t obere = 0;  // and the upper one
            int optionen = BitAnzahl(e);
            if (!(nurEinzeln & Bit(q))) {
                for (int k = 0; k < m_a.paarAnzahl[q]; ++k) {
                    const std::uint32_t p = m_a.paare[q][k];
                    if (!(p & belegt)) {
                        paarFrei |= p;
                        untere |= p & (~p + 1);
                        obere |= p & (p - 1);
                        ++optionen;
                    }
                }
            }
            if (!(e | paarFrei))
                return false;
            // Bound: each subject one rail of its choices; one that can take only a
            // two-rail set needs two, the lower and the upper rail of one set.
            if (e) {
                erlaubt[knoten++] = e | paarFrei;
                einzelnFrei[einzelKnoten++] = e;
                mitEinzeln |= Bit(q);
            } else {
                erlaubt[knoten++] = untere;
                erlaubt[knoten++] = obere;
            }
            alle |= e | paarFrei;
            optionenVon[q] = optionen;
            if (paarFrei)
                offen |= Bit(q);
        }
        const int reserve = BitAnzahl(alle) - knoten;
        if (reserve < 0)
            return false;
        // No rail to spare: a subject that can take a single rail must, since a two-rail
        // set would take one rail more than the bound counted.
        if (reserve == 0 && (offen & mitEinzeln))
            return moeglich(rest, belegt, nurEinzeln | mitEinzeln);
        if (!Paarung(erlaubt, knoten).vollstaendig())
            return false;
        if (!offen)
            return true; // the bound was exact: single rails only
        if (mitEinzeln == rest && Paarung(einzelnFrei, einzelKnoten).vollstaendig())
            return true; // fits without any two-rail set

        const std::uint64_t schluessel =
            std::uint64_t(rest) | (std::uint64_t(belegt) << 15) | (std::uint64_t(nurEinzeln) << 35);
        MemoEintrag& eintrag = t_memo[(schluessel * 0x9E3779B97F4A7C15ull) >> (64 - kMemoBits)];
        if (eintrag.generation == t_generation && eintrag.schluessel == schluessel)
            return false;
        int q = -1;
        for (std::uint32_t r = offen; r; r &= r - 1) {
            const int kandidat = std::countr_zero(r);
            if (q < 0 || optionenVon[kandidat] < optionenVon[q])
                q = kandidat;
        }
        const bool gefunden = reserve == 0 ? ueberSchiene(rest, belegt, nurEinzeln, alle, q, optionenVon[q])
                                           : ueberFach(rest, belegt, nurEinzeln, q);
        if (!gefunden) {
            eintrag.schluessel = schluessel;
            eintrag.generation = t_generation;
        }
        return gefunden;
    }

private:
    // Branches over the choices of the open subject with the fewest: each free two-rail
    // set, then single rails only.
    bool ueberFach(std::uint32_t rest, std::uint32_t belegt, std::uint32_t nurEinzeln, int q) {
        for (int k = 0; k < m_a.paarAnzahl[q]; ++k) {
            const std::uint32_t p = m_a.paare[q][k];
            if (!(p & belegt) && moeglich(rest & ~Bit(q), belegt | p, nurEinzeln))
                return true;
        }
        return (m_a.einzeln[q] & ~belegt) && moeglich(rest, belegt, nurEinzeln | Bit(q));
    }

    // Without a rail to spare, every subject with a free single rail takes one, the
    // others a two-rail set, and every rail of `alle` is used: branches over the ways
    // to use the rail that the fewest choices cover.
    bool ueberSchiene(std::uint32_t rest, std::uint32_t belegt, std::uint32_t nurEinzeln, std::uint32_t alle, int fach,
                      int fachOptionen) {
        int abdeckung[MaxBlockSchienen] = {};
        for (std::uint32_t r = rest; r; r &= r - 1) {
            const int q = std::countr_zero(r);
            const std::uint32_t e = m_a.einzeln[q] & ~belegt;
            if (e) {
                for (std::uint32_t b = e; b; b &= b - 1)
                    ++abdeckung[std::countr_zero(b)];
                continue;
            }
            for (int k = 0; k < m_a.paarAnzahl[q]; ++k) {
                const std::uint32_t p = m_a.paare[q][k];
                // A set holds two rails; the test says so to the compiler as well.
                if (p != 0 && !(p & belegt)) {
                    ++abdeckung[std::countr_zero(p)];
                    ++abdeckung[31 - std::countl_zero(p)];
                }
            }
        }
        int schiene = -1;
        for (std::uint32_t b = alle; b; b &= b - 1) {
            const int s = std::countr_zero(b);
            if (schiene < 0 || abdeckung[s] < abdeckung[schiene])
                schiene = s;
        }
        if (fachOptionen < abdeckung[schiene])
            return ueberFach(rest, belegt, nurEinzeln, fach);
        const std::uint32_t bit = Bit(schiene);
        for (std::uint32_t r = rest; r; r &= r - 1) {
            const int q = std::countr_zero(r);
            const std::uint32_t e = m_a.einzeln[q] & ~belegt;
            if (e) {
                if ((e & bit) && moeglich(rest & ~Bit(q), belegt | bit, nurEinzeln))
                    return true;
                continue;
            }
            for (int k = 0; k < m_a.paarAnzahl[q]; ++k) {
                const std::uint32_t p = m_a.paare[q][k];
                if ((p & bit) && !(p & belegt) && moeglich(rest & ~Bit(q), belegt | p, nurEinzeln))
                    return true;
            }
        }
        return false;
    }

    const tAufteilungsAufgabe& m_a;
};

// The enumeration in the order of the plain depth-first search: subject by subject,
// rail positions ascending; a branch is entered only when the subjects behind it can
// still be placed, so every branch entered ends in a solution.
class Aufzaehlung {
public:
    Aufzaehlung(int n, int m, const tAufteilungsMatrix& M, const tAufteilungsMatrix& P) : m_n(n), m_m(m) {
        for (int q = 0; q < n; ++q) {
            const int fach = m_aufgabe.fachAnfuegen();
            for (int r = 0; r < m; ++r) {
                m_option[q][r] = 0;
                m_partner[q][r] = 0;
                if (M[r + 1][q + 1] <= 0)
                    continue;
                const int p = P[r + 1][q + 1];
                if (p >= 1 && p <= MaxBlockSchienen) {
                    m_option[q][r] = Bit(r) | Bit(p - 1);
                    m_partner[q][r] = p;
                } else {
                    m_option[q][r] = Bit(r);
                }
                if (BitAnzahl(m_option[q][r]) == 2)
                    m_aufgabe.paarAnfuegen(fach, m_option[q][r]);
                else
                    m_aufgabe.einzeln[fach] |= m_option[q][r];
            }
        }
        for (int d = n; d >= 0; --d)
            m_ab[d] = d == n ? 0 : (m_ab[d + 1] | Bit(d));
    }

    // The walk of AufteilungenDurchlaufen.
    int durchlaufen(tAufteilungsBesucher& besucher) {
        if (++t_zaehlGeneration == 0) {
            for (ZaehlEintrag& e : t_zaehlen)
                e = ZaehlEintrag();
            t_zaehlGeneration = 1;
        }
        Loeser loeser(m_aufgabe);
        if (!loeser.moeglich(m_ab[0], 0, 0))
            return 0;
        return schreiten(0, 0, MaxAufteilungen, loeser, besucher);
    }

    // Calls ergebnis(W, Partner) for each solution in order while it returns true.
    template <typename Ergebnis> void ausfuehren(Ergebnis&& ergebnis) {
        Loeser loeser(m_aufgabe);
        if (!loeser.moeglich(m_ab[0], 0, 0))
            return;
        tAufteilung w;
        tAufteilung partner;
        suchen(0, 0, loeser, w, partner, ergebnis);
    }

private:
    template <typename Ergebnis>
    bool suchen(int d, std::uint32_t belegt, Loeser& loeser, tAufteilung& w, tAufteilung& partner, Ergebnis& ergebnis) {
        for (int r = 0; r < m_m; ++r) {
            const std::uint32_t o = m_option[d][r];
            if (!o || (o & belegt))
                continue;
            const std::uint32_t neu = belegt | o;
            if (d + 1 < m_n && !loeser.moeglich(m_ab[d + 1], neu, 0))
                continue;
            w[d + 1] = r + 1;
            partner[d + 1] = m_partner[d][r];
            if (d + 1 == m_n) {
                if (!ergebnis(w, partner))
                    return false;
            } else if (!suchen(d + 1, neu, loeser, w, partner, ergebnis)) {
                return false;
            }
        }
        w[d + 1] = 0;
        partner[d + 1] = 0;
        return true;
    }

    // The steps of subject d (0-based) from the state `belegt`, in the order of suchen; the
    // number of assignments passed, at most `grenze`.
    int schreiten(int d, std::uint32_t belegt, int grenze, Loeser& loeser, tAufteilungsBesucher& besucher) {
        int vorbei = 0;
        for (int r = 0; r < m_m && vorbei < grenze; ++r) {
            const std::uint32_t o = m_option[d][r];
            if (!o || (o & belegt))
                continue;
            const std::uint32_t neu = belegt | o;
            m_w[d + 1] = r + 1;
            // The visitor is asked first: a step it refuses needs counting, not a test.
            if (!besucher.Betreten(d + 1, r + 1, m_partner[d][r])) {
                const int ausgelassen = anzahl(d + 1, neu, grenze - vorbei, loeser);
                if (ausgelassen > 0) {
                    besucher.Ausgelassen(d + 1, ausgelassen, Zweig(*this, d + 1, neu, grenze - vorbei, loeser));
                    vorbei += vorbeiGehen(ausgelassen, besucher);
                }
            } else if (d + 1 == m_n) {
                besucher.Verlassen(d + 1);
                vorbei += vorbeiGehen(1, besucher);
            } else {
                if (anzahl(d + 1, neu, 1, loeser) > 0)
                    vorbei += schreiten(d + 1, neu, grenze - vorbei, loeser, besucher);
                besucher.Verlassen(d + 1);
            }
        }
        return vorbei;
    }

    // The branch below the step into subject d (1-based) that took the rails `belegt`.
    class Zweig final : public tAusgelassenerZweig {
    public:
        Zweig(Aufzaehlung& a, int d, std::uint32_t belegt, int grenze, Loeser& loeser)
            : m_a(a), m_d(d), m_belegt(belegt), m_grenze(grenze), m_loeser(loeser) {}
        void Rueckwaerts(int q, const std::function<bool(const tAufteilung&, int)>& f) const override {
            tAufteilung w = m_a.m_w;
            for (int i = m_d + 1; i <= MaxFachwahlen; ++i)
                w[i] = 0;
            rueckwaerts(m_d, m_belegt, q, w, f);
        }

    private:
        bool rueckwaerts(int d, std::uint32_t belegt, int ziel, tAufteilung& w,
                         const std::function<bool(const tAufteilung&, int)>& f) const {
            if (d == ziel) {
                const int unten = m_a.anzahl(d, belegt, m_grenze, m_loeser);
                return unten == 0 || f(w, unten);
            }
            for (int r = m_a.m_m - 1; r >= 0; --r) {
                const std::uint32_t o = m_a.m_option[d][r];
                if (!o || (o & belegt) || m_a.anzahl(d + 1, belegt | o, 1, m_loeser) == 0)
                    continue;
                w[d + 1] = r + 1;
                if (!rueckwaerts(d + 1, belegt | o, ziel, w, f))
                    return false;
            }
            w[d + 1] = 0;
            return true;
        }

        Aufzaehlung& m_a;
        int m_d;
        std::uint32_t m_belegt;
        int m_grenze;
        Loeser& m_loeser;
    };

    int vorbeiGehen(int anzahl, tAufteilungsBesucher& besucher) {
        m_vorbei += anzahl;
        besucher.Vorbei(m_vorbei);
        return anzahl;
    }

    // The assignments of subjects d..n-1 on rails outside `belegt`, at most `grenze`.
    int anzahl(int d, std::uint32_t belegt, int grenze, Loeser& loeser) {
        if (d == m_n)
            return 1;
        const std::uint32_t schluessel = belegt | (std::uint32_t(d) << MaxBlockSchienen);
        const std::size_t platz = (schluessel * 0x9E3779B9u) >> (32 - kZaehlBits);
        const ZaehlEintrag& bekannt = t_zaehlen[platz];
        if (bekannt.generation == t_zaehlGeneration && bekannt.schluessel == schluessel &&
            (bekannt.genau || bekannt.anzahl >= grenze))
            return std::min(bekannt.anzahl, grenze);
        int summe = 0;
        // With few subjects left, trying their rails is cheaper than the test.
        if (m_n - d <= kOhneTest || loeser.moeglich(m_ab[d], belegt, 0)) {
            for (int r = 0; r < m_m && summe < grenze; ++r) {
                const std::uint32_t o = m_option[d][r];
                if (o && !(o & belegt))
                    summe += anzahl(d + 1, belegt | o, grenze - summe, loeser);
            }
        }
        t_zaehlen[platz] = {schluessel, t_zaehlGeneration, summe, summe < grenze};
        return summe;
    }

    int m_n;
    int m_m;
    int m_vorbei = 0; // assignments passed by the walk
    tAufteilung m_w;  // its way: the rail position of each subject placed
    tAufteilungsAufgabe m_aufgabe;
    std::uint32_t m_option[MaxFachwahlen][MaxBlockSchienen];
    int m_partner[MaxFachwahlen][MaxBlockSchienen];
    std::uint32_t m_ab[MaxFachwahlen + 1]; // subjects d..n-1
};

bool GueltigeGroesse(int n, int m) {
    return n >= 1 && n <= MaxFachwahlen && m >= 1 && m <= MaxBlockSchienen && n <= m;
}

} // namespace

bool SchienenZuordenbar(const std::uint32_t* erlaubt, int n) {
    return n <= 32 && Paarung(erlaubt, n).vollstaendig();
}

bool AufteilungMoeglich(const tAufteilungsAufgabe& aAufgabe) {
    if (aAufgabe.n == 0)
        return true;
    Loeser loeser(aAufgabe);
    return loeser.moeglich((Bit(aAufgabe.n) - 1), 0, 0);
}

int AufteilungenDurchlaufen(int n, int m, const tAufteilungsMatrix& M, const tAufteilungsMatrix& P,
                            tAufteilungsBesucher& Besucher) {
    return GueltigeGroesse(n, m) ? Aufzaehlung(n, m, M, P).durchlaufen(Besucher) : 0;
}

bool FaecherAufSchienenVerteilen(int n, int m, const tAufteilungsMatrix& M, tAufteilung& W,
                                 const tAufteilungsMatrix& P) {
    W = tAufteilung();
    if (!GueltigeGroesse(n, m))
        return false;
    bool gefunden = false;
    Aufzaehlung(n, m, M, P).ausfuehren([&](const tAufteilung& w, const tAufteilung&) {
        W = w;
        gefunden = true;
        return false;
    });
    return gefunden;
}

bool AlleAufteilungenSuchen(int n, int m, const tAufteilungsMatrix& M, std::vector<tAufteilung>& Loesungen,
                            std::vector<tAufteilung>& Partner, int& Anzahl, const tAufteilungsMatrix& P) {
    Loesungen.clear();
    Partner.clear();
    Anzahl = 0;
    if (!GueltigeGroesse(n, m))
        return false;
    Aufzaehlung(n, m, M, P).ausfuehren([&](const tAufteilung& w, const tAufteilung& partner) {
        Loesungen.push_back(w);
        Partner.push_back(partner);
        return ++Anzahl < MaxAufteilungen;
    });
    return Anzahl > 0;
}
