#pragma once

#include "exams/planning_memory.h"

#include <QString>

#include <array>
#include <vector>

// The examination groups of one subject as the groups dialog edits them: a table of
// places, place p being member (p - 1) mod g + 1 of group (p - 1) div g + 1 for the
// group size g, and the list of the subject's examinees without a place. Examinees
// are numbers into the planning memory; the examinee records change only when the
// places are written back.

constexpr int MaxGruppenPlaetze = 500;

// A group text as a number: optional sign and decimal digits only, within int.
bool GruppenZahl(const QString& aText, int& aZahl);

// The first plannable position whose examination subject equals aFach exactly; 0 for
// none and for an empty subject.
int PpGruppenPosition(int aPruefling, const QString& aFach);

// Every examinee's five group texts and indexes, taken before the dialog changes them.
struct TPpGruppenKopie {
    struct Eintrag {
        std::array<ShortString<10>, MaxPruefungsfaecher> Gruppe;
        std::array<int, MaxPruefungsfaecher> Index{};
    };
    std::vector<Eintrag> Prueflinge; // [0] is examinee 1
};
TPpGruppenKopie PpGruppenSichern();
void PpGruppenWiederherstellen(const TPpGruppenKopie& aKopie);

// The planning subject after (aRichtung 1) or before (-1) aFach: from a subject that
// is no planning subject the first or the last; 0 past either end or without subjects.
int PpFachNachbar(const QString& aFach, int aRichtung);

class TPpGruppenPlaetze {
public:
    // A size of 0 or less means groups of 3.
    explicit TPpGruppenPlaetze(int aGroesse);

    int Groesse() const { return m_groesse; }
    const QString& Fach() const { return m_fach; }
    // The subject's examinees in planning order.
    const std::vector<int>& Prueflinge() const { return m_prueflinge; }
    // The examinees without a place, by class, then name.
    const std::vector<int>& Ohne() const { return m_ohne; }
    // The examinee at place 1..500; 0 for an empty place or another number.
    int Platz(int aPlatz) const;
    // The places shown: one empty group more than needed, at most 500.
    int AnzPlaetze() const { return m_anzPlaetze; }
    int GruppeVon(int aPlatz) const { return (aPlatz - 1) / m_groesse + 1; }
    int MitgliedVon(int aPlatz) const { return (aPlatz - 1) % m_groesse + 1; }

    // Takes the subject's examinees and their stored groups.
    void Laden(const QString& aFach);
    // Puts an examinee of the list into place aZiel (0: the first empty place shown),
    // sending its former occupant back to the list. False when nothing happened.
    bool Platzieren(int aPruefling, int aZiel);
    // Sends the examinee of the place back to the list; false for an empty place.
    bool Freigeben(int aPlatz);
    // Exchanges two places (either may be empty); false for a place outside 1..500.
    bool Tauschen(int aVon, int aNach);
    // Clears the group of every examinee of the subject, then gives every placed one
    // the group and member number of his place.
    void Zurueckschreiben() const;

private:
    int Position(int aPruefling) const;
    void OhneSortieren();
    void PlaetzeBerechnen();

    int m_groesse;
    QString m_fach;
    std::vector<int> m_prueflinge;
    std::vector<int> m_ohne;
    std::array<int, MaxGruppenPlaetze + 1> m_platz{};
    int m_anzPlaetze = 0;
};
