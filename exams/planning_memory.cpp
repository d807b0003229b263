/*
 * Owns the global planning memory Planung, which PlanungSpeicherAnlegen creates on the heap and
 * PlanungSpeicherFreigeben frees. It also holds helpers that reset its records and fill new bars
 * from PpEinstellungen. Further helpers sort bars by day and room and find examinees, teachers and
 * subjects by text. Every function that dereferences Planung needs PlanungSpeicherAnlegen to have
 * run first.
 */
#include "exams/planning_memory.h"

#include "exams/exam_settings.h"
#include "exams/plan_times.h"
#include "foundation/core/clock.h"
#include "foundation/text/exchange_sort.h"

#include <algorithm>
#include <utility>
#include <vector>

tPlanungSpeicher* Planung = nullptr;
tRecMerkAnzeige MerkAnzeigePp;

void PlanungSpeicherAnlegen() {
    // Any previous memory is freed first, so a second call discards the earlier plan.
    PlanungSpeicherFreigeben();
    Planung = new tPlanungSpeicher();
}

void PlanungSpeicherFreigeben() {
    delete Planung;
    // Reset to null so PlanungSpeicherAngelegt reports false; deleting a null pointer again does
    // nothing.
    Planung = nullptr;
}

bool PlanungSpeicherAngelegt() {
    return Planung != nullptr;
}

void PrueflingLeeren(tRecPruefling& aPruefling) {
    aPruefling = tRecPruefling();
    for (int p = 1; p <= MaxPruefungsfaecher; ++p) {
        // After default construction, both grade arrays are set to -1 at every position.
        aPruefling.PrNote[p] = -1;
        aPruefling.PrZusatzNote[p] = -1;
    }
}

void PruefungLeeren(tRecPpPruefung& aPruefung) {
    aPruefung = tRecPpPruefung();
}

void KommissionLehrerLeeren(tArrKommissionLehrer& aLehrer) {
    for (int k = 1; k <= 6; ++k)
        aLehrer[k].clear();
}

void KommissionLeeren(tRecSePpFpa& aKommission) {
    aKommission.Fach.clear();
    aKommission.Klasse.clear();
    KommissionLehrerLeeren(aKommission.Lehrer);
}

void LehrerEinsatzLeeren(tRecLehrerEinsatz& aEinsatz) {
    aEinsatz = tRecLehrerEinsatz();
}

void AufsichtLeeren(tRecSePpAufsicht& aAufsicht) {
    aAufsicht = tRecSePpAufsicht();
    // A new supervision is dated today by the application clock.
    aAufsicht.Datum = DateToDateTime(Clock::instance().today());
}

void NeueLeisteFuellen(tRecPpLeiste& aLeiste) {
    const tRecPpEinstellungen& e = PpEinstellungen;
    // A new bar is dated today and takes the settings' durations; each slot is cleared and its
    // start preset from einZeit of the same slot number.
    aLeiste.Datum = DateToDateTime(Clock::instance().today());
    aLeiste.Raum.clear();
    aLeiste.VRaum.clear();
    aLeiste.DauerV = e.einDauerV;
    aLeiste.DauerP = e.einDauerP;
    aLeiste.DauerB = e.einDauerB;
    for (int n = 1; n <= MaxLeistenPruefungen; ++n) {
        PruefungLeeren(aLeiste.Pruefung[n]);
        aLeiste.Pruefung[n].Beginn = e.einZeit[n];
    }
}

void PlanInitialisieren() {
    // The settings return to their defaults for all parts; all MaxLeisten bars are prefilled while
    // the count drops to 0.
    PpEinstellungenVorgabe(PpTeilAlle);
    Planung->PpAnzLeisten = 0;
    for (int a = 1; a <= MaxLeisten; ++a)
        NeueLeisteFuellen(Planung->PpLeisten[a]);
}

void LeistenSortieren() {
    tPlanungSpeicher& p = *Planung;
    const int anz = p.PpAnzLeisten;
    // Fewer than two bars need no sorting.
    if (anz < 2)
        return;
    // The exchange sort runs on the keys; the bars then move once into their places,
    // which gives the order of swapping the bars themselves.
    struct Schluessel {
        std::int64_t tag;
        ShortString<5> raum;
        int von;
    };
    std::vector<Schluessel> s(std::size_t(anz) + 1);
    for (int a = 1; a <= anz; ++a)
        s[std::size_t(a)] = {TagNummer(p.PpLeisten[a].Datum), p.PpLeisten[a].Raum, a};
    ExchangeSort(
        1, anz,
        [&](int i, int j) {
            const Schluessel& x = s[std::size_t(i)];
            const Schluessel& y = s[std::size_t(j)];
            // Sorted by day ascending, then by room; the time of day is ignored, so two bars on
            // one day in rooms "102" and "101" swap.
            return x.tag > y.tag || (x.tag == y.tag && x.raum > y.raum);
        },
        [&](int i, int j) { std::swap(s[std::size_t(i)], s[std::size_t(j)]); });
    bool veraendert = false;
    // When no key moved, the bars and AktLeiste stay untouched.
    for (int a = 1; a <= anz && !veraendert; ++a)
        veraendert = s[std::size_t(a)].von != a;
    if (!veraendert)
        return;
    // Copied out first, because assigning in place would overwrite bars that still have to be
    // read.
    std::vector<tRecPpLeiste> sortiert;
    sortiert.reserve(std::size_t(anz));
    for (int a = 1; a <= anz; ++a)
        sortiert.push_back(p.PpLeisten[s[std::size_t(a)].von]);
    int aktNeu = p.AktLeiste;
    for (int a = 1; a <= anz; ++a) {
        p.PpLeisten[a] = sortiert[std::size_t(a) - 1];
        // The current bar follows its own bar to its new position.
        if (s[std::size_t(a)].von == p.AktLeiste)
            aktNeu = a;
    }
    p.AktLeiste = aktNeu;
}

QString PrueflingName(int aNr, const tArrPrueflinge& aPrueflinge) {
    if (aNr < 1 || aNr > MaxPrueflinge)
        return QString();
    // This "Nachname, Vorname" text is how slots name examinees; a number out of range gives
    // empty.
    return aPrueflinge[aNr].Nachname + QStringLiteral(", ") + aPrueflinge[aNr].Vorname;
}

namespace {

// The first of entries 1..aAnz (at most aKapazitaet) whose text equals aText; 0 for
// none or an empty text.
template <typename Gleich> int ErsterMitText(const QString& aText, int aAnz, int aKapazitaet, Gleich&& aGleich) {
    if (aText.isEmpty())
        return 0;
    for (int i = 1; i <= std::min(aAnz, aKapazitaet); ++i) {
        if (aGleich(i))
            return i;
    }
    return 0;
}

} // namespace

int PrueflingSuchen(const QString& aText, int aAnz, const tArrPrueflinge& aPrueflinge) {
    // Compared in place: the lookups run for every slot of the plan.
    const QStringView text(aText);
    const QStringView trenner(u", ");
    return ErsterMitText(aText, aAnz, MaxPrueflinge, [&](int i) {
        const tRecPruefling& e = aPrueflinge[i];
        const qsizetype n = e.Nachname.size();
        return text.size() == n + trenner.size() + e.Vorname.size() && text.first(n) == e.Nachname &&
               text.sliced(n, trenner.size()) == trenner && text.sliced(n + trenner.size()) == e.Vorname;
    });
}

QHash<QString, int> PrueflingIndex(int aAnz, const tArrPrueflinge& aPrueflinge) {
    QHash<QString, int> index;
    // Inserted from the highest number down, so for equal names the lower number overwrites the
    // higher.
    for (int n = std::min(aAnz, MaxPrueflinge); n >= 1; --n)
        index.insert(PrueflingName(n, aPrueflinge), n); // the lower number wins
    return index;
}

int PpLehrerSuchen(const QString& aText, int aAnz, const tArrPpLehrer& aLehrer) {
    return ErsterMitText(aText, aAnz, MaxPpLehrer, [&](int i) { return aLehrer[i].lKurzform.toString() == aText; });
}

int PpFachSuchen(const QString& aText, int aAnz, const tArrPpFaecher& aFaecher) {
    return ErsterMitText(aText, aAnz, MaxPpFaecher, [&](int i) { return aFaecher[i].Kurzform.toString() == aText; });
}
