// The seeded year-group generator that tests and benchmarks share.
#include "tests/blocking/engine_fixture.h"
#include "tests/support/blocking_year_group.h"

#include <QSet>

namespace {

// Compares the pointed-to records rather than the containers, using the 1-based indices 1 to count
// and skipping index 0; it returns false early on the first differing count or record.
bool gleich(const YearGroup& a, const YearGroup& b) {
    if (a.subjectCount != b.subjectCount || a.courseCount != b.courseCount || a.studentCount != b.studentCount)
        return false;
    for (int i = 1; i <= a.subjectCount; ++i) {
        if (!((*a.subjects)[i] == (*b.subjects)[i]))
            return false;
    }
    for (int i = 1; i <= a.courseCount; ++i) {
        if (!((*a.courses)[i] == (*b.courses)[i]))
            return false;
    }
    for (int i = 1; i <= a.studentCount; ++i) {
        if (!((*a.students)[i] == (*b.students)[i]))
            return false;
    }
    return *a.rails == *b.rails;
}

// Collects the non-empty subjects from the 15 slots; as a set, a subject entered in two slots
// counts once.
QSet<QString> faecherVon(const tRecSeSchueler& s) {
    QSet<QString> faecher;
    for (int l = 1; l <= 15; ++l) {
        if (!s.sFach[l].isEmpty())
            faecher.insert(s.sFach[l].toString());
    }
    return faecher;
}

class YearGroupGenerator : public EngineTest {
protected:
    bool ladenAus(const YearGroup& yg, int schienen) { return BlockungMitJahrgangLaden(yg, m_anzahl, schienen); }
    int m_anzahl = 0;
};

TEST_F(YearGroupGenerator, TheSeedDecidesEverything) {
    YearGroupOptions o;
    o.students = 80;
    const YearGroup a = generateYearGroup(o);
    const YearGroup b = generateYearGroup(o);
    // Identical options, including the default seed, must produce identical data; changing only
    // the seed to 2 must produce different data.
    EXPECT_TRUE(gleich(a, b));
    o.seed = 2;
    const YearGroup c = generateYearGroup(o);
    EXPECT_FALSE(gleich(a, c));
}

TEST_F(YearGroupGenerator, ChoicesFollowTheSchoolsRules) {
    YearGroupOptions o;
    o.seed = 11;
    o.students = 300;
    const YearGroup yg = generateYearGroup(o);
    ASSERT_EQ(yg.studentCount, 300);
    int mitBil = 0;
    QSet<int> anzahlen;
    QSet<QString> ids;
    for (int i = 1; i <= yg.studentCount; ++i) {
        const tRecSeSchueler& s = (*yg.students)[i];
        const QSet<QString> f = faecherVon(s);
        SCOPED_TRACE(i);
        for (const char* kern : {"D", "M", "E", "SP", "GE", "GK"})
            EXPECT_TRUE(f.contains(QString::fromLatin1(kern))) << kern;
        // Counts how many subjects of one group the student has.
        const auto eines = [&](std::initializer_list<const char*> gruppe) {
            int n = 0;
            for (const char* fach : gruppe)
                n += f.contains(QString::fromLatin1(fach)) ? 1 : 0;
            return n;
        };
        EXPECT_EQ(eines({"F", "L", "SPA"}), 1);
        EXPECT_EQ(eines({"REV", "RKA", "ETH"}), 1);
        EXPECT_EQ(eines({"MU", "KU"}), 1);
        EXPECT_EQ(eines({"NWT", "INF", "ITA", "SPP"}), 1);
        EXPECT_EQ(eines({"BIO", "CH", "PH"}), 2);
        anzahlen.insert(int(f.size()));
        mitBil += s.sMerkmal[1] == ShortString<5>("BIL") ? 1 : 0;
        EXPECT_EQ(s.sId.size(), 20);
        ids.insert(s.sId);
    }
    // Six core subjects, one from each of four groups and two from the last give at least 12; the
    // 15 slots allow at most 15, and across 300 students every size from 12 to 15 must occur.
    EXPECT_EQ(anzahlen, QSet<int>({12, 13, 14, 15}));
    // Every 20-character id is distinct, so the set holds all 300.
    EXPECT_EQ(ids.size(), 300);
    // Feature 1 set to "BIL" for more than 10 but fewer than 60 of the 300 students.
    EXPECT_GT(mitBil, 10);
    EXPECT_LT(mitBil, 60);
}

TEST_F(YearGroupGenerator, CoursesAndRailsMakeAWorkableBlocking) {
    YearGroupOptions o;
    o.seed = 5;
    o.students = 200;
    o.rails = 17;
    const YearGroup yg = generateYearGroup(o);
    EXPECT_EQ(yg.unplacedCourses, 0);
    ASSERT_TRUE(ladenAus(yg, o.rails));
    {
        // The captured message boxes must stay empty, so the check raises no warning.
        ScopedDialogs boxen; // every chosen subject has a course: no warning
        FaecherOhneKursPruefen();
        EXPECT_TRUE(boxen->shown().isEmpty());
    }
    // Courses: enough for the subject's students, every hour placed, at most 20 per rail.
    for (int f = 1; f <= z().AnzBlockFaecher; ++f) {
        if (z().VertFaecher[f].vfSchueler == 0)
            continue;
        SCOPED_TRACE(FachKurzform(f).toStdString());
        EXPECT_GE(z().BlockFaecher[f].bfKursanzahl * (o.courseSize + 13), z().VertFaecher[f].vfSchueler);
        EXPECT_FALSE(FachNichtVerplant(f));
    }
    // Profile courses stand in two rails, 2 + 2 hours.
    const int nwt1 = KursIndex(QStringLiteral("NWT1"));
    ASSERT_GT(nwt1, 0);
    EXPECT_TRUE(KursMehrschienig(nwt1));
    // The partner rail of NWT1's first rail must exist, so the course spans two rails.
    EXPECT_NE(PartnerSchiene(z().VertKurse[nwt1].vkSchiene[1], z().BlockKurse[nwt1].bkFach), 0);
    // The first history course requires the feature.
    const int ge1 = KursIndex(QStringLiteral("GE1"));
    EXPECT_TRUE(z().BlockKurse[ge1].bkMerkmalUnbedingt[2]);
    // Most, not necessarily all, students can be distributed.
    int aufteilbar = 0;
    for (int i = 1; i <= z().AnzBlockSchueler; ++i)
        aufteilbar += SchuelerAufteilbar(false, i, 1, o.rails) ? 1 : 0;
    // With 200 students, 200 * 9 / 10 = 180, so at least 181 must pass the check.
    EXPECT_GT(aufteilbar, z().AnzBlockSchueler * 9 / 10);

    // Too few rails: the generator still fills what fits and says what did not.
    o.rails = 10;
    o.students = 500;
    const YearGroup eng = generateYearGroup(o);
    EXPECT_GT(eng.unplacedCourses, 0);
    // With only 10 rails, rails 11 to 20 get no first course.
    for (int s = 11; s <= 20; ++s)
        EXPECT_TRUE((*eng.rails)[s].siKurs[1].isEmpty()) << s;
}

} // namespace
