// The rail occupancy list: the table fitted to the used rails, its cells, strengths
// and the total of weekly hours.
#include "tests/printlists/rail_lists_fixture.h"

#include "printlists/rail_occupancy.h"

namespace {

using drucklisten::BenutzteSchienen;
using drucklisten::SchienenbelegungEinrichten;
using drucklisten::SchienenGesamtstunden;

// Fixture for the rail occupancy list; the report is a member so that its prepared pages and its
// page setup can still be read after bauen returns.
class RailOccupancy : public RailListsTest {
protected:
    // Builds the list from the fixture's courses, students and rails for year 10 (the
    // "Jahrgangsstufe 10" in the text), then prepares it. The returned reference points into
    // bericht, so it holds only until the next prepare.
    const report::PreparedReport& bauen() {
        SchienenbelegungEinrichten(bericht, kurse(), schueler(), schienen(), 10);
        bericht.prepare();
        return bericht.prepared();
    }
    report::Report bericht;
};

// BenutzteSchienen is the highest rail that holds a course, not the count of such rails: {1, 2,
// 20} gives 20. SchienenGesamtstunden adds the largest hours of each rail: 4 + 1 + 3 = 8. Slots
// with an empty course count for neither.
TEST_F(RailOccupancy, UsedRailsAndTotalHoursFollowTheNonEmptySlots) {
    struct Fall {
        const char* name;
        std::vector<std::tuple<int, int, const char*, int>> plaetze; // rail, slot, course, hours
        int benutzt;
        int gesamt;
    };
    const Fall faelle[] = {
        {"nothing", {}, 0, 0},
        {"3, 3 and 2 hours add 3", {{1, 1, "A", 3}, {1, 2, "B", 3}, {1, 3, "C", 2}}, 1, 3},
        {"an unknown course counts too", {{4, 20, "ZZ", 5}}, 4, 5},
        {"each rail its largest", {{1, 1, "A", 2}, {1, 5, "B", 4}, {2, 1, "C", 1}, {20, 2, "D", 3}}, 20, 8},
        {"hours of an empty slot do not count", {{2, 1, "", 6}, {3, 1, "A", 2}}, 3, 2},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // All cases share the fixture's rails, so every rail is cleared first; otherwise slots
        // from an earlier case would count in the later ones.
        for (int l = 1; l <= 20; ++l)
            (*schienen().Schienen)[l] = tRecSeSchiene();
        for (const auto& [l, p, k, h] : fall.plaetze)
            platz(l, p, QString::fromUtf8(k), h);
        EXPECT_EQ(BenutzteSchienen(schienen()), fall.benutzt);
        EXPECT_EQ(SchienenGesamtstunden(schienen()), fall.gesamt);
    }
}

TEST_F(RailOccupancy, SevenUsedRailsGiveSevenColumnsAndLinesEndingAtTheSeventh) {
    for (int l = 1; l <= 7; ++l) {
        kurs(QStringLiteral("K%1").arg(l), "M");
        platz(l, 1, QStringLiteral("K%1").arg(l), 2);
    }
    const auto& b = bauen();
    ASSERT_EQ(b.pageCount(), 1);
    const auto kopf = baender(b, "MasterData1");
    const auto zeilen = baender(b, "MasterData2");
    ASSERT_EQ(kopf.size(), 1u);
    ASSERT_EQ(zeilen.size(), 1u);
    // Rails 8 to 20 have no head text, strength, vertical line or cells in either band.
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        const bool sichtbar = i <= 7;
        EXPECT_EQ(kopf[0].hat(QStringLiteral("MemoKopfSchiene%1").arg(i)), sichtbar);
        EXPECT_EQ(kopf[0].hat(QStringLiteral("MemoKopfStaerke%1").arg(i)), sichtbar);
        EXPECT_EQ(kopf[0].hat(QStringLiteral("LineKopfV%1").arg(i)), sichtbar);
        EXPECT_EQ(zeilen[0].hat(QStringLiteral("LineV%1").arg(i)), sichtbar);
        for (const char* stamm : {"MemoKurs", "MemoStunden", "MemoKursleiter", "MemoStaerke"})
            EXPECT_EQ(zeilen[0].hat(QString::fromLatin1(stamm) + QString::number(i)), sichtbar) << stamm;
    }
    EXPECT_EQ(kopf[0]["MemoKopfSchiene7"], "S.7");
    const report::ReportObject* h1 = kopf[0].objekt["LineKopfH1"];
    const report::ReportObject* v7 = kopf[0].objekt["LineKopfV7"];
    // The first head line ends exactly at the seventh rail's vertical line, and the other
    // horizontal lines share its width, so the table is no wider than the used rails.
    EXPECT_DOUBLE_EQ(h1->left + h1->width, v7->left);
    EXPECT_DOUBLE_EQ(kopf[0].objekt["LineKopfH2"]->width, h1->width);
    EXPECT_DOUBLE_EQ(zeilen[0].objekt["LineH1"]->width, h1->width);
    EXPECT_DOUBLE_EQ(zeilen[0].objekt["LineV7"]->left, v7->left);
    // The left border line is there whatever the number of rails.
    EXPECT_TRUE(kopf[0].hat("LineKopfV0"));
}

TEST_F(RailOccupancy, CellsShowKnownCoursesWithLeaderAndStrengthRowsOnlyAtUsedSlots) {
    fach("Ma", 3);
    kurs("Ma1", "Ma", "MUE");
    kurs("Ma2", "Ma", "SCH");
    kurs("Ma3", "Ma");
    kurs("En1", "En", "LEH");
    platz(1, 1, "Ma1", 3);
    platz(1, 2, "Ma2", 3);
    platz(1, 3, "Ma3", 2);
    // The unknown course is not printed in its cell, and rail 2's head counts no students for it.
    platz(2, 1, "Alt9", 4); // no longer a course
    platz(3, 5, "En1", 2);
    for (int i = 1; i <= 12; ++i)
        schuelerNeu(QStringLiteral("Ma%1").arg(i, 2, 10, QLatin1Char('0')), "A", {{"Ma", "Ma1"}});
    // Ma3 and Ma1 in one rail count once at its head; En1 stands in the last slot.
    schuelerNeu("Doppel", "B", {{"Ma", "Ma3"}, {"Ma", "Ma1"}});
    // Choices with an empty course count in no rail; only En1 puts this student in rail 3.
    schuelerNeu("Englisch", "C", {{"Ma", ""}, {"En", ""}, {"En", "En1"}});

    const auto& b = bauen();
    const auto kopf = baender(b, "MasterData1");
    const auto zeilen = baender(b, "MasterData2");
    const auto summe = baender(b, "MasterData3");
    ASSERT_EQ(kopf.size(), 1u);
    ASSERT_EQ(summe.size(), 1u);
    // Rail 1 has 12 students in Ma1 plus Doppel once, which makes 13. The head shows "(0)" for a
    // rail without students, while a cell without students (Ma2 below) stays empty.
    EXPECT_EQ(kopf[0]["MemoKopfStaerke1"], "(13)");
    EXPECT_EQ(kopf[0]["MemoKopfStaerke2"], "(0)");
    EXPECT_EQ(kopf[0]["MemoKopfStaerke3"], "(1)");

    // Slots 1, 2, 3 and 5 hold something; slot 4 gives no row.
    struct Zelle {
        int zeile;
        int schiene;
        const char* kurs;
        const char* stunden;
        const char* leiter;
        const char* staerke;
    };
    // zeile counts shown rows, not slots. Slot 4 is empty, so slot 5 (En1 in rail 3) is row 3.
    const Zelle zellen[] = {
        {0, 1, "Ma1", "3", "MUE", "(13)"}, {0, 2, "", "", "", ""},        {0, 3, "", "", "", ""},
        {1, 1, "Ma2", "3", "SCH", ""},     {2, 1, "Ma3", "2", "", "(1)"}, {3, 1, "", "", "", ""},
        {3, 3, "En1", "2", "LEH", "(1)"},
    };
    ASSERT_EQ(zeilen.size(), 4u);
    for (const Zelle& z : zellen) {
        SCOPED_TRACE(testing::Message() << "row " << z.zeile << " rail " << z.schiene);
        const auto& zeile = zeilen[size_t(z.zeile)];
        EXPECT_EQ(zeile[QStringLiteral("MemoKurs%1").arg(z.schiene)], QString::fromUtf8(z.kurs));
        EXPECT_EQ(zeile[QStringLiteral("MemoStunden%1").arg(z.schiene)], QString::fromUtf8(z.stunden));
        EXPECT_EQ(zeile[QStringLiteral("MemoKursleiter%1").arg(z.schiene)], QString::fromUtf8(z.leiter));
        EXPECT_EQ(zeile[QStringLiteral("MemoStaerke%1").arg(z.schiene)], QString::fromUtf8(z.staerke));
    }
    // Alt9's 4 hours count although its cell stays empty: 3 + 4 + 2.
    EXPECT_EQ(summe[0]["MemoGesamtstundenzahl"], "9");

    const auto seiten = pdfSeiten(b);
    ASSERT_EQ(seiten.size(), 1);
    const QString text = seiten[0].join('\n');
    // Each page's text is a list of lines, and QStringList::contains matches whole lines, so the
    // three rail labels must form one line of their own.
    EXPECT_TRUE(seiten[0].contains("S.1 S.2 S.3")) << text.toStdString();
    EXPECT_FALSE(text.contains("S.4"));
    EXPECT_TRUE(seiten[0].contains("(13) (0) (1)")) << text.toStdString();
    EXPECT_TRUE(seiten[0].contains("Gesamtstundenzahl: 9")) << text.toStdString();
    EXPECT_FALSE(text.contains("Alt9"));
    EXPECT_TRUE(text.contains("Schienenbelegung"));
    EXPECT_TRUE(text.contains("Jahrgangsstufe 10"));
    EXPECT_TRUE(text.contains("Gymnasium am Park"));
}

// With no course in any rail, the head band is still shown once, but with no rail columns and a
// head line of width 0. There are no rows, and the total is "0".
TEST_F(RailOccupancy, WithoutAnyCourseInTheRailsOnlyTheEmptyHeadAndTotalZero) {
    kurs("Ma1", "Ma");
    schuelerNeu("Ohne", "A", {{"Ma", "Ma1"}});
    const auto& b = bauen();
    const auto kopf = baender(b, "MasterData1");
    ASSERT_EQ(kopf.size(), 1u);
    for (int i = 1; i <= 20; ++i)
        EXPECT_FALSE(kopf[0].hat(QStringLiteral("MemoKopfSchiene%1").arg(i))) << i;
    EXPECT_DOUBLE_EQ(kopf[0].objekt["LineKopfH1"]->width, 0);
    EXPECT_TRUE(baender(b, "MasterData2").empty());
    EXPECT_EQ(baender(b, "MasterData3")[0]["MemoGesamtstundenzahl"], "0");
}

} // namespace
