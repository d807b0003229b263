// The student timetables' reading of the stored plan and settings, the slot table of
// one student and the names the student choice offers.
#include "tests/printlists/timetable_print_fixture.h"

namespace {

class TimetablePrintPlan : public TimetablePrintTest {};

TEST_F(TimetablePrintPlan, StoredEntriesNeedACourseADayOfTheWeekAndARow) {
    struct Fall {
        const char* zeile;
        bool genommen;
    };
    const Fall faelle[] = {
        {"MA1;1;2;MUE;A12;1;", true},
        {"XX9;5;21;;;0;", true},    // the print takes a course that is no course of the year group
        {";1;2;MUE;A12;0;", false}, // no course
        {"MA1;6;2;;;0;", false},    // day 6
        {"MA1;0;2;;;0;", false},    // day 0
        {"MA1;1;0;;;0;", false},    // row 0
        {"MA1;1;22;;;0;", false},   // row 22
        {"MA1;Mo;2;;;0;", false},   // a day that is no number reads 0
        {"MA1;1;2", true},          // missing fields are empty
    };
    for (const Fall& f : faelle) {
        plan({f.zeile});
        EXPECT_EQ(drucklisten::DruckPlanLesen(*m_ini).size(), f.genommen ? 1u : 0u) << f.zeile;
    }
    // Every key from "1" to "4000", gaps passed over; fields cut to their lengths.
    m_ini->EraseSection(PlanSektion());
    m_ini->WriteString(PlanSektion(), "Datum", "01.02.2026");
    m_ini->WriteString(PlanSektion(), "7", "MATHEMATIK;2;3;LEHRERIN;RAUM123;x;");
    m_ini->WriteString(PlanSektion(), "4000", "EN2;5;21;SCH;R2;2;");
    m_ini->WriteString(PlanSektion(), "4001", "DE3;5;21;SCH;R2;2;");
    const std::vector<tRecPlanEintrag> gelesen = drucklisten::DruckPlanLesen(*m_ini);
    ASSERT_EQ(gelesen.size(), 2u);
    EXPECT_EQ(gelesen[0], (tRecPlanEintrag{0, 2, 3, "RAUM1", 0, "LEHRE", {}, "MATHEMAT", {}}));
    EXPECT_EQ(gelesen[1].Kurs, "EN2");
}

TEST_F(TimetablePrintPlan, SharedSlotsShowBothEntriesAndWarnUnlessTheWeeksAddUpToThree) {
    struct Fall {
        std::vector<std::pair<const char*, int>> eintraege; // course and week, all on Monday row 2
        const char* kurs;
        const char* lehrer;
        const char* raum;
        bool doppelt;
    };
    const Fall faelle[] = {
        {{{"MA1", 0}}, "MA1", "LMA", "RMA", false},
        {{{"MA1", 1}, {"EN2", 2}}, "MA1, EN2", "LMA, LEN", "RMA, REN", false},
        {{{"MA1", 2}, {"EN2", 1}}, "EN2, MA1", "LEN, LMA", "REN, RMA", false}, // the smaller week first
        {{{"MA1", 0}, {"EN2", 3}}, "MA1, EN2", "LMA, LEN", "RMA, REN", false},
        {{{"MA1", 1}, {"EN2", 1}}, "MA1, EN2", "LMA, LEN", "RMA, REN", true},
        {{{"MA1", 0}, {"EN2", 0}}, "MA1, EN2", "LMA, LEN", "RMA, REN", true},
        // A third entry replaces the second and always counts as a double booking.
        {{{"MA1", 1}, {"EN2", 2}, {"DE3", 2}}, "MA1, DE3", "LMA, LDE", "RMA, RDE", true},
    };
    for (const Fall& f : faelle) {
        std::vector<tRecPlanEintrag> eintraege;
        for (const auto& [kurs, woche] : f.eintraege) {
            const QString k = QString::fromLatin1(kurs);
            eintraege.push_back({0, 1, 2, "R" + k.left(2), woche, "L" + k.left(2), {}, k, {}});
        }
        std::vector<const tRecPlanEintrag*> zeiger;
        for (const tRecPlanEintrag& e : eintraege)
            zeiger.push_back(&e);
        const drucklisten::TPlanBelegung woche(zeiger);
        SCOPED_TRACE(f.kurs);
        EXPECT_EQ(woche.Zelle(1, 2), (drucklisten::TPlanZelle{f.kurs, f.lehrer, f.raum}));
        EXPECT_EQ(woche.Doppelbelegung(), f.doppelt);
        EXPECT_EQ(woche.Zelle(1, 3), drucklisten::TPlanZelle{});
        EXPECT_EQ(woche.Zelle(0, 2), drucklisten::TPlanZelle{});
        EXPECT_EQ(woche.Zelle(1, 22), drucklisten::TPlanZelle{});
    }
}

TEST(TimetablePrintWeek, AWeekTakesLittleMemory) {
    // A list keeps the week of each of its hundreds of students while it builds: slots
    // of 24 bytes, a spare day and row among them, made 1.6 MB for 500 students.
    EXPECT_LE(sizeof(drucklisten::TPlanBelegung), 1300u);
}

TEST_F(TimetablePrintPlan, AStudentsEntriesAreThoseOfHisCoursesInPlanOrder) {
    plan({"DE3;2;4;SCH;R3;0;", "PH4;1;2;BEC;R4;0;", "MA1;1;2;MUE;R1;0;", "de3;3;3;;;0;", "EN2;5;21;WEB;R2;0;",
          "DE3;2;5;SCH;R3;0;"});
    // Max holds DE3 in two slots: its lessons still count once.
    (*schueler().Schueler)[1].sKurs[4] = "DE3";
    const std::vector<tRecPlanEintrag> p = drucklisten::DruckPlanLesen(*m_ini);
    const drucklisten::TPlanKursIndex index(p);
    QStringList max;
    for (const tRecPlanEintrag* e : index.SchuelerEintraege((*schueler().Schueler)[1]))
        max << QStringLiteral("%1@%2/%3").arg(e->Kurs).arg(e->Tag).arg(e->Stunde);
    EXPECT_EQ(max, (QStringList{"DE3@2/4", "MA1@1/2", "EN2@5/21", "DE3@2/5"}));
    EXPECT_TRUE(index.SchuelerEintraege((*schueler().Schueler)[3]).empty());
}

TEST_F(TimetablePrintPlan, SettingsHaveTheirDefaultsAndKeepTheUmlautKeys) {
    EXPECT_EQ(drucklisten::PlanDruckEinstellungenLesen(*m_ini), (drucklisten::TPlanDruckEinstellungen{0, "", 2, 11}));
    drucklisten::PlanDruckEinstellungenSchreiben(*m_ini, {-15, "1. Februar", 1, 21});
    EXPECT_EQ(m_ini->ReadSectionValues("DruckEinzelplanSchüler"),
              (QStringList{"RandLinks=-15", "GültigAb=1. Februar", "StundenVonSt=1", "StundenBisSt=21"}));
    EXPECT_EQ(drucklisten::PlanDruckEinstellungenLesen(*m_ini),
              (drucklisten::TPlanDruckEinstellungen{-15, "1. Februar", 1, 21}));
}

TEST_F(TimetablePrintPlan, TheChoiceOffersEveryNameButChoosesTheExactlyEqualOne) {
    schuelerNeu("Muster", "Max", {}, "10d"); // a second student of the same name
    const struct {
        const char* vorwahl;
        QStringList angeboten;
        QStringList gewaehlt;
    } faelle[] = {
        {"", {"Muster, Max", "Beispiel, Berta", "Clever, Carl", "Muster, Max"}, {}},
        {"Beispiel, Berta", {"Muster, Max", "Clever, Carl", "Muster, Max"}, {"Beispiel, Berta"}},
        {"Muster, Max", {"Beispiel, Berta", "Clever, Carl"}, {"Muster, Max", "Muster, Max"}},
        {"muster, max", {"Muster, Max", "Beispiel, Berta", "Clever, Carl", "Muster, Max"}, {}},
    };
    for (const auto& f : faelle) {
        TStringList angeboten;
        TStringList gewaehlt;
        drucklisten::SchuelerAnbieten(schueler(), QString::fromUtf8(f.vorwahl), angeboten, gewaehlt);
        EXPECT_EQ(angeboten.Texte(), f.angeboten) << f.vorwahl;
        EXPECT_EQ(gewaehlt.Texte(), f.gewaehlt) << f.vorwahl;
    }
}

} // namespace
