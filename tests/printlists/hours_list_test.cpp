// The student list of course hours: distributions, their order and the groups.
#include "tests/printlists/rail_lists_fixture.h"

#include "printlists/hours_list.h"

#include <QSet>

#include <algorithm>

namespace {

using drucklisten::tStundenZahlen;

// Each student's subjects go into numbered sFach slots, and zeilen() builds and prepares the hours
// list for year 10 over everything the test made.
class RailHoursList : public RailListsTest {
protected:
    // Subjects of 4, 3 and 2 hours (five each) and an unchosen one of 1 hour.
    void SetUp() override {
        RailListsTest::SetUp();
        // This makes F41 to F45, F31 to F35 and F21 to F25. No student chooses Eins, so its
        // category is known but unused.
        for (int h : {4, 3, 2})
            for (int i = 1; i <= 5; ++i)
                fach(QStringLiteral("F%1%2").arg(h).arg(i), h);
        fach("Eins", 1);
    }
    // A student with n4 subjects of 4, n3 of 3 and n2 of 2 hours, then extra slots.
    static int mitVerteilung(const QString& nachname, int n4, int n3, int n2, const QStringList& extra = {}) {
        const int nr = schuelerNeu(nachname, "V", {});
        tRecSeSchueler& s = (*schueler().Schueler)[nr];
        // The pre-increment fills slots from 1 upward. i % 5 + 1 cycles through the five subjects,
        // so n3 = 10 writes F31 to F35 twice.
        int p = 0;
        for (const auto& [h, n] : {std::pair{4, n4}, std::pair{3, n3}, std::pair{2, n2}})
            for (int i = 0; i < n; ++i)
                s.sFach[++p] = QStringLiteral("F%1%2").arg(h).arg(i % 5 + 1);
        // Extra entries take the slots after the counted ones and may name unknown or unsuitable
        // subjects.
        for (const QString& f : extra)
            s.sFach[++p] = f;
        return nr;
    }
    std::vector<GezeigtesBand> zeilen() {
        drucklisten::SchuelerlisteKursstundenEinrichten(bericht, faecher(), schueler(), 10);
        bericht.prepare();
        return baender(bericht.prepared(), "MasterData1");
    }
    // "name | number | hours" per line.
    std::vector<std::string> liste() {
        std::vector<std::string> l;
        for (const auto& z : zeilen())
            l.push_back((z["MemoSchueler"] + " | " + z["MemoNummer"] + " | " + z["MemoStunden"]).toStdString());
        return l;
    }
    report::Report bericht;
};

TEST_F(RailHoursList, DistributionCountsOnlyKnownSubjectsOfOneToSixHours) {
    fach("Sechs", 6);
    fach("Sieben", 7);
    const int s = mitVerteilung("A", 3, 5, 2, {"Sechs", "Sieben", "Unbekannt", "f41"});
    const tStundenZahlen d = drucklisten::SchuelerVerteilung(s, faecher(), schueler());
    // Indexed by hours: 3·4 + 5·3 + 2·2 fill entries 4, 3 and 2, and Sechs fills entry 6. Sieben
    // (7 hours), Unbekannt and lowercase f41 are not counted.
    EXPECT_EQ(d, (tStundenZahlen{0, 0, 2, 5, 3, 0, 1}));
    mitVerteilung("B", 1, 0, 0);
    // Summed over students: the 4-hour count is A's 3 plus B's 1.
    EXPECT_EQ(drucklisten::Kategorienzahlen(faecher(), schueler()), (tStundenZahlen{0, 0, 2, 5, 4, 0, 1}));
}

TEST_F(RailHoursList, TextShowsTheTotalAndTheCountsOfTheUsedCategoriesFromSixDown) {
    struct Fall {
        tStundenZahlen verteilung;
        tStundenZahlen kategorien;
        const char* text;
    };
    // First case: total 2·2 + 5·3 + 3·4 = 31. Counts run from 6 hours down over categories with a
    // nonzero kategorien entry only, and 1 hour is used, so its 0 is shown. Fourth case: 1·1 + 2·6
    // = 13, shown as (2,0,1) for 6, 2 and 1 hours.
    const Fall faelle[] = {
        {{0, 0, 2, 5, 3, 0, 0}, {0, 4, 9, 9, 9, 0, 0}, "31 (3,5,2,0)"}, // 1 hour chosen by others
        {{0, 0, 2, 5, 3, 0, 0}, {0, 0, 9, 9, 9, 0, 0}, "31 (3,5,2)"},
        {{0, 0, 1, 10, 3, 0, 0}, {0, 0, 9, 9, 9, 0, 0}, "44 (3,10,1)"},
        {{0, 1, 0, 0, 0, 0, 2}, {0, 1, 1, 0, 0, 0, 1}, "13 (2,0,1)"},
        {{0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, "0 ()"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(drucklisten::VerteilungText(f.verteilung, f.kategorien), QString::fromUtf8(f.text));
}

TEST_F(RailHoursList, TheGroupOfThreeFiveTwoHeadsWithItsHoursAndNumbersOn) {
    mitVerteilung("Zeh", 3, 5, 2);
    mitVerteilung("Abt", 3, 5, 2);
    mitVerteilung("Mai", 3, 5, 2);
    mitVerteilung("Ohne", 0, 0, 0);
    // Only a group's first row carries the distribution text, and numbers restart in each group.
    // Ohne shows zeros for 4, 3 and 2 because others use those categories.
    EXPECT_EQ(liste(), (std::vector<std::string>{"Abt, V | 1 | 31 (3,5,2)", "Mai, V | 2 | ", "Zeh, V | 3 | ",
                                                 "Ohne, V | 1 | 0 (0,0,0)"}));
}

TEST_F(RailHoursList, EachGroupIsAnOutlineEntry) {
    mitVerteilung("Zeh", 3, 5, 2);
    mitVerteilung("Abt", 3, 5, 2);
    mitVerteilung("Ohne", 0, 0, 0);
    zeilen();
    QStringList gliederung;
    for (const report::OutlineEntry& e : bericht.prepared().outline)
        gliederung << QStringLiteral("%1 @%2/%3").arg(e.text).arg(e.page + 1).arg(e.level);
    EXPECT_EQ(gliederung, (QStringList{"31 (3,5,2) @1/0", "0 (0,0,0) @1/0"}));
}

// Vier (4,0,0) leads because 4-hour counts compare first. Within a group, 'Z' (0x5A) sorts before
// 'a' (0x61), which sorts before 'Ä'.
TEST_F(RailHoursList, LargerDistributionsFirstAndNamesInCodeUnitOrderWithinAGroup) {
    mitVerteilung("abel", 0, 5, 0);
    mitVerteilung("Ärger", 0, 5, 0);
    mitVerteilung("Zander", 0, 5, 0);
    // The counts compare from the subjects of most hours down.
    mitVerteilung("Vier", 4, 0, 0);
    mitVerteilung("Zwei", 0, 0, 8);
    mitVerteilung("Fuenf", 0, 4, 2);
    // A collator would put "abel" and "Ärger" before "Zander".
    EXPECT_EQ(liste(),
              (std::vector<std::string>{"Vier, V | 1 | 16 (4,0,0)", "Zander, V | 1 | 15 (0,5,0)", "abel, V | 2 | ",
                                        "Ärger, V | 3 | ", "Fuenf, V | 1 | 16 (0,4,2)", "Zwei, V | 1 | 16 (0,0,8)"}));
}

TEST_F(RailHoursList, TenSubjectsOfOneCategoryDoNotCarryIntoTheNextDigit) {
    // Packed into digits, three 4-hour, ten 3-hour and one 2-hour subject would be
    // the key of four 4-hour and one 2-hour subject, and the two would share a group.
    mitVerteilung("Zehn", 3, 10, 1);
    // Packed as hundreds, tens and units, Zehn is 3·100 + 10·10 + 1 = 401, the same as Vier's
    // 4·100 + 1.
    mitVerteilung("Vier", 4, 0, 1);
    mitVerteilung("Neun", 3, 9, 1);
    EXPECT_EQ(liste(), (std::vector<std::string>{"Vier, V | 1 | 18 (4,0,1)", "Zehn, V | 1 | 44 (3,10,1)",
                                                 "Neun, V | 1 | 41 (3,9,1)"}));
    // 3 four-hour subjects against 4 decides the comparison before the 10 three-hour ones are
    // looked at.
    EXPECT_TRUE(drucklisten::VerteilungKleiner({0, 1, 10, 3, 0, 0, 0}, {0, 1, 0, 4, 0, 0, 0}));
    // Equal distributions are not smaller: the comparison is strict.
    EXPECT_FALSE(drucklisten::VerteilungKleiner({0, 1, 0, 4, 0, 0, 0}, {0, 1, 0, 4, 0, 0, 0}));
}

TEST_F(RailHoursList, TheListRunsInThreeColumnsUnderItsHeadings) {
    // i % 3 gives three groups: (0,1,0), (1,1,0) and (2,1,0). The field width of 3 keeps names
    // like S007 in number order.
    for (int i = 1; i <= 200; ++i)
        mitVerteilung(QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0')), i % 3, 1, 0);
    const auto z = zeilen();
    ASSERT_EQ(z.size(), 200u);
    const report::PreparedReport& b = bericht.prepared();
    ASSERT_GE(b.pageCount(), 2);
    // Every column that holds rows starts with the headings.
    const auto koepfe = baender(b, "ColumnHeader1");
    for (int seite = 0; seite < b.pageCount(); ++seite) {
        // A column is told apart by the left edge of its MemoSchueler memo.
        QSet<double> spalten;
        for (const auto& zeile : z) {
            if (zeile.seite == seite)
                spalten.insert(zeile.objekt["MemoSchueler"]->left);
        }
        const auto kopfZahl =
            std::count_if(koepfe.begin(), koepfe.end(), [&](const auto& k) { return k.seite == seite; });
        EXPECT_EQ(kopfZahl, spalten.size()) << seite;
        if (seite == 0) {
            // The first page is full, so all three columns hold rows.
            EXPECT_EQ(spalten.size(), 3);
        }
    }
    EXPECT_EQ(koepfe[0]["MemoKopfSchueler"], "Schüler");
    EXPECT_EQ(koepfe[0]["MemoKopfStunden"], "Stunden");
    const auto kopf = baender(b, "PageHeader1");
    ASSERT_FALSE(kopf.empty());
    EXPECT_EQ(kopf[0]["MemoTitel"], "Schülerliste Kursstundenverteilung");
    EXPECT_EQ(kopf[0]["MemoJahrgang"], "Jahrgangsstufe 10");
}

} // namespace
