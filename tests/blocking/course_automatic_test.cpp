// The course automatic's preparation and its rules: the course choice, the pieces,
// the rail kinds, the course limits, the three rail rules, one pass and the checks
// before a run.
#include "blocking/course_automatic.h"
#include "tests/blocking/engine_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <vector>

namespace {

class CourseAutomaticRules : public EngineTest {
protected:
    // Loads the year group and opens the automatic on it with `schienen` used rails.
    void oeffnen(int schienen = 4) {
        ASSERT_TRUE(laden(schienen));
        automatik = std::make_unique<TKursautomatik>();
        automatik->Initialisieren();
    }
    // Recomputes what the window recomputes after a change of the settings.
    void neuBerechnen() {
        automatik->KurszahlenBerechnen();
        automatik->SchienenKursartenBerechnen();
    }
    // All 20 rails are cleared first, so only the listed ones stay selected; then the derived
    // counts are recomputed.
    void nurSchienen(std::initializer_list<int> schienen) {
        for (int n = 1; n <= 20; ++n)
            automatik->Einstellungen.SchieneGewaehlt[n] = false;
        for (int n : schienen)
            automatik->Einstellungen.SchieneGewaehlt[n] = true;
        neuBerechnen();
    }
    // Every rail a rule returns over many draws.
    template <typename Regel> std::set<int> kandidaten(Regel regel, const tKursStueck& stueck) {
        std::set<int> gefunden;
        for (int i = 0; i < 200; ++i)
            gefunden.insert((automatik.get()->*regel)(stueck));
        return gefunden;
    }
    // A piece is a course index plus the hours it takes in one rail.
    tKursStueck stueck(const char* kurs, int stunden) { return {KursIndex(QString::fromLatin1(kurs)), stunden}; }
    std::vector<std::pair<QString, int>> stuecke() {
        std::vector<std::pair<QString, int>> liste;
        for (int i = 1; i <= automatik->StueckAnzahl(); ++i)
            liste.emplace_back(KursKurzform(automatik->Stueck(i).Kurs), automatik->Stueck(i).Stunden);
        return liste;
    }
    // Every slot of the rail as short form and hours.
    std::vector<std::pair<QString, int>> schiene(int n) {
        std::vector<std::pair<QString, int>> plaetze;
        const tVertSchiene& s = z().VertSchienen[n];
        for (int j = 1; j <= s.vsKursanzahl; ++j)
            plaetze.emplace_back(KursKurzform(s.vsKurs[j]), s.vsStunden[j]);
        return plaetze;
    }

    std::unique_ptr<TKursautomatik> automatik;
};

using Stuecke = std::vector<std::pair<QString, int>>;

struct Teilung {
    bool zwei;
    bool vier;
    Stuecke erwartet;
    // Counts read from Kursartanzahl at indexes 1, 2 and 4.
    int art1, art2, art4; // Kursartanzahl
};

} // namespace

TEST_F(CourseAutomaticRules, PiecesFollowTheSplitSwitchesAndTheRemainingHours) {
    jg.fach("A", 4);
    jg.fach("B", 2);
    jg.fach("C", 3);
    jg.kurs("A1", "A", 4);
    jg.kurs("B1", "B", 2);
    jg.kurs("A2", "A", 4); // half placed
    jg.kurs("A3", "A", 4); // placed
    jg.kurs("A4", "A", 7); // more than 6 hours
    jg.kurs("C1", "C", 3); // deselected
    jg.schuelerNeu("Muster", {{"A", ""}});
    // A2 has 2 of its 4 hours placed, so only 2 hours are left to place; A3 is fully placed and
    // gives no piece.
    jg.schiene(1, {{"A2", 2}, {"A3", 4}});
    oeffnen();
    automatik->KursGewaehlt[KursIndex(QStringLiteral("C1"))] = false;

    const Teilung faelle[] = {
        {false, false, {{"A1", 4}, {"B1", 2}, {"A2", 2}}, 0, 2, 1},
        {true, false, {{"A1", 4}, {"B1", 1}, {"B1", 1}, {"A2", 1}, {"A2", 1}}, 2, 0, 1},
        {false, true, {{"A1", 2}, {"A1", 2}, {"B1", 2}, {"A2", 2}}, 0, 4, 0},
        {true, true, {{"A1", 2}, {"A1", 2}, {"B1", 1}, {"B1", 1}, {"A2", 1}, {"A2", 1}}, 2, 2, 0},
    };
    for (const Teilung& f : faelle) {
        SCOPED_TRACE(testing::Message() << "2-stündig " << f.zwei << ", 4-stündig " << f.vier);
        automatik->Einstellungen.Kurse2Splitten = f.zwei;
        automatik->Einstellungen.Kurse4Splitten = f.vier;
        automatik->KurslisteAufbauen();
        automatik->KurszahlenBerechnen();
        EXPECT_EQ(stuecke(), f.erwartet);
        EXPECT_EQ(automatik->Kursartanzahl[1], f.art1);
        EXPECT_EQ(automatik->Kursartanzahl[2], f.art2);
        EXPECT_EQ(automatik->Kursartanzahl[4], f.art4);
        // The deselected C1 still counts as distributable, but not as chosen.
        EXPECT_EQ(automatik->KurseVerteilbar, 4); // A1, B1, A2, C1
        EXPECT_EQ(automatik->KurseGewaehltAnzahl, 3);
    }
}

TEST_F(CourseAutomaticRules, TheCourseChoiceListsOnlyCoursesWithOneToSixOpenHours) {
    jg.fach("A", 2);
    jg.kurs("A1", "A");
    jg.kurs("A2", "A");
    jg.kurs("A3", "A");
    jg.kurs("A4", "A", 8);
    jg.schuelerNeu("Muster", {{"A", ""}});
    jg.schiene(1, {{"A3", 2}});
    oeffnen();

    QStringList gewaehlt;
    QStringList andere;
    automatik->KursauswahlListen(gewaehlt, andere);
    // A3 is fully placed and A4 has 8 open hours, so neither is offered.
    EXPECT_EQ(gewaehlt, QStringList({"A1", "A2"}));
    EXPECT_TRUE(andere.isEmpty());

    // Courses left out of the new selection move to the second list.
    automatik->KursauswahlSetzen({QStringLiteral("A2")});
    automatik->KursauswahlListen(gewaehlt, andere);
    EXPECT_EQ(gewaehlt, QStringList({"A2"}));
    EXPECT_EQ(andere, QStringList({"A1"}));
}

TEST_F(CourseAutomaticRules, OnlyRailsDedicatedToThePieceSizeServeTheFirstTwoRules) {
    jg.fach("A", 2);
    jg.fach("B", 1);
    jg.kurs("A1", "A");
    jg.kurs("A2", "A");
    for (const char* k : {"B1", "B2", "B3", "B4", "B5", "B6"})
        jg.kurs(k, "B", 1);
    jg.kurs("A9", "A");
    jg.schuelerNeu("Muster", {{"A", ""}});
    jg.schiene(3, {{"A9", 2}});
    oeffnen(4);
    tKursautomatikEinstellungen& e = automatik->Einstellungen;
    // Rail 1 and 3 admit only 2 hours, rail 2 both kinds, rail 4 only 1 hour.
    for (int n : {1, 3})
        e.SchieneStunden[1][n] = false;
    e.SchieneStunden[2][4] = false;
    neuBerechnen();
    automatik->SchienenKurszahlBerechnen();
    ASSERT_EQ(automatik->SchieneKursartMin[2], 1);
    ASSERT_EQ(automatik->SchieneKursartMax[2], 2);

    const tKursStueck a1 = stueck("A1", 2);
    // Rail 3 holds a course of the subject: only the second rule takes it.
    EXPECT_EQ(kandidaten(&TKursautomatik::SchieneWaehlenStreng, a1), (std::set<int>{1}));
    EXPECT_EQ(kandidaten(&TKursautomatik::SchieneWaehlenOhneFach, a1), (std::set<int>{1, 3}));
    // The extended rule adds rail 2 but never rail 4, which refuses two hours.
    EXPECT_EQ(kandidaten(&TKursautomatik::SchieneWaehlenErweitert, a1), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(kandidaten(&TKursautomatik::SchieneWaehlenStreng, stueck("B1", 1)), (std::set<int>{4}));
    // A rail that holds the course itself is never a candidate.
    EXPECT_EQ(kandidaten(&TKursautomatik::SchieneWaehlenErweitert, stueck("A9", 2)), (std::set<int>{1, 2}));
    // An unselected rail neither.
    nurSchienen({2, 3, 4});
    automatik->SchienenKurszahlBerechnen();
    EXPECT_EQ(kandidaten(&TKursautomatik::SchieneWaehlenErweitert, a1), (std::set<int>{2, 3}));
    // Rail 1 is no longer selected and rail 3 holds a course of the subject, so the strict rule
    // finds nothing.
    EXPECT_EQ(kandidaten(&TKursautomatik::SchieneWaehlenStreng, a1), (std::set<int>{0}));
}

namespace {

struct Grenzfall {
    std::vector<int> belegt; // courses already in rails 1..3
    int stuecke;             // one-hour pieces to place
    int grenze, rest;
    // The value every rail's SchieneKurszahlgrenze must show after the draws.
    int lim; // the limit the third rule leaves
    std::set<int> kandidaten;
};

void PrintTo(const Grenzfall& f, std::ostream* os) {
    *os << "belegt " << f.belegt[0] << "," << f.belegt[1] << "," << f.belegt[2] << ", " << f.stuecke << " Stücke";
}

class CourseAutomaticLimits : public CourseAutomaticRules, public ::testing::WithParamInterface<Grenzfall> {};

} // namespace

// The general limit of a run: p div u + 1 courses per unlimited rail, and once
// Kurszahlrest rails have reached it the third rule keeps the others one below, for
// the rest of the run.
TEST_P(CourseAutomaticLimits, TheThirdRuleLowersTheLimitOnceEnoughRailsReachedIt) {
    const Grenzfall& f = GetParam();
    jg.fach("A", 1);
    int nr = 0;
    for (int r = 1; r <= 3; ++r) {
        for (int j = 1; j <= f.belegt[std::size_t(r - 1)]; ++j) {
            const QString kurz = QStringLiteral("P%1").arg(++nr);
            jg.kurs(kurz, "A", 1);
            (*jg.schienen)[r].siKurs[j] = kurz;
            (*jg.schienen)[r].siStunden[j] = 1;
        }
    }
    for (int i = 1; i <= f.stuecke; ++i)
        jg.kurs(QStringLiteral("O%1").arg(i), "A", 1);
    jg.schuelerNeu("Muster", {{"A", ""}});
    oeffnen(3);

    automatik->SchienenKurszahlBerechnen();
    EXPECT_EQ(automatik->Kurszahlgrenze, f.grenze);
    EXPECT_EQ(automatik->Kurszahlrest, f.rest);
    // Every unlimited rail gets the general limit.
    EXPECT_EQ(automatik->SchieneKurszahlgrenze[1], f.grenze);

    EXPECT_EQ(kandidaten(&TKursautomatik::SchieneWaehlenErweitert, stueck("O1", 1)), f.kandidaten);
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(automatik->SchieneKurszahlgrenze[n], f.lim) << n;
}

// p counts the courses already in rails plus the pieces: 4 + 1 + 0 + 6 = 11 over 3 rails gives 11
// div 3 + 1 = 4 with remainder 2. Only rail 1 has reached 4, so it is no candidate and the limit
// stays. In the second case two rails reach 4, which is the remainder, so rail 3 stays below at 3.
// In the third case 9 courses leave no remainder, so the limit is 3 from the start.
INSTANTIATE_TEST_SUITE_P(Faelle, CourseAutomaticLimits,
                         ::testing::Values(Grenzfall{{4, 1, 0}, 6, 4, 2, 4, {2, 3}},    // one rail reached it
                                           Grenzfall{{4, 4, 0}, 3, 4, 2, 3, {3}},       // two: the third stays below
                                           Grenzfall{{2, 2, 2}, 3, 4, 0, 3, {1, 2, 3}}, // no remainder: one below
                                           Grenzfall{{3, 3, 2}, 3, 4, 2, 4, {1, 2, 3}}));

TEST_F(CourseAutomaticRules, WithEveryRailLimitedTheRunWarnsAndPiecesGoOnlyBelowTheLimits) {
    jg.fach("A", 1);
    for (const char* k : {"A1", "A2", "A3"})
        jg.kurs(k, "A", 1);
    jg.schuelerNeu("Muster", {{"A", ""}});
    oeffnen(2);
    automatik->Einstellungen.SchieneKursMax[1] = 1;
    automatik->Einstellungen.SchieneKursMax[2] = 2;
    dialogs->answer(mrOk);

    automatik->SchienenKurszahlBerechnen();

    // With every rail limited there is no general limit and no remainder.
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Mindestens eine Schiene sollte ohne Kurszahlbeschränkung bleiben."});
    EXPECT_EQ(automatik->Kurszahlgrenze, 0);
    EXPECT_EQ(automatik->Kurszahlrest, 0);
    EXPECT_EQ(kandidaten(&TKursautomatik::SchieneWaehlenStreng, stueck("A1", 1)), (std::set<int>{0}));
    EXPECT_EQ(kandidaten(&TKursautomatik::SchieneWaehlenOhneFach, stueck("A1", 1)), (std::set<int>{0}));
    // The first two rules find no rail here, yet the pass still places the three pieces up to each
    // rail's own limit of 1 and 2.
    ASSERT_TRUE(automatik->Durchlauf());
    EXPECT_EQ(z().VertSchienen[1].vsKursanzahl, 1);
    EXPECT_EQ(z().VertSchienen[2].vsKursanzahl, 2);
}

TEST_F(CourseAutomaticRules, WithBothSplitsAFourHourCourseEndsInTwoRailsOfTwoHours) {
    jg.fach("A", 4);
    jg.fach("B", 2);
    jg.kurs("A1", "A", 4);
    jg.kurs("B1", "B", 2);
    jg.schuelerNeu("Muster", {{"A", ""}, {"B", ""}});
    oeffnen(4);
    automatik->Einstellungen.Kurse2Splitten = true;
    automatik->Einstellungen.Kurse4Splitten = true;
    neuBerechnen();
    automatik->SchienenKurszahlBerechnen();

    // Each seed changes the draws; the outcome must hold for all 20 of them.
    for (int seed = 1; seed <= 20; ++seed) {
        automatik->Zufall().seed(std::uint64_t(seed));
        ASSERT_TRUE(automatik->Durchlauf());
        std::multiset<std::pair<QString, int>> plaetze;
        int schienenMitA = 0;
        int schienenMitB = 0;
        for (int n = 1; n <= 4; ++n) {
            for (const auto& p : schiene(n))
                plaetze.insert(p);
            schienenMitA += KursInSchiene(KursIndex(QStringLiteral("A1")), n) ? 1 : 0;
            schienenMitB += KursInSchiene(KursIndex(QStringLiteral("B1")), n) ? 1 : 0;
        }
        // A1 ends as two halves of 2 hours in two rails and B1 as two pieces of 1 hour in two
        // rails, with no open hours left.
        EXPECT_EQ(plaetze, (std::multiset<std::pair<QString, int>>{{"A1", 2}, {"A1", 2}, {"B1", 1}, {"B1", 1}}));
        EXPECT_EQ(schienenMitA, 2);
        EXPECT_EQ(schienenMitB, 2);
        EXPECT_EQ(z().VertKurse[KursIndex(QStringLiteral("A1"))].vkRestStunden, 0);
    }
}

// The limits of a run may lie above the 20 slots of a rail; a full rail must still
// take no further course.
TEST_F(CourseAutomaticRules, AFullRailTakesNoFurtherCourseAndThePassIsDropped) {
    jg.fach("A", 1);
    static const char* const namen[] = {"K1",  "K2",  "K3",  "K4",  "K5",  "K6",  "K7",  "K8",  "K9",  "K10", "K11",
                                        "K12", "K13", "K14", "K15", "K16", "K17", "K18", "K19", "K20", "K21"};
    for (const char* k : namen)
        jg.kurs(k, "A", 1);
    for (int j = 1; j <= 20; ++j) {
        (*jg.schienen)[1].siKurs[j] = namen[j - 1];
        (*jg.schienen)[1].siStunden[j] = 1;
    }
    jg.schuelerNeu("Muster", {{"A", ""}});
    oeffnen(2);
    nurSchienen({1});
    automatik->SchienenKurszahlBerechnen();
    // The limit allows more than 21 courses, so only the rail's 20 slots can stop K21.
    ASSERT_GT(automatik->Kurszahlgrenze, 21);

    EXPECT_FALSE(automatik->Durchlauf());
    EXPECT_EQ(z().VertSchienen[1].vsKursanzahl, 20);
}

namespace {

struct Klick {
    int schiene;
    int zeile;
    int grenzeVorher;
    int grenzeNachher;
};

} // namespace

TEST_F(CourseAutomaticRules, AClickBelowTheCoursesOfASelectedRailSetsOrClearsItsLimit) {
    jg.fach("A", 1);
    jg.kurs("A1", "A", 1);
    jg.kurs("A2", "A", 1);
    jg.kurs("A3", "A", 1);
    jg.schuelerNeu("Muster", {{"A", ""}});
    jg.schiene(1, {{"A1", 1}, {"A2", 1}});
    oeffnen(3);
    nurSchienen({1, 2});

    // The schiene argument is passed 0-based. From these cases, a click sets the limit to row
    // minus one (row 5 gives 4, row 3 gives 2) when that is below the current limit. It resets to
    // 20 when row minus one reaches the limit. Row 1, a row holding a course and an unselected
    // rail change nothing.
    const Klick faelle[] = {
        {1, 5, 20, 4},                  // a limit of four courses
        {1, 5, 6, 4},   {1, 5, 4, 20},  // on the limit row itself: no limit
        {1, 5, 3, 20},  {1, 2, 20, 20}, // a row holding a course
        {1, 3, 20, 2},                  // the first empty row
        {2, 1, 20, 20},                 // the first row
        {2, 2, 20, 1},  {3, 5, 20, 20}, // an unselected rail
    };
    for (const Klick& k : faelle) {
        SCOPED_TRACE(testing::Message() << "Schiene " << k.schiene << ", Zeile " << k.zeile);
        automatik->Einstellungen.SchieneKursMax[k.schiene] = k.grenzeVorher;
        automatik->KurszahlgrenzeKlick(k.schiene - 1, k.zeile);
        EXPECT_EQ(automatik->Einstellungen.SchieneKursMax[k.schiene], k.grenzeNachher);
    }
}

TEST_F(CourseAutomaticRules, TheChecksBeforeARunNameTheRailAndTheHours) {
    jg.fach("A", 2);
    jg.fach("B", 3);
    jg.kurs("A1", "A");
    jg.kurs("B1", "B", 3);
    jg.kurs("B2", "B", 3);
    jg.schuelerNeu("Muster", {{"A", ""}, {"B", ""}});
    jg.schiene(1, {{"B2", 3}});
    oeffnen(3);
    tKursautomatikEinstellungen& e = automatik->Einstellungen;
    e.SchieneStunden[3][1] = false; // rail 1 holds a 3-hour course but refuses the kind
    e.SchieneStunden[2][2] = false;
    e.SchieneStunden[3][2] = false; // rail 2 admits nothing that is needed
    neuBerechnen();
    const QString keine = QStringLiteral("Schiene 2:\n\rKeine verfügbaren Stundenzahlen.");
    const QString deaktiviert =
        QStringLiteral("Schiene 1:\n\rStundenzahl 3 deaktiviert, obwohl 3stündige Kurs bereits vorhanden sind.");

    // The missing hours of rail 2 are checked before the refused kind of rail 1, and a Cancel ends
    // the checks at the first box.
    dialogs->answer(mrCancel);
    EXPECT_FALSE(automatik->LaufVorbereiten());
    EXPECT_EQ(dialogs->shownTexts(), QStringList{keine});

    // OK on the first box moves on to the second, where Cancel still refuses the run.
    dialogs->answer(mrOk);
    dialogs->answer(mrCancel);
    EXPECT_FALSE(automatik->LaufVorbereiten());
    EXPECT_EQ(dialogs->shownTexts().mid(1), QStringList({keine, deaktiviert}));
    EXPECT_FALSE(automatik->KursautomatikLaeuft);

    // A run that is allowed starts with an empty store, whatever it held before.
    z().AnzVerteilungen = 4;
    dialogs->answer(mrOk);
    dialogs->answer(mrOk);
    EXPECT_TRUE(automatik->LaufVorbereiten());
    EXPECT_EQ(z().AnzVerteilungen, 0);
    EXPECT_TRUE(automatik->KursautomatikLaeuft);
    EXPECT_FALSE(automatik->KursautomatikStop);

    // An empty course choice is an error box and no run, even with both checks answered.
    automatik->KursauswahlSetzen({});
    dialogs->answer(mrOk);
    EXPECT_FALSE(automatik->LaufVorbereiten());
    EXPECT_EQ(dialogs->shownTexts().last(), QStringLiteral("Keine Kurse gewählt."));
    EXPECT_EQ(dialogs->shown().last().kind, MessageKind::Error);
}

TEST_F(CourseAutomaticRules, ACourseOfMoreThanSixOpenHoursIsNamedOnOpening) {
    jg.fach("A", 2);
    jg.kurs("A1", "A");
    jg.kurs("A8", "A", 8);
    jg.kurs("A9", "A", 9);
    jg.schuelerNeu("Muster", {{"A", ""}});
    ASSERT_TRUE(laden(3));
    const QString text = QStringLiteral("Kurse mit Stundenzahl >6 werden nicht berücksichtigt (A8).");

    dialogs->answer(mrCancel);
    EXPECT_FALSE(KurseUeber6StundenPruefen());
    dialogs->answer(mrOk);
    EXPECT_TRUE(KurseUeber6StundenPruefen());
    EXPECT_EQ(dialogs->shownTexts(), QStringList({text, text}));
    // The box offers OK and Cancel; Cancel makes the check fail.
    EXPECT_EQ(dialogs->shown().first().buttons, mbOKCancel);
}

TEST_F(CourseAutomaticRules, TheStatisticsCountPiecesHoursAndRails) {
    jg.fach("A", 2);
    jg.fach("B", 4);
    jg.fach("C", 1);
    jg.kurs("A1", "A");
    jg.kurs("A2", "A");
    jg.kurs("B1", "B", 4);
    jg.kurs("C1", "C", 1);
    jg.schuelerNeu("Eins", {{"A", ""}, {"B", ""}, {"C", ""}}); // 7 hours
    jg.schuelerNeu("Zwei", {{"B", ""}, {"B", ""}});            // 8 hours
    jg.schuelerNeu("Drei", {{"A", ""}, {"B", ""}, {"C", ""}});
    jg.schiene(1, {{"A1", 2}});
    jg.schiene(3, {{"C1", 1}});
    oeffnen(4);
    // Rail 3 holds C1 but stays unselected, so its course and hour count only in the totals.
    nurSchienen({1, 2, 4});
    automatik->Einstellungen.Kurse4Splitten = true;
    neuBerechnen();

    const tKursautomatikStatistik s = automatik->Statistik();
    // A1 is already in rail 1, and with the four-hour split on, B1 gives two pieces.
    EXPECT_EQ(s.KurseZuVerteilen, 3); // A2 and two halves of B1
    // C1 sits in the unselected rail 3, so only A1 counts.
    EXPECT_EQ(s.KurseInSchienen, 1);
    EXPECT_EQ(s.GewaehlteSchienen, 3);
    EXPECT_EQ(s.KurszahlJeSchiene, QStringLiteral("1,3"));
    EXPECT_EQ(s.FaecherMax, 4); // "Zwei" 2 + 2 pieces, the others 1 + 2 + 1
    EXPECT_EQ(s.FaecherSchueler, 3);
    // Only "Zwei" reaches the 8 hours.
    EXPECT_EQ(s.StundenMax, 8);
    EXPECT_EQ(s.StundenSchueler, 1);
    // Selected rails: the larger of their hours and their largest needed kind (2).
    EXPECT_EQ(s.StundenzahlGewaehlt, 6);
    EXPECT_EQ(s.Gesamtstundenzahl, 7); // plus rail 3's hour
}
