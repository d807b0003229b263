// The rail occupancy's cells keep their inner margin: the codes stand clear of the
// cell lines, in the preview and in the text a PDF gives; columns take the page's
// free room, and what still does not fit wraps in its cell.
#include "tests/printlists/rail_lists_fixture.h"

#include "printlists/rail_occupancy.h"
#include "printlists/report/text_fit.h"
#include "printlists/report/text_layout.h"

#include <QRawFont>

namespace {

class KeptPrintRailCells : public RailListsTest {
protected:
    const report::PreparedReport& bauen() {
        drucklisten::SchienenbelegungEinrichten(bericht, kurse(), schueler(), schienen(), 10);
        bericht.prepare();
        return bericht.prepared();
    }
    // Left and right end of the glyphs of a memo as they are put out.
    static std::pair<double, double> TextKanten(const report::Memo& m) {
        QPointF ursprung;
        double links = 1e9;
        double rechts = -1e9;
        for (const QGlyphRun& lauf : report::MemoGlyphen(m, m.text(), ursprung)) {
            const QList<QPointF> orte = lauf.positions();
            const QList<QPointF> weiten = lauf.rawFont().advancesForGlyphIndexes(lauf.glyphIndexes());
            for (qsizetype i = 0; i < orte.size(); ++i) {
                links = std::min(links, ursprung.x() + orte[i].x());
                rechts = std::max(rechts, ursprung.x() + orte[i].x() + weiten[i].x());
            }
        }
        return {links, rechts};
    }
    // Every shown cell of the rows: its text inside the cell, at least aRand from
    // both cell lines.
    void zellenPruefen(const report::PreparedReport& b, double aRand = 1) {
        int zellen = 0;
        for (const GezeigtesBand& zeile : baender(b, "MasterData2")) {
            for (const auto* o : zeile.objekt) {
                const report::Memo* m = report::alsMemo(o);
                if (!m || m->text().isEmpty())
                    continue;
                ++zellen;
                const auto [links, rechts] = TextKanten(*m);
                EXPECT_GE(links, m->left + aRand) << m->name.toStdString() << " " << m->text().toStdString();
                EXPECT_LE(rechts, m->left + m->width - aRand)
                    << m->name.toStdString() << " " << m->text().toStdString();
                EXPECT_GE(m->style().font.size, 7);
            }
        }
        EXPECT_GT(zellen, 0);
        EXPECT_TRUE(report::TexteOhnePlatz(b).empty());
    }
    report::Report bericht;
};

TEST_F(KeptPrintRailCells, NeighbouringCodesStandApartInThePageAndInThePdf) {
    kurs("THEAT2", "TH", "MUE");
    kurs("THEAT1", "TH", "SCH");
    platz(1, 1, "THEAT2", 2);
    platz(2, 1, "THEAT1", 2);
    const auto& b = bauen();
    zellenPruefen(b);
    QStringList zeilen;
    for (const QStringList& s : pdfSeiten(b))
        zeilen << s;
    const QString text = zeilen.join('\n');
    EXPECT_TRUE(text.contains("THEAT2 THEAT1")) << text.toStdString();
    EXPECT_FALSE(text.contains("THEAT2THEAT1"));
}

// Twenty rails of eight-letter codes leave no room to widen: the codes wrap in their
// cells, each line inside the cell lines; the margin gives way so that each breaks
// once only.
TEST_F(KeptPrintRailCells, WithoutRoomTheCodesWrapInsideTheirMargins) {
    for (int l = 1; l <= 20; ++l) {
        const QString kurz = QStringLiteral("WWWWWW%1").arg(l, 2, 10, QLatin1Char('0'));
        kurs(kurz, "W", "WWWWW");
        platz(l, 1, kurz, 2);
    }
    const auto& b = bauen();
    const auto koepfe = baender(b, "MasterData1");
    ASSERT_EQ(koepfe.size(), 1u);
    const report::ReportObject* v20 = koepfe[0].objekt["LineKopfV20"];
    const report::Page& seite = *bericht.pages.front();
    EXPECT_LE(v20->left, seite.marginLeft + seite.printableWidth() + 0.01) << "the table stays on the page";
    zellenPruefen(b, 0);
    for (const GezeigtesBand& zeile : baender(b, "MasterData2")) {
        for (int l = 1; l <= 20; ++l) {
            const report::Memo* m = report::alsMemo(zeile.objekt.value(QStringLiteral("MemoKurs%1").arg(l)));
            ASSERT_TRUE(m);
            EXPECT_EQ(report::MemoZeilenumbruch(*m, m->text()).size(), 2) << m->text().toStdString();
        }
    }
}

} // namespace
