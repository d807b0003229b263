#pragma once

#include "coursedata/record_arrays.h"
#include "coursedata/timetable_plan_line.h"
#include "foundation/text/string_list.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class TMemIniFile;

namespace report {
class Builder;
class Report;
} // namespace report

// "Stundenplan Schüler (Einzelplan)" and "(Gesamtplan)": the weekly timetable of the
// chosen students from the lessons of the stored plan that belong to their courses;
// the single plan gives every student a page, the overall plan prints them one after
// the other.
namespace drucklisten {

inline const QString kStundenplanEinzelVorlage = QStringLiteral("SeStundenplanEinzel.fr3");
inline const QString kStundenplanGesamtVorlage = QStringLiteral("SeStundenplanGesamt.fr3");
inline const QString kStundenplanSektion = QStringLiteral("DruckEinzelplanSchüler");

// 0 single plan, 1 overall plan.
constexpr int StundenplanEinzel = 0;
constexpr int StundenplanGesamt = 1;

// The template of the mode: the overall plan's in mode 1, else the single plan's.
const QString& StundenplanVorlage(int aModus);

// The print settings of the year group. The rows are stored lesson rows (lesson + 1).
struct TPlanDruckEinstellungen {
    int RandLinks = 0; // report units added to the plan's objects right of 0
    QString GueltigAb;
    int StundenVonSt = 2;
    int StundenBisSt = 11;
    bool operator==(const TPlanDruckEinstellungen&) const = default;
};
TPlanDruckEinstellungen PlanDruckEinstellungenLesen(const TMemIniFile& aIni);
void PlanDruckEinstellungenSchreiben(TMemIniFile& aIni, const TPlanDruckEinstellungen& aEinstellungen);

// The stored plan as the print takes it: course not empty, day 1..5, row 1..21.
std::vector<tRecPlanEintrag> DruckPlanLesen(const TMemIniFile& aIni);

// Every student's name in array order is offered, except a name equal (exactly) to
// aVorwahl, which is chosen.
void SchuelerAnbieten(const TClassSchueler& aSchueler, const QString& aVorwahl, TStringList& aAngeboten,
                      TStringList& aGewaehlt);

// What one slot of a student's week prints.
struct TPlanZelle {
    QString Kurs;
    QString Lehrer;
    QString Raum;
    bool operator==(const TPlanZelle&) const = default;
};

// The entries of a plan by course, for finding a student's lessons fast.
class TPlanKursIndex {
public:
    explicit TPlanKursIndex(const std::vector<tRecPlanEintrag>& aPlan);
    // Every entry whose course equals one of the student's 15 course slots exactly,
    // in plan order.
    std::vector<const tRecPlanEintrag*> SchuelerEintraege(const tRecSeSchueler& aSchueler) const;

private:
    QHash<QString, std::vector<int>> m_kurse;
    const std::vector<tRecPlanEintrag>& m_plan;
};

// One student's week: 5 days x 21 rows, each slot with room for two entries.
class TPlanBelegung {
public:
    // Each entry goes into the first free place of its slot; a third one replaces the
    // second.
    explicit TPlanBelegung(std::vector<const tRecPlanEintrag*> aEintraege);
    // Whether a slot (days, then rows) holds two entries whose weeks do not add up
    // to 3, or had a third entry.
    bool Doppelbelegung() const;
    // One entry as it is; two joined by ", ", the smaller week first. Empty outside
    // the week.
    TPlanZelle Zelle(int aTag, int aZeile) const;

private:
    // A list keeps the week of every student it prints: the slots name the entries by
    // their place in m_eintraege, at half the size of pointers.
    struct Platz {
        int Anzahl = 0; // entries that fell into the slot
        std::array<int, 2> Eintrag{};
    };
    const Platz& platz(int aTag, int aZeile) const { return m_plaetze[size_t(aTag - 1)][size_t(aZeile - 1)]; }
    std::vector<const tRecPlanEintrag*> m_eintraege;
    std::array<std::array<Platz, PlanStunden>, PlanTage> m_plaetze{};
};

// One print: the settings, private copies of the students and the plan, the chosen
// names; builds the pages.
class TStundenplanDruck {
public:
    int Modus = StundenplanEinzel;
    TPlanDruckEinstellungen Einstellungen;
    TClassSchueler Schueler;
    std::vector<tRecPlanEintrag> Plan;
    // Names, compared without regard to case.
    QStringList Gewaehlt;

    // Looks up the objects of the loaded template (a missing one is a Fehler), fills
    // "MemoKopfTutor", the header and "MemoGueltigAb", moves the objects of both data
    // bands right of 0 by the left margin and sets the build handler.
    void BerichtEinrichten(report::Report& aReport, int aJahrgang);
    void Bauen(report::Builder& aBuilder);

private:
    // Whether each class forms one run in aSchueler (its students follow one another,
    // no class comes back after another): then the outline groups them under their
    // class, else it lists the students alone.
    bool KlassenFolgenAufeinander(const std::vector<int>& aSchueler) const;
    // Asks once per student and print: a later build (a new page set-up) keeps the
    // answer.
    bool TrotzDoppelbelegungDrucken(int aSchueler);

    QHash<int, bool> m_antworten;
};

} // namespace drucklisten
