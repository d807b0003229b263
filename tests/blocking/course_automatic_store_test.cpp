// The store of the ten best distributions and the take-over.
#include "blocking/course_automatic.h"
#include "blocking/course_automatic_store.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An empty engine; a distribution is told apart by a mark in its first rail.
class CourseAutomaticStore : public ::testing::Test {
protected:
    void SetUp() override { BlockungSpeicherAnlegen(); }
    void TearDown() override { BlockungSpeicherFreigeben(); }

    static void markieren(int marke) { Blockung->VertSchienen[1].vsSchueler = marke; }
    static int marke(int slot) { return Blockung->Verteilungsspeicher[slot].Schienen[1].vsSchueler; }
    static std::vector<int> marken() {
        std::vector<int> m;
        for (int i = 1; i <= Blockung->AnzVerteilungen; ++i)
            m.push_back(marke(i));
        return m;
    }
    static bool anbieten(int marke, int H, int F, int M, bool schuelerMin = true) {
        markieren(marke);
        return Top10Einfuegen(H, F, M, 0, schuelerMin);
    }
    // Ten equal distributions with the marks 1..10.
    static void fuellen() {
        for (int m = 1; m <= 10; ++m)
            ASSERT_TRUE(anbieten(m, 10, 2, 50));
    }
};

struct Angebot {
    int H, F, M;
    bool schuelerMin;
    std::vector<int> erwartet; // marks of slots 1..10 afterwards; 99 is the new one
};

} // namespace

TEST_F(CourseAutomaticStore, AFullStoreRefusesByHoursThenFehlschuelerThenRailSizeOnlyWithSchuelerMin) {
    const std::vector<int> unveraendert = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Slot 10 is replaced and the exchange sort moves the new one to the front, which
    // carries the old first one to the end: equal keys do not keep their order.
    const std::vector<int> vorn = {99, 2, 3, 4, 5, 6, 7, 8, 9, 1};
    const Angebot faelle[] = {
        {11, 0, 0, true, unveraendert},   // more hours
        {9, 20, 999, false, vorn},        // fewer hours win whatever else
        {10, 3, 0, true, unveraendert},   // same hours, more Fehlschüler
        {10, 1, 999, false, vorn},        // same hours, fewer Fehlschüler
        {10, 2, 49, false, unveraendert}, // a tie stays out without SchuelerMin ...
        {10, 2, 49, true, vorn},          // ... and with it a smaller rail size gets in
        {10, 2, 50, true, unveraendert},  // an equal rail size does not
    };
    for (const Angebot& a : faelle) {
        SCOPED_TRACE(testing::Message() << a.H << "/" << a.F << "/" << a.M << " SchuelerMin " << a.schuelerMin);
        Blockung->AnzVerteilungen = 0;
        fuellen();
        const bool gespeichert = anbieten(99, a.H, a.F, a.M, a.schuelerMin);
        EXPECT_EQ(gespeichert, a.erwartet != unveraendert);
        EXPECT_EQ(marken(), a.erwartet);
        EXPECT_EQ(Blockung->AnzVerteilungen, 10);
    }
}

TEST_F(CourseAutomaticStore, TheSortUsesTheRailSizeAlsoWithoutSchuelerMinAndTheValuesTravelWithTheirDistribution) {
    EXPECT_TRUE(anbieten(1, 40, 1, 30, false));
    EXPECT_TRUE(anbieten(2, 40, 1, 20, false));
    EXPECT_TRUE(anbieten(3, 38, 5, 90, false));
    EXPECT_TRUE(anbieten(4, 40, 0, 99, false));

    EXPECT_EQ(marken(), (std::vector<int>{3, 4, 2, 1}));
    const int stunden[] = {38, 40, 40, 40};
    const int fehl[] = {5, 0, 1, 1};
    const int groesse[] = {90, 99, 20, 30};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(VerteilungStunden[i], stunden[i - 1]) << i;
        EXPECT_EQ(VerteilungFehlschueler[i], fehl[i - 1]) << i;
        EXPECT_EQ(VerteilungSchuelerMax[i], groesse[i - 1]) << i;
    }
}

// A pass whose four figures sum to 0 is a distribution like any other; only the run's
// own call stores the start distribution in slot 0.
TEST_F(CourseAutomaticStore, APassWhoseFiguresSumToZeroIsStoredLikeAnyOther) {
    markieren(7);
    AusgangsverteilungSpeichern();
    markieren(8);

    EXPECT_TRUE(Top10Einfuegen(0, 0, 0, 0, true));

    EXPECT_EQ(Blockung->AnzVerteilungen, 1);
    EXPECT_EQ(marke(1), 8);
    EXPECT_EQ(marke(0), 7);
}

TEST_F(CourseAutomaticStore, TakingADistributionOverRestoresAllFourArraysAndIgnoresNumbersOutsideTheStore) {
    tVerteilung& gespeichert = Blockung->Verteilungsspeicher[4];
    gespeichert.Schienen[3].vsKursanzahl = 2;
    gespeichert.Schienen[3].vsKurs[2] = 7;
    gespeichert.Schienen[3].vsStunden[2] = 3;
    gespeichert.Kurse[5].vkRestStunden = 3;
    gespeichert.Kurse[5].vkSchiene[1] = 3;
    gespeichert.Faecher[2].vfSchueler = 9;
    gespeichert.Schueler[4].vwKurs[15] = 6;
    Blockung->VertSchueler[1].vwKurs[1] = 11;

    VerteilungUebernehmen(-1);
    VerteilungUebernehmen(11);
    EXPECT_EQ(Blockung->VertSchueler[1].vwKurs[1], 11);

    VerteilungUebernehmen(4);
    EXPECT_TRUE(VerteilungGleich(Blockung->Verteilung, gespeichert));
    EXPECT_EQ(Blockung->VertSchueler[4].vwKurs[15], 6);
    EXPECT_EQ(Blockung->VertSchueler[1].vwKurs[1], 0);
}

namespace {

struct Uebernahme {
    int anzahl;   // AnzVerteilungen
    int auswahl;  // AuswahlVerteilung
    int antwort;  // answer to the question; mrNone when none is expected
    QString text; // the box shown; empty for none
    bool uebernommen;
};

} // namespace

TEST_F(CourseAutomaticStore, TheTakeOverAsksFirstAndDoesNothingWithoutAStoredDistribution) {
    const Uebernahme faelle[] = {
        {0, 1, mrNone, {}, false},
        {0, 0, mrNone, {}, false},
        {3, 4, mrNone, {}, false},
        {3, -1, mrOk, QStringLiteral("Keine Verteilungen vorhanden."), false},
        {3, 0, mrOk, QStringLiteral("Ausgangsverteilung wird übernommen."), true},
        {3, 2, mrCancel, QStringLiteral("Verteilung Nummer 2 wird übernommen."), false},
        {3, 3, mrOk, QStringLiteral("Verteilung Nummer 3 wird übernommen."), true},
    };
    for (const Uebernahme& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Anzahl " << f.anzahl << ", Auswahl " << f.auswahl);
        for (int slot = 0; slot <= 10; ++slot)
            Blockung->Verteilungsspeicher[slot].Schienen[1].vsSchueler = 100 + slot;
        markieren(1);
        Blockung->AnzVerteilungen = f.anzahl;
        TKursautomatik automatik;
        automatik.AuswahlVerteilung = f.auswahl;
        ScopedDialogs dialoge;
        if (f.antwort != mrNone)
            dialoge->answer(f.antwort);

        EXPECT_EQ(automatik.Uebernehmen(), f.uebernommen);

        EXPECT_EQ(dialoge->shownTexts(), f.text.isEmpty() ? QStringList() : QStringList{f.text});
        EXPECT_EQ(Blockung->VertSchienen[1].vsSchueler, f.uebernommen ? 100 + f.auswahl : 1);
    }
}
