/*
 * Keeps the entries in insertion order; Installieren runs each set-up in that order and Entfernen
 * runs each tear-down the other way round.
 */
#include "foundation/core/hook_table.h"

#include <algorithm>

THookTabelle& THookTabelle::Paar(std::function<void()> aEinsetzen, std::function<void()> aEntfernen) {
    // A pair gets an empty check, so it counts in neither Gesetzt nor Hooks.
    m_eintraege.push_back({std::move(aEinsetzen), std::move(aEntfernen), {}});
    return *this;
}

THookTabelle& THookTabelle::Tabelle(const THookTabelle& aTabelle) {
    // Copies the entries; copied hook entries still refer to the same hook variables as the source
    // table.
    m_eintraege.insert(m_eintraege.end(), aTabelle.m_eintraege.begin(), aTabelle.m_eintraege.end());
    return *this;
}

void THookTabelle::Installieren() const {
    for (const Eintrag& e : m_eintraege)
        e.einsetzen();
}

void THookTabelle::Entfernen() const {
    // Reverse order undoes the latest set-up first, mirroring Installieren.
    for (auto e = m_eintraege.rbegin(); e != m_eintraege.rend(); ++e)
        e->entfernen();
}

int THookTabelle::Gesetzt() const {
    // The first test skips pairs, whose empty check must not be called.
    return int(std::count_if(m_eintraege.begin(), m_eintraege.end(),
                             [](const Eintrag& e) { return e.gesetzt && e.gesetzt(); }));
}

int THookTabelle::Hooks() const {
    return int(std::count_if(m_eintraege.begin(), m_eintraege.end(), [](const Eintrag& e) { return bool(e.gesetzt); }));
}
