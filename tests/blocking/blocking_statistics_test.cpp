// The figures of the subject-choice statistics against values worked out by hand.
#include "blocking/blocking_statistics.h"
#include "blocking/engine_edits.h"
#include "tests/blocking/engine_fixture.h"

namespace {

// Subjects (hours): D 4, E 3, M 2, K 2 (no course), L 2 (a course nobody chose).
// Courses: D1, D2, E1, M1, L1. Rails: 1: D1, D2   2: E1, M1, L1.
// Students: 1 "Adam, Anna" w: D (D1), E (E1), K     2 "Berg, Ben" m: D (D2), M
//           3 "Cram, Cleo" (no gender): D (D1), E    4 "Dorn, Dana" x: E (E1)
class BlockingStatistics : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        jg.fach(QStringLiteral("D"), 4);
        jg.fach(QStringLiteral("E"), 3);
        jg.fach(QStringLiteral("M"), 2);
        jg.fach(QStringLiteral("K"), 2);
        jg.fach(QStringLiteral("L"), 2);
        for (const auto& [k, f] : {std::pair{"D1", "D"}, {"D2", "D"}, {"E1", "E"}, {"M1", "M"}, {"L1", "L"}})
            jg.kurs(QString::fromUtf8(k), QString::fromUtf8(f));
        jg.schiene(1, {{"D1", 2}, {"D2", 2}});
        jg.schiene(2, {{"E1", 2}, {"M1", 2}, {"L1", 2}});
        schueler("Adam", "Anna", "w", {{"D", "D1"}, {"E", "E1"}, {"K", ""}});
        schueler("Berg", "Ben", "m", {{"D", "D2"}, {"M", ""}});
        schueler("Cram", "Cleo", "", {{"D", "D1"}, {"E", ""}});
        schueler("Dorn", "Dana", "x", {{"E", "E1"}});
        ASSERT_TRUE(laden());
    }
    void schueler(const char* nachname, const char* vorname, const char* geschlecht,
                  std::initializer_list<std::pair<const char*, const char*>> wahlen) {
        const int s = jg.schuelerNeu(QString::fromUtf8(nachname), wahlen);
        (*jg.schueler)[s].sVorname = QString::fromUtf8(vorname);
        (*jg.schueler)[s].sGeschlecht = QString::fromUtf8(geschlecht);
    }
};

TEST_F(BlockingStatistics, OverviewOfTheSubjectChoices) {
    const tStatistikTabelle t = FachwahlUebersicht();
    const tStatistikTabelle erwartet = {
        {"", "Schüler", "Kurse", "Kursstärke"},
        {"", "", "15 Stunden", ""}, // 4*2 + 3*1 + 2*1 + 2*0 + 2*1
        {"Summe", "8", "5", ""},
        {"D", "3", "2", "1,50"},
        {"E", "3", "1", "3,00"},
        {"M", "1", "1", "1,00"},
        {"K", "1", "", ""}, // no course: empty, but its student counts in the sum
        {"L", "", "1", ""}, // nobody chose it: no average
    };
    EXPECT_EQ(t, erwartet);
}

TEST_F(BlockingStatistics, ListsOfASubjectAndOfACourseCountOnlyWAsFemale) {
    struct Fall {
        const char* name;
        tSchuelerliste liste;
        tStatistikTabelle zeilen;
        int schueler, maennlich, weiblich;
    };
    const Fall faelle[] = {
        {"subject D",
         Fachwahlliste(1),
         {{"Nr.", "Name", "Vorname"}, {"1", "Adam", "Anna"}, {"2", "Berg", "Ben"}, {"3", "Cram", "Cleo"}},
         3,
         2,
         1},
        {"subject K", Fachwahlliste(4), {{"Nr.", "Name", "Vorname"}, {"1", "Adam", "Anna"}}, 1, 0, 1},
        {"course E1",
         Kursliste(3),
         {{"Nr.", "Name", "Vorname"}, {"1", "Adam", "Anna"}, {"4", "Dorn", "Dana"}},
         2,
         1,
         1},
        {"course M1", Kursliste(4), {{"Nr.", "Name", "Vorname"}}, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.liste.Zeilen, f.zeilen);
        EXPECT_EQ(f.liste.Schueler, f.schueler);
        EXPECT_EQ(f.liste.Maennlich, f.maennlich);
        EXPECT_EQ(f.liste.Weiblich, f.weiblich);
    }
}

TEST_F(BlockingStatistics, StudentsWithoutCoursesForAllAndForOneSubject) {
    EXPECT_EQ(SchuelerOhneKurse(0), (tStatistikTabelle{{"", "Nr.", "Name"},
                                                       {"1", "1", "Adam, Anna", "K"},
                                                       {"2", "2", "Berg, Ben", "M"},
                                                       {"3", "3", "Cram, Cleo", "E"}}));
    EXPECT_EQ(SchuelerOhneKurse(2), (tStatistikTabelle{{"", "Nr.", "Name"}, {"1", "3", "Cram, Cleo", "E"}}));
    EXPECT_EQ(SchuelerOhneKurse(1), (tStatistikTabelle{{"", "Nr.", "Name"}}));
    // With every choice open, every subject is listed, in slot order.
    ZuteilungenLoeschen(4, 0);
    EXPECT_EQ(SchuelerOhneKurse(0)[1], QStringList({"1", "1", "Adam, Anna", "D", "E", "K"}));
}

} // namespace
