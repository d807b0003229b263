#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TMemIniFile;

// The year group's stored timetable plan: course lessons kept in section "Plan" of
// the settings ini, one line per lesson "Kurs;Tag;Stunde;Lehrer;Raum;Woche;" under
// the keys "1" to "4000". The student-timetables window and the printed timetables
// both read it through here; each decides on its own which entries it takes.

constexpr int MaxPlanEintraege = 4000;
constexpr int PlanTage = 5;
constexpr int PlanStunden = 21;
// A lesson's course is cut to 8 characters, its teacher and room to 5.
constexpr int PlanKursLaenge = 8;
constexpr int PlanKurzLaenge = 5;

struct tRecPlanEintrag {
    int Nummer = 0;      // the timetable module's lesson number; 0 when loaded or made by hand
    int Tag = 0;         // 1 Monday .. 5 Friday (the import also takes 6 and 7)
    int Stunde = 0;      // lesson row 1 .. 21; the printed lesson is the row - 1
    QString Raum;        // at most 5
    int Woche = 0;       // 0, 1 or 2
    QString Lehrer;      // at most 5
    QStringList Klassen; // at most 20 of at most 10; filled only by the import
    QString Kurs;        // at most 8
    QString Fach;        // at most 5; filled only by the import
    bool operator==(const tRecPlanEintrag&) const = default;
};

// The codec of a stored line. Parsing only: which entries count is the reader's
// business. Fields are taken by number; a missing field is empty, a number that is
// not one reads 0; texts are cut to their lengths. False for an empty line.
bool PlanZeileZerlegen(const QString& aZeile, tRecPlanEintrag& aEintrag);
QString PlanZeileBilden(const tRecPlanEintrag& aEintrag);
// A number field of the plan stores: blanks around it allowed, 0 when it is none.
int PlanZahl(const QString& aText);

const QString& PlanSektion();

// Day 1..5 and lesson row 1..21.
bool PlanPlatzGueltig(int aTag, int aStunde);

// Keys "1" to "4000" of the section in order; every line that splits into an entry
// and that aAnnehmen accepts is appended.
std::vector<tRecPlanEintrag> PlanEintraegeLesen(const TMemIniFile& aIni,
                                                const std::function<bool(const tRecPlanEintrag&)>& aAnnehmen);
