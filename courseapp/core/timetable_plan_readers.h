#pragma once

#include "courseapp/core/timetable_plan.h"
#include "foundation/core/tcolor.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The readers of the timetable module's stores: its lessons (the older table
// "TvUnterricht.dat", the project's "TvUnterricht.json"), its plan store as text
// ("TvPlanablage.txt") and as JSON ("TvPlanablage.json").

constexpr int MaxUnterricht = 6000;
constexpr int MaxPlanablagen = 100;
constexpr int MaxUnterrichtKlassen = 20;
// The plan store "TvPlanablage.txt" or "TvPlanablage.json". The module's real stores
// hold a few plans of some 1,500 entries, well below 1 MB; 16 MiB hold 100 plans of
// 4000 entries as text (all the readers take) and some 70 of them as JSON. A larger
// store is refused before it is parsed, which would take longer than a second.
constexpr qint64 PlanablageHoechstgroesse = 16 * 1024 * 1024;
// The lessons "TvUnterricht.dat" or "TvUnterricht.json". The module's real ones are
// about 1 MB; the 6000 lessons the import takes, each with 20 classes and every field
// at its longest, take some 3.5 MB. A larger table is refused before it is parsed: one
// of the general 64 MiB would take one to two seconds.
constexpr qint64 UnterrichtHoechstgroesse = 8 * 1024 * 1024;

struct tRecUnterricht {
    int Nummer = 0;
    QString Lehrer;      // at most 5
    QString Fach;        // at most 5
    QStringList Klassen; // at most 20 of at most 10
    QString Gruppe;      // the course short form, at most 8
};

// The lessons of one import and the classes they name, each once, in order of
// first appearance.
class TUnterrichtListe {
public:
    std::vector<tRecUnterricht> Stunden;
    QStringList Klassen;

    void Leeren();
    // False when the list is full.
    bool Hinzufuegen(tRecUnterricht aStunde);
    // The first lesson with the number; null for 0 and unknown numbers.
    const tRecUnterricht* Suchen(int aNummer) const;

private:
    QHash<int, int> m_index;
};

// The entry of a plan that goes with a lesson: day, lesson, week and room from
// the plan, the rest from the lesson.
tRecPlanEintrag PlanEintragAusUnterricht(const tRecUnterricht& aUnterricht, int aTag, int aStunde, int aWoche,
                                         const QString& aRaum);

// "TvUnterricht.dat" from aOrdner through the older table reader; its errors are
// Fehler.
void UnterrichtLesen(const QString& aOrdner, TUnterrichtListe& aListe);
// The project's lessons (a memory-table JSON text); false without the member.
// Rows whose "Inaktiv" is "true" (trimmed, any case) are skipped.
bool UnterrichtJsonLesen(const QByteArray* aDaten, TUnterrichtListe& aListe);

struct tV5RecDbPlan {
    int pNummer = 0;
    int pTag = 0;
    int pStunde = 0;
    std::array<QString, 2> pRaum;
    bool pGesetztS = false;
    bool pGesetztR = false;
    int pWoche = 0;
};

struct tV5RecPlanablage {
    QString paBezeichnung;
    int paSchuljahr = 0;
    int paGueltigAb = 0;
    int paGueltigBis = 0;
    TColor paFarbeHintergrund = clBtnFace;
    QString paAenderung;
    bool paAktiv = true;
    int paIndexListe = -1;
    int paAnzPlan = 0;
    std::vector<tV5RecDbPlan> paPlan;
};

// The headers of the plans of "TvPlanablage.txt" (at most 100; a further header
// ends the reading).
std::vector<tV5RecPlanablage> PlanablageLesen(const QString& aText);
// The first plan named aName exactly, with its entries unless aNurKopf (days 1 to 7,
// lessons 1 to 21, at most 4000); empty when there is none.
tV5RecPlanablage PlanablagePlanLesen(const QString& aText, const QString& aName, bool aNurKopf);
// The entries of a stored plan whose lesson is known, in order.
std::vector<tRecPlanEintrag> PlanEintraegeBilden(const tV5RecPlanablage& aPlan, const TUnterrichtListe& aListe);

// "TvPlanablage.json" is walked as it stands, without a tree of its values: a store
// at its cap took a quarter of a GB and more than a second as one. As in a value tree,
// of a member named twice the last one counts.
//
// The names ("Bezeichnung") of its plans in order, empty for a plan without one;
// false when the text is no JSON object or its "Planablage" is missing or empty.
bool PlanablageJsonLesen(const QByteArray& aDaten, QStringList& aPlaene);
// The entries of the plan aPlan (0-based, in the order of the names) whose lesson is
// known (at most 4000).
std::vector<tRecPlanEintrag> StundenplanJsonLesen(const QByteArray& aDaten, int aPlan, const TUnterrichtListe& aListe);
