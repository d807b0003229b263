/*
 * Tests what a click on a cell of the written mark matrix, the written participants grid or the
 * oral exams grid lists. SetUp adds students with written and oral subjects, counts the figures
 * for grades 9 and 10, and makes M the current written subject, which the written grids need. A
 * details call returns the window title and replaces Details with a header naming the cell,
 * followed by the numbered students in it. Cells outside the figures return an empty title and
 * leave Details as it was.
 */
#include "exams/portal_details.h"
#include "exams/portal_oral.h"
#include "exams/portal_subjects.h"
#include "exams/portal_written.h"
#include "tests/exams/portal_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class PortalDetails : public PortalTest {
protected:
    void SetUp() override {
        PortalTest::SetUp();
        Fach("D", 12);
        Fach("M", 4);
        Klasse("10a", 10);
        Klasse("10b", 10);
        Klasse("9a", 9);
        const int a = Schueler("Adam", "10a", "w");
        Schriftlich(a, 1, "D", 2, 3);
        Schriftlich(a, 2, "M", 2, 3);
        Muendlich(a, 1, "M");
        Muendlich(a, 2, "D", true);
        const int b = Schueler("Berg", "10b", "w");
        // The final true puts Berg's written exam into the later term ("Nach."), as the
        // participants cases show. The others sit in the first term.
        Schriftlich(b, 2, "M", 2, 3, true);
        Muendlich(b, 1, "M");
        const int c = Schueler("Cord", "10a", "m");
        Schriftlich(c, 2, "M", 2, 3);
        Muendlich(c, 1, "D");
        const int e = Schueler("Ernst", "9a", "w");
        Schriftlich(e, 2, "M", 2, 3);
        Muendlich(e, 1, "M");
        Muendlich(e, 2, "M", true);
        // Frei, added with false, appears in no list.
        Schriftlich(Schueler("Frei", "10a", "w", false), 2, "M", 2, 3);
        for (int stufe : {9, 10}) {
            SchriftlicheTeilnehmerZaehlen(stufe, -1, -1);
            SchriftlicheNotenZaehlen(stufe, 0, 0, 0, 0);
            MuendlichePruefungenZaehlen(0, stufe, 0, 1);
        }
        // The written grids list only the current subject, here M for both grades.
        SchriftlichesFachSetzen(10, QStringLiteral("M"));
        SchriftlichesFachSetzen(9, QStringLiteral("M"));
    }
};

TEST_F(PortalDetails, EveryClickKindGivesItsTitleHeaderAndStudents) {
    struct Fall {
        const char* name;
        std::function<QString()> klick;
        const char* titel;
        QStringList zeilen;
    };
    // Matrix calls take grade, row, column and term, where term 0 is both, 1 the first and 2 the
    // later. Participant calls take grade, a sex row (1 male, 2 female, 3 all) and a term column
    // (1 first, 2 later, 3 all). Oral calls take grade, a subject row with 21 as the total row, a
    // sex column (1 male, 2 female, 3 all), and last 1 for regular or 2 for additional exams.
    const Fall faelle[] = {
        {"matrix, female, first term", [] { return NotenMatrixDetails(10, 4, 4, 1); }, "Prüfungsnote / Jahresnote",
         Liste({"M, Erst., Prüfung 2, Jahr 3, weiblich:", "1. 10a, Adam, Max"})},
        {"matrix, female, both terms", [] { return NotenMatrixDetails(10, 4, 4, 0); }, "Prüfungsnote / Jahresnote",
         Liste({"M, alle, Prüfung 2, Jahr 3, weiblich:", "1. 10a, Adam, Max", "2. 10b, Berg, Max"})},
        {"matrix, male, later term", [] { return NotenMatrixDetails(10, 3, 4, 2); }, "Prüfungsnote / Jahresnote",
         Liste({"M, Nach., Prüfung 2, Jahr 3, männlich:"})},
        {"matrix, grade 9", [] { return NotenMatrixDetails(9, 4, 4, 1); }, "BLF-Note / Jahresnote",
         Liste({"M, Erst., BLF 2, Jahr 3, weiblich:", "1. 9a, Ernst, Max"})},
        {"participants, all, both terms", [] { return TeilnehmerDetails(10, 3, 3); }, "Teilnehmer",
         Liste({"Teilnehmer M, alle, m./w.:", "1. 10a, Adam, Max", "2. 10b, Berg, Max", "3. 10a, Cord, Max"})},
        {"participants, male, first term", [] { return TeilnehmerDetails(10, 1, 1); }, "Teilnehmer",
         Liste({"Teilnehmer M, Erst., männl.:", "1. 10a, Cord, Max"})},
        {"participants, female, later term", [] { return TeilnehmerDetails(10, 2, 2); }, "Teilnehmer",
         Liste({"Teilnehmer M, Nach., weibl.:", "1. 10b, Berg, Max"})},
        {"participants, grade 9", [] { return TeilnehmerDetails(9, 2, 1); }, "Teilnehmer BLF",
         Liste({"Teilnehmer BLF M, Erst., weibl.:", "1. 9a, Ernst, Max"})},
        {"oral, regular, all", [] { return MuendlichDetails(10, 4, 3, 1); }, "mündliche Prüfung",
         Liste({"MA, , mündliche Prüfung, alle:", "1. 10a, Adam, Max", "2. 10b, Berg, Max"})},
        {"oral, additional, female", [] { return MuendlichDetails(10, 1, 2, 2); }, "mündliche Prüfung",
         Liste({"DE, Zusatz, mündliche Prüfung, weiblich:", "1. 10a, Adam, Max"})},
        {"oral, total row, male", [] { return MuendlichDetails(10, 21, 1, 1); }, "mündliche Prüfung",
         Liste({", , mündliche Prüfung, männlich:", "1. 10a, Cord, Max"})},
        {"oral, total row, all", [] { return MuendlichDetails(10, 21, 3, 1); }, "mündliche Prüfung",
         Liste({", , mündliche Prüfung, alle:", "1. 10a, Adam, Max", "2. 10b, Berg, Max", "3. 10a, Cord, Max"})},
        {"oral, grade 9, additional", [] { return MuendlichDetails(9, 4, 3, 2); }, "BLF mdl.",
         Liste({"MA, Zusatz, BLF mdl., alle:", "1. 9a, Ernst, Max"})},
    };
    for (const Fall& f : faelle) {
        // Details is seeded with "alt" to prove each click replaces it rather than appending.
        d().Details = Liste({"alt"});
        EXPECT_EQ(f.klick(), QString::fromUtf8(f.titel)) << f.name;
        EXPECT_EQ(d().Details, f.zeilen) << f.name;
    }
    // The recounts leave the figures as they were.
    EXPECT_EQ(NotenAnzahl((*d().Stufe10.NotenSchr)[2], 0, 2, 2, 3), 2);
    EXPECT_EQ(TeilnehmerAnzahl((*d().Stufe10.NotenSchr)[2], 0, 0), 3);
    EXPECT_EQ(d().Stufe10.PruefungM[21].Anzahl, 3);
}

TEST_F(PortalDetails, CellsOutsideTheFiguresListNothing) {
    struct Fall {
        const char* name;
        std::function<QString()> klick;
    };
    const Fall faelle[] = {
        {"matrix header row", [] { return NotenMatrixDetails(10, 0, 4, 0); }},
        {"matrix sex column", [] { return NotenMatrixDetails(10, 3, 1, 0); }},
        {"matrix outside", [] { return NotenMatrixDetails(10, 13, 4, 0); }},
        {"participants header row", [] { return TeilnehmerDetails(10, 0, 1); }},
        {"participants sex column", [] { return TeilnehmerDetails(10, 1, 0); }},
        {"oral caption column", [] { return MuendlichDetails(10, 1, 0, 1); }},
        {"oral share column", [] { return MuendlichDetails(10, 1, 4, 1); }},
        {"oral header row", [] { return MuendlichDetails(10, 0, 1, 1); }},
    };
    for (const Fall& f : faelle) {
        d().Details = Liste({"alt"});
        EXPECT_TRUE(f.klick().isEmpty()) << f.name;
        EXPECT_EQ(d().Details, Liste({"alt"})) << f.name;
    }
    // The last valid cells are still clickable, while row 22 lies beyond the oral total row.
    EXPECT_TRUE(NotenMatrixKlickbar(10, 12, 7));
    EXPECT_TRUE(TeilnehmerKlickbar(10, 3, 3));
    EXPECT_TRUE(MuendlichKlickbar(21, 3));
    EXPECT_FALSE(MuendlichKlickbar(22, 1));
}

TEST_F(PortalDetails, WithoutACurrentSubjectTheWrittenGridsListNothing) {
    // With no current subject in grade 9, the written grids refuse every cell, even cells that
    // would otherwise list students.
    d().Stufe9.AktFach = 0;
    EXPECT_FALSE(NotenMatrixKlickbar(9, 1, 2));
    EXPECT_FALSE(TeilnehmerKlickbar(9, 1, 1));
    EXPECT_TRUE(NotenMatrixDetails(9, 1, 2, 0).isEmpty());
    EXPECT_TRUE(TeilnehmerDetails(9, 1, 1).isEmpty());
    // The oral grid needs no subject.
    EXPECT_TRUE(MuendlichKlickbar(1, 1));
}

} // namespace
