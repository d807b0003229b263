/*
 * Checks how the portal evaluation maps subjects to portal numbers and codes, merges subjects that
 * share a portal number, and lists the written subjects that have participants. Mapping goes
 * either by a subject's kind or by its short form, looked up exactly in the working subject table.
 * PruefungsfaecherVereinheitlichen rewrites the working students' subject slots so that each
 * portal number keeps one short form. SchriftlicheTeilnehmerZaehlen then counts participants, and
 * SchriftlicheFaecherListe gives the subjects in an order that depends on the federal state.
 */
#include "coursedata/file_objects.h"
#include "exams/portal_subjects.h"
#include "exams/portal_written.h"
#include "tests/exams/portal_fixture.h"
#include "tests/support/exam_plan_generator.h"

#include <gtest/gtest.h>

namespace {

class PortalSubjects : public PortalTest {
protected:
    // Table indices follow the order of the calls: D is 1, DEU 2 and RU 6. D and DEU share kind
    // 12, and ZZ's kind 101 maps to no portal number.
    void SetUp() override {
        PortalTest::SetUp();
        Fach("D", 12);
        Fach("DEU", 12);
        Fach("M", 4);
        Fach("EN", 14);
        Fach("FR", 15);
        Fach("RU", 20);
        Fach("VIET", 23);
        Fach("ETH", 10);
        Fach("REV", 8);
        Fach("RKA", 9);
        Fach("ZZ", 101);
        Fach("BIO", 5);
        Fach("SO", 30);
        Klasse("10a", 10);
        Klasse("9a", 9);
        Klasse("8a", 8);
    }
};

TEST_F(PortalSubjects, KindsGivePortalNumbersAndCodes) {
    struct Fall {
        int art;
        int id;
        const char* kurz;
    };
    // Kinds 15, 18 and 22 share portal number 34 but keep their own codes. Kinds 8 and 9 share the
    // code RE under numbers 10 and 14. Kinds outside the table, among them 0, 23, 31, -1 and 255,
    // give 0 and an empty code.
    const Fall faelle[] = {{0, 0, ""},       {1, 12, "GE"},    {2, 35, "G/R/W"}, {4, 2, "MA"},   {8, 10, "RE"},
                           {9, 14, "RE"},    {12, 3, "DE"},    {13, 5, "SOR"},   {14, 4, "EN"},  {15, 34, "FR"},
                           {18, 34, "LA"},   {22, 34, "TSC"},  {23, 0, ""},      {24, 15, "KU"}, {27, 33, "NK"},
                           {29, 37, "gErs"}, {30, 36, "SONS"}, {31, 0, ""},      {-1, 0, ""},    {255, 0, ""}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(PortalFachIdArt(f.art), f.id) << f.art;
        EXPECT_EQ(PortalFachKurzArt(f.art), QString::fromUtf8(f.kurz)) << f.art;
    }
}

TEST_F(PortalSubjects, ShortFormsAreLookedUpExactly) {
    struct Fall {
        const char* fach;
        int id;
        const char* portalKurz;
        const char* einheitlich;
    };
    // The lookup is case-sensitive, so "deu" is unknown and stays as it is. Unifying replaces a
    // subject with the earlier table entry of the same portal number: DEU and D share 3, and RU
    // and FR share 34. REV and RKA share only a code and keep their names, and VIET, with number
    // 0, is left alone.
    const Fall faelle[] = {
        {"D", 3, "DE", "D"},   {"DEU", 3, "DE", "D"},    {"RU", 34, "RU", "FR"},   {"VIET", 0, "VIET", "VIET"},
        {"ZZ", 0, "ZZ", "ZZ"}, {"REV", 10, "RE", "REV"}, {"RKA", 14, "RE", "RKA"}, {"deu", 0, "deu", "deu"},
        {"XY", 0, "XY", "XY"}, {"", 0, "", ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(PortalFachId(QString::fromUtf8(f.fach)), f.id) << f.fach;
        EXPECT_EQ(PortalFachKurz(QString::fromUtf8(f.fach)), QString::fromUtf8(f.portalKurz)) << f.fach;
        EXPECT_EQ(FachVereinheitlichen(QString::fromUtf8(f.fach)), QString::fromUtf8(f.einheitlich)) << f.fach;
    }
}

TEST_F(PortalSubjects, EverySlotOfEveryStudentIsUnified) {
    const int gewaehlt = Schueler("Adam", "10a");
    const int nicht = Schueler("Berg", "9a", "w", false);
    const int andereStufe = Schueler("Cord", "8a");
    // A chosen student, an unchosen one and one in grade 8 get the same slots, which shows that
    // unifying ignores both choice and grade.
    for (int nr : {gewaehlt, nicht, andereStufe}) {
        S(nr).sFach[1] = "DEU";
        S(nr).sFach[15] = "RU";
        S(nr).sFach[7] = "VIET";
        Muendlich(nr, 1, "RU");
        Muendlich(nr, 5, "DEU", true);
        Schriftlich(nr, 1, "DEU");
        Schriftlich(nr, 4, "RU");
        Schriftlich(nr, 3, "deu");
    }
    PruefungsfaecherVereinheitlichen();
    for (int nr : {gewaehlt, nicht, andereStufe}) {
        EXPECT_EQ(S(nr).sFach[1].toString(), QStringLiteral("D")) << nr;
        EXPECT_EQ(S(nr).sFach[15].toString(), QStringLiteral("FR")) << nr;
        EXPECT_EQ(S(nr).sFach[7].toString(), QStringLiteral("VIET")) << nr;
        EXPECT_TRUE(S(nr).sFach[2].isEmpty()) << nr;
        EXPECT_EQ(S(nr).sPrFach[1].toString(), QStringLiteral("FR")) << nr;
        EXPECT_EQ(S(nr).sPrFach[5].toString(), QStringLiteral("D")) << nr;
        EXPECT_EQ(S(nr).sPrSFach[1].toString(), QStringLiteral("D")) << nr;
        EXPECT_EQ(S(nr).sPrSFach[4].toString(), QStringLiteral("FR")) << nr;
        EXPECT_EQ(S(nr).sPrSFach[3].toString(), QStringLiteral("deu")) << nr;
    }
    // The subjects themselves stay.
    EXPECT_EQ(d().Faecher.Index(QStringLiteral("DEU")), 2);
}

TEST_F(PortalSubjects, AGeneratedYearGroupKeepsNoMergedSubject) {
    ExamPlanOptions o;
    o.students = 200;
    installExamPlan(generateExamPlan(o));
    // SchulportalDatenKopieren copies the installed year group into the working data. The oral RU
    // count taken next makes sure the later check has something to catch.
    SchulportalDatenKopieren();
    ASSERT_EQ(d().Schueler.AnzSchueler, 200);
    int russisch = 0;
    for (int i = 1; i <= d().Schueler.AnzSchueler; ++i) {
        for (int k = 1; k <= 5; ++k)
            russisch += S(i).sPrFach[k].toString() == QLatin1String("RU") ? 1 : 0;
    }
    ASSERT_GT(russisch, 0) << "the generator no longer gives Russian orally";
    PruefungsfaecherVereinheitlichen();
    for (int i = 1; i <= d().Schueler.AnzSchueler; ++i) {
        for (int k = 1; k <= 15; ++k)
            EXPECT_NE(S(i).sFach[k].toString(), QStringLiteral("RU")) << i;
        for (int k = 1; k <= 5; ++k)
            EXPECT_NE(S(i).sPrFach[k].toString(), QStringLiteral("RU")) << i;
    }
    // The year group's own students are untouched.
    int imJahrgang = 0;
    // SchuelerDatei holds the year group itself. Its RU count still equals the working count taken
    // before unifying, so only the copy was rewritten.
    for (int i = 1; i <= SchuelerDatei->Arr.AnzSchueler; ++i) {
        for (int k = 1; k <= 5; ++k)
            imJahrgang += (*SchuelerDatei->Arr.Schueler)[i].sPrFach[k].toString() == QLatin1String("RU") ? 1 : 0;
    }
    EXPECT_EQ(imJahrgang, russisch);
}

TEST_F(PortalSubjects, ListsTakeSubjectsWithParticipantsInKindOrder) {
    // Table order deliberately against the kind groups.
    Fach("PH", 7);
    Fach("GE", 1);
    Fach("SOR", 13);
    Fach("CH", 6);
    Fach("X0", 0);
    Fach("XNEG", -1);
    Fach("X100", 100);
    // Grade-10 participants span many kinds, including X0 (0), X100 (100), XNEG (-1) and ZZ (101).
    // ZZ and XNEG each have a participant but do not appear in the list, and X100 is listed
    // although its only exam is a Nachtermin.
    const int a = Schueler("Adam", "10a");
    const int b = Schueler("Berg", "10a", "w");
    const int c = Schueler("Cord", "10a");
    Schriftlich(a, 1, "ZZ", 1, 1);
    Schriftlich(a, 2, "X100", 1, 1, true);
    Schriftlich(a, 3, "PH");
    Schriftlich(a, 4, "SO");
    Schriftlich(b, 1, "GE", 1, 1);
    Schriftlich(b, 2, "VIET");
    Schriftlich(b, 3, "EN");
    Schriftlich(b, 4, "M");
    Schriftlich(c, 1, "SOR");
    Schriftlich(c, 2, "DEU"); // unified to D
    Schriftlich(c, 3, "CH");
    Schriftlich(c, 4, "X0");
    Schriftlich(Schueler("Dorn", "10a"), 1, "XNEG");
    Schriftlich(Schueler("Ernst", "10a"), 1, "BIO");
    PruefungsfaecherVereinheitlichen();
    // Unifying first turns Cord's DEU into D, so the list shows D and never DEU.
    SchriftlicheTeilnehmerZaehlen(10, -1, -1);

    EXPECT_EQ(SchriftlicheFaecherListe(10),
              Liste({"D", "SOR", "M", "EN", "BIO", "PH", "CH", "VIET", "SO", "GE", "X0", "X100"}));
    // Counting sets the current subject to 1, which is D's index and the first entry of the list.
    EXPECT_EQ(d().Stufe10.AktFach, 1);

    // Federal state 9 reorders the same subjects; VIET, for example, moves from eighth to fourth
    // place, while X0 and X100 stay last.
    Grunddaten.Bundesland = 9;
    EXPECT_EQ(SchriftlicheFaecherListe(10),
              Liste({"D", "M", "EN", "VIET", "BIO", "SO", "PH", "GE", "SOR", "CH", "X0", "X100"}));

    // Nobody in grade 9: an empty list and no current subject.
    d().Stufe9.AktFach = 3;
    SchriftlicheTeilnehmerZaehlen(9, -1, -1);
    EXPECT_TRUE(SchriftlicheFaecherListe(9).isEmpty());
    EXPECT_EQ(d().Stufe9.AktFach, 0);

    // Setting the current subject by short form is exact: "CH" finds its index, while "ch" finds
    // none and sets 0.
    SchriftlichesFachSetzen(10, QStringLiteral("CH"));
    EXPECT_EQ(d().Faecher.Kurzform(d().Stufe10.AktFach), QStringLiteral("CH"));
    SchriftlichesFachSetzen(10, QStringLiteral("ch"));
    EXPECT_EQ(d().Stufe10.AktFach, 0);
}

} // namespace
