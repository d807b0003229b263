/*
 * Checks the results table of the portal evaluation and how it is stored in the year group's
 * settings. ErgebnisTeilnehmerZaehlen counts a grade's chosen participants by sex and can also
 * list them. ErgebnisTeilnehmerAnzeigen writes those counts into row 1, and
 * ErgebnisAnteileBerechnen derives the total column, the pending row and every share from the
 * typed counts. SchulportalWerteSchreiben and SchulportalWerteLesen move the typed rows and two
 * header values through the Schulportal section. JahrgangStandMerken sets the point against which
 * JahrgangUngespeichert reports a change.
 */
#include "courseapp/core/year_group_change_watch.h"
#include "courseapp/core/year_group_globals.h"
#include "exams/portal_results.h"
#include "tests/exams/portal_fixture.h"

#include <gtest/gtest.h>

namespace {

class PortalResults : public PortalTest {
protected:
    // Five grade-9 students: Cm has no sex, Keine is excluded from exams and Fremd is not chosen,
    // which leaves three participants.
    void SetUp() override {
        PortalTest::SetUp();
        Klasse("9a", 9);
        Klasse("10a", 10);
        Schueler("Am", "9a", "m");
        Schueler("Bw", "9a", "w");
        Schueler("Cm", "9a", "");
        S(Schueler("Keine", "9a", "w")).sKeinePruefung = true;
        Schueler("Fremd", "9a", "w", false);
    }
};

TEST_F(PortalResults, ParticipantsAndRowOne) {
    // Counts are {all, male, female}. Cm, whose sex is empty, counts as male.
    EXPECT_EQ(ErgebnisTeilnehmerZaehlen(9), (tErgebnisTeilnehmer{3, 2, 1}));
    EXPECT_EQ(ErgebnisTeilnehmerZaehlen(10), (tErgebnisTeilnehmer{0, 0, 0}));
    tErgebnisTabelle t{9};
    ErgebnisTeilnehmerAnzeigen(t, ErgebnisTeilnehmerZaehlen(9));
    EXPECT_EQ(t.Anzahl[1], (tErgebnisZeile{"3", "2", "1"}));
    // Row 1 shows each column against all participants, so 2 of 3 male gives 66,67 %. The later
    // rows use their own column's participants instead.
    EXPECT_EQ(t.Anteil[1], (tErgebnisZeile{"100,00 %", "66,67 %", "33,33 %"}));
}

TEST_F(PortalResults, RowOneListsTheParticipantsOfItsColumn) {
    const struct {
        int stufe;
        int spalte;
        const char* titel;
        std::initializer_list<const char*> zeilen;
    } faelle[] = {
        {9,
         0,
         "Ergebnisse BLF",
         {"Ergebnisse BLF Teilnehmer, gesamt:", "1. 9a, Am, Max", "2. 9a, Bw, Max", "3. 9a, Cm, Max"}},
        {9, 1, "Ergebnisse BLF", {"Ergebnisse BLF Teilnehmer, männl.:", "1. 9a, Am, Max", "2. 9a, Cm, Max"}},
        {9, 2, "Ergebnisse BLF", {"Ergebnisse BLF Teilnehmer, weibl.:", "1. 9a, Bw, Max"}},
        {10, 2, "Ergebnisse Prüfung", {"Ergebnisse Prüfung Teilnehmer, weibl.:"}},
    };
    for (const auto& fall : faelle) {
        QString titel;
        // Given a column and a title pointer, the count also fills d().Details with a header and
        // one numbered "class, surname, first name" line per participant in that column, and it
        // returns the grade's title.
        ErgebnisTeilnehmerZaehlen(fall.stufe, fall.spalte, &titel);
        EXPECT_EQ(titel, QString::fromUtf8(fall.titel));
        EXPECT_EQ(d().Details, Liste(fall.zeilen)) << fall.stufe << " " << fall.spalte;
    }
}

TEST_F(PortalResults, PendingRowTakesWhatIsLeftAndMayBeNegative) {
    tErgebnisTabelle t{9};
    const tErgebnisTeilnehmer teilnehmer{3, 2, 1};
    ErgebnisTeilnehmerAnzeigen(t, teilnehmer);
    t.Anzahl[2] = {"", "1", "1"};
    t.Anzahl[3] = {"", "1", "x"}; // no integer: 0
    t.Anzahl[6] = {"", "1", " 1"};
    t.Anzahl[5] = {"9", "9", "9"}; // overwritten
    // Grade 9's pending row 5 is the participants minus the other typed rows. For males that is 2
    // - (1 + 1 + 1) = -1. For females it is 1 - (1 + 0 + 0) = 0, because neither "x" nor " 1"
    // parses as an integer. Column 0 of each row is rewritten as male plus female, so row 3
    // becomes "1" while its "x" stays as typed.
    ErgebnisAnteileBerechnen(t, teilnehmer);
    EXPECT_EQ(t.Anzahl[5], (tErgebnisZeile{"-1", "-1", "0"}));
    EXPECT_EQ(t.Anteil[5], (tErgebnisZeile{"-33,33 %", "-50,00 %", "0,00 %"}));
    EXPECT_EQ(t.Anzahl[2], (tErgebnisZeile{"2", "1", "1"}));
    EXPECT_EQ(t.Anteil[2], (tErgebnisZeile{"66,67 %", "50,00 %", "100,00 %"}));
    EXPECT_EQ(t.Anzahl[3], (tErgebnisZeile{"1", "1", "x"}));
    EXPECT_EQ(t.Anzahl[7], (tErgebnisZeile{"0", "", ""}));
    EXPECT_EQ(t.Anteil[7], (tErgebnisZeile{"0,00 %", "0,00 %", "0,00 %"}));

    // Grade 10 puts what is left in row 4. For females, 2 - (1 + 2) = -1 gives -50,00 %. With no
    // male participants the male share is 0,00 % rather than a division by zero.
    tErgebnisTabelle z{10};
    const tErgebnisTeilnehmer zehn{2, 0, 2};
    ErgebnisTeilnehmerAnzeigen(z, zehn);
    z.Anzahl[2] = {"", "", "1"};
    z.Anzahl[6] = {"", "", "2"};
    ErgebnisAnteileBerechnen(z, zehn);
    EXPECT_EQ(z.Anzahl[4], (tErgebnisZeile{"-1", "0", "-1"}));
    EXPECT_EQ(z.Anteil[4], (tErgebnisZeile{"-50,00 %", "0,00 %", "-50,00 %"}));
}

TEST_F(PortalResults, NothingIsComputedWithoutParticipants) {
    tErgebnisTabelle t{10};
    t.Anzahl[1] = {"7", "", ""};
    t.Anzahl[2] = {"", "3", "4"};
    const tErgebnisTabelle vorher = t;
    // With zero participants neither call writes anything, not even row 1, so the typed "7"
    // survives.
    ErgebnisTeilnehmerAnzeigen(t, {0, 0, 0});
    ErgebnisAnteileBerechnen(t, {0, 0, 0});
    EXPECT_EQ(t.Anzahl, vorher.Anzahl);
    EXPECT_EQ(t.Anteil, vorher.Anteil);
}

class PortalSection : public PortalTest {};

TEST_F(PortalSection, WritesItsLinesInOrderAndTheYearGroupHoldsAChange) {
    JahrgangStandMerken();
    tSchulportalWerte w;
    w.Disch = QStringLiteral("  ");
    w.Schuljahr = QStringLiteral("2027");
    int n = 0;
    // Rows 1..7 of both grades get {"99", odd, even}, with n counting on across the grades, so
    // each stored number shows its cell. Only the male and female columns of typed rows are
    // stored. Row 1, the pending row (5 in grade 9, 4 in grade 10), grade 10's row 7 and the total
    // column are skipped. The unparsable "abc" is stored as 0.
    for (int stufe : {9, 10}) {
        for (int zeile = 1; zeile <= 7; ++zeile)
            w.Tabelle(stufe).Anzahl[zeile] = {"99", QString::number(++n), QString::number(++n)};
    }
    w.Stufe10.Anzahl[5][2] = QStringLiteral("abc");
    // Writing returns true because values changed, and that change marks the year group as
    // unsaved.
    EXPECT_TRUE(SchulportalWerteSchreiben(*m_ini, w));
    EXPECT_TRUE(JahrgangUngespeichert());
    EXPECT_EQ(m_ini->ReadSectionValues(QStringLiteral("Schulportal")),
              Liste({"Disch=  ",          "Schuljahr=2027",    "Ergebnisse921=3",   "Ergebnisse922=4",
                     "Ergebnisse931=5",   "Ergebnisse932=6",   "Ergebnisse941=7",   "Ergebnisse942=8",
                     "Ergebnisse961=11",  "Ergebnisse962=12",  "Ergebnisse971=13",  "Ergebnisse972=14",
                     "Ergebnisse1021=17", "Ergebnisse1022=18", "Ergebnisse1031=19", "Ergebnisse1032=20",
                     "Ergebnisse1051=23", "Ergebnisse1052=0",  "Ergebnisse1061=25", "Ergebnisse1062=26"}));

    // Unchanged values leave the year group as it is.
    JahrgangStandMerken();
    EXPECT_FALSE(SchulportalWerteSchreiben(*m_ini, w));
    EXPECT_FALSE(JahrgangUngespeichert());

    tSchulportalWerte gelesen;
    // On reading, the total column stays empty, and a row that is not stored, such as grade 9's
    // pending row 5, reads as all-empty text.
    SchulportalWerteLesen(*m_ini, gelesen);
    EXPECT_EQ(gelesen.Disch, QStringLiteral("  "));
    EXPECT_EQ(gelesen.Schuljahr, QStringLiteral("2027"));
    EXPECT_EQ(gelesen.Stufe9.Anzahl[7], (tErgebnisZeile{"", "13", "14"}));
    EXPECT_EQ(gelesen.Stufe9.Anzahl[5], (tErgebnisZeile{}));
    EXPECT_EQ(gelesen.Stufe10.Anzahl[5], (tErgebnisZeile{"", "23", "0"}));
}

// Reading an empty section supplies a default school year and "0" for every stored cell. It
// neither creates the section nor marks the year group as changed.
TEST_F(PortalSection, AnEmptySectionReadsTheCurrentYearAndZeros) {
    JahrgangStandMerken();
    tSchulportalWerte w;
    SchulportalWerteLesen(*m_ini, w);
    EXPECT_EQ(w.Schuljahr, QStringLiteral("2026"));
    EXPECT_EQ(w.Disch, QString());
    EXPECT_EQ(w.Stufe9.Anzahl[2], (tErgebnisZeile{"", "0", "0"}));
    EXPECT_EQ(w.Stufe10.Anzahl[6], (tErgebnisZeile{"", "0", "0"}));
    EXPECT_FALSE(m_ini->SectionExists(QStringLiteral("Schulportal")));
    EXPECT_FALSE(JahrgangUngespeichert());
}

} // namespace
