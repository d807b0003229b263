/*
 * Builds a test timetable that depends only on the seed. The lesson places of the week are
 * shuffled once. Each rail then takes the next run of places from that list, so no two rails share
 * a place. Every course of the rail is placed in the first of these places, as many as its own
 * hours. Each entry carries the course's short form, its leader and a room named after its course
 * number.
 */
#include "tests/support/timetable_plan_generator.h"

#include "foundation/core/random_generator.h"

#include <QHash>

#include <algorithm>
#include <utility>

std::vector<tRecPlanEintrag> generateTimetablePlan(const YearGroup& aJahrgang, std::uint64_t aSeed) {
    RandomGenerator rng(aSeed);
    // Shuffled by Fisher–Yates: each position i swaps with a drawn index in 0..i, so the same seed
    // always gives the same order.
    std::vector<std::pair<int, int>> plaetze; // (day, row), rows 2 to 11 are lessons 1 to 10
    for (int tag = 1; tag <= PlanTage; ++tag)
        for (int zeile = 2; zeile <= 11; ++zeile)
            plaetze.emplace_back(tag, zeile);
    for (int i = int(plaetze.size()) - 1; i > 0; --i)
        std::swap(plaetze[std::size_t(i)], plaetze[std::size_t(rng.below(i + 1))]);

    QHash<QString, int> kurse;
    // Filled from the last course to the first, so when two courses share a short form the later
    // insert wins and the lower number is kept.
    for (int k = aJahrgang.courseCount; k >= 1; --k)
        kurse.insert((*aJahrgang.courses)[k].kKurzform.toString(), k);
    std::vector<tRecPlanEintrag> plan;
    std::size_t naechster = 0;
    for (int s = 1; s <= MaxSchienen; ++s) {
        const tRecSeSchiene& schiene = (*aJahrgang.rails)[s];
        int stunden = 0;
        // A rail needs as many places as its longest course. The count is capped by the places
        // still left: with 3 left and 4 hours wanted, the rail gets 3, and later rails get none.
        for (int p = 1; p <= 20; ++p)
            if (!schiene.siKurs[p].toString().isEmpty())
                stunden = std::max(stunden, schiene.siStunden[p]);
        stunden = std::min<int>(stunden, int(plaetze.size() - naechster));
        for (int p = 1; p <= 20; ++p) {
            const QString kurz = schiene.siKurs[p].toString();
            const int k = kurse.value(kurz, 0);
            if (k == 0)
                continue;
            // The courses of one rail share the rail's places. A course with fewer hours uses only
            // the first of them. No entries are added once MaxPlanEintraege is reached.
            for (int h = 0; h < std::min(schiene.siStunden[p], stunden) && plan.size() < MaxPlanEintraege; ++h) {
                tRecPlanEintrag e;
                e.Kurs = kurz.left(PlanKursLaenge);
                e.Tag = plaetze[naechster + std::size_t(h)].first;
                e.Stunde = plaetze[naechster + std::size_t(h)].second;
                e.Lehrer = (*aJahrgang.courses)[k].kKursleiter.toString().left(PlanKurzLaenge);
                e.Raum = QStringLiteral("R%1").arg(k);
                plan.push_back(e);
            }
        }
        // Moves past the rail's whole block, even where its courses used fewer places, so the next
        // rail starts on fresh places.
        naechster += std::size_t(stunden);
    }
    return plan;
}
