/*
 * Checks the oral-exam part of the portal evaluation: the fixed row tables of grades 9 and 10, the
 * mapping from subject kinds to rows, and the counting per row by sex and by kind of exam. Rows 1
 * to 9 are the same in both grades and rows 10 to 21 differ, with row 21 holding the totals.
 * Counting reads the working students that the fixture's helpers fill, so each test adds subjects,
 * classes and oral slots before MuendlichePruefungenZaehlen runs. The shares are then read from
 * the counted rows.
 */
#include "exams/portal_oral.h"
#include "exams/portal_written.h"
#include "tests/exams/portal_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

class PortalOral : public PortalTest {
protected:
    static const dArrFachPruefungM& Zeilen(int aStufe) { return d().Stufe(aStufe).PruefungM; }
    // Collects the set bits of the row's kind bitset over 0..255, so a row can be compared with a
    // plain set; the two total rows give an empty set.
    static std::set<int> Arten(const dRecFachPruefungM& aZeile) {
        std::set<int> arten;
        for (int a = 0; a <= 255; ++a) {
            if (aZeile.Facharten.test(std::size_t(a)))
                arten.insert(a);
        }
        return arten;
    }
};

TEST_F(PortalOral, TheRowTablesOfBothGrades) {
    struct Zeile {
        const char* kurz;
        const char* name;
        int id;
        std::set<int> arten;
    };
    const Zeile gemeinsam[9] = {
        {"DE", "Deutsch", 3, {12}},   {"SOR", "Sorbisch", 5, {13}},   {"EN", "Englisch", 4, {14}},
        {"MA", "Mathematik", 2, {4}}, {"BIO", "Biologie", 9, {5}},    {"CH", "Chemie", 6, {6}},
        {"PH", "Physik", 17, {7}},    {"GEO", "Geographie", 11, {3}}, {"GE", "Geschichte", 12, {1}},
    };
    const Zeile blf[12] = {
        {"ETH", "Ethik", 8, {10}},
        {"GK", "Gemeinschaftskunde / Rechtserziehung", 35, {2}},
        {"RE/e", "Evangelische Religion", 10, {8}},
        {"RE/k", "Katholische Religion", 14, {9}},
        {"KU", "Kunst", 15, {24}},
        {"MU", "Musik", 16, {25}},
        {"INF", "Informatik", 13, {26}},
        {"SPO", "Sport", 18, {11}},
        {"NK", "Neigungskurs", 33, {27}},
        {"WTH", "Wirtschaft - Technik - Haushalt / Soziales", 32, {28}},
        {"", "Sonstige", 0, {30}},
        {"", "Gesamtzahl der Teilnehmer", 0, {}},
    };
    const Zeile pruefung[12] = {
        {"GK", "Gemeinschaftskunde / Rechtserziehung", 35, {2}},
        {"MU", "Musik", 16, {25}},
        {"KU", "Kunst", 15, {24}},
        {"RE/e", "Evangelische Religion", 10, {8}},
        {"RE/k", "Katholische Religion", 14, {9}},
        {"ETH", "Ethik", 8, {10}},
        {"INF", "Informatik", 13, {26}},
        {"SPO", "Sport", 18, {11}},
        {"2.FS", "2. Fremdsprache", 34, {15, 16, 17, 18, 19, 20, 21, 22, 23}},
        {"gErs", "Ersatzfach (genehmigt)", 37, {29}},
        {"", "ohne Zuordnung", 0, {}},
        {"", "Gesamtzahl der Teilnehmer", 0, {}},
    };
    for (int stufe : {9, 10}) {
        for (int z = 1; z <= 21; ++z) {
            // Rows 10 to 21 index the grade's own table from 0. Row 12 gives blf[2], Evangelische
            // Religion, in grade 9 and pruefung[2], Kunst, in grade 10.
            const Zeile& soll = z <= 9 ? gemeinsam[z - 1] : (stufe == 9 ? blf : pruefung)[z - 10];
            const dRecFachPruefungM& ist = Zeilen(stufe)[z];
            EXPECT_EQ(ist.Kurz, QString::fromUtf8(soll.kurz)) << stufe << " row " << z;
            EXPECT_EQ(ist.Name, QString::fromUtf8(soll.name)) << stufe << " row " << z;
            EXPECT_EQ(ist.FachId, soll.id) << stufe << " row " << z;
            EXPECT_EQ(Arten(ist), soll.arten) << stufe << " row " << z;
        }
    }
}

TEST_F(PortalOral, KindsFindTheirRows) {
    struct Fall {
        int art;
        int blf;
        int pruefung;
    };
    // Each case is {kind, row in grade 9, row in grade 10}. Kinds without a row of their own, here
    // 0, 31, -4 and 300, land in row 20 in both grades. Kind 10 is row 10 in grade 9 but row 15 in
    // grade 10, because the tables order their subjects differently. Kinds 15, 22 and 23 share row
    // 18 only in grade 10.
    const Fall faelle[] = {{12, 1, 1},   {14, 3, 3},   {1, 9, 9},    {10, 10, 15}, {2, 11, 10},
                           {8, 12, 13},  {25, 15, 11}, {11, 17, 17}, {15, 20, 18}, {22, 20, 18},
                           {23, 20, 18}, {27, 18, 20}, {28, 19, 20}, {29, 20, 19}, {30, 20, 20},
                           {0, 20, 20},  {31, 20, 20}, {-4, 20, 20}, {300, 20, 20}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(MuendlicheZeileBlf(f.art), f.blf) << f.art;
        EXPECT_EQ(MuendlicheZeilePruefung(f.art), f.pruefung) << f.art;
    }
}

TEST_F(PortalOral, ExamsAreCountedPerRowSexAndKind) {
    Fach("D", 12);
    Fach("EN", 14);
    Fach("VIET", 23);
    Fach("NK", 27);
    Fach("SO", 30);
    Klasse("10a", 10);
    Klasse("9a", 9);
    // In grade 10 Adam's slots reach rows 1, 3 (as an additional exam), 18 and 20. VIET and NK
    // swap rows 18 and 20 between the grades.
    const int a = Schueler("Adam", "10a", "m");
    Muendlich(a, 1, "D");
    Muendlich(a, 2, "EN", true);
    Muendlich(a, 3, "VIET");
    Muendlich(a, 5, "NK");
    const int b = Schueler("Berg", "10a", "w");
    Muendlich(b, 1, "D");
    Muendlich(b, 2, "D", true); // twice the same subject: two exams
    Muendlich(b, 3, "XY");      // unknown: nowhere
    Muendlich(b, 4, "SO");
    Muendlich(Schueler("Cord", "10a", "w", false), 1, "D");
    const int c = Schueler("Dorn", "9a", "w");
    Muendlich(c, 1, "VIET");
    Muendlich(c, 2, "NK", true);
    Muendlich(c, 3, "SO");

    // Each grade is counted on its own. Grade 9 picks up only Dorn, because Adam and Berg sit in
    // 10a and Cord is not chosen.
    MuendlichePruefungenZaehlen(0, 10, 0, 1);
    MuendlichePruefungenZaehlen(0, 9, 0, 1);
    struct Fall {
        int stufe;
        int zeile;
        int anzahl[3];
        int zusatz[3];
    };
    // Row 21 sums every counted exam. In grade 10 the five ordinary exams are Adam's D, VIET and
    // NK and Berg's D and SO, three male and two female. XY adds to no row and to no total.
    const Fall faelle[] = {
        {10, 1, {2, 1, 1}, {1, 0, 1}},  {10, 3, {0, 0, 0}, {1, 1, 0}},  {10, 18, {1, 1, 0}, {0, 0, 0}},
        {10, 20, {2, 1, 1}, {0, 0, 0}}, {10, 21, {5, 3, 2}, {2, 1, 1}}, {9, 1, {0, 0, 0}, {0, 0, 0}},
        {9, 18, {0, 0, 0}, {1, 0, 1}},  {9, 20, {2, 0, 2}, {0, 0, 0}},  {9, 21, {2, 0, 2}, {1, 0, 1}},
    };
    for (const Fall& f : faelle) {
        const dRecFachPruefungM& z = Zeilen(f.stufe)[f.zeile];
        EXPECT_EQ((std::array{z.Anzahl, z.AnzahlM, z.AnzahlW}), (std::array{f.anzahl[0], f.anzahl[1], f.anzahl[2]}))
            << f.stufe << " row " << f.zeile;
        EXPECT_EQ((std::array{z.AnzahlZusatz, z.AnzahlZusatzM, z.AnzahlZusatzW}),
                  (std::array{f.zusatz[0], f.zusatz[1], f.zusatz[2]}))
            << f.stufe << " row " << f.zeile;
        // MuendlicheAnzahl reads the same counters through a selector, 1 for ordinary exams and 2
        // for additional ones, and a sex index of 0 (all), 1 (male) or 2 (female).
        for (int g = 0; g <= 2; ++g) {
            EXPECT_EQ(MuendlicheAnzahl(z, 1, g), f.anzahl[g]);
            EXPECT_EQ(MuendlicheAnzahl(z, 2, g), f.zusatz[g]);
        }
    }
    // A share is a row's count divided by the row-21 count of the same kind. Row 1 holds 2 of 5
    // ordinary exams, which is 40 %, and row 21 of kind 2 holds 2 of 2, which is 100 %.
    EXPECT_DOUBLE_EQ(MuendlicherAnteil(Zeilen(10), 1, 1), 40.0);
    EXPECT_EQ(AnteilText(MuendlicherAnteil(Zeilen(10), 20, 1)), QStringLiteral("40,00 %"));
    EXPECT_EQ(AnteilText(MuendlicherAnteil(Zeilen(10), 21, 2)), QStringLiteral("100,00 %"));
    EXPECT_EQ(AnteilText(MuendlicherAnteil(Zeilen(9), 20, 1)), QStringLiteral("100,00 %"));
    EXPECT_EQ(AnteilText(MuendlicherAnteil(Zeilen(9), 2, 1)), QStringLiteral("0,00 %"));

    // A recount starts from zero; without exams every share is 0.
    d().Gewaehlt.Clear();
    MuendlichePruefungenZaehlen(0, 10, 0, 1);
    EXPECT_EQ(Zeilen(10)[21].Anzahl, 0);
    EXPECT_EQ(Zeilen(10)[21].AnzahlZusatz, 0);
    EXPECT_EQ(AnteilText(MuendlicherAnteil(Zeilen(10), 1, 1)), QStringLiteral("0,00 %"));
}

} // namespace
