// Whole runs of the course automatic: repeatable results, the start distribution
// restored after every run, the pass limit and Stop.
#include "blocking/course_automatic.h"
#include "blocking/course_automatic_store.h"
#include "foundation/core/clock.h"
#include "tests/blocking/course_automatic_fixture.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <type_traits>
#include <vector>

namespace {

// The stored distribution as its rails' slots, folded into one number (FNV-1a).
std::uint64_t Fingerabdruck(const tVerteilung& v) {
    // The offset basis and the prime are the standard 64-bit FNV-1a constants.
    std::uint64_t h = 1469598103934665603ULL;
    auto mischen = [&](int wert) {
        // Going through uint32_t folds a negative value as its 32-bit pattern instead of
        // sign-extending it to 64 bits.
        h ^= std::uint64_t(std::uint32_t(wert));
        h *= 1099511628211ULL;
    };
    // Only the first vsKursanzahl slots of each rail are mixed, so stale entries beyond the count
    // do not change the print. The count itself is mixed too, so empty rails still count.
    for (int n = 1; n <= MaxBlockSchienen; ++n) {
        mischen(v.Schienen[n].vsKursanzahl);
        for (int j = 1; j <= v.Schienen[n].vsKursanzahl; ++j) {
            mischen(v.Schienen[n].vsKurs[j]);
            mischen(v.Schienen[n].vsStunden[j]);
        }
    }
    return h;
}

// The top-ten figures slot by slot; the defaulted == compares all five vectors, so a whole run is
// checked with one expectation.
struct Ergebnis {
    std::vector<int> stunden, fehlschueler, schuelerMax, ueberhang;
    std::vector<std::uint64_t> abdruecke;
    bool operator==(const Ergebnis&) const = default;
};

// gtest calls this for failure messages; it prints each list in source form, 64-bit values with a
// ULL suffix, so a changed result can be pasted in as the new golden value.
void PrintTo(const Ergebnis& e, std::ostream* os) {
    auto liste = [&](const char* name, const auto& werte) {
        *os << name << " {";
        for (const auto& w : werte)
            *os << w << (std::is_same_v<std::decay_t<decltype(w)>, std::uint64_t> ? "ULL, " : ", ");
        *os << "}\n";
    };
    liste("Stunden", e.stunden);
    liste("Fehlschueler", e.fehlschueler);
    liste("SchuelerMax", e.schuelerMax);
    liste("Ueberhang", e.ueberhang);
    liste("Abdruecke", e.abdruecke);
}

class CourseAutomaticRun : public EngineTest {
protected:
    // The start copy is taken after Initialisieren, so the tests compare against the very
    // distribution a run begins from.
    void SetUp() override {
        EngineTest::SetUp();
        KursautomatikJahrgangAufbauen(jg);
        ASSERT_TRUE(laden(10));
        automatik = std::make_unique<TKursautomatik>();
        automatik->Einstellungen.FehlschuelerMax = 3;
        automatik->Einstellungen.Durchlaeufe = 400;
        automatik->Initialisieren();
        start = std::make_unique<tVerteilung>();
        VerteilungKopieren(*start, z().Verteilung);
    }

    // One run that must end with "Fertig".
    void lauf() {
        // Queues the answer for the box that ends a run; the run must have shown "Fertig" last.
        dialogs->answer(mrOk);
        ASSERT_TRUE(automatik->LaufVorbereiten());
        automatik->Lauf();
        EXPECT_EQ(dialogs->shownTexts().last(), QStringLiteral("Fertig"));
    }

    static Ergebnis ergebnis() {
        Ergebnis e;
        // Slots 1 to AnzVerteilungen hold the stored distributions; slot 0 holds the start.
        for (int i = 1; i <= Blockung->AnzVerteilungen; ++i) {
            e.stunden.push_back(VerteilungStunden[i]);
            e.fehlschueler.push_back(VerteilungFehlschueler[i]);
            e.schuelerMax.push_back(VerteilungSchuelerMax[i]);
            e.ueberhang.push_back(VerteilungUeberhang[i]);
            e.abdruecke.push_back(Fingerabdruck(Blockung->Verteilungsspeicher[i]));
        }
        return e;
    }

    std::unique_ptr<TKursautomatik> automatik;
    std::unique_ptr<tVerteilung> start;
};

} // namespace

// The result of seed 7 over 400 passes. Speed work on the automatic must keep it: the
// passes depend on one another through the course limits and the random draws.
TEST_F(CourseAutomaticRun, AFixedSeedGivesTheSameTopTenEveryTime) {
    automatik->FesterStartwert = 7;
    lauf();
    const Ergebnis erstes = ergebnis();

    const Ergebnis golden{
        {34, 35, 35, 35, 35, 36, 36, 36, 36, 36},
        {2, 0, 0, 3, 3, 0, 0, 0, 0, 0},
        {60, 60, 60, 60, 60, 60, 60, 60, 60, 62},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 2},
        {16907029913196546632ULL, 14828826845101455150ULL, 16366973533579295542ULL, 16632802969361428290ULL,
         7365142958846167288ULL, 10677497140075730844ULL, 8048202255319479946ULL, 8419965340683494430ULL,
         10463920389321269212ULL, 8380542841352697100ULL},
    };
    EXPECT_EQ(erstes, golden);

    // A second run on the same object with the same seed must match the first, which only holds if
    // the first run left the working state as it found it.
    lauf();
    EXPECT_EQ(ergebnis(), erstes);
    EXPECT_EQ(automatik->LetzterStartwert(), 7u);
}

TEST_F(CourseAutomaticRun, AfterEveryRunTheWorkingDistributionIsTheStartByteForByte) {
    for (std::uint64_t seed : {1, 2}) {
        automatik->FesterStartwert = seed;
        lauf();
        EXPECT_TRUE(VerteilungGleich(z().Verteilung, *start)) << seed;
        EXPECT_TRUE(VerteilungGleich(z().Verteilungsspeicher[0], *start)) << seed;
        ASSERT_GT(z().AnzVerteilungen, 0);
        // Slot 1 differs from the start, so the run did change the working distribution before
        // putting it back.
        EXPECT_FALSE(VerteilungGleich(z().Verteilungsspeicher[1], *start));
    }
    // The engine's look-up tables follow the start again as well.
    const tSchieneFachMatrix nachLauf = z().SchieneFachMatrix;
    BlockungNeuBerechnen();
    EXPECT_TRUE(nachLauf == z().SchieneFachMatrix);
    EXPECT_TRUE(VerteilungGleich(z().Verteilung, *start));
}

TEST_F(CourseAutomaticRun, WithoutAFixedSeedTheRunSeedsFromTheClockAndKeepsTheSeed) {
    FakeClock uhr;
    // A fixed clock time makes the clock-derived seed known to the test.
    uhr.time = QDateTime(QDate(2026, 3, 2), QTime(10, 15, 30, 123));
    Clock::install(&uhr);
    lauf();
    // The fake is removed at once so it does not outlive this test's use of the clock.
    Clock::install(nullptr);
    const Ergebnis ausUhr = ergebnis();
    // The seed taken from the clock is its time in milliseconds since the epoch.
    EXPECT_EQ(automatik->LetzterStartwert(), std::uint64_t(uhr.time.toMSecsSinceEpoch()));

    automatik->FesterStartwert = automatik->LetzterStartwert();
    lauf();
    EXPECT_EQ(ergebnis(), ausUhr);
    // One more than the recorded seed must give a different result, so the seed really drives the
    // draws.
    automatik->FesterStartwert = automatik->LetzterStartwert() + 1;
    lauf();
    EXPECT_NE(ergebnis(), ausUhr);
}

TEST_F(CourseAutomaticRun, NoPassesMeansOnlyTheStartDistributionIsStored) {
    // With no passes nothing enters the top ten, yet slot 0 still gets the start and the run ends
    // as stopped.
    automatik->Einstellungen.Durchlaeufe = 0;
    lauf();
    EXPECT_EQ(z().AnzVerteilungen, 0);
    EXPECT_TRUE(VerteilungGleich(z().Verteilungsspeicher[0], *start));
    EXPECT_TRUE(automatik->KursautomatikStop);
    EXPECT_FALSE(automatik->KursautomatikLaeuft);
}

TEST_F(CourseAutomaticRun, StopAsksAndEndsTheRunBeforeTheNextPassWithoutFertig) {
    automatik->FesterStartwert = 3;
    automatik->Einstellungen.Durchlaeufe = 1000;
    std::vector<int> gemeldet;
    // From pass 200 on, each report requests a stop. Below 300 the question is answered No and the
    // run goes on; from 300 the answer is Yes. The Stop guard keeps a stopped run from asking
    // again.
    automatik->Rueckmeldungen.Fortschritt = [&](int durchlauf) {
        gemeldet.push_back(durchlauf);
        if (durchlauf >= 200 && !automatik->KursautomatikStop) {
            dialogs->answer(durchlauf >= 300 ? mrYes : mrNo);
            automatik->StopAnfordern();
        }
    };
    ASSERT_TRUE(automatik->LaufVorbereiten());
    automatik->Lauf();

    ASSERT_FALSE(gemeldet.empty());
    // The run ended after the Yes answered at or beyond pass 300, well before its 1000 passes.
    EXPECT_GE(gemeldet.back(), 300);
    EXPECT_LT(gemeldet.back(), 1000);
    for (int pflicht : {100, 200, 300})
        EXPECT_NE(std::find(gemeldet.begin(), gemeldet.end(), pflicht), gemeldet.end()) << pflicht;
    const QStringList texte = dialogs->shownTexts();
    EXPECT_FALSE(texte.contains(QStringLiteral("Fertig")));
    EXPECT_EQ(texte.last(), QStringLiteral("Automatiklauf abbrechen?"));
    // Every box shown was the stop question; a stopped run shows no closing box.
    EXPECT_EQ(texte.count(QStringLiteral("Automatiklauf abbrechen?")), texte.size());
    EXPECT_TRUE(automatik->KursautomatikStop);
    EXPECT_FALSE(automatik->KursautomatikLaeuft);
    EXPECT_TRUE(VerteilungGleich(z().Verteilung, *start));
    // Once stopped, Stop asks no more.
    EXPECT_FALSE(automatik->StopAnfordern());
}

TEST_F(CourseAutomaticRun, TheBestSoFarIsReportedWhenItImproves) {
    automatik->FesterStartwert = 5;
    std::vector<std::pair<int, int>> bestwerte;
    int gespeichert = 0;
    // Each report is the new best as hours and Fehlschüler.
    automatik->Rueckmeldungen.NeuerBestwert = [&](int h, int f) { bestwerte.emplace_back(h, f); };
    automatik->Rueckmeldungen.Top10Geaendert = [&] { ++gespeichert; };
    lauf();

    ASSERT_FALSE(bestwerte.empty());
    for (std::size_t i = 1; i < bestwerte.size(); ++i)
        EXPECT_LE(bestwerte[i], bestwerte[i - 1]);
    EXPECT_EQ(bestwerte.back(), std::make_pair(VerteilungStunden[1], VerteilungFehlschueler[1]));
    // Top10Geaendert fires at least once for each stored slot.
    EXPECT_GE(gespeichert, z().AnzVerteilungen);
}
