// Page building by hand: the cases the print lists rely on, read back as the texts
// of each prepared page in reading order.
#include "tests/printlists/report_samples.h"

#include "foundation/core/error.h"
#include "printlists/report/builder.h"
#include "printlists/report/units.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace report;
using samples::band;
using samples::memo;
using Seiten = std::vector<QStringList>;

// A4 portrait with 10 mm margins leaves 1047.05 units of height.
// One page header "Kopf" (40 high) and a data band "Zeile" whose memo shows
// the row number; the band's height decides how many rows fit.
std::unique_ptr<Report> Liste(double zeilenHoehe, int spalten = 1) {
    auto r = samples::leer(spalten);
    memo(*band(*r, "PageHeader1", BandKind::PageHeader, 40), "MemoKopf", "Kopf", 0, 0, 100, 20);
    memo(*band(*r, "Zeile", BandKind::Data, zeilenHoehe), "MemoZeile", "", 0, 0, 100, 20);
    return r;
}

void Zeile(Report& r, Builder& b, const QString& text) {
    r.findMemo("MemoZeile")->setText(text);
    b.ShowBand("Zeile");
}

struct Fall {
    const char* name;
    std::function<std::unique_ptr<Report>()> bauen;
    Seiten erwartet;
};

// Rows of 100 units: (1047 - 40) / 100 = 10 rows fit under the header.
std::unique_ptr<Report> Ueberlauf() {
    auto r = Liste(100);
    r->onBuild = [rp = r.get()](Builder& b) {
        for (int i = 1; i <= 12; ++i)
            Zeile(*rp, b, QString::number(i));
    };
    return r;
}

// A group head kept with its first row: the head would be the page's last band.
std::unique_ptr<Report> Gruppenkopf() {
    auto r = Liste(100);
    Band* kopf = band(*r, "Gruppe", BandKind::Data, 100);
    kopf->keepWithNext = true;
    memo(*kopf, "MemoGruppe", "Gruppe B", 0, 0, 100, 20);
    r->onBuild = [rp = r.get()](Builder& b) {
        for (int i = 1; i <= 9; ++i)
            Zeile(*rp, b, QString::number(i));
        b.ShowBand("gruppe");
        Zeile(*rp, b, "B1");
    };
    return r;
}

// Three columns of 10 rows each, then a new page.
std::unique_ptr<Report> DreiSpalten() {
    auto r = Liste(100, 3);
    r->onBuild = [rp = r.get()](Builder& b) {
        for (int i = 1; i <= 31; ++i)
            Zeile(*rp, b, QString::number(i));
    };
    return r;
}

// A child band of height 0 takes no place; its memo is not put out.
std::unique_ptr<Report> KindHoeheNull() {
    auto r = Liste(100);
    Band* kind = band(*r, "ChildMitteilung", BandKind::Child, 0);
    kind->parentName = "pageheader1";
    memo(*kind, "MemoMitteilungOben", "Mitteilung", 0, 0, 100, 20);
    r->onBuild = [rp = r.get()](Builder& b) {
        for (int i = 1; i <= 11; ++i)
            Zeile(*rp, b, QString::number(i));
    };
    return r;
}

// A column footer of 100: hidden it takes no place (10 rows fit), shown it
// takes its height (9 rows fit).
std::unique_ptr<Report> Spaltenfuss(bool sichtbar) {
    auto r = Liste(100);
    Band* fuss = band(*r, "ColumnFooter1", BandKind::ColumnFooter, 100);
    fuss->visible = sichtbar;
    memo(*fuss, "MemoFuss", "Fuß", 0, 0, 100, 20);
    r->onBuild = [rp = r.get()](Builder& b) {
        for (int i = 1; i <= 10; ++i)
            Zeile(*rp, b, QString::number(i));
    };
    return r;
}

std::unique_ptr<Report> SpaltenfussVersteckt() {
    return Spaltenfuss(false);
}
std::unique_ptr<Report> SpaltenfussSichtbar() {
    return Spaltenfuss(true);
}

// The placed copy keeps the text of the moment its band was shown.
std::unique_ptr<Report> SpaeterGeaendert() {
    auto r = Liste(100);
    r->onBuild = [rp = r.get()](Builder& b) {
        Zeile(*rp, b, "vorher");
        rp->findMemo("MemoZeile")->setText("nachher");
        rp->findMemo("MemoKopf")->setText("Kopf neu");
    };
    return r;
}

std::unique_ptr<Report> SeiteVon() {
    auto r = Liste(100);
    memo(*band(*r, "PageFooter1", BandKind::PageFooter, 20), "MemoSeite", "Seite [Seite] von [Seitenanzahl]", 0, 0, 200,
         20);
    r->onBuild = [rp = r.get()](Builder& b) {
        for (int i = 1; i <= 25; ++i)
            Zeile(*rp, b, QString::number(i));
    };
    return r;
}

// A header value set before NewPage reaches the new page only.
std::unique_ptr<Report> KopfVorNeuerSeite() {
    auto r = Liste(100);
    r->onBuild = [rp = r.get()](Builder& b) {
        Zeile(*rp, b, "a");
        rp->findMemo("MemoKopf")->setText("Kurs 2");
        b.NewPage();
        Zeile(*rp, b, "b");
    };
    return r;
}

std::unique_ptr<Report> LeererAufbau() {
    auto r = Liste(100);
    r->onBuild = [](Builder&) {};
    return r;
}

// Showing the header by name starts the page once; NewColumn in one column
// starts the next page.
std::unique_ptr<Report> KopfUndNeueSpalte() {
    auto r = Liste(100);
    r->onBuild = [rp = r.get()](Builder& b) {
        b.ShowBand("PageHeader1");
        b.ShowBand("PageHeader1");
        Zeile(*rp, b, "1");
        b.NewColumn();
        Zeile(*rp, b, "2");
    };
    return r;
}

// A band higher than the page goes onto a fresh page and is cut there; its
// objects below the cut are left out.
std::unique_ptr<Report> ZuHohesBand() {
    auto r = Liste(100);
    Band* riese = band(*r, "Riese", BandKind::Data, 3000);
    memo(*riese, "MemoRiesOben", "oben", 0, 0, 100, 20);
    memo(*riese, "MemoRiesUnten", "unten", 0, 2000, 100, 20);
    r->onBuild = [rp = r.get()](Builder& b) {
        Zeile(*rp, b, "1");
        b.ShowBand("Riese");
        Zeile(*rp, b, "2");
    };
    return r;
}

// Hidden objects and hidden bands are not put out.
std::unique_ptr<Report> Versteckt() {
    auto r = Liste(100);
    Band* extra = band(*r, "Extra", BandKind::Data, 100);
    memo(*extra, "MemoExtra", "extra", 0, 0, 100, 20);
    r->onBuild = [rp = r.get()](Builder& b) {
        Zeile(*rp, b, "1");
        rp->findMemo("MemoZeile")->visible = false;
        Zeile(*rp, b, "2");
        rp->findBand("Extra")->visible = false;
        b.ShowBand("Extra");
    };
    return r;
}

QStringList Zahlen(int von, int bis, QStringList vorn = {}) {
    for (int i = von; i <= bis; ++i)
        vorn << QString::number(i);
    return vorn;
}

// Three columns of ten rows read row by row: 1, 11, 21, 2, 12, 22, ...
QStringList Spaltenweise() {
    QStringList texte{"Kopf"};
    for (int i = 1; i <= 10; ++i)
        texte << QString::number(i) << QString::number(i + 10) << QString::number(i + 20);
    return texte;
}

const Fall kFaelle[] = {
    {"Ueberlauf", Ueberlauf, {Zahlen(1, 10, {"Kopf"}), Zahlen(11, 12, {"Kopf"})}},
    {"Gruppenkopf", Gruppenkopf, {Zahlen(1, 9, {"Kopf"}), {"Kopf", "Gruppe B", "B1"}}},
    {"DreiSpalten", DreiSpalten, {Spaltenweise(), {"Kopf", "31"}}},
    {"KindHoeheNull", KindHoeheNull, {Zahlen(1, 10, {"Kopf"}), {"Kopf", "11"}}},
    {"SpaltenfussVersteckt", SpaltenfussVersteckt, {Zahlen(1, 10, {"Kopf"})}},
    {"SpaltenfussSichtbar", SpaltenfussSichtbar, {Zahlen(1, 9, {"Kopf"}) << "Fuß", {"Kopf", "10", "Fuß"}}},
    {"SpaeterGeaendert", SpaeterGeaendert, {{"Kopf", "vorher"}}},
    {"SeiteVon",
     SeiteVon,
     {Zahlen(1, 9, {"Kopf"}) << "Seite 1 von 3", Zahlen(10, 18, {"Kopf"}) << "Seite 2 von 3",
      Zahlen(19, 25, {"Kopf"}) << "Seite 3 von 3"}},
    {"KopfVorNeuerSeite", KopfVorNeuerSeite, {{"Kopf", "a"}, {"Kurs 2", "b"}}},
    {"LeererAufbau", LeererAufbau, {{"Kopf"}}},
    {"KopfUndNeueSpalte", KopfUndNeueSpalte, {{"Kopf", "1"}, {"Kopf", "2"}}},
    {"ZuHohesBand", ZuHohesBand, {{"Kopf", "1"}, {"Kopf", "oben"}, {"Kopf", "2"}}},
    {"Versteckt", Versteckt, {{"Kopf", "1"}}},
};

class ReportBuilding : public ::testing::TestWithParam<Fall> {};

TEST_P(ReportBuilding, GivesThePagesTexts) {
    auto r = GetParam().bauen();
    r->prepare();
    EXPECT_EQ(samples::seiten(*r), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, ReportBuilding, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

const PreparedPage& VorbereiteteSeite(const Report& r, int i) {
    return r.prepared().pages[size_t(i)];
}

const ReportObject* Objekt(const PreparedPage& s, const QString& text) {
    for (const auto& o : s.objects) {
        if (const Memo* m = alsMemo(o.get()); m && m->text() == text)
            return o.get();
    }
    return nullptr;
}

TEST(ReportBuildingPlaces, ColumnsStandSideBySideAndRowsUnderTheHeader) {
    auto r = DreiSpalten();
    r->prepare();
    const Page& p = *r->pages[0];
    const double spalte = p.printableWidth() / 3;
    const auto* eins = Objekt(VorbereiteteSeite(*r, 0), "1");
    const auto* elf = Objekt(VorbereiteteSeite(*r, 0), "11");
    const auto* einundzwanzig = Objekt(VorbereiteteSeite(*r, 0), "21");
    ASSERT_TRUE(eins && elf && einundzwanzig);
    EXPECT_DOUBLE_EQ(eins->left, p.marginLeft);
    EXPECT_DOUBLE_EQ(eins->top, p.marginTop + 40);
    EXPECT_DOUBLE_EQ(elf->left, p.marginLeft + spalte);
    EXPECT_DOUBLE_EQ(elf->top, p.marginTop + 40);
    EXPECT_DOUBLE_EQ(einundzwanzig->left, p.marginLeft + 2 * spalte);
}

TEST(ReportBuildingPlaces, ChildOfHeightZeroLeavesTheRowsWhereTheyWere) {
    auto r = KindHoeheNull();
    r->prepare();
    EXPECT_DOUBLE_EQ(Objekt(VorbereiteteSeite(*r, 0), "1")->top, r->pages[0]->marginTop + 40);
    r->findBand("ChildMitteilung")->height = 30;
    r->prepare();
    EXPECT_DOUBLE_EQ(Objekt(VorbereiteteSeite(*r, 0), "1")->top, r->pages[0]->marginTop + 70);
    EXPECT_TRUE(Objekt(VorbereiteteSeite(*r, 0), "Mitteilung"));
}

TEST(ReportBuildingPlaces, FootersStandAtTheBottomOfTheColumn) {
    auto r = Spaltenfuss(true);
    memo(*band(*r, "PageFooter1", BandKind::PageFooter, 20), "MemoSeite", "S", 0, 0, 100, 20);
    r->prepare();
    const Page& p = *r->pages[0];
    const double unten = p.size().height() - p.marginBottom;
    EXPECT_DOUBLE_EQ(Objekt(VorbereiteteSeite(*r, 0), "S")->top, unten - 20);
    EXPECT_DOUBLE_EQ(Objekt(VorbereiteteSeite(*r, 0), "Fuß")->top, unten - 120);
}

TEST(ReportBuildingPlaces, ACutBandEndsAtTheBottomOfItsPage) {
    auto r = ZuHohesBand();
    r->prepare();
    ASSERT_EQ(r->prepared().pageCount(), 3);
    EXPECT_FALSE(Objekt(VorbereiteteSeite(*r, 1), "unten"));
    EXPECT_DOUBLE_EQ(Objekt(VorbereiteteSeite(*r, 2), "2")->top, r->pages[0]->marginTop + 40);
}

TEST(ReportBuildingPlaces, RunTimeChangesOfPaperReachTheNextPage) {
    auto r = Liste(100);
    r->onBuild = [rp = r.get()](Builder& b) {
        Zeile(*rp, b, "hoch");
        rp->pages[0]->orientation = Orientation::Landscape;
        rp->pages[0]->paper = Paper::A5;
        b.NewPage();
        Zeile(*rp, b, "quer");
    };
    r->prepare();
    ASSERT_EQ(r->prepared().pageCount(), 2);
    EXPECT_NEAR(VorbereiteteSeite(*r, 0).size.width(), MmZuEinheiten(210), 1e-9);
    EXPECT_NEAR(VorbereiteteSeite(*r, 1).size.width(), MmZuEinheiten(210), 1e-9);
    EXPECT_NEAR(VorbereiteteSeite(*r, 1).size.height(), MmZuEinheiten(148), 1e-9);
}

TEST(ReportBuildingLimits, MoreThanTenThousandPagesStopWithAFehlerAndNoPages) {
    auto r = Liste(100);
    r->onBuild = [](Builder& b) {
        for (;;)
            b.NewPage();
    };
    try {
        r->prepare();
        FAIL() << "no Fehler";
    } catch (const Fehler& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Der Bericht hätte mehr als 10000 Seiten und wird nicht angezeigt."));
    }
    EXPECT_EQ(r->prepared().pageCount(), 0);
}

TEST(ReportBuildingLimits, AnUnknownBandIsAFehler) {
    auto r = Liste(100);
    r->onBuild = [](Builder& b) { b.ShowBand("MasterData9"); };
    try {
        r->prepare();
        FAIL() << "no Fehler";
    } catch (const Fehler& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Band MasterData9 nicht gefunden."));
    }
}

TEST(ReportBuildingLimits, ARunAgainStartsFromNothing) {
    auto r = SeiteVon();
    r->prepare();
    r->prepare();
    EXPECT_EQ(r->prepared().pageCount(), 3);
}

// A memo keeps its text whole: every kind of line break becomes a line feed, and a
// text without carriage returns is shared with where it came from, not copied.
TEST(ReportBuildingMemoText, LineBreaksBecomeLineFeedsAndPlainTextIsShared) {
    const struct {
        const char* gesetzt;
        const char* text;
        QStringList zeilen;
    } faelle[] = {
        {"", "", {}},
        {"a", "a", {"a"}},
        {"a\r\nb", "a\nb", {"a", "b"}},
        {"a\rb\nc", "a\nb\nc", {"a", "b", "c"}},
        {"a\n\nb", "a\n\nb", {"a", "", "b"}},
        {"a\r\n", "a\n", {"a", ""}},
    };
    for (const auto& f : faelle) {
        Memo m;
        m.setText(QString::fromUtf8(f.gesetzt));
        EXPECT_EQ(m.text(), QString::fromUtf8(f.text)) << f.gesetzt;
        EXPECT_EQ(m.lines(), f.zeilen) << f.gesetzt;
    }
    Memo m;
    m.setLines({"x", "", "y"});
    EXPECT_EQ(m.text(), "x\n\ny");
    const QString zeile = QString::number(123456); // a text of its own, not a literal
    m.setText(zeile);
    EXPECT_TRUE(m.text().isSharedWith(zeile));
}

} // namespace
