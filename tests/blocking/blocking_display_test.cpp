// Texts, choices, drops and rail layout of the blocking window, on a small engine.
#include "blocking/blocking_display.h"
#include "tests/blocking/engine_fixture.h"

#include "blocking/engine_edits.h"

namespace {

// Rails: 1: D1, E2   2: E1   3: D2   4: LONGKURS. Anna: D1, E1. Bob: D2, E open.
class BlockingDisplay : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        jg.fach(QStringLiteral("D"));
        jg.fach(QStringLiteral("E"));
        jg.fach(QStringLiteral("M"));
        jg.kurs(QStringLiteral("D1"), QStringLiteral("D"));
        jg.kurs(QStringLiteral("D2"), QStringLiteral("D"));
        jg.kurs(QStringLiteral("E1"), QStringLiteral("E"));
        jg.kurs(QStringLiteral("E2"), QStringLiteral("E"));
        jg.kurs(QStringLiteral("E3"), QStringLiteral("E"));
        jg.kurs(QStringLiteral("LONGKURS"), QStringLiteral("M"), 3);
        jg.schiene(1, {{"D1", 2}, {"E2", 2}});
        jg.schiene(2, {{"E1", 2}});
        jg.schiene(3, {{"D2", 2}});
        jg.schiene(4, {{"LONGKURS", 3}});
        anna = jg.schuelerNeu(QStringLiteral("Anna"), {{"D", "D1"}, {"E", "E1"}, {"M", ""}});
        bob = jg.schuelerNeu(QStringLiteral("Bob"), {{"D", "D2"}, {"E", ""}});
        ASSERT_TRUE(laden(8));
        AktSchiene = 1;
    }
    int k(const char* kurz) { return KursIndex(QString::fromUtf8(kurz)); }
    int anna = 0;
    int bob = 0;
};

TEST_F(BlockingDisplay, ChoiceOfACourseForASlotOrInPlaceOfACourse) {
    struct Fall {
        const char* was;
        bool wahl; // KursFuerWahlWaehlbar (slot), else KursFuerKursWaehlbar (course)
        int schueler;
        int slotOderKurs;
        const char* kurs;
        bool erwartet;
    };
    const int e1 = k("E1");
    const Fall faelle[] = {
        {"open slot, free rail", true, 2, 2, "E1", true},
        {"course not placed at all", true, 2, 2, "E3", false},
        {"other subject than the slot", true, 2, 1, "E1", false},
        {"no student", true, 0, 2, "E1", false},
        {"slot 0", true, 2, 0, "E1", false},
        {"rail taken by the student's D1", true, 1, 2, "E2", false},
        {"the slot's own rail does not count", true, 1, 2, "E1", true},
        {"in place of E1: E2 collides with D1", false, 1, e1, "E2", false},
        {"in place of E1: other subject", false, 1, e1, "D2", false},
        {"in place of nothing", false, 1, 0, "E1", false},
    };
    for (const Fall& f : faelle) {
        const bool ist = f.wahl ? KursFuerWahlWaehlbar(f.schueler, f.slotOderKurs, k(f.kurs))
                                : KursFuerKursWaehlbar(f.schueler, f.slotOderKurs, k(f.kurs));
        EXPECT_EQ(ist, f.erwartet) << f.was;
    }
}

TEST_F(BlockingDisplay, TextsOfTheGrids) {
    EXPECT_EQ(KursSpaltenTexte(k("E1")), QStringList({"E1", "E", "0/2", "1", "", "", "", "", ""}));
    EXPECT_TRUE(KursVerplant(k("E1")));
    EXPECT_FALSE(KursVerplant(k("E3")));
    EXPECT_EQ(SchienenKopfText(2), QStringLiteral("2-1"));
    EXPECT_EQ(SchienenKopfText(5), QStringLiteral("5"));
    EXPECT_EQ(SchuelerKopfTexte(anna).mid(0, 4), QStringList({"1", "Anna, Vorname", "(6)", "10a"}));
    EXPECT_EQ(SchuelerSchieneKurs(anna, 2), QStringLiteral("E1"));
    EXPECT_EQ(SchuelerSchieneKurs(anna, 3), QString());
    EXPECT_EQ(ZuteilungsMenuText(k("D1")), QStringLiteral("D1 (1) S.1"));
}

TEST_F(BlockingDisplay, AssignmentMenuItemsAndChoice) {
    // Slot column 4 ("Merk.") of the courses page names no slot: only the empty item.
    EXPECT_EQ(ZuteilungsMenuEintraege(1, bob, 4, 0), QStringList({QString()}));
    EXPECT_EQ(ZuteilungsMenuEintraege(1, bob, 2, 0), QStringList());
    EXPECT_EQ(ZuteilungsMenuEintraege(0, bob, 6, 0), QStringList()); // rails page, empty cell
    EXPECT_EQ(ZuteilungsMenuEintraege(1, bob, 6, 0), QStringList({"E1 (1) S.2", "E2 (0) S.1", QString()}));

    // The whole text before the first blank names the course, also with eight characters.
    EXPECT_EQ(ZuteilungWaehlen(anna, QStringLiteral("LONGKURS (0) S.4"), 0), k("LONGKURS"));
    EXPECT_EQ(vw(anna, 3), k("LONGKURS"));
    // The empty item takes the current course away.
    EXPECT_EQ(ZuteilungWaehlen(anna, QString(), k("LONGKURS")), 0);
    EXPECT_EQ(vw(anna, 3), 0);
    EXPECT_EQ(z().VertKurse[k("LONGKURS")].vkSchueler, 0);
}

TEST_F(BlockingDisplay, DroppingCoursesOntoRails) {
    int kollision = 0;
    // A slot moved from rail 2 to rail 5 takes its hours along.
    EXPECT_EQ(KursAblegen(k("E1"), 5, 2, 1, kollision), tAblage::Abgelegt);
    EXPECT_EQ(z().VertSchienen[2].vsKursanzahl, 0);
    EXPECT_EQ(z().VertSchienen[5].vsKurs[1], k("E1"));
    EXPECT_EQ(z().VertSchienen[5].vsStunden[1], 2);
    EXPECT_EQ(z().VertKurse[k("E1")].vkRestStunden, 0);

    // Anna attends D1 in rail 1: E1 cannot go there.
    EXPECT_EQ(KursAblegen(k("E1"), 1, 0, 0, kollision), tAblage::Kollision);
    EXPECT_EQ(kollision, anna);
    EXPECT_EQ(KollisionsMeldung(k("E1"), 1, kollision),
              QStringLiteral("Kurs \"E1\" nicht in Schiene 1 einplanbar!\n\r\n\rFehler bei: \"Anna, Vorname\""));

    // From the course grid with the hours still to place.
    EXPECT_EQ(KursAblegen(k("E3"), 6, 0, 0, kollision), tAblage::Abgelegt);
    EXPECT_EQ(z().VertSchienen[6].vsStunden[1], 2);
    EXPECT_EQ(z().VertKurse[k("E3")].vkRestStunden, 0);

    for (int j = 1; j <= MaxKurseProSchiene; ++j)
        ASSERT_TRUE(KursAnSchieneAnhaengen(k("D2"), 7, 1));
    EXPECT_EQ(KursAblegen(k("E2"), 7, 0, 0, kollision), tAblage::SchieneVoll);
    EXPECT_EQ(KursAblegen(0, 7, 0, 0, kollision), tAblage::KeinKurs);
}

TEST_F(BlockingDisplay, SlotHoursStayWithinTheCourseHours) {
    ZuteilungenLoeschen(4, 0);
    SchienenplatzLeeren(1, 2); // E1 has 2 hours to place again
    ASSERT_TRUE(KursAnSchieneAnhaengen(k("E1"), 2, 1));
    BlockungNeuBerechnen();
    EXPECT_FALSE(SlotStundenAendern(2, 1, 0));
    EXPECT_FALSE(SlotStundenAendern(2, 1, 3));
    EXPECT_FALSE(SlotStundenAendern(2, 2, 1)); // empty slot
    EXPECT_TRUE(SlotStundenAendern(2, 1, 2));
    EXPECT_EQ(z().VertKurse[k("E1")].vkRestStunden, 0);
}

TEST_F(BlockingDisplay, VisibleRailsAndTheirFirstRail) {
    struct Fall {
        int platz, anzeige, ersteVorher, anzahl, ersteNachher;
    };
    const Fall faelle[] = {
        {50, 15, 1, 1, 1},   // too narrow for one grid: one all the same
        {1000, 8, 1, 8, 1},  // at most the used rails
        {1000, 0, 1, 10, 1}, // a setting outside 1..20 counts as 20
        {300, 8, 7, 3, 6},   // the last shown rail is at most the last used one
    };
    for (const Fall& f : faelle) {
        int erste = f.ersteVorher;
        EXPECT_EQ(SichtbareSchienenBerechnen(f.platz, 97, 3, f.anzeige, erste), f.anzahl) << f.platz;
        EXPECT_EQ(erste, f.ersteNachher) << f.platz;
    }
    int erste = 1;
    AktSchieneSichtbarMachen(14, 6, erste);
    EXPECT_EQ(erste, 9); // rail 14 becomes the last visible rail
    AktSchieneSichtbarMachen(3, 6, erste);
    EXPECT_EQ(erste, 3);
}

TEST_F(BlockingDisplay, CourseGridShowsTheRunOfSameSubjectCourses) {
    // Courses 3..5 are E; with three columns visible, E1 pulls E2 and E3 into view.
    EXPECT_EQ(KurseLinkeSpalte(k("E1"), 1, 3), 3);
    // Where not all fit, the first of the run wins.
    EXPECT_EQ(KurseLinkeSpalte(k("E2"), 1, 2), 3);
    // With three, the first of the run (E1) stays visible.
    EXPECT_EQ(KurseLinkeSpalte(k("E2"), 5, 3), 3);
    EXPECT_EQ(SchieneVonKurs(k("D2")), 3);
    EXPECT_EQ(SchieneVonKurs(k("E3")), AktSchiene);
}

} // namespace
