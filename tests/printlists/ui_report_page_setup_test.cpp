// Page set-up of a report with several template pages: paper and margins go to
// every template, the orientation only to the templates that stood as the one of
// the page shown; the pages are prepared again and printed and exported each on
// its own paper.
#include "tests/printlists/preview_menu.h"
#include "tests/printlists/report_samples.h"
#include "tests/printlists/report_ui_fixture.h"

#include "foundation/core/error.h"
#include "printlists/report/builder.h"
#include "printlists/report/exports.h"
#include "printlists/report/page_setup.h"
#include "printlists/report/ui/preview_window.h"
#include "printlists/report/ui/print_bridge.h"

#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using namespace report;

// Short names for the two orientations, used in the cases below.
constexpr Orientation kHoch = Orientation::Portrait;
constexpr Orientation kQuer = Orientation::Landscape;

// One template page per orientation given ("Page1", "Page2", …), each with a data
// band "Daten<n>" of 30 units whose memo reads "<n>-<row>"; the handler shows
// aZeilen rows on each. The handler holds the memos it found when it was made.
std::unique_ptr<Report> MehrereVorlagen(const std::vector<Orientation>& aStand, int aZeilen = 40) {
    // The report from samples::leer already holds one page, so the first orientation is set on it.
    // Each further orientation adds "Page2", "Page3" and so on.
    auto r = samples::leer();
    std::vector<Memo*> memos;
    int n = 0;
    for (const Orientation stand : aStand) {
        if (n > 0) {
            auto p = std::make_unique<Page>();
            p->name = QStringLiteral("Page%1").arg(n + 1);
            r->pages.push_back(std::move(p));
        }
        r->pages.back()->orientation = stand;
        Band* band = samples::band(*r, QStringLiteral("Daten%1").arg(n + 1), BandKind::Data, 30, n);
        memos.push_back(samples::memo(*band, QStringLiteral("Memo%1").arg(n + 1), QString(), 0, 0, 300, 20));
        ++n;
    }
    Report* bericht = r.get();
    // The handler keeps a copy of the memo pointers and a plain pointer to the report that stores
    // it.
    r->onBuild = [bericht, memos, aZeilen](Builder& b) {
        int vorlage = 0;
        // Finds the template's index by comparing each page's address with b.templatePage().
        while (bericht->pages[size_t(vorlage)].get() != &b.templatePage())
            ++vorlage;
        for (int i = 1; i <= aZeilen; ++i) {
            // Sets the text before each ShowBand, so the second template's seventh row reads
            // "2-7".
            memos[size_t(vorlage)]->setText(QStringLiteral("%1-%2").arg(vorlage + 1).arg(i));
            b.ShowBand(*bericht->pages[size_t(vorlage)]->bands.front());
        }
    };
    // Prepares once, so the report comes back with its pages already built.
    r->prepare();
    return r;
}

// The template each prepared page was built on, told by its first text.
std::vector<int> VorlagenDerSeiten(const Report& r) {
    std::vector<int> vorlagen;
    for (const QStringList& texte : samples::seiten(r))
        vorlagen.push_back(texte.value(0).section('-', 0, 0).toInt() - 1);
    return vorlagen;
}

QSizeF Papier(Paper aPapier, Orientation aStand) {
    // A landscape size is the portrait size of that paper transposed.
    return aStand == kHoch ? PapierGroesse(aPapier) : PapierGroesse(aPapier).transposed();
}

// Width and height in points of every page of a PDF, as pdfinfo reads them.
std::vector<QSizeF> PdfSeitenmasse(const QString& aPdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"),
            {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("999"), aPdf});
    EXPECT_TRUE(p.waitForFinished(60000));
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<QSizeF> masse;
    // Each "Page N size: W x H pts" line gives one width and height in points.
    const QRegularExpression muster(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    for (auto it = muster.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        masse.push_back(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    return masse;
}

// Each page of the PDF has the paper of its prepared page, in points.
void PdfPapierPruefen(const QString& aPdf, const Report& r) {
    const auto masse = PdfSeitenmasse(aPdf);
    ASSERT_EQ(int(masse.size()), r.prepared().pageCount()) << aPdf.toStdString();
    for (size_t i = 0; i < masse.size(); ++i) {
        // The prepared size is in report units. Multiplying by 72/kEinheitenProZoll turns it into
        // points, compared within 1 point.
        const QSizeF soll = r.prepared().pages[i].size * (72.0 / kEinheitenProZoll);
        EXPECT_NEAR(masse[i].width(), soll.width(), 1) << "page " << i + 1;
        EXPECT_NEAR(masse[i].height(), soll.height(), 1) << "page " << i + 1;
    }
}

// No window: these tests call the page set-up functions directly.
class ReportWholePreviewPageSetup : public ::testing::Test {};

TEST_F(ReportWholePreviewPageSetup, EachPreparedPageKnowsItsTemplatePage) {
    auto r = MehrereVorlagen({kHoch, kQuer, kHoch});
    // 40 rows give 2 pages on each of the three templates (34 and 23 per page), 6 pages in all.
    ASSERT_EQ(r->prepared().pageCount(), 6); // 40 rows: 34 fit on A4 upright, 23 across
    std::vector<int> gemerkt;
    for (const PreparedPage& p : r->prepared().pages)
        gemerkt.push_back(p.templatePage);
    EXPECT_EQ(gemerkt, VorlagenDerSeiten(*r));
}

struct Stand {
    const char* fall;
    std::vector<Orientation> vorher;
    int gezeigt; // template of the page shown
    Orientation gewaehlt;
    std::vector<Orientation> nachher;
};

// The chosen orientation goes to every template that stood as the shown one did. For {kHoch,
// kQuer, kHoch} shown at 2 and turned to kQuer, both portrait ones turn, so all three are
// landscape. Paper and margins go to every template in each case.
TEST_F(ReportWholePreviewPageSetup, OnlyTemplatesStandingAsTheShownOneAreTurned) {
    const Stand faelle[] = {
        {"paper only, from the portrait one", {kHoch, kQuer}, 0, kHoch, {kHoch, kQuer}},
        {"paper only, from the landscape one", {kHoch, kQuer}, 1, kQuer, {kHoch, kQuer}},
        {"portrait turned, landscape stays", {kHoch, kQuer}, 0, kQuer, {kQuer, kQuer}},
        {"landscape turned, portrait stays", {kHoch, kQuer}, 1, kHoch, {kHoch, kHoch}},
        {"both portrait ones turn", {kHoch, kQuer, kHoch}, 2, kQuer, {kQuer, kQuer, kQuer}},
        {"one template", {kQuer}, 0, kHoch, {kHoch}},
    };
    for (const Stand& f : faelle) {
        auto r = MehrereVorlagen(f.vorher);
        // QMarginsF takes left, top, right and bottom, each given in mm and turned into units.
        const SeitenEinrichtung wahl{
            Paper::A5, f.gewaehlt,
            QMarginsF(MmZuEinheiten(20), MmZuEinheiten(15), MmZuEinheiten(10), MmZuEinheiten(25))};
        SeiteEinrichten(*r, f.gezeigt, wahl);
        ASSERT_EQ(r->pages.size(), f.nachher.size()) << f.fall;
        for (size_t i = 0; i < r->pages.size(); ++i) {
            // Each template's expected set-up is the choice with that template's own expected
            // orientation.
            SeitenEinrichtung soll = wahl;
            soll.orientation = f.nachher[i];
            EXPECT_EQ(EinrichtungVon(*r->pages[i]), soll) << f.fall << ", template " << i + 1;
        }
        // Every page is prepared again on its template's new paper.
        const std::vector<int> vorlagen = VorlagenDerSeiten(*r);
        for (size_t i = 0; i < vorlagen.size(); ++i) {
            EXPECT_EQ(r->prepared().pages[i].templatePage, vorlagen[i]) << f.fall;
            // Each page's size is A5 in the new orientation of the template it was built on.
            const QSizeF soll = Papier(Paper::A5, f.nachher[size_t(vorlagen[i])]);
            EXPECT_NEAR(r->prepared().pages[i].size.width(), soll.width(), 0.01) << f.fall << ", page " << i + 1;
            EXPECT_NEAR(r->prepared().pages[i].size.height(), soll.height(), 0.01) << f.fall << ", page " << i + 1;
        }
    }
}

TEST_F(ReportWholePreviewPageSetup, TheDialogShowsTheTemplateAndReadsBackWhatItKnows) {
    auto r = MehrereVorlagen({kHoch, kQuer});
    r->pages[1]->marginLeft = MmZuEinheiten(25);
    // Builds the dialog's layout from the second template: A4 across, with the left margin set
    // above.
    const QPageLayout layout = EinrichtungsLayout(*r->pages[1]);
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    EXPECT_NEAR(layout.margins(QPageLayout::Millimeter).left(), 25, 0.01);
    // Reading the layout back gives paper, orientation and margins in report units, within 0.01.
    const auto zurueck = EinrichtungAusLayout(layout);
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(zurueck->paper, Paper::A4);
    EXPECT_EQ(zurueck->orientation, kQuer);
    EXPECT_NEAR(zurueck->margins.left(), r->pages[1]->marginLeft, 0.01);
    EXPECT_NEAR(zurueck->margins.bottom(), r->pages[1]->marginBottom, 0.01);
    // B5 is not one of the papers reports are printed on, so no set-up comes back.
    EXPECT_FALSE(EinrichtungAusLayout(QPageLayout(QPageSize(QPageSize::B5), QPageLayout::Portrait, QMarginsF())));
}

TEST_F(ReportWholePreviewPageSetup, ASetUpTheListCannotBeBuiltOnLeavesTheReportAsItWas) {
    auto r = MehrereVorlagen({kHoch, kQuer});
    const auto handler = r->onBuild;
    // Wraps the handler so that a build on an A3 template throws before any row is shown.
    r->onBuild = [handler](Builder& b) {
        if (b.templatePage().paper == Paper::A3)
            throw Fehler(QStringLiteral("Die Liste passt nicht auf A3."));
        handler(b);
    };
    // Prepares again with the wrapper in place, on the A4 templates, which still builds.
    r->prepare();
    const std::vector<QStringList> vorher = samples::seiten(*r);
    Memo* memo = r->findMemo(QStringLiteral("Memo2"));
    try {
        // The A3 choice makes the preparation throw, and SeiteEinrichten passes the Fehler on.
        SeiteEinrichten(*r, 0, {Paper::A3, kQuer, QMarginsF(5, 5, 5, 5)});
        ADD_FAILURE() << "no Fehler";
    } catch (const Fehler& e) {
        EXPECT_EQ(e.text(), "Die Liste passt nicht auf A3.");
    }
    // Paper, orientation and margins of both templates are as before the call.
    EXPECT_EQ(r->pages[0]->paper, Paper::A4);
    EXPECT_EQ(r->pages[0]->orientation, kHoch);
    EXPECT_EQ(r->pages[1]->orientation, kQuer);
    EXPECT_NEAR(r->pages[1]->marginLeft, MmZuEinheiten(10), 0.01);
    // The template's objects are the same ones, so the handler's memos still count.
    EXPECT_EQ(r->findMemo(QStringLiteral("Memo2")), memo);
    // The prepared pages hold the same texts as before.
    EXPECT_EQ(samples::seiten(*r), vorher);
}

TEST_F(ReportWholePreviewPageSetup, PrintAndExportPutEachPageOnItsOwnPaperAfterTheSetUp) {
    auto r = MehrereVorlagen({kHoch, kQuer});
    // On A4, 34 and 23 rows per page give 2 pages for each template.
    ASSERT_EQ(r->prepared().pageCount(), 4);
    // Chosen from the portrait template as portrait, so the landscape template stays across, now
    // on A5.
    SeiteEinrichten(*r, 0, {Paper::A5, kHoch, QMarginsF(20, 20, 20, 20)});
    // ceil(40/25) = 2 upright pages plus ceil(40/17) = 3 across pages gives 5.
    ASSERT_EQ(r->prepared().pageCount(), 5); // 40 rows: 25 fit on A5 upright, 17 across
    QTemporaryDir ordner;
    const QString export_ = ordner.filePath("export.pdf");
    PdfExportieren(r->prepared(), export_);
    PdfPapierPruefen(export_, *r);
    PrintRequest wahl;
    wahl.toPdfFile = true;
    wahl.fileName = ordner.filePath("druck.pdf");
    BerichtDrucken(r->prepared(), wahl);
    PdfPapierPruefen(wahl.fileName, *r);
    // A5 upright is 419.5 by 595.3 points.
    const auto masse = PdfSeitenmasse(wahl.fileName);
    ASSERT_EQ(masse.size(), 5u);
    // The first page comes from the upright template and the last from the landscape one, so the
    // widths are 419.5 and 595.3.
    EXPECT_NEAR(masse.front().width(), 419.5, 1);
    EXPECT_NEAR(masse.back().width(), 595.3, 1);
}

class ReportWholePreviewPageSetupWindow : public ReportUiTest {};

TEST_F(ReportWholePreviewPageSetupWindow, SetUpOnALandscapePageKeepsThePortraitPagesUprightInPrintAndExport) {
    auto r = MehrereVorlagen({kHoch, kQuer});
    // The queued answers are the page-setup dialog's layout, then the print choice, then the
    // export file name, in the order the test uses them.
    boxen->answerPageSetup(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(15, 15, 15, 15),
                                       QPageLayout::Millimeter));
    PrintRequest wahl;
    wahl.toPdfFile = true;
    wahl.fileName = folder->root() + "/druck.pdf";
    boxen->answerPrint(wahl);
    const QString export_ = folder->root() + "/export.pdf";
    boxen->answerText(export_);
    Bedienen({[&](QDialog& d) {
        auto* seite = Kind<QLabel>(d, "LabelSeite");
        // The last page belongs to the landscape template, so the set-up starts from that one.
        EXPECT_TRUE(VorschauMenueWaehlen(d, {"AktionLetzteSeite"}));
        EXPECT_EQ(seite->text(), "Seite 4 von 4");
        EXPECT_TRUE(VorschauMenueWaehlen(d, {"AktionSeiteEinrichten"}));
        // The dialog showed the template of the page shown: A4 across, 10 mm margins.
        EXPECT_EQ(boxen->lastPageLayout().orientation(), QPageLayout::Landscape);
        EXPECT_EQ(boxen->lastPageLayout().pageSize().id(), QPageSize::A4);
        EXPECT_NEAR(boxen->lastPageLayout().margins(QPageLayout::Millimeter).top(), 10, 0.01);
        // 40 rows: 22 fit on A5 upright, 14 across.
        EXPECT_EQ(seite->text(), "Seite 1 von 5");
        EXPECT_TRUE(VorschauMenueWaehlen(d, {"AktionDrucken"}));
        EXPECT_TRUE(VorschauMenueWaehlen(d, {"AktionExportieren"}));
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    for (const auto& vorlage : r->pages) {
        EXPECT_EQ(vorlage->paper, Paper::A5);
        EXPECT_NEAR(vorlage->marginLeft, MmZuEinheiten(15), 0.01);
    }
    EXPECT_EQ(r->pages[0]->orientation, kHoch);
    EXPECT_EQ(r->pages[1]->orientation, kQuer);
    PdfPapierPruefen(wahl.fileName, *r);
    PdfPapierPruefen(export_, *r);
    // A5 is 419.5 by 595.3 points: the rows of the upright template stay upright.
    const std::vector<int> vorlagen = VorlagenDerSeiten(*r);
    // The upright template keeps its 2 pages, the landscape one has 3.
    EXPECT_EQ(vorlagen, (std::vector<int>{0, 0, 1, 1, 1}));
    const auto masse = PdfSeitenmasse(wahl.fileName);
    ASSERT_EQ(masse.size(), vorlagen.size());
    for (size_t i = 0; i < masse.size(); ++i)
        EXPECT_NEAR(masse[i].width(), vorlagen[i] == 0 ? 419.5 : 595.3, 1) << "page " << i + 1;
}

TEST_F(ReportWholePreviewPageSetupWindow, AnUnknownPaperOrACancelledDialogChangesNothing) {
    auto r = MehrereVorlagen({kHoch, kQuer});
    const std::vector<QStringList> vorher = samples::seiten(*r);
    // The answers are used in order: the B5 layout for the button's dialog, OK for the message it
    // causes, then Cancel for the menu's dialog.
    boxen->answerPageSetup(
        QPageLayout(QPageSize(QPageSize::B5), QPageLayout::Landscape, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
    boxen->answer(mrOk);
    boxen->answerCancel();
    Bedienen({[&](QDialog& d) {
        Klicken(d, "ButtonSeiteEinrichten");
        EXPECT_TRUE(VorschauMenueWaehlen(d, {"AktionSeiteEinrichten"}));
        // The page count is still 4, so nothing was prepared again.
        EXPECT_EQ(Kind<QLabel>(d, "LabelSeite")->text(), "Seite 1 von 4");
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    // The three boxes are the first dialog, the paper message and the second, cancelled dialog.
    ASSERT_EQ(boxen->shown().size(), 3);
    EXPECT_EQ(boxen->shown().at(1).text, "Berichte werden auf A4, A3, A5 oder Letter gedruckt.");
    EXPECT_EQ(boxen->shown().at(2).what, "pagesetup");
    for (const auto& vorlage : r->pages) {
        EXPECT_EQ(vorlage->paper, Paper::A4);
        // The 10 mm top margin of the sample templates is unchanged.
        EXPECT_NEAR(vorlage->marginTop, MmZuEinheiten(10), 0.01);
    }
    EXPECT_EQ(r->pages[0]->orientation, kHoch);
    EXPECT_EQ(samples::seiten(*r), vorher);
}

} // namespace
