/*
 * Keeps one subject's examination groups as a table of places plus a sorted list of examinees
 * without one: Laden fills both from the examinee records, Platzieren, Freigeben and Tauschen move
 * examinees, and Zurueckschreiben stores the table back. PpGruppenSichern and
 * PpGruppenWiederherstellen copy every examinee's group fields out of and back into the planning
 * memory.
 */
#include "exams/exam_groups.h"

#include "exams/board_terms.h"
#include "foundation/text/ansi_codec.h"
#include "foundation/text/exchange_sort.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

bool GruppenZahl(const QString& aText, int& aZahl) {
    qsizetype i = 0;
    bool negativ = false;
    // An optional single sign comes first; a text that is empty or only a sign is refused.
    if (i < aText.size() && (aText[i] == QLatin1Char('+') || aText[i] == QLatin1Char('-'))) {
        negativ = aText[i] == QLatin1Char('-');
        ++i;
    }
    if (i == aText.size())
        return false;
    std::int64_t wert = 0;
    for (; i < aText.size(); ++i) {
        const QChar c = aText[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        wert = wert * 10 + (c.unicode() - '0');
        // The bound is int's maximum plus one so that the negative minimum still passes; it also
        // stops a long digit string before the 64-bit value could overflow.
        if (wert > std::int64_t(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (negativ)
        wert = -wert;
    // Example: "2147483648" gets past the loop but fails here, while "-2147483648" becomes int's
    // minimum.
    if (wert > std::numeric_limits<int>::max() || wert < std::numeric_limits<int>::min())
        return false;
    aZahl = int(wert);
    return true;
}

int PpGruppenPosition(int aPruefling, const QString& aFach) {
    const tPlanungSpeicher& p = *Planung;
    if (aPruefling < 1 || aPruefling > p.PpAnzPrueflinge || aFach.isEmpty())
        return 0;
    const ShortString<20> fach(aFach);
    // A subject longer than the field never equals a stored one.
    if (fach.toString() != aFach)
        return 0;
    for (int k = PlanFachVon; k <= PlanFachBis; ++k) {
        if (p.PpPrueflinge[aPruefling].PrFach[k] == fach)
            return k;
    }
    return 0;
}

TPpGruppenKopie PpGruppenSichern() {
    const tPlanungSpeicher& p = *Planung;
    TPpGruppenKopie kopie;
    kopie.Prueflinge.resize(std::size_t(std::max(0, p.PpAnzPrueflinge)));
    for (int e = 1; e <= p.PpAnzPrueflinge; ++e) {
        TPpGruppenKopie::Eintrag& z = kopie.Prueflinge[std::size_t(e - 1)];
        for (int k = 1; k <= MaxPruefungsfaecher; ++k) {
            z.Gruppe[std::size_t(k - 1)] = p.PpPrueflinge[e].PrGruppe[k];
            z.Index[std::size_t(k - 1)] = p.PpPrueflinge[e].PrGruppeInd[k];
        }
    }
    return kopie;
}

void PpGruppenWiederherstellen(const TPpGruppenKopie& aKopie) {
    tPlanungSpeicher& p = *Planung;
    // Only examinees present both in the copy and in the memory are restored; the rest keep their
    // current fields.
    const int anz = std::min(p.PpAnzPrueflinge, int(aKopie.Prueflinge.size()));
    for (int e = 1; e <= anz; ++e) {
        const TPpGruppenKopie::Eintrag& z = aKopie.Prueflinge[std::size_t(e - 1)];
        for (int k = 1; k <= MaxPruefungsfaecher; ++k) {
            p.PpPrueflinge[e].PrGruppe[k] = z.Gruppe[std::size_t(k - 1)];
            p.PpPrueflinge[e].PrGruppeInd[k] = z.Index[std::size_t(k - 1)];
        }
    }
}

int PpFachNachbar(const QString& aFach, int aRichtung) {
    const tPlanungSpeicher& p = *Planung;
    const int anz = p.PpAnzFaecher;
    if (anz < 1)
        return 0;
    const int i = PpFachSuchen(aFach, anz, p.PpFaecher);
    // Example with four subjects: an unknown subject gives 1 forward or 4 backward; subject 4
    // forward gives 0.
    if (i == 0)
        return aRichtung > 0 ? 1 : anz;
    const int j = i + (aRichtung > 0 ? 1 : -1);
    return j >= 1 && j <= anz ? j : 0;
}

TPpGruppenPlaetze::TPpGruppenPlaetze(int aGroesse) : m_groesse(aGroesse > 0 ? aGroesse : 3) {}

int TPpGruppenPlaetze::Platz(int aPlatz) const {
    return aPlatz >= 1 && aPlatz <= MaxGruppenPlaetze ? m_platz[std::size_t(aPlatz)] : 0;
}

int TPpGruppenPlaetze::Position(int aPruefling) const {
    return PpGruppenPosition(aPruefling, m_fach);
}

void TPpGruppenPlaetze::Laden(const QString& aFach) {
    const tPlanungSpeicher& p = *Planung;
    m_fach = aFach;
    m_prueflinge.clear();
    m_ohne.clear();
    m_platz.fill(0);
    const std::int64_t g = m_groesse;
    for (int e = 1; e <= p.PpAnzPrueflinge; ++e) {
        const int k = Position(e);
        if (k == 0)
            continue;
        m_prueflinge.push_back(e);
        int n = 0;
        // A group text that is no number, or a number below 1, leaves the examinee without a
        // place.
        if (!GruppenZahl(p.PpPrueflinge[e].PrGruppe[k].toString(), n) || n < 1) {
            m_ohne.push_back(e);
            continue;
        }
        const int m = p.PpPrueflinge[e].PrGruppeInd[k];
        // 64 bits: a group number far beyond 500 places must not wrap round.
        const std::int64_t erster = (n - 1) * g + 1;
        std::int64_t ziel = 0;
        // The stored member index is honoured when it lies within the group and its place is free;
        // otherwise the first free place of the group is taken. Example with g 3, group 2, member
        // 2: place 5, else 4 or 6; with all three taken the examinee goes to the list.
        if (m >= 1 && m <= g && erster + m - 1 <= MaxGruppenPlaetze && m_platz[std::size_t(erster + m - 1)] == 0)
            ziel = erster + m - 1;
        for (std::int64_t q = erster; ziel == 0 && q < erster + g && q <= MaxGruppenPlaetze; ++q) {
            if (m_platz[std::size_t(q)] == 0)
                ziel = q;
        }
        if (ziel == 0)
            m_ohne.push_back(e);
        else
            m_platz[std::size_t(ziel)] = e;
    }
    OhneSortieren();
    PlaetzeBerechnen();
}

void TPpGruppenPlaetze::OhneSortieren() {
    const tPlanungSpeicher& p = *Planung;
    // Class, then "Nachname, Vorname", both compared by their bytes.
    std::vector<std::pair<QByteArray, QByteArray>> schluessel;
    schluessel.reserve(m_ohne.size());
    for (int e : m_ohne)
        schluessel.emplace_back(p.PpPrueflinge[e].Klasse.bytes(), Ansi::encode(PrueflingName(e, p.PpPrueflinge)));
    ExchangeSort(
        0, int(m_ohne.size()) - 1,
        [&](int i, int j) {
            const auto& a = schluessel[std::size_t(i)];
            const auto& b = schluessel[std::size_t(j)];
            // True when the later entry's key is smaller, so the exchange sort yields ascending
            // class, then name.
            return b.first < a.first || (b.first == a.first && b.second < a.second);
        },
        [&](int i, int j) {
            std::swap(m_ohne[std::size_t(i)], m_ohne[std::size_t(j)]);
            // The keys move with the examinees so that each comparison still sees its own entry's
            // key.
            std::swap(schluessel[std::size_t(i)], schluessel[std::size_t(j)]);
        });
}

void TPpGruppenPlaetze::PlaetzeBerechnen() {
    int n = int(m_prueflinge.size());
    // n becomes the highest occupied place when that lies above the examinee count, otherwise it
    // stays the count.
    for (int q = MaxGruppenPlaetze; q > n; --q) {
        if (m_platz[std::size_t(q)] != 0) {
            n = q;
            break;
        }
    }
    const int g = m_groesse;
    // Rounded up to whole groups, plus one empty group: 7 examinees in groups of 3 give 9 + 3 = 12
    // places.
    const std::int64_t plaetze = (std::int64_t(n) + g - 1) / g * g + g;
    m_anzPlaetze = int(std::min<std::int64_t>(plaetze, MaxGruppenPlaetze));
}

bool TPpGruppenPlaetze::Platzieren(int aPruefling, int aZiel) {
    // Only an examinee on the list can be placed.
    if (std::find(m_ohne.begin(), m_ohne.end(), aPruefling) == m_ohne.end())
        return false;
    int ziel = aZiel;
    if (ziel == 0) {
        // Without a target the search covers only the shown places, so a full table refuses.
        for (int q = 1; q <= m_anzPlaetze && ziel == 0; ++q) {
            if (m_platz[std::size_t(q)] == 0)
                ziel = q;
        }
        if (ziel == 0)
            return false;
    }
    if (ziel < 1 || ziel > MaxGruppenPlaetze)
        return false;
    // The former occupant goes back to the list, which is re-sorted there, before the new one
    // takes the place.
    Freigeben(ziel);
    m_platz[std::size_t(ziel)] = aPruefling;
    m_ohne.erase(std::find(m_ohne.begin(), m_ohne.end(), aPruefling));
    PlaetzeBerechnen();
    return true;
}

bool TPpGruppenPlaetze::Freigeben(int aPlatz) {
    const int e = Platz(aPlatz);
    if (e == 0)
        return false;
    m_platz[std::size_t(aPlatz)] = 0;
    m_ohne.push_back(e);
    OhneSortieren();
    return true;
}

bool TPpGruppenPlaetze::Tauschen(int aVon, int aNach) {
    if (aVon < 1 || aVon > MaxGruppenPlaetze || aNach < 1 || aNach > MaxGruppenPlaetze)
        return false;
    // No occupancy check: an examinee may swap into an empty place, and the list stays as it is.
    std::swap(m_platz[std::size_t(aVon)], m_platz[std::size_t(aNach)]);
    PlaetzeBerechnen();
    return true;
}

void TPpGruppenPlaetze::Zurueckschreiben() const {
    tPlanungSpeicher& p = *Planung;
    // Clearing first also removes the old group of examinees now on the list, who keep no group.
    for (int e : m_prueflinge) {
        const int k = Position(e);
        p.PpPrueflinge[e].PrGruppe[k].clear();
        p.PpPrueflinge[e].PrGruppeInd[k] = 0;
    }
    for (int q = 1; q <= MaxGruppenPlaetze; ++q) {
        const int e = m_platz[std::size_t(q)];
        if (e == 0)
            continue;
        const int k = Position(e);
        // Example with groups of 3: place 5 is written as group text "2" and member 2.
        p.PpPrueflinge[e].PrGruppe[k] = QString::number(GruppeVon(q));
        p.PpPrueflinge[e].PrGruppeInd[k] = MitgliedVon(q);
    }
}
