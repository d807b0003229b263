// The improvement of one student by the student automatic: the best assignment of the
// student's open choices to free rails.
#include "blocking/student_automatic.h"

#include "blocking/assignment_search.h"
#include "blocking/engine_lookups.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int kAufteilungenJeNachrichten = 256; // pending messages every this many assignments

// How a step comes to its course, where it is not one course whatever happens.
constexpr std::int16_t kWaehlen = -1;    // chosen from the courses the steps before put in
constexpr std::int16_t kAbwechseln = -2; // one of two, by turns
constexpr std::int16_t kOffen = -3;      // not settled yet

} // namespace

// Looks for the best assignment of one student's open choices. The assignments are walked
// through in the order they are listed and scored without touching the counts: while a
// student is being improved nobody else changes, so every course keeps the count it had
// when the search began (its base count), except for the courses the student's open
// choices take, and only the spreads of the open subjects can change. The choice of a
// course sees the base count plus what the open slots hold at that moment, as if the
// courses had been put in one by one.
//
// Most assignments need not be looked at. A subject with a single open choice has its
// spread settled once that choice has a course, and the spread of every open subject is
// at least the smallest its possible courses give; spread and score only grow with the
// spreads. So a step whose bound cannot beat the best so far leaves out every assignment
// below it, which still counts against the bound of listed assignments.
//
// That needs the course of each step. With "Verändern" the open slots are emptied for
// every assignment, and a step's course follows from the steps before it. Without it an
// open slot keeps the course of the assignment tried before until it gets its next one,
// and counts it once more: where a rail holds two courses of the subject with the fewest
// students, a single open choice takes them by turns, assignment by assignment. Such a
// step is followed through the assignments left out: by their number where it lies on the
// way to them, else from the last of them that reached it. Where the open slots decide in
// any other way, every assignment is tried in full.
class TSchuelerAutomatik::Bewerter final : public tAufteilungsBesucher {
public:
    Bewerter(TSchuelerAutomatik& a, int s, const OneBased<int, MaxFachwahlen>& offenFach, int n,
             const OneBased<int, MaxBlockSchienen>& R, int m, const tAufteilungsMatrix& M, const tAufteilungsMatrix& P,
             bool veraendern, int besteDifferenz, tSaBewertung besteBewertung)
        : m_a(a), m_n(n), m_R(R), m_besteDifferenz(besteDifferenz) {
        besteBewertung.Haeufigkeiten(m_besteHaeufigkeit);
        for (int q = 1; q <= n; ++q)
            m_fach[q] = offenFach[q];
        for (int q = 1; q <= n; ++q) {
            m_gleich[q] = 0;
            for (int q2 = 1; q2 <= n; ++q2) {
                if (m_fach[q2] == m_fach[q])
                    m_gleich[q] |= 1u << q2;
            }
        }
        // The distinct open subjects, in the order first met.
        for (int q = 1; q <= n; ++q) {
            int u = 0;
            while (u < m_anzU && m_u[u].Fach != m_fach[q])
                ++u;
            if (u == m_anzU)
                m_u[m_anzU++] = {m_fach[q], m_gleich[q], std::popcount(m_gleich[q]) == 1 ? q : 0, 0, 0};
            m_u[u].Letzter = q;
            m_vonU[q] = u;
        }
        auto istOffen = [&](int f) {
            for (int u = 0; u < m_anzU; ++u) {
                if (m_u[u].Fach == f)
                    return true;
            }
            return false;
        };
        // Every selected choice of the student adds its subject's spread to the score; the
        // spreads of subjects that are not open stay as they are.
        for (int l = 1; l <= MaxFachwahlen; ++l) {
            const int f = a.m_schueler[s].Fach[l];
            if (f < 1 || f > MaxBlockFaecher || !a.FachGewaehlt[f])
                continue;
            if (!istOffen(f)) {
                ++m_festeHaeufigkeit[std::min(a.m_differenz[f], 9)];
                continue;
            }
            for (int u = 0; u < m_anzU; ++u) {
                if (m_u[u].Fach == f)
                    ++m_u[u].Vielfach;
            }
        }
        for (int f = 1; f <= a.m_anzFaecher; ++f) {
            if (a.FachGewaehlt[f] && !istOffen(f))
                m_festMax = std::max(m_festMax, a.m_differenz[f]);
        }
        for (int u = 0; u < m_anzU; ++u)
            m_zahlen[u] = ZahlenVon(a.m_fachKurse[m_u[u].Fach]);
        // The smallest spread a single open choice can leave, over the courses of its
        // subject in the free rails; of a subject with several open choices none is known.
        std::uint32_t frei = 0;
        for (int p = 1; p <= m; ++p)
            frei |= SchienenBit(R[p]);
        for (int u = 0; u < m_anzU; ++u) {
            int kleinste = 0;
            if (m_u[u].Einzeln) {
                kleinste = 1 << 30;
                for (const tSaSlot& slot : a.m_faecher[m_u[u].Fach].Slots) {
                    if (frei & SchienenBit(slot.saSchiene))
                        kleinste = std::min(kleinste, SpanneMit(u, slot.saKurs));
                }
            }
            m_untergrenze[u] = m_wert[u] = kleinste;
        }
        m_voll = !SchritteBestimmen(m, M, P, veraendern);
    }
    Bewerter(const Bewerter&) = delete;
    Bewerter& operator=(const Bewerter&) = delete;

    // Some assignment may beat the best at all.
    bool VerbesserungMoeglich() const { return Besser(); }

    bool Betreten(int q, int r, int p) override {
        m_position[q] = r;
        m_partner[q] = p;
        if (m_voll) {
            if (q == m_n)
                AlleSchritte();
            return true;
        }
        int k = Schritt(q, r, p);
        if (k == kWaehlen)
            k = Waehlen(q);
        m_ohneKurs = k == 0;
        if (k == 0)
            return false; // no assignment below gives every open choice a course
        const int u = m_vonU[q];
        if (k == kAbwechseln) {
            m_wert[u] = std::min(SpanneMit(u, m_erster[q][r]), SpanneMit(u, m_zweiter[q][r]));
        } else {
            m_belegt[q] = k;
            if (m_u[u].Letzter == q)
                m_wert[u] = SpanneNachher(u);
        }
        if (q == m_n) {
            Vollstaendig();
            return true;
        }
        if (Besser())
            return true;
        Verlassen(q);
        return false;
    }

    void Verlassen(int q) override {
        if (m_voll)
            return;
        const int u = m_vonU[q];
        if (m_u[u].Letzter == q)
            m_wert[u] = m_untergrenze[u];
        m_belegt[q] = 0;
    }

    // Every assignment left out passed the steps up to q (up to the one before, when step
    // q has no course), and those taking turns took their courses; below q they took them
    // as their own steps say.
    void Ausgelassen(int q, int anzahl, const tAusgelassenerZweig& zweig) override {
        const int bis = m_ohneKurs ? q - 1 : q;
        for (int i = 0; i < m_anzAbwechselnd; ++i) {
            const int t = m_abwechselnd[i];
            if (t <= bis)
                m_zuletzt[t] = Nachher(t, m_position[t], m_zuletzt[t], anzahl);
            else if (!m_ohneKurs)
                m_zuletzt[t] = NachherUnten(q, t, anzahl, zweig);
        }
    }

    void Vorbei(int anzahl) override {
        if (anzahl / kAufteilungenJeNachrichten > m_gemeldet) {
            m_gemeldet = anzahl / kAufteilungenJeNachrichten;
            processEventsIfSet(m_a.NachrichtenVerarbeiten);
        }
    }

    bool Gefunden() const { return m_gefunden; }
    // The course of open choice q in the best assignment.
    int BesterKurs(int q) const { return m_bestes[q]; }

private:
    struct Offen {
        int Fach;
        std::uint32_t Slots; // bit q: open choice q has this subject
        int Einzeln;         // the only open choice of the subject, or 0
        int Vielfach;        // the student's selected choices of the subject
        int Letzter;         // the last open choice of the subject
    };

    // Without "Verändern": the course of every step at every rail position it can take,
    // one course whatever happens or kAbwechseln (see above); false when the open slots
    // decide in any other way. With it, each step is settled when first taken.
    bool SchritteBestimmen(int m, const tAufteilungsMatrix& M, const tAufteilungsMatrix& P, bool veraendern) {
        if (veraendern) {
            for (auto& zeile : m_kurs)
                std::fill(std::begin(zeile), std::end(zeile), kOffen);
            return true;
        }
        bool bestimmt = true;
        for (int q = 1; q <= m_n; ++q) {
            const int zusaetzlich = std::popcount(m_gleich[q]); // what the open slots can add to a course
            bool abwechselnd = false;
            int optionen = 0;
            for (int p = 1; p <= m; ++p) {
                m_kurs[q][p] = 0;
                if (M[p][q] <= 0)
                    continue;
                ++optionen;
                m_einzigeOption[q] = p;
                const int partner = P[p][q] > 0 ? m_R[P[p][q]] : 0;
                const int erster = Wenigste(q, p, partner, 0);
                const int zweiter = Wenigste(q, p, partner, erster);
                if (zusaetzlich > 1) {
                    bool nahe200 = false;
                    int kurse = 0;
                    ForKurse(q, p, partner, [&](int, int zahl) {
                        ++kurse;
                        nahe200 = nahe200 || (zahl < 200 && zahl + zusaetzlich >= 200);
                    });
                    m_kurs[q][p] = kurse <= 1 && !nahe200 ? std::int16_t(erster) : kWaehlen;
                    bestimmt = bestimmt && m_kurs[q][p] >= 0;
                } else if (erster == 0 || zweiter == erster) {
                    m_kurs[q][p] = std::int16_t(erster);
                } else if (zweiter == 0) {
                    m_kurs[q][p] = kWaehlen; // the one course reaches 200 by its own count
                    bestimmt = false;
                } else {
                    m_kurs[q][p] = kAbwechseln;
                    m_erster[q][p] = std::int16_t(erster);
                    m_zweiter[q][p] = std::int16_t(zweiter);
                    abwechselnd = true;
                }
                m_ohneKursMoeglich[q] = m_ohneKursMoeglich[q] || m_kurs[q][p] == 0;
            }
            if (optionen != 1)
                m_einzigeOption[q] = 0;
            if (abwechselnd)
                m_abwechselnd[m_anzAbwechselnd++] = q;
        }
        return bestimmt;
    }

    // Step q at rail position r (partner position p). With "Verändern" it is settled when
    // first taken: the slots after it are empty, so a single open choice sees the base
    // counts alone.
    int Schritt(int q, int r, int p) {
        if (m_kurs[q][r] == kOffen)
            m_kurs[q][r] =
                std::popcount(m_gleich[q]) == 1 ? std::int16_t(Wenigste(q, r, p > 0 ? m_R[p] : 0, 0)) : kWaehlen;
        return m_kurs[q][r];
    }

    // Calls f(course, base count) for the courses step q can take at rail position p.
    template <typename F> void ForKurse(int q, int p, int partner, F&& f) const {
        const tSaFach& fach = m_a.m_faecher[m_fach[q]];
        const int schiene = m_R[p];
        for (int j = fach.Von[schiene]; j < fach.Bis[schiene]; ++j) {
            const tSaSlot& slot = fach.Slots[std::size_t(j)];
            if (slot.Andere == partner)
                f(slot.saKurs, m_a.m_kursSchueler[slot.saKurs]);
        }
    }

    // The first course of step q at rail position p with the fewest students (below 200),
    // counting course `plusEins` once more; 0 for none.
    int Wenigste(int q, int p, int partner, int plusEins) const {
        int kurs = 0;
        int wenigste = 200;
        ForKurse(q, p, partner, [&](int k, int zahl) {
            zahl += k == plusEins ? 1 : 0;
            if (zahl < wenigste) {
                wenigste = zahl;
                kurs = k;
            }
        });
        return kurs;
    }

    // SaKursInSchieneWaehlen for open choice q at its rail position with the open slots
    // holding m_belegt.
    int Waehlen(int q) const {
        const int p = m_position[q];
        int kurs = 0;
        int wenigste = 200;
        ForKurse(q, p, m_partner[q] > 0 ? m_R[m_partner[q]] : 0, [&](int k, int zahl) {
            for (std::uint32_t g = m_gleich[q]; g; g &= g - 1) {
                if (m_belegt[std::countr_zero(g)] == k)
                    ++zahl;
            }
            if (zahl < wenigste) {
                wenigste = zahl;
                kurs = k;
            }
        });
        return kurs;
    }

    // The course step t takes at rail position r in `mal` assignments in a row, after
    // taking `vorher` in the one before: a step that takes turns has its two courses
    // alternate from the second assignment on, every other step always takes its one.
    int Nachher(int t, int r, int vorher, int mal) const {
        if (mal <= 0)
            return vorher;
        if (m_kurs[t][r] != kAbwechseln)
            return m_kurs[t][r];
        const int erster = m_erster[t][r];
        const int zweiter = m_zweiter[t][r];
        const int naechster = vorher == erster ? zweiter : erster;
        return mal % 2 == 1 ? naechster : (naechster == erster ? zweiter : erster);
    }

    // The course step t (below the refused step q) took last in the assignments left out,
    // going back from the last of them to the last that reached it with a step of one
    // course: what the turns after that one make of its course, or of the course before.
    int NachherUnten(int q, int t, int anzahl, const tAusgelassenerZweig& zweig) const {
        // Every assignment left out reached step t at its one rail position.
        bool alleErreichen = m_einzigeOption[t] > 0;
        for (int j = q + 1; j < t && alleErreichen; ++j)
            alleErreichen = !m_ohneKursMoeglich[j];
        if (alleErreichen)
            return Nachher(t, m_einzigeOption[t], m_zuletzt[t], anzahl);
        // The turns seen so far, as one map: x -> (x == schluessel ? a : b), or none.
        bool keine = true;
        int schluessel = 0, a = 0, b = 0;
        auto danach = [&](int x) { return keine ? x : x == schluessel ? a : b; };
        int anfang = m_zuletzt[t];
        zweig.Rueckwaerts(t, [&](const tAufteilung& W, int unten) {
            for (int j = q + 1; j <= t; ++j) {
                if (m_kurs[j][W[j]] == 0)
                    return true; // these stop before step t
            }
            const int r = W[t];
            if (m_kurs[t][r] != kAbwechseln) {
                anfang = m_kurs[t][r];
                return false;
            }
            const int erster = m_erster[t][r];
            const int nachErstem = danach(Nachher(t, r, erster, unten));
            const int sonst = danach(Nachher(t, r, 0, unten));
            keine = false;
            schluessel = erster;
            a = nachErstem;
            b = sonst;
            return true;
        });
        return danach(anfang);
    }

    // Every step of the assignment in order, from what the open slots hold after the
    // assignment tried before, as they are put in one by one.
    void AlleSchritte() {
        for (int q = 1; q <= m_n; ++q) {
            const int k = m_kurs[q][m_position[q]] >= 0 ? m_kurs[q][m_position[q]] : Waehlen(q);
            if (k == 0)
                return;
            m_belegt[q] = k;
        }
        for (int u = 0; u < m_anzU; ++u)
            m_wert[u] = SpanneNachher(u);
        Uebernehmen();
    }

    // A complete assignment reached by its steps; the steps taking turns take theirs.
    void Vollstaendig() {
        for (int i = 0; i < m_anzAbwechselnd; ++i) {
            const int t = m_abwechselnd[i];
            m_zuletzt[t] = m_belegt[t] = Nachher(t, m_position[t], m_zuletzt[t], 1);
            m_wert[m_vonU[t]] = SpanneMit(m_vonU[t], m_belegt[t]);
        }
        Uebernehmen();
        // Back to the bounds of the steps on the way.
        for (int i = 0; i < m_anzAbwechselnd; ++i) {
            const int t = m_abwechselnd[i];
            if (m_kurs[t][m_position[t]] == kAbwechseln) {
                m_belegt[t] = 0;
                m_wert[m_vonU[t]] = std::min(SpanneMit(m_vonU[t], m_erster[t][m_position[t]]),
                                             SpanneMit(m_vonU[t], m_zweiter[t][m_position[t]]));
            }
        }
    }

    void Uebernehmen() {
        int haeufigkeit[10];
        const int differenz = Bewerten(haeufigkeit);
        if (!Besser(differenz, haeufigkeit))
            return;
        m_besteDifferenz = differenz;
        std::copy(std::begin(haeufigkeit), std::end(haeufigkeit), std::begin(m_besteHaeufigkeit));
        for (int q = 1; q <= m_n; ++q)
            m_bestes[q] = m_belegt[q];
        m_gefunden = true;
    }

    // Whether the spreads in m_wert beat the best: taken over when they are those of a
    // complete assignment, else a bound of every assignment below.
    bool Besser() const {
        int haeufigkeit[10];
        const int differenz = Bewerten(haeufigkeit);
        return Besser(differenz, haeufigkeit);
    }

    // The largest spread over the selected subjects and how often each capped spread
    // stands in the student's score (the score's digits), with the open subjects' spreads
    // in m_wert.
    int Bewerten(int (&haeufigkeit)[10]) const {
        std::copy(std::begin(m_festeHaeufigkeit), std::end(m_festeHaeufigkeit), haeufigkeit);
        int differenz = m_festMax;
        for (int u = 0; u < m_anzU; ++u) {
            differenz = std::max(differenz, m_wert[u]);
            haeufigkeit[std::min(m_wert[u], 9)] += m_u[u].Vielfach;
        }
        return differenz;
    }

    // A smaller largest spread, or the same and a smaller score. Two scores of at most 15
    // digits, largest first, compare as their digits' counts from 9 down: the first that
    // differs, more of it makes the larger score.
    bool Besser(int differenz, const int (&haeufigkeit)[10]) const {
        if (differenz != m_besteDifferenz)
            return differenz < m_besteDifferenz;
        for (int d = 9; d >= 1; --d) {
            if (haeufigkeit[d] != m_besteHaeufigkeit[d])
                return haeufigkeit[d] < m_besteHaeufigkeit[d];
        }
        return false;
    }

    // What the spread of a subject with one student more in one course needs: the fewest
    // students of its courses and how many courses have them, the fewest of the others,
    // and the most.
    struct Zahlen {
        int wenigste = 1000;
        int mitWenigsten = 0;
        int naechste = 1000;
        int meiste = 0;
    };
    Zahlen ZahlenVon(const std::vector<int>& kurse) const {
        Zahlen z;
        for (int k : kurse) {
            const int n = m_a.m_kursSchueler[k];
            if (n < z.wenigste) {
                z.naechste = z.mitWenigsten > 0 ? z.wenigste : z.naechste;
                z.wenigste = n;
                z.mitWenigsten = 1;
            } else if (n == z.wenigste) {
                ++z.mitWenigsten;
            } else {
                z.naechste = std::min(z.naechste, n);
            }
            z.meiste = std::max(z.meiste, n);
        }
        return z;
    }

    // The spread of open subject u with one student more in its course c: Spanne over its
    // courses' counts, c counted once more.
    int SpanneMit(int u, int c) const {
        const Zahlen& z = m_zahlen[u];
        const int n = m_a.m_kursSchueler[c] + 1;
        const int wenigste = n - 1 == z.wenigste && z.mitWenigsten == 1 ? std::min(n, z.naechste) : z.wenigste;
        return std::max(z.meiste, n) - wenigste;
    }

    // The spread of open subject u with its open slots holding m_belegt.
    int SpanneNachher(int u) const {
        const Offen& offen = m_u[u];
        if (offen.Einzeln)
            return SpanneMit(u, m_belegt[offen.Einzeln]);
        return Spanne(m_a.m_fachKurse[offen.Fach], [&](int k) {
            int zahl = m_a.m_kursSchueler[k];
            for (std::uint32_t g = offen.Slots; g; g &= g - 1) {
                if (m_belegt[std::countr_zero(g)] == k)
                    ++zahl;
            }
            return zahl;
        });
    }

    TSchuelerAutomatik& m_a;
    int m_n;
    OneBased<int, MaxBlockSchienen> m_R;
    int m_fach[MaxFachwahlen + 1] = {};
    std::uint32_t m_gleich[MaxFachwahlen + 1] = {};
    int m_vonU[MaxFachwahlen + 1] = {};
    Offen m_u[MaxFachwahlen] = {};
    int m_anzU = 0;
    int m_festeHaeufigkeit[10] = {};
    int m_festMax = 0;
    Zahlen m_zahlen[MaxFachwahlen];
    int m_untergrenze[MaxFachwahlen] = {};
    int m_wert[MaxFachwahlen] = {}; // the open subjects' spreads: settled, or their bound

    // The steps: [q][p] for open choice q at rail position p.
    std::int16_t m_kurs[MaxFachwahlen + 1][MaxBlockSchienen + 1] = {};
    std::int16_t m_erster[MaxFachwahlen + 1][MaxBlockSchienen + 1] = {};  // kAbwechseln: the first ...
    std::int16_t m_zweiter[MaxFachwahlen + 1][MaxBlockSchienen + 1] = {}; // ... and the second, after it
    bool m_voll = false;                                                  // every assignment in full
    int m_einzigeOption[MaxFachwahlen + 1] = {};                          // the one rail position a step can take, or 0
    bool m_ohneKursMoeglich[MaxFachwahlen + 1] = {};                      // some rail position gives the step no course
    int m_abwechselnd[MaxFachwahlen] = {};                                // the steps that can take turns, ascending
    int m_anzAbwechselnd = 0;
    int m_zuletzt[MaxFachwahlen + 1] = {}; // their course in the last assignment that reached them

    int m_belegt[MaxFachwahlen + 1] = {}; // what the open slots hold
    int m_position[MaxFachwahlen + 1] = {};
    int m_partner[MaxFachwahlen + 1] = {};
    bool m_ohneKurs = false; // the step refused last has no course
    int m_besteDifferenz;
    int m_besteHaeufigkeit[10] = {};
    int m_bestes[MaxFachwahlen + 1] = {};
    bool m_gefunden = false;
    int m_gemeldet = 0; // pending messages let through, per so many assignments passed
};

bool TSchuelerAutomatik::SaSchuelerOptimieren(int s, bool veraendern) {
    if (s < 1 || s > m_anzSchueler || !SchuelerGewaehlt[s])
        return false;

    // The kept state goes back to the student on every way out, also on an exception.
    struct Zurueckschreiben {
        TSchuelerAutomatik& a;
        int s;
        tSaSchueler behalten;
        ~Zurueckschreiben() {
            a.SaSchuelerSetzen(s, behalten);
            a.SaNeuBerechnen(s, s);
        }
    } zurueck{*this, s, m_schueler[s]};

    int besteDifferenz = 1000;
    tSaBewertung besteBewertung = tSaBewertung::Anfang();
    if (veraendern) {
        besteDifferenz = SaGroessteDifferenz().Differenz;
        besteBewertung = SaBewertung(s);
        SaAuswahlZuteilungenLoeschen(s);
        SaNeuBerechnen(s, s);
    }

    const std::uint32_t frei = Bereich() & ~BelegteSchienen(s);
    OneBased<int, MaxBlockSchienen> R;
    int m = 0;
    for (std::uint32_t r = frei; r; r &= r - 1)
        R[++m] = std::countr_zero(r) + 1;
    OneBased<int, MaxFachwahlen> F;
    int offenSlot[MaxFachwahlen + 1] = {};
    int n = 0;
    for (int l = 1; l <= MaxFachwahlen; ++l) {
        const int f = m_schueler[s].Fach[l];
        if (f >= 1 && f <= MaxBlockFaecher && m_schueler[s].Kurs[l] == 0) {
            F[++n] = f;
            offenSlot[n] = l;
        }
    }
    if (n == 0 || m < n)
        return false;
    // Every assignment covers every open choice, and one of an unselected subject drops it:
    // such a student keeps those choices empty.
    for (int q = 1; q <= n; ++q) {
        if (!FachGewaehlt[F[q]])
            return false;
    }

    tAufteilungsMatrix M;
    tAufteilungsMatrix P;
    for (int p = 1; p <= m; ++p) {
        for (int q = 1; q <= n; ++q) {
            if (!(m_fachSchienen[F[q]] & SchienenBit(R[p])))
                continue;
            const int t = m_partner[F[q]][R[p]];
            if (t == 0) {
                M[p][q] = 1;
                continue;
            }
            const int position = ListenPosition(t, m, R);
            if (position > 0) {
                M[p][q] = 1;
                P[p][q] = position;
            }
        }
    }

    Bewerter bewerter(*this, s, F, n, R, m, M, P, veraendern, besteDifferenz, besteBewertung);
    if (!bewerter.VerbesserungMoeglich())
        return false;
    AufteilungenDurchlaufen(n, m, M, P, bewerter);
    if (!bewerter.Gefunden())
        return false;
    zurueck.behalten = m_schueler[s];
    for (int q = 1; q <= n; ++q)
        zurueck.behalten.Kurs[offenSlot[q]] = bewerter.BesterKurs(q);
    return true;
}
