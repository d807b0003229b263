/*
 * Tests the fourteen student counts and the choice of examinees. The fixture adds students who
 * each belong to a known set of fields, along with some who must count nowhere.
 * SchuelerzahlenZaehlen returns every count. Given a field, it also fills Details with that
 * field's header and numbered students. Once a choice is taken over, only the chosen students
 * count.
 */
#include "exams/portal_counts.h"
#include "tests/exams/portal_fixture.h"

#include <gtest/gtest.h>

namespace {

using Z = tSchuelerzahl;

// Students that fill every field, and some that must count nowhere.
class PortalCounts : public PortalTest {
protected:
    void SetUp() override {
        PortalTest::SetUp();
        Fach("D", 12);
        Klasse("9a", 9);
        Klasse("10a", 10);
        Klasse("8a", 8);
        Schueler("Hsm", "9a", "m");
        Schueler("Hsw", "9a", "w");
        S(Schueler("Hsx", "9a", "x")).sKeinePruefung = true; // any other sex is male
        const int rsw = Schueler("Rsw", "9a", "w");
        S(rsw).sBildungsgangHS = false;
        S(rsw).sPrSFach[1] = "D";
        S(Schueler("Rsleer", "9a", "")).sBildungsgangHS = false; // no first written subject
        Schueler("Fremd", "9a", "w", false);
        Schueler("Zm", "10a", "m");
        Schueler("Zw", "10a", "w");
        // Zkeine is exempt, yet still counts in the grade 10 totals and in Nicht10, just not in
        // the exam fields. In grade 9 the exempt Hsx is left out only of BLF9.
        S(Schueler("Zkeine", "10a", "w")).sKeinePruefung = true;
        // Upper-case "W" is not female, so Zgross counts as male.
        Schueler("Zgross", "10a", "W");
        Schueler("Zfremd", "10a", "w", false);
        Schueler("Acht", "8a", "w");
    }
};

TEST_F(PortalCounts, EveryFieldCountsItsChosenStudents) {
    const tSchuelerzahlen z = SchuelerzahlenZaehlen();
    EXPECT_EQ(z, (tSchuelerzahlen{3, 2, 1, 2, 1, 1, 3, 4, 2, 2, 3, 2, 1, 1}));
}

TEST_F(PortalCounts, EachFieldListsItsStudentsUnderItsHeader) {
    const struct {
        Z feld;
        std::initializer_list<const char*> zeilen;
    } faelle[] = {
        {Z::HS9Gesamt, {"HS-Bildungsgang alle", "1. 9a, Hsm, Max", "2. 9a, Hsw, Max", "3. 9a, Hsx, Max"}},
        {Z::HS9m, {"HS-Bildungsgang männl.", "1. 9a, Hsm, Max", "2. 9a, Hsx, Max"}},
        {Z::HS9w, {"HS-Bildungsgang weibl.", "1. 9a, Hsw, Max"}},
        {Z::RS9Gesamt, {"RS-Bildungsgang alle", "1. 9a, Rsw, Max", "2. 9a, Rsleer, Max"}},
        {Z::RS9m, {"RS-Bildungsgang männl.", "1. 9a, Rsleer, Max"}},
        {Z::RS9w, {"RS-Bildungsgang weibl.", "1. 9a, Rsw, Max"}},
        {Z::BLF9, {"RS-Bildungsgang BLF", "1. 9a, Hsm, Max", "2. 9a, Hsw, Max", "3. 9a, Rsw, Max"}},
        {Z::Kl10Gesamt,
         {"Kl. 10 alle", "1. 10a, Zm, Max", "2. 10a, Zw, Max", "3. 10a, Zkeine, Max", "4. 10a, Zgross, Max"}},
        {Z::Kl10m, {"Kl. 10 männl.", "1. 10a, Zm, Max", "2. 10a, Zgross, Max"}},
        {Z::Kl10w, {"Kl. 10 weibl.", "1. 10a, Zw, Max", "2. 10a, Zkeine, Max"}},
        {Z::P10Gesamt, {"Kl. 10 Prüfung alle", "1. 10a, Zm, Max", "2. 10a, Zw, Max", "3. 10a, Zgross, Max"}},
        {Z::P10m, {"Kl. 10 Prüfung männl.", "1. 10a, Zm, Max", "2. 10a, Zgross, Max"}},
        {Z::P10w, {"Kl. 10 Prüfung weibl.", "1. 10a, Zw, Max"}},
        {Z::Nicht10, {"Kl. 10 keine Prüfung", "1. 10a, Zkeine, Max"}},
    };
    for (const auto& fall : faelle) {
        const tSchuelerzahlen z = SchuelerzahlenZaehlen(int(fall.feld));
        EXPECT_EQ(d().Details, Liste(fall.zeilen)) << int(fall.feld);
        // Field n is stored at index n-1. Each count is one less than the number of Details lines,
        // because of the header.
        EXPECT_EQ(z[int(fall.feld) - 1], d().Details.size() - 1) << int(fall.feld);
    }
}

TEST_F(PortalCounts, ChoiceOffersExamineesOfBothGradesAndKeepsTheChosen) {
    // The offer is in text order, so "10a" precedes "9a". Acht and Rsleer are left out, while
    // Fremd and Zfremd stay.
    EXPECT_EQ(PruefungsschuelerAngebot(),
              Liste({"10a, Zfremd, Max", "10a, Zgross, Max", "10a, Zkeine, Max", "10a, Zm, Max", "10a, Zw, Max",
                     "9a, Fremd, Max", "9a, Hsm, Max", "9a, Hsw, Max", "9a, Hsx, Max", "9a, Rsw, Max"}));
    // Entries not on the offer are dropped, and the kept ones are stored without the class.
    PruefungsschuelerUebernehmen(Liste({"9a, Hsw, Max", "10a, Zkeine, Max", "8a, Acht, Max", "9a, Rsleer, Max"}));
    EXPECT_EQ(d().Gewaehlt.Count(), 2);
    EXPECT_GE(d().Gewaehlt.IndexOf(QStringLiteral("Hsw, Max")), 0);
    EXPECT_GE(d().Gewaehlt.IndexOf(QStringLiteral("Zkeine, Max")), 0);
    // Now only Hsw and Zkeine count: in their totals and female fields, with Hsw also in BLF9 and
    // Zkeine in Nicht10.
    EXPECT_EQ(SchuelerzahlenZaehlen(), (tSchuelerzahlen{1, 0, 1, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 1}));
}

} // namespace
