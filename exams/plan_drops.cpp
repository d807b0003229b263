/*
 * Turns drops onto the plan grid into changes of the planning memory. VersuchSchuelerInPlan checks
 * the examinee and the slot. It then either enters one examination through
 * PruefungInLeisteEintragen or, for a regular examination with a group, hands over to
 * GruppeInPlan. GruppeInPlan gathers the group's unplaced members with GruppenMitglieder, orders
 * them by group index and fills consecutive slots. PlanZellenUebertragen copies start times
 * between slots of the same row kind, or swaps their examinations (through PruefungenTauschen) or
 * their teachers.
 */
#include "exams/plan_drops.h"

#include "exams/board_terms.h"
#include "exams/plan_changes.h"
#include "exams/plan_lookups.h"
#include "exams/plan_rules.h"
#include "exams/plan_times.h"
#include "exams/planning_memory.h"
#include "foundation/core/confirmations.h"
#include "foundation/core/dialogs.h"
#include "foundation/text/exchange_sort.h"

#include <utility>
#include <vector>

namespace {

// One member of a group: the examinee's index in PpPrueflinge and the examination position k where
// both subject and group matched.
struct GruppenMitglied {
    int pruefling = 0;
    int position = 0;
};

// Every examinee in order with an unplaced examination of subject and group at a
// plannable position (the first such position), at most 30.
std::vector<GruppenMitglied> GruppenMitglieder(const QString& aFach, const QString& aGruppe) {
    std::vector<GruppenMitglied> mitglieder;
    const tPlanungSpeicher& p = *Planung;
    // Collecting stops once MaxLeistenPruefungen members are found, since a bar has no more slots
    // than that.
    for (int e = 1; e <= p.PpAnzPrueflinge && int(mitglieder.size()) < MaxLeistenPruefungen; ++e) {
        const tRecPruefling& pr = p.PpPrueflinge[e];
        for (int k = PlanFachVon; k <= PlanFachBis; ++k) {
            if (pr.PrFach[k].toString() == aFach && pr.PrGruppe[k].toString() == aGruppe &&
                !PruefungVerplant(e, k, 0)) {
                mitglieder.push_back({e, k});
                break;
            }
        }
    }
    return mitglieder;
}

bool GruppeInPlan(int aLeiste, int aNr, const QString& aFach, const QString& aGruppe) {
    std::vector<GruppenMitglied> m = GruppenMitglieder(aFach, aGruppe);
    const int anzahl = int(m.size());
    const auto ind = [](const GruppenMitglied& g) {
        return Planung->PpPrueflinge[g.pruefling].PrGruppeInd[g.position];
    };
    // Orders the members by PrGruppeInd through the comparison and swap passed to ExchangeSort, so
    // slots are filled in group order.
    ExchangeSort(
        0, anzahl - 1, [&](int i, int j) { return ind(m[i]) > ind(m[j]); },
        [&](int i, int j) { std::swap(m[i], m[j]); });
    // Every slot from aNr to aNr+anzahl-1 must exist and be empty. With a limit of 30, for
    // example, 4 members dropped at slot 28 need slots 28 to 31, and this test already fails. With
    // no member found, anzahl is 0, nothing is placed and false is returned.
    bool frei = aNr + anzahl - 1 <= MaxLeistenPruefungen;
    for (int i = 0; frei && i < anzahl; ++i)
        frei = Platz(aLeiste, aNr + i).Schueler.isEmpty();
    if (!frei) {
        FehlerMeldung(QStringLiteral("Für die Prüfungsgruppe ") + aFach + QLatin1Char(' ') + aGruppe +
                      QStringLiteral(" (") + QString::number(anzahl) + QStringLiteral(" Schüler) sind ab Prüfung ") +
                      QString::number(aNr) + QStringLiteral(" nicht genug freie Plätze."));
        return false;
    }
    bool geaendert = false;
    // geaendert collects whether any entry changed the plan, so a group that is only partly placed
    // still reports a change.
    for (int i = 0; i < anzahl; ++i) {
        geaendert |= PruefungInLeisteEintragen(m[i].pruefling, m[i].position, aLeiste, aNr + i, 0);
        // A slot left empty (no start time given) ends the placing.
        if (Platz(aLeiste, aNr + i).Schueler.isEmpty())
            break;
    }
    return geaendert;
}

// Swaps only the examination contents. Beginn and DauerV stay with their slots, so each
// examination takes the times of the slot it moves to.
void PruefungenTauschen(tRecPpPruefung& a, tRecPpPruefung& b) {
    std::swap(a.Schueler, b.Schueler);
    std::swap(a.Fach, b.Fach);
    std::swap(a.Zusatz, b.Zusatz);
    std::swap(a.Gruppe, b.Gruppe);
    std::swap(a.Zuhoerer, b.Zuhoerer);
    std::swap(a.Lehrer, b.Lehrer);
}

} // namespace

bool VersuchSchuelerInPlan(int aLeiste, int aNr, int aPruefling, int aPosition, int aZusatz) {
    // An examinee number of 0, a position outside 1..PlanFachBis or an invalid slot is refused
    // without a message.
    if (aPruefling == 0 || aPosition < 1 || aPosition > PlanFachBis || !GueltigerPlatz(aLeiste, aNr))
        return false;
    if (PruefungVerplant(aPruefling, aPosition, aZusatz)) {
        FehlerMeldung(QStringLiteral("Schüler wurde bereits verplant."));
        return false;
    }
    const tRecPruefling& pr = Planung->PpPrueflinge[aPruefling];
    const QString gruppe = pr.PrGruppe[aPosition].toString();
    // Only a regular examination (aZusatz 0) brings its group along. Additional examinations go in
    // alone, even when their subject has a group.
    if (aZusatz == 0 && !gruppe.isEmpty())
        return GruppeInPlan(aLeiste, aNr, pr.PrFach[aPosition].toString(), gruppe);
    return PruefungInLeisteEintragen(aPruefling, aPosition, aLeiste, aNr, aZusatz);
}

bool PlanZellenUebertragen(int aArt, int aQuellLeiste, int aQuellNr, int aZielArt, int aZielLeiste, int aZielNr) {
    if (aArt != aZielArt || !GueltigerPlatz(aQuellLeiste, aQuellNr) || !GueltigerPlatz(aZielLeiste, aZielNr))
        return false;
    tRecPpPruefung& quelle = Platz(aQuellLeiste, aQuellNr);
    tRecPpPruefung& ziel = Platz(aZielLeiste, aZielNr);
    // Time rows copy the start even onto a slot without an examination; no examination moves.
    if (aArt == PlanZeileZeit) {
        ziel.Beginn = quelle.Beginn;
        return true;
    }
    if (aArt != PlanZeilePruefling && aArt != PlanZeileKommission)
        return false;
    const TDateTime beginn = PruefungsbeginnBerechnen(aZielLeiste, aZielNr);
    if (!ZeitGesetzt(beginn)) {
        FehlerMeldung(QStringLiteral("Es wurde noch kein Prüfungsbeginn eingetragen."));
        return false;
    }
    // A target without its own start takes the computed one before the exchange. The slot keeps
    // that time afterwards, because PruefungenTauschen leaves Beginn in place.
    if (!ZeitGesetzt(ziel.Beginn))
        ziel.Beginn = beginn;
    // A cell dropped on itself only gets its start set.
    if (&quelle == &ziel)
        return true;
    if (aArt == PlanZeilePruefling)
        PruefungenTauschen(quelle, ziel);
    else
        std::swap(quelle.Lehrer, ziel.Lehrer);
    return true;
}
