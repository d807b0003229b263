/*
 * Checks the student timetable plan: stored lines of the plan section are split into entries, kept
 * only when their course belongs to the year group and day and lesson are in range, shown as week
 * grids and course lists for one student, edited cell by cell and written back renumbered. The
 * fixture stores lines with Speichern and loads them as the window does. KopienLaden first
 * refreshes the copies of students, courses and rails the plan reads, then PlanLaden fills
 * Eintraege from the ini. Tests that change students or rails call KopienLaden again before using
 * the plan.
 */
#include "courseapp/core/timetable_plan.h"
#include "tests/courseapp/timetable_fixture.h"

namespace {

// Anna takes MA1, DE2, EN3 and XX9, Zoe only PH4; XX9 is no course of the year group, so lines and
// rows for it are dropped or left without a course.
class TimetablePlan : public TimetableTest {
protected:
    void SetUp() override {
        TimetableTest::SetUp();
        SchuelerMit("Müller", "Anna", {"MA1", "DE2", "EN3", "XX9"});
        SchuelerMit("Zander", "Zoe", {"PH4"});
    }
    // The plan of the stored lines, loaded as the window loads it.
    TSchuelerPlan& Laden(const QStringList& zeilen) {
        Speichern(zeilen);
        // Copies come before PlanLaden, since loading checks each line's course against them and
        // drops lines such as XX9.
        plan.KopienLaden();
        plan.PlanLaden(*m_ini);
        return plan;
    }
    // Anna's index in the plan's student copy, looked up by the "Surname, First name" form.
    int Anna() const { return plan.Schueler.IndexName(QStringLiteral("Müller, Anna")); }
    TSchuelerPlan plan;
};

TEST_F(TimetablePlan, StoredLineLoadsAndIsWrittenBackUnchanged) {
    // Fields are course;day;lesson;teacher;room;week, ending in a semicolon.
    Laden({QStringLiteral("MA1;3;4;MUE;A12;1;")});
    ASSERT_EQ(plan.Eintraege.size(), 1u);
    const tRecPlanEintrag& e = plan.Eintraege.front();
    EXPECT_EQ(e.Kurs, QStringLiteral("MA1"));
    EXPECT_EQ(e.Tag, 3); // Wednesday
    EXPECT_EQ(e.Stunde, 4);
    EXPECT_EQ(e.Lehrer, QStringLiteral("MUE"));
    EXPECT_EQ(e.Raum, QStringLiteral("A12"));
    EXPECT_EQ(e.Woche, 1);
    EXPECT_EQ(e.Nummer, 0);
    // Lesson 4 is labelled "   3", one below the lesson.
    EXPECT_EQ(PlanZeilenText(e.Stunde), QStringLiteral("   3"));
    const TPlanWoche w = PlanWocheBilden(plan, Anna(), TPlanAnzeige::Kurs, 0);
    // Grid cells are Text[lesson][day], so this is lesson 4 of day 3.
    EXPECT_EQ(w.Text[4][3], QStringLiteral("MA1"));
    plan.PlanSpeichern(*m_ini);
    // The only entry is written under key "1" with exactly the text it was read from.
    EXPECT_EQ(m_ini->ReadString(PlanSektion(), QStringLiteral("1"), {}), QStringLiteral("MA1;3;4;MUE;A12;1;"));
}

TEST_F(TimetablePlan, RowLabelsCarryTheirBlanks) {
    // One-digit labels take three leading blanks and two-digit labels one, so lesson 10 gives "
    // 9" (four characters) and lesson 11 gives " 10" (three).
    EXPECT_EQ(PlanZeilenText(1), QStringLiteral("   0"));
    EXPECT_EQ(PlanZeilenText(10), QStringLiteral("   9"));
    EXPECT_EQ(PlanZeilenText(11), QStringLiteral(" 10"));
    EXPECT_EQ(PlanZeilenText(21), QStringLiteral(" 20"));
}

// Days must lie in 1 to 5 and lessons in 1 to 21; a field that is no number reads 0, which fails
// the day check but is accepted as week.
TEST_F(TimetablePlan, LinesOutsideThePlanAreDroppedOnLoad) {
    struct Fall {
        const char* zeile;
        bool genommen;
    };
    const Fall faelle[] = {
        {"XX9;1;1;A;B;0;", false},  // no course of the year group
        {"MA1;0;1;A;B;0;", false},  // day 0
        {"MA1;6;1;A;B;0;", false},  // day 6
        {"MA1;1;0;A;B;0;", false},  // lesson 0
        {"MA1;1;22;A;B;0;", false}, // lesson 22
        {"", false},                // empty line
        {"MA1;x;1;A;B;0;", false},  // a day that is no number reads 0
        {"MA1;5;21;A;B;w;", true},  // a week that is no number reads 0
        {"MA1;1;1", true},          // missing fields are empty
        {"ma1;1;1;A;B;0;", false},  // courses compare exactly
    };
    for (const Fall& f : faelle) {
        // Each case starts from no entries, so the size check counts only this line.
        plan.Eintraege.clear();
        plan.KopienLaden();
        EXPECT_EQ(plan.PlanZeileLesen(QString::fromUtf8(f.zeile)), f.genommen) << f.zeile;
        EXPECT_EQ(plan.Eintraege.size(), f.genommen ? 1u : 0u) << f.zeile;
    }
    tRecPlanEintrag e;
    // Splitting checks no course and returns true here: fields are cut to their widths, so
    // MATHEMATIK keeps 8 characters (MATHEMAT), LEHRERIN 5 (LEHRE), RAUM123 5 (RAUM1), while day x
    // and week w read 0 and lesson 7 stays.
    ASSERT_TRUE(PlanZeileZerlegen(QStringLiteral("MATHEMATIK;x;7;LEHRERIN;RAUM123;w"), e));
    EXPECT_EQ(e,
              (tRecPlanEintrag{
                  0, 0, 7, QStringLiteral("RAUM1"), 0, QStringLiteral("LEHRE"), {}, QStringLiteral("MATHEMAT"), {}}));
}

TEST_F(TimetablePlan, StoringErasesTheSectionAndNumbersWithoutGaps) {
    // The XX9 line at key 2 is dropped on load, leaving MA1 and DE2.
    Laden({QStringLiteral("MA1;1;1;;;0;"), QStringLiteral("XX9;1;2;;;0;"), QStringLiteral("DE2;2;3;SCH;R;2;")});
    m_ini->WriteString(PlanSektion(), QStringLiteral("4000"), QStringLiteral("MA1;1;1;;;0;"));
    // Reloading replaces the entries: keys 1, 3 and 4000 give MA1, DE2, MA1, and XX9 is dropped
    // again.
    plan.PlanLaden(*m_ini);
    // Saving erases the section, writes the fixture's date under Datum and numbers the entries 1,
    // 2, 3 with no gap; the duplicate line is kept.
    plan.PlanSpeichern(*m_ini);
    EXPECT_EQ(Gespeichert(), (QStringList{QStringLiteral("Datum=13.12.2026"), QStringLiteral("1=MA1;1;1;;;0;"),
                                          QStringLiteral("2=DE2;2;3;SCH;R;2;"), QStringLiteral("3=MA1;1;1;;;0;")}));
}

TEST_F(TimetablePlan, DoubleCellsSelectedCourseAndFreePeriods) {
    Laden({QStringLiteral("MA1;1;2;MUE;R1;0;"), QStringLiteral("DE2;1;2;SCH;R2;0;"), QStringLiteral("EN3;1;5;;R3;0;"),
           QStringLiteral("PH4;1;3;BEC;R4;0;"), // not Anna's course
           QStringLiteral("MA1;2;6;MUE;;0;"), QStringLiteral("DE2;5;21;SCH;;0;")});
    const TPlanWoche kurs = PlanWocheBilden(plan, Anna(), TPlanAnzeige::Kurs, plan.KursNummer(QStringLiteral("EN3")));
    // MA1 and DE2 both sit at Monday lesson 2, so their texts are joined without separator and the
    // cell is marked double.
    EXPECT_EQ(kurs.Text[2][1], QStringLiteral("MA1DE2"));
    EXPECT_TRUE(kurs.Doppelt[2][1]);
    EXPECT_FALSE(kurs.Doppelt[5][1]);
    EXPECT_TRUE(kurs.Text[3][1].isEmpty());
    // Only cells of the selected course EN3 are marked chosen.
    EXPECT_TRUE(kurs.Gewaehlt[5][1]);
    EXPECT_FALSE(kurs.Gewaehlt[2][1]);
    EXPECT_EQ(kurs.Text[21][5], QStringLiteral("DE2"));
    EXPECT_EQ(kurs.Freistunden, 2); // rows 3 and 4 of Monday; single lessons give none
    EXPECT_EQ(PlanWocheBilden(plan, Anna(), TPlanAnzeige::Lehrer, 0).Text[2][1], QStringLiteral("MUESCH"));
    EXPECT_EQ(PlanWocheBilden(plan, Anna(), TPlanAnzeige::Raum, 0).Text[2][1], QStringLiteral("R1R2"));
    // MA1 on Tuesday lesson 6 has an empty room, so the room view shows nothing there.
    EXPECT_EQ(PlanWocheBilden(plan, Anna(), TPlanAnzeige::Raum, 0).Text[6][2], QString());
}

TEST_F(TimetablePlan, CourseRowsCountPlanLessonsAgainstWeeklyHours) {
    Laden({QStringLiteral("MA1;1;1;;;0;"), QStringLiteral("MA1;2;1;;;0;"), QStringLiteral("MA1;3;1;;;0;"),
           QStringLiteral("MA1;4;1;;;0;"), QStringLiteral("DE2;1;2;;;0;")});
    const TPlanKursListe l = PlanKurseBilden(plan, Anna());
    // Rows follow Anna's courses from 1: MA1, DE2, EN3, XX9.
    EXPECT_EQ(l.Zeilen[1].Kurzform, QStringLiteral("MA1"));
    // Stunden reads plan lessons / weekly hours; 4 above 3 sets Zuviel, 1/3 does not.
    EXPECT_EQ(l.Zeilen[1].Stunden, QStringLiteral("4/3"));
    EXPECT_TRUE(l.Zeilen[1].Zuviel);
    EXPECT_EQ(l.Zeilen[1].Leiter, QStringLiteral("MUE"));
    EXPECT_EQ(l.Zeilen[2].Stunden, QStringLiteral("1/3"));
    EXPECT_FALSE(l.Zeilen[2].Zuviel);
    EXPECT_EQ(l.Zeilen[3].Stunden, QStringLiteral("0/2"));
    EXPECT_EQ(l.Zeilen[4].Kurs, 0); // XX9 is no course
    // 3 + 3 + 2 = 8 weekly hours of the real courses, against 4 + 1 = 5 plan lessons.
    EXPECT_EQ(l.StundenGesamt, 8);
    EXPECT_EQ(l.StundenImPlan, 5);
}

TEST_F(TimetablePlan, RailsGiveFirstAndSecondRailAndTheirCaptions) {
    TClassSchienen schienen;
    // Rails are edited on a copy and copied back, then KopienLaden refreshes the plan's rail data.
    SchienenDatei->InClassKopieren(schienen);
    (*schienen.Schienen)[1].siKurs[1] = "MA1";
    (*schienen.Schienen)[3].siKurs[2] = "MA1";
    (*schienen.Schienen)[3].siKurs[5] = "DE2";
    (*schienen.Schienen)[5].siKurs[1] = "MA1"; // a third rail overwrites the second
    (*schienen.Schienen)[7].siKurs[1] = "XX9"; // no course: not in use
    SchienenDatei->VonClassKopieren(schienen);
    plan.KopienLaden();
    const int ma = plan.KursNummer(QStringLiteral("MA1"));
    const int de = plan.KursNummer(QStringLiteral("DE2"));
    EXPECT_EQ(plan.Schiene1[std::size_t(ma)], 1);
    EXPECT_EQ(plan.Schiene2[std::size_t(ma)], 5);
    EXPECT_EQ(plan.Schiene1[std::size_t(de)], 3);
    // The highest rail holding a course of the year group: 5, since rail 7 holds only XX9.
    EXPECT_EQ(plan.SchienenBenutzt, 5);
    // A caption is "S.<rail> - " and, for each course whose first or second rail it is, a blank
    // and the course; an unused rail keeps the bare prefix.
    EXPECT_EQ(plan.SchienenText(3), QStringLiteral("S.3 -  DE2")); // MA1's rail 3 was overwritten
    EXPECT_EQ(plan.SchienenText(5), QStringLiteral("S.5 -  MA1"));
    EXPECT_EQ(plan.SchienenText(2), QStringLiteral("S.2 - "));
}

TEST_F(TimetablePlan, CellEditsStoreAndReload) {
    Laden({QStringLiteral("MA1;1;2;MUE;R1;0;"), QStringLiteral("DE2;1;2;SCH;R2;0;"), QStringLiteral("EN3;1;3;;;0;")});
    plan.KursEntfernen(*m_ini, 1, 2, QStringLiteral("MA1DE2")); // two courses run together: no course
    EXPECT_EQ(plan.Eintraege.size(), 3u);
    // Removing stores at once: the section is rewritten and renumbered without DE2.
    plan.KursEntfernen(*m_ini, 1, 2, QStringLiteral("DE2"));
    EXPECT_EQ(Gespeichert().mid(1),
              (QStringList{QStringLiteral("1=MA1;1;2;MUE;R1;0;"), QStringLiteral("2=EN3;1;3;;;0;")}));
    // XX9 is refused; PH4 is taken though Anna does not take it, appended as the next key with its
    // leader as teacher and no room.
    EXPECT_FALSE(plan.KursEintragen(*m_ini, 4, 9, QStringLiteral("XX9")));
    EXPECT_TRUE(plan.KursEintragen(*m_ini, 4, 9, QStringLiteral("PH4")));
    EXPECT_EQ(Gespeichert().last(), QStringLiteral("3=PH4;4;9;BEC;;0;")); // the leader as teacher
    // The MA1 entry left at day 1, lesson 2 goes; the other two stay and are renumbered.
    plan.SchieneEntfernen(*m_ini, 1, 2);
    EXPECT_EQ(Gespeichert().mid(1),
              (QStringList{QStringLiteral("1=EN3;1;3;;;0;"), QStringLiteral("2=PH4;4;9;BEC;;0;")}));
    // Clearing leaves only the Datum key and sets Stand from the same date.
    plan.PlanLoeschen(*m_ini);
    EXPECT_EQ(Gespeichert(), QStringList{QStringLiteral("Datum=13.12.2026")});
    EXPECT_EQ(plan.Stand, QStringLiteral("Stand: 13.12.2026"));
}

TEST_F(TimetablePlan, SearchTakesTheFirstNameSortingAfterTheText) {
    SchuelerMit("Meier", "Bob", {});
    plan.KopienLaden();
    // Index 0 means nothing found and maps to an empty name.
    const auto name = [&](int i) { return i > 0 ? plan.Schueler.Name(i) : QString(); };
    EXPECT_EQ(name(plan.SchuelerSuchen(QStringLiteral("Mül"))), QStringLiteral("Müller, Anna"));
    // Lower case finds the same student, so the comparison ignores case.
    EXPECT_EQ(name(plan.SchuelerSuchen(QStringLiteral("mül"))), QStringLiteral("Müller, Anna"));
    // Text equal to a full name finds the next student, so a match must sort strictly after the
    // text.
    EXPECT_EQ(name(plan.SchuelerSuchen(QStringLiteral("Müller, Anna"))), QStringLiteral("Zander, Zoe"));
    EXPECT_EQ(plan.SchuelerSuchen(QStringLiteral("Zz")), 0);
}

} // namespace
