// The phases of the student automatic: forced assignments, filling and improving.
#include "blocking/student_automatic.h"

#include "blocking/engine_lookups.h"
#include "foundation/core/clock.h"
#include "foundation/core/dialogs.h"
#include "foundation/text/german_format.h"
#include "foundation/core/wait_cursor.h"

#include <QTime>

#include <algorithm>
#include <bit>

namespace {

constexpr int kMaxErzwungen = 3000;
constexpr int kSweeps = 10;
constexpr int kSchuelerJeNachrichten = 4;       // pending messages every this many students
constexpr int kAufteilungenJeNachrichten = 256; // and within one student's assignments

inline std::uint32_t Bit(int n) {
    return 1u << (n - 1);
}

} // namespace

// Scores the assignments of one student without touching the counts. While a student is
// being improved nobody else changes, so every course keeps the count it had when the
// search began (its base count), except for the courses the student's open choices take;
// and only the spreads of the open subjects can change. The choice of a course sees the
// base count plus what the open slots hold at that moment, exactly as if the courses had
// been put in one by one.
class TSchuelerAutomatik::Bewerter {
public:
    Bewerter(TSchuelerAutomatik& a, int s, const int* offenFach, int n) : m_a(a), m_n(n) {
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
            bool neu = true;
            for (int u = 0; u < m_anzU; ++u)
                neu = neu && m_u[u].Fach != m_fach[q];
            if (neu)
                m_u[m_anzU++] = {m_fach[q], m_gleich[q], std::popcount(m_gleich[q]) == 1 ? q : 0, 0};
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
    }
    ~Bewerter() {
        for (int k : m_gemerkt)
            m_a.m_spanneMit[k] = -1;
    }
    Bewerter(const Bewerter&) = delete;
    Bewerter& operator=(const Bewerter&) = delete;

    // SaKursInSchieneWaehlen for open choice q with the open slots holding belegt[1..n].
    int Waehlen(int q, int aSchiene, int aPartner, const int* belegt) const {
        const tSaFach& fach = m_a.m_faecher[m_fach[q]];
        int kurs = 0;
        int wenigste = 200;
        for (int j = fach.Von[aSchiene]; j < fach.Bis[aSchiene]; ++j) {
            const tSaSlot& slot = fach.Slots[std::size_t(j)];
            if (slot.Andere != aPartner)
                continue;
            int zahl = m_a.m_kursSchueler[slot.saKurs];
            for (std::uint32_t g = m_gleich[q]; g; g &= g - 1) {
                if (belegt[std::countr_zero(g)] == slot.saKurs)
                    ++zahl;
            }
            if (zahl < wenigste) {
                wenigste = zahl;
                kurs = slot.saKurs;
            }
        }
        return kurs;
    }

    // The largest spread over the selected subjects and the student's score, with the open
    // slots holding belegt[1..n].
    void Bewerten(const int* belegt, int& differenz, tSaBewertung& bewertung) {
        int haeufigkeit[10];
        std::copy(std::begin(m_festeHaeufigkeit), std::end(m_festeHaeufigkeit), haeufigkeit);
        differenz = m_festMax;
        for (int u = 0; u < m_anzU; ++u) {
            const int spanne = SpanneNachher(m_u[u], belegt);
            differenz = std::max(differenz, spanne);
            haeufigkeit[std::min(spanne, 9)] += m_u[u].Vielfach;
        }
        int ziffern[tSaBewertung::MaxStellen];
        int n = 0;
        for (int d = 9; d >= 1; --d) {
            for (int i = 0; i < haeufigkeit[d] && n < tSaBewertung::MaxStellen; ++i)
                ziffern[n++] = d;
        }
        bewertung = tSaBewertung::AusZiffern(ziffern, n);
    }

private:
    struct Offen {
        int Fach;
        std::uint32_t Slots; // bit q: open choice q has this subject
        int Einzeln;         // the only open choice of the subject, or 0
        int Vielfach;        // the student's selected choices of the subject
    };

    int SpanneNachher(const Offen& u, const int* belegt) {
        const std::vector<int>& kurse = m_a.m_fachKurse[u.Fach];
        if (u.Einzeln) {
            const int c = belegt[u.Einzeln];
            if (c >= 1 && c <= MaxBlockKurse && m_a.m_spanneMit[c] >= 0)
                return m_a.m_spanneMit[c];
            int kleinste = 1000, groesste = 0;
            bool kleinster = false, groesster = false;
            for (int k : kurse) {
                const int zahl = m_a.m_kursSchueler[k] + (k == c ? 1 : 0);
                if (zahl < kleinste) {
                    kleinste = zahl;
                    kleinster = true;
                }
                if (zahl > groesste) {
                    groesste = zahl;
                    groesster = true;
                }
            }
            const int spanne = kleinster && groesster ? groesste - kleinste : 0;
            if (c >= 1 && c <= MaxBlockKurse) {
                m_a.m_spanneMit[c] = spanne;
                m_gemerkt.push_back(c);
            }
            return spanne;
        }
        int kleinste = 1000, groesste = 0;
        bool kleinster = false, groesster = false;
        for (int k : kurse) {
            int zahl = m_a.m_kursSchueler[k];
            for (std::uint32_t g = u.Slots; g; g &= g - 1) {
                if (belegt[std::countr_zero(g)] == k)
                    ++zahl;
            }
            if (zahl < kleinste) {
                kleinste = zahl;
                kleinster = true;
            }
            if (zahl > groesste) {
                groesste = zahl;
                groesster = true;
            }
        }
        return kleinster && groesster ? groesste - kleinste : 0;
    }

    TSchuelerAutomatik& m_a;
    int m_n;
    int m_fach[MaxFachwahlen + 1] = {};
    std::uint32_t m_gleich[MaxFachwahlen + 1] = {};
    Offen m_u[MaxFachwahlen] = {};
    int m_anzU = 0;
    int m_festeHaeufigkeit[10] = {};
    int m_festMax = 0;
    std::vector<int> m_gemerkt;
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
            if (!(m_fachSchienen[F[q]] & Bit(R[p])))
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
    std::vector<tAufteilung> loesungen;
    std::vector<tAufteilung> partner;
    int anzahl = 0;
    AlleAufteilungenSuchen(n, m, M, loesungen, partner, anzahl, P);

    Bewerter bewerter(*this, s, F.item, n);
    int belegt[MaxFachwahlen + 1] = {}; // what the open slots hold
    bool ergebnis = false;
    for (int a = 0; a < anzahl; ++a) {
        if (a > 0 && a % kAufteilungenJeNachrichten == 0)
            processEventsIfSet(NachrichtenVerarbeiten);
        if (veraendern)
            std::fill(std::begin(belegt), std::end(belegt), 0);
        bool vollstaendig = true;
        for (int q = 1; q <= n; ++q) {
            const int schiene = R[loesungen[std::size_t(a)][q]];
            const int p = partner[std::size_t(a)][q];
            const int k = bewerter.Waehlen(q, schiene, p > 0 ? R[p] : 0, belegt);
            if (k == 0) {
                vollstaendig = false;
                break;
            }
            belegt[q] = k;
        }
        if (!vollstaendig)
            continue;
        int differenz = 0;
        tSaBewertung bewertung;
        bewerter.Bewerten(belegt, differenz, bewertung);
        if (differenz < besteDifferenz || (differenz == besteDifferenz && bewertung < besteBewertung)) {
            besteDifferenz = differenz;
            besteBewertung = bewertung;
            zurueck.behalten = m_schueler[s];
            for (int q = 1; q <= n; ++q)
                zurueck.behalten.Kurs[offenSlot[q]] = belegt[q];
            ergebnis = true;
        }
    }
    return ergebnis;
}

bool TSchuelerAutomatik::SaEinzigeMoeglichkeitSuchen(int& s, int& f) {
    // A student's possible courses change only with the student's own assignments (or the
    // selections, which recompute everybody), so the students before the last one found
    // still have none with a single slot.
    for (s = std::max(m_suchStart, 1); s <= m_anzSchueler; ++s) {
        if (!SchuelerGewaehlt[s])
            continue;
        for (f = 1; f <= m_anzFaecher; ++f) {
            if (!FachGewaehlt[f] || m_wahlPosition[s][f] == 0)
                continue;
            if (SaMoeglich(s, f).Anzahl == 1) {
                m_suchStart = s;
                return true;
            }
        }
    }
    s = 0;
    f = 0;
    return false;
}

void TSchuelerAutomatik::NachrichtenAb(int& zaehler, int alle) {
    if (++zaehler % alle == 0)
        processEventsIfSet(NachrichtenVerarbeiten);
}

void TSchuelerAutomatik::Sweep(bool veraendern, int& zaehler) {
    int schritte = 0;
    for (int s = 1; s <= m_anzSchueler; ++s) {
        if (SaSchuelerOptimieren(s, veraendern))
            ++zaehler;
        NachrichtenAb(schritte, kSchuelerJeNachrichten);
    }
}

void TSchuelerAutomatik::SchuelerautomatikLauf() {
    const QDateTime anfang = Clock::instance().now();
    {
        TemporaererMauszeiger sanduhr;
        SaNeuBerechnen(1, m_anzSchueler);

        for (int mal = 0; mal < kMaxErzwungen; ++mal) {
            int s = 0;
            int f = 0;
            if (!SaEinzigeMoeglichkeitSuchen(s, f))
                break;
            if (!SaSchuelerZuteilen(s, f, SaMoeglich(s, f).Kurs[1]))
                break;
            ++AnzOhneFreiraum;
            SaNeuBerechnen(s, s);
            if (mal % kSchuelerJeNachrichten == 0)
                processEventsIfSet(NachrichtenVerarbeiten);
        }

        if (!OhneFreiraum) {
            Sweep(false, AnzZugeteilt);
            if (Veraendern) {
                for (int i = 0; i < kSweeps; ++i)
                    Sweep(true, AnzOptimiert);
                // One sweep per selected subject with the selection narrowed to it; the
                // selection comes back also when the run ends by an exception.
                struct AuswahlZurueck {
                    OneBased<bool, MaxBlockFaecher>& auswahl;
                    OneBased<bool, MaxBlockFaecher> gemerkt;
                    ~AuswahlZurueck() { auswahl = gemerkt; }
                } zurueck{FachGewaehlt, FachGewaehlt};
                for (int f = 1; f <= m_anzFaecher; ++f) {
                    if (!zurueck.gemerkt[f])
                        continue;
                    FachGewaehlt = OneBased<bool, MaxBlockFaecher>();
                    FachGewaehlt[f] = true;
                    Sweep(true, AnzOptimiert);
                }
            }
        }
    }
    const qint64 dauer = anfang.msecsTo(Clock::instance().now());
    DialogFacility::instance().message(MessageKind::Information, Zusammenfassung(dauer), mbOK);
    processEventsIfSet(NachrichtenVerarbeiten);
}

QString TSchuelerAutomatik::Zusammenfassung(qint64 aMillisekunden) const {
    const QString umbruch = QStringLiteral("\n\r");
    const QTime zeit = QTime(0, 0).addMSecs(std::max<qint64>(aMillisekunden, 0));
    return QStringLiteral("Zuteilung beendet.") + umbruch + umbruch + QStringLiteral("Gesamtzeit: ") +
           GermanFormat::formatTime(zeit) + umbruch + QString::number(AnzOhneFreiraum) +
           QStringLiteral(" Kurse ohne Freiraum zugeteilt.") + umbruch + QString::number(AnzZugeteilt) +
           QStringLiteral(" Schüler zugeteilt.") + umbruch + QString::number(AnzOptimiert) +
           QStringLiteral(" Schüler optimiert.");
}
