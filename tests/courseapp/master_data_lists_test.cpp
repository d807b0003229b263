/*
 * Tests the pure list functions behind the subjects window, with no window open: course short-form
 * proposals, the divisor suggestion text, ordering subjects and courses by a given list, the
 * subject-to-course table and student counts. Two table-driven suites feed KursVorschlag and
 * KursteilerText. The other tests fill 1-based TClassFaecher, TClassKurse and TClassSchueler
 * arrays by hand and check the results of the functions that read them.
 */
#include "courseapp/core/master_data_lists.h"
#include "tests/support/year_group_fixture.h"

#include <gtest/gtest.h>

namespace {

// fach is the subject short form, zeile the row number appended last. The expected values show
// kursbildung picking the letter case: 3 turns "MA" into "Ma", 2 turns "Ma" into "ma", and 1 and 7
// leave the form as given.
struct VorschlagFall {
    const char* fach;
    int kursbildung;
    const char* suffix;
    int zeile;
    const char* erwartet;
};

class SubjectsWindowCourseProposal : public ::testing::TestWithParam<VorschlagFall> {};

TEST_P(SubjectsWindowCourseProposal, FollowsLetterCaseSuffixAndRow) {
    const VorschlagFall& f = GetParam();
    EXPECT_EQ(KursVorschlag(QString::fromUtf8(f.fach), f.kursbildung, QString::fromUtf8(f.suffix), f.zeile),
              QString::fromUtf8(f.erwartet));
}

// Example: "MA" with kursbildung 3, suffix "10" and row 2 gives "Ma" + "10" + "2" = "Ma102". Row
// 10 is appended whole, giving "GESCH1010".
INSTANTIATE_TEST_SUITE_P(Faelle, SubjectsWindowCourseProposal,
                         ::testing::Values(VorschlagFall{"MA", 3, "10", 2, "Ma102"},
                                           VorschlagFall{"GESCH", 1, "10", 1, "GESCH101"},
                                           VorschlagFall{"GESCH", 1, "10", 10, "GESCH1010"},
                                           VorschlagFall{"Ma", 2, "Q", 3, "maQ3"},
                                           VorschlagFall{"mA", 7, "", 4, "mA4"}));

// Course counts are rounded up: 52 / 25 = 2.08 gives 3, and 48 / 25 = 1.92 gives 2. Only a count
// of exactly 1 is singular, so 0 students give "0 Kurse".
struct TeilerFall {
    int schueler;
    int teil;
    const char* erwartet;
};

class SubjectsWindowDivisorSuggestion : public ::testing::TestWithParam<TeilerFall> {};

TEST_P(SubjectsWindowDivisorSuggestion, RoundsUpAndNamesOneCourseInTheSingular) {
    const TeilerFall& f = GetParam();
    EXPECT_EQ(KursteilerText(f.schueler, f.teil), QString::fromUtf8(f.erwartet));
}

INSTANTIATE_TEST_SUITE_P(Faelle, SubjectsWindowDivisorSuggestion,
                         ::testing::Values(TeilerFall{52, 25, "(Vorschlag: 3 Kurse bei Kursteiler 25)"},
                                           TeilerFall{24, 25, "(Vorschlag: 1 Kurs bei Kursteiler 25)"},
                                           TeilerFall{48, 25, "(Vorschlag: 2 Kurse bei Kursteiler 25)"},
                                           TeilerFall{0, 25, "(Vorschlag: 0 Kurse bei Kursteiler 25)"},
                                           // A divisor the division cannot take gives no suggestion.
                                           TeilerFall{30, 1, "(Kurse bei Kursteiler)"},
                                           TeilerFall{30, 0, "(Kurse bei Kursteiler)"}));

// Writes only the short forms into slots 1..n; every other field keeps its default value.
void FachSetzen(TClassFaecher& f, const QStringList& kurz) {
    f.AnzFaecher = int(kurz.size());
    for (int i = 1; i <= f.AnzFaecher; ++i)
        (*f.Faecher)[i].fKurzform = kurz.at(i - 1);
}

// Returns the short forms in array order, so the test sees the order FaecherOrdnen left behind.
QStringList Kurzformen(const TClassFaecher& f) {
    QStringList s;
    f.InStringList(s);
    return s;
}

TEST(SubjectsWindowLists, SubjectsOrderByListPositionThenShortFormAndUnlistedLast) {
    TClassFaecher f;
    FachSetzen(f, {"Ph", "De", "Ma", "Bio", "En"});
    // With an empty position list, the subjects end up in alphabetical order of their short forms.
    FaecherOrdnen(f, {});
    EXPECT_EQ(Kurzformen(f), (QStringList{"Bio", "De", "En", "Ma", "Ph"}));
    // Listed subjects come first in list order ("Ma" before "De"); the rest follow alphabetically.
    FaecherOrdnen(f, {"Ma", "De"});
    EXPECT_EQ(Kurzformen(f), (QStringList{"Ma", "De", "Bio", "En", "Ph"}));
}

TEST(SubjectsWindowLists, CoursesOrderBySubjectPositionThenCourseShortForm) {
    TClassKurse k;
    const QList<std::pair<QString, QString>> kurse{{"ma2", "Ma"}, {"de1", "De"}, {"ma1", "Ma"}, {"xx", "Zz"}};
    k.AnzKurse = int(kurse.size());
    for (int i = 1; i <= k.AnzKurse; ++i) {
        (*k.Kurse)[i].kKurzform = kurse.at(i - 1).first;
        (*k.Kurse)[i].kFach = kurse.at(i - 1).second;
    }
    // Courses group by their subject's list position and sort by short form inside a group. "xx"
    // belongs to "Zz", which is not listed, so it comes last.
    KurseOrdnen(k, {"Ma", "De"});
    QStringList s;
    for (int i = 1; i <= k.AnzKurse; ++i)
        s.append(k.Kurzform(i));
    EXPECT_EQ(s, (QStringList{"ma1", "ma2", "de1", "xx"}));
}

TEST(SubjectsWindowLists, ASubjectShowsItsFirstTenCoursesSortedAndStudentsAreCounted) {
    TClassFaecher f;
    FachSetzen(f, {"Ma", "De"});
    TClassKurse k;
    // Twelve Ma courses in the order 12, 11, ..., 1 and one De course.
    k.AnzKurse = 13;
    for (int i = 1; i <= 12; ++i) {
        (*k.Kurse)[i].kKurzform = QStringLiteral("M%1").arg(13 - i, 2, 10, QLatin1Char('0'));
        (*k.Kurse)[i].kFach = "Ma";
    }
    (*k.Kurse)[13].kKurzform = "D1";
    (*k.Kurse)[13].kFach = "De";
    auto tabelle = std::make_unique<TFachKurse>();
    FachKurseBilden(f, k, *tabelle);
    // Index 1 is "Ma", the first subject in f. Only ten course slots are filled, although twelve
    // Ma courses exist.
    ASSERT_EQ(tabelle->Anzahl[1], 10);
    QStringList gezeigt;
    // Kurs[1][n] holds course indices into k, not names, so they are mapped back through Kurzform.
    for (int n = 1; n <= 10; ++n)
        gezeigt.append(k.Kurzform(tabelle->Kurs[1][n]));
    // M12 .. M03 were collected first; M02 and M01 did not fit.
    EXPECT_EQ(gezeigt, (QStringList{"M03", "M04", "M05", "M06", "M07", "M08", "M09", "M10", "M11", "M12"}));
    EXPECT_EQ(tabelle->Anzahl[2], 1);

    // Student 2 has "Ma" in slot 15 but "M05" in slot 3, yet M05 is expected to count twice, so a
    // course counts whatever slot it sits in. "Unbekannt" matches no subject and adds to no count.
    TClassSchueler s;
    s.AnzSchueler = 2;
    (*s.Schueler)[1].sFach[1] = "Ma";
    (*s.Schueler)[1].sKurs[1] = "M05";
    (*s.Schueler)[1].sFach[2] = "De";
    (*s.Schueler)[2].sFach[15] = "Ma";
    (*s.Schueler)[2].sKurs[3] = "M05";
    (*s.Schueler)[2].sFach[4] = "Unbekannt";
    auto zahlen = std::make_unique<TSchuelerZahlen>();
    SchuelerZaehlen(s, f, k, *zahlen);
    EXPECT_EQ(zahlen->JeFach[1], 2);
    EXPECT_EQ(zahlen->JeFach[2], 1);
    EXPECT_EQ(zahlen->JeKurs[k.Index("M05")], 2);
    // Index 13 is D1: a student who takes subject De but no De course leaves D1 at zero.
    EXPECT_EQ(zahlen->JeKurs[13], 0);
}

} // namespace
