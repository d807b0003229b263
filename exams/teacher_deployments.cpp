#include "exams/teacher_deployments.h"

#include "exams/plan_rules.h"
#include "exams/plan_times.h"
#include "foundation/text/exchange_sort.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// A short form of at most 5 bytes packed into one number: the look-up of the
// teachers by short form runs once per board place of the whole plan.
std::uint64_t Schluessel(const char* bytes, int laenge) {
    std::uint64_t k = std::uint64_t(laenge) << 56;
    for (int i = 0; i < laenge; ++i)
        k |= std::uint64_t(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return k;
}

template <int N> std::uint64_t Schluessel(const ShortString<N>& s) {
    return Schluessel(s.data(), s.length());
}

// The first teacher of each short form, as PpLehrerSuchen finds him.
class LehrerIndex {
public:
    LehrerIndex(const tArrPpLehrer& aLehrer, int aAnz) {
        m_eintraege.reserve(std::size_t(aAnz));
        for (int i = 1; i <= aAnz; ++i) {
            if (!aLehrer[i].lKurzform.isEmpty())
                m_eintraege.push_back({Schluessel(aLehrer[i].lKurzform), i});
        }
        std::stable_sort(m_eintraege.begin(), m_eintraege.end(),
                         [](const Eintrag& a, const Eintrag& b) { return a.schluessel < b.schluessel; });
    }
    int Suchen(std::uint64_t aSchluessel) const {
        const auto it = std::lower_bound(m_eintraege.begin(), m_eintraege.end(), aSchluessel,
                                         [](const Eintrag& e, std::uint64_t k) { return e.schluessel < k; });
        return it != m_eintraege.end() && it->schluessel == aSchluessel ? it->nr : 0;
    }
    // A supervision's teacher is a text: only one that a short form holds unchanged.
    int Suchen(const QString& aKurzform) const {
        if (aKurzform.isEmpty() || aKurzform.size() > StrKurzLe::Capacity)
            return 0;
        const StrKurzLe kurz(aKurzform);
        return kurz.toString() == aKurzform ? Suchen(Schluessel(kurz)) : 0;
    }

private:
    struct Eintrag {
        std::uint64_t schluessel;
        int nr;
    };
    std::vector<Eintrag> m_eintraege;
};

void Eintragen(tRecPpLehrer& aLehrer, const tRecLehrerEinsatz& aEinsatz) {
    if (aLehrer.lAnzEinsatz < MaxLehrerEinsaetze)
        aLehrer.lEinsatz[++aLehrer.lAnzEinsatz] = aEinsatz;
}

// Entry l moves before entry k (k < l) when its day is earlier, or on the same day
// its start. A list already in that order is left as the exchange sort would leave it.
void EinsaetzeSortieren(tRecPpLehrer& aLehrer) {
    const int anz = aLehrer.lAnzEinsatz;
    if (anz < 2)
        return;
    // Day and start in one number: days in the high half, seconds (at most a few days'
    // worth) in the low one.
    std::int64_t keys[MaxLehrerEinsaetze + 1];
    int von[MaxLehrerEinsaetze + 1];
    bool geordnet = true;
    for (int i = 1; i <= anz; ++i) {
        const tRecLehrerEinsatz& e = aLehrer.lEinsatz[i];
        keys[i] = TagNummer(e.leDatum) * (std::int64_t(1) << 32) + ZeitSekunden(e.leZeitVon);
        von[i] = i;
        geordnet = geordnet && (i == 1 || keys[i - 1] <= keys[i]);
    }
    if (geordnet)
        return;
    ExchangeSort(
        1, anz, [&](int k, int l) { return keys[l] < keys[k]; },
        [&](int k, int l) {
            std::swap(keys[k], keys[l]);
            std::swap(von[k], von[l]);
        });
    tRecLehrerEinsatz sortiert[MaxLehrerEinsaetze + 1];
    for (int i = 1; i <= anz; ++i)
        sortiert[i] = aLehrer.lEinsatz[von[i]];
    std::memcpy(&aLehrer.lEinsatz[1], &sortiert[1], sizeof(tRecLehrerEinsatz) * std::size_t(anz));
}

} // namespace

void LehrerEinsaetzeBerechnen() {
    tPlanungSpeicher& p = *Planung;
    const int anzLehrer = std::min(p.PpLehrerKopie.AnzLehrer, MaxPpLehrer);
    for (int i = 1; i <= MaxPpLehrer; ++i) {
        tRecPpLehrer& l = p.PpLehrer[i];
        // Entries beyond the count are kept empty, so clearing the used ones clears all.
        for (int e = 1; e <= l.lAnzEinsatz; ++e)
            LehrerEinsatzLeeren(l.lEinsatz[e]);
        l.lAnzEinsatz = 0;
    }
    const LehrerIndex index(p.PpLehrer, anzLehrer);

    for (int a = 1; a <= p.PpAnzLeisten; ++a) {
        const tRecPpLeiste& leiste = p.PpLeisten[a];
        for (int j = 1; j <= MaxLeistenPruefungen; ++j) {
            const tRecPpPruefung& pr = leiste.Pruefung[j];
            // A group examined together: the teachers of the previous slot at the same
            // start are already counted.
            const tRecPpPruefung* vorher = nullptr;
            if (PruefungGruppeFortsetzung(a, j) &&
                ZeitSekunden(pr.Beginn) == ZeitSekunden(leiste.Pruefung[j - 1].Beginn))
                vorher = &leiste.Pruefung[j - 1];
            for (int k = 1; k <= 6; ++k) {
                const StrKurzLe& kurz = pr.Lehrer[k];
                if (kurz.isEmpty())
                    continue;
                if (vorher) {
                    bool imVorigen = false;
                    for (int m = 1; m <= 6 && !imVorigen; ++m)
                        imVorigen = vorher->Lehrer[m] == kurz;
                    if (imVorigen)
                        continue;
                }
                const int nr = index.Suchen(Schluessel(kurz));
                if (nr == 0)
                    continue;
                tRecLehrerEinsatz e;
                e.leDatum = leiste.Datum;
                e.leZeitVon = pr.Beginn;
                e.leZeitBis = ZeitPlusMinuten(pr.Beginn, leiste.DauerP + leiste.DauerB);
                e.leArt = 1;
                e.leLeiste = a;
                e.leZeit = j;
                e.leInd = k;
                Eintragen(p.PpLehrer[nr], e);
            }
        }
    }

    for (int j = 1; j <= p.PpAnzAufsichten; ++j) {
        const tRecSePpAufsicht& auf = p.PpAufsichten[j];
        for (int k = 1; k <= 3; ++k) {
            const int nr = index.Suchen(auf.Lehrer[k]);
            if (nr == 0)
                continue;
            tRecLehrerEinsatz e;
            e.leDatum = auf.Datum;
            e.leZeitVon = auf.ZeitVon;
            e.leZeitBis = auf.ZeitBis;
            e.leArt = 2;
            e.leLeiste = j;
            e.leZeit = 1;
            e.leInd = k;
            Eintragen(p.PpLehrer[nr], e);
        }
    }

    for (int i = 1; i <= anzLehrer; ++i)
        EinsaetzeSortieren(p.PpLehrer[i]);
}
