#pragma once

#include "coursedata/record_arrays.h"
#include "coursedata/timetable_plan_line.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class TMemIniFile;

// The timetables window's side of the year group's timetable plan (the stored lines
// and their codec are in coursedata).
constexpr int PlanKurse = 600;
constexpr int PlanSchienen = 20;
constexpr int PlanSchuelerKurse = 15;

// The timetables window's data: private copies of courses, students and rails, the
// rails of each course, the plan entries and the class list of the import.
class TSchuelerPlan {
public:
    TClassKurse Kurse;
    TClassSchueler Schueler;
    TClassSchienen Schienen;

    // Per course (1-based): first and second rail (0: none), lessons in the plan.
    std::array<int, PlanKurse + 1> Schiene1{};
    std::array<int, PlanKurse + 1> Schiene2{};
    std::array<int, PlanKurse + 1> PlanStundenKurs{};
    int SchienenBenutzt = 0;

    std::vector<tRecPlanEintrag> Eintraege;
    QString Stand;       // caption of the date label
    QStringList Klassen; // classes named by the imported lessons

    // Courses, rails and students copied from the year group's file objects, rails
    // assigned.
    void KopienLaden();
    void SchienenZuordnen();
    // After Kurse changed: the look-up of KursNummer.
    void KurseIndizieren();
    // The first course whose short form equals aKurs exactly; 0 when none.
    int KursNummer(const QString& aKurs) const;

    void PlanLaden(const TMemIniFile& aIni);
    // Appends the line's entry when its course is known, day 1..5 and lesson 1..21.
    bool PlanZeileLesen(const QString& aZeile);
    bool Annehmen(const tRecPlanEintrag& aEintrag) const;
    void PlanStundenZaehlen();
    // Erases the section, writes "Datum" (today) and the entries under "1", "2", ...
    void PlanSpeichern(TMemIniFile& aIni) const;
    static void PlanSpeichern(TMemIniFile& aIni, const std::vector<tRecPlanEintrag>& aEintraege);

    // Edits at one cell (day, lesson); each stores and reloads the plan.
    void KursEntfernen(TMemIniFile& aIni, int aTag, int aStunde, const QString& aKurs);
    void SchieneEntfernen(TMemIniFile& aIni, int aTag, int aStunde);
    // False when aKurs is no course of the year group.
    bool KursEintragen(TMemIniFile& aIni, int aTag, int aStunde, const QString& aKurs);
    void SchieneEintragen(TMemIniFile& aIni, int aTag, int aStunde, int aSchiene);
    void PlanLoeschen(TMemIniFile& aIni);

    // The courses of a rail in course order, and the caption of its menu item.
    std::vector<int> SchienenKurse(int aSchiene) const;
    QString SchienenText(int aSchiene) const;

    // The first student (1-based) whose name sorts after aText ignoring case; 0 when none.
    int SchuelerSuchen(const QString& aText) const;

private:
    QHash<QString, int> m_kursIndex;
    void Eintragen(int aTag, int aStunde, int aKurs);
};

// What a plan cell shows.
enum class TPlanAnzeige { Kurs, Lehrer, Raum };

// One student's week as the window shows it.
struct TPlanWoche {
    // [row 1..21][column 1..5]
    std::array<std::array<QString, PlanTage + 1>, PlanStunden + 1> Text;
    std::array<std::array<bool, PlanTage + 1>, PlanStunden + 1> Doppelt{};  // red background
    std::array<std::array<bool, PlanTage + 1>, PlanStunden + 1> Gewaehlt{}; // red text
    int Freistunden = 0;
};
TPlanWoche PlanWocheBilden(const TSchuelerPlan& aPlan, int aSchueler, TPlanAnzeige aAnzeige, int aGewaehlterKurs);

// A row of the course grid: slot 1..15 of the student.
struct TPlanKursZeile {
    int Kurs = 0; // 0: the slot holds no known course
    QString Kurzform;
    QString Stunden; // "plan/weekly"
    QString Leiter;
    bool Zuviel = false;
};
struct TPlanKursListe {
    std::array<TPlanKursZeile, PlanSchuelerKurse + 1> Zeilen;
    int StundenGesamt = 0;
    int StundenImPlan = 0;
};
TPlanKursListe PlanKurseBilden(const TSchuelerPlan& aPlan, int aSchueler);

// The label of a plan row: row - 1, three blanks before rows 1 to 10, one before 11 to 21.
QString PlanZeilenText(int aZeile);
