// A report whose pages differ in orientation: the export and the print put out
// each page in its own, the preview shows each page whole, and none of them writes
// a warning.
#include "tests/printlists/report_samples.h"
#include "tests/printlists/report_ui_fixture.h"

#include "printlists/report/builder.h"
#include "printlists/report/exports.h"
#include "printlists/report/ui/preview_window.h"
#include "printlists/report/ui/print_bridge.h"

#include <QImage>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>

namespace {

using namespace report;

// A portrait page, then two landscape pages whose red memo "RECHTS" lies beyond
// the width of a portrait page.
std::unique_ptr<Report> HochUndQuer() {
    auto r = samples::leer();
    samples::memo(*samples::band(*r, "DatenHoch", BandKind::Data, 30), "MemoHoch", "HOCHKANT", 0, 0, 200, 20);
    auto quer = std::make_unique<Page>();
    quer->name = QStringLiteral("Page2");
    quer->orientation = Orientation::Landscape;
    r->pages.push_back(std::move(quer));
    Memo* rechts =
        samples::memo(*samples::band(*r, "DatenQuer", BandKind::Data, 60, 1), "MemoRechts", "RECHTS", 900, 0, 120, 50);
    rechts->editStyle().fillColor = 0x0000FF; // red
    r->onBuild = [](Builder& b) {
        if (b.templatePage().name == QLatin1String("Page1")) {
            b.ShowBand("DatenHoch");
            return;
        }
        b.ShowBand("DatenQuer");
        b.NewPage();
        b.ShowBand("DatenQuer");
    };
    r->prepare();
    return r;
}

// Every warning Qt writes while an object of this lives.
class QtWarnungen {
public:
    QtWarnungen() {
        s_liste.clear();
        m_vorher = qInstallMessageHandler([](QtMsgType art, const QMessageLogContext&, const QString& text) {
            // The offscreen platform's own note on every shown window says nothing of printing.
            if (art != QtDebugMsg && art != QtInfoMsg &&
                text != QLatin1String("This plugin does not support propagateSizeHints()"))
                s_liste << text;
        });
    }
    ~QtWarnungen() { qInstallMessageHandler(m_vorher); }
    const QStringList& liste() const { return s_liste; }

private:
    static inline QStringList s_liste;
    QtMessageHandler m_vorher;
};

QString Programm(const QString& aName, const QStringList& aArgumente) {
    QProcess p;
    p.start(aName, aArgumente);
    EXPECT_TRUE(p.waitForFinished(60000)) << aName.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Width and height in points of each page, as pdfinfo reads them.
std::vector<QSizeF> PdfSeitenGroessen(const QString& aPdf, int aSeiten) {
    const QString info = Programm("pdfinfo", {"-f", "1", "-l", QString::number(aSeiten), aPdf});
    std::vector<QSizeF> groessen;
    const QRegularExpression muster(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    for (auto it = muster.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        groessen.push_back(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    return groessen;
}

// Left edge (points) of the word on page aSeite, -1 when it is not there.
double WortLinks(const QString& aPdf, int aSeite, const QString& aWort) {
    const QString bbox =
        Programm("pdftotext", {"-bbox", "-f", QString::number(aSeite), "-l", QString::number(aSeite), aPdf, "-"});
    const auto m = QRegularExpression(QStringLiteral("<word xMin=\"([\\d.]+)\"[^>]*>%1</word>").arg(aWort)).match(bbox);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

void HochQuerQuerPruefen(const QString& aPdf) {
    const auto groessen = PdfSeitenGroessen(aPdf, 3);
    ASSERT_EQ(groessen.size(), 3u) << aPdf.toStdString();
    const QSizeF a4(595.276, 841.89);
    const QSizeF erwartet[] = {a4, a4.transposed(), a4.transposed()};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(groessen[i].width(), erwartet[i].width(), 1) << "page " << i + 1;
        EXPECT_NEAR(groessen[i].height(), erwartet[i].height(), 1) << "page " << i + 1;
    }
    // The landscape page's right part is there, not cut at a portrait width.
    for (int seite : {2, 3}) {
        const double links = WortLinks(aPdf, seite, "RECHTS");
        EXPECT_GT(links, a4.width()) << seite;
        EXPECT_LT(links, a4.height()) << seite;
    }
    EXPECT_GE(WortLinks(aPdf, 1, "HOCHKANT"), 0);
}

int RoteBildpunkte(const QImage& aBild) {
    int n = 0;
    for (int y = 0; y < aBild.height(); ++y) {
        for (int x = 0; x < aBild.width(); ++x) {
            const QColor c = aBild.pixelColor(x, y);
            n += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    }
    return n;
}

class PainterWholeOrientation : public ReportUiTest {};

TEST_F(PainterWholeOrientation, ExportAndPrintPutOutEachPageInItsOwnOrientation) {
    auto r = HochUndQuer();
    ASSERT_EQ(r->prepared().pageCount(), 3);
    QtWarnungen warnungen;
    const QString export_ = folder->root() + "/export.pdf";
    PdfExportieren(r->prepared(), export_);
    HochQuerQuerPruefen(export_);

    PrintRequest wahl;
    wahl.toPdfFile = true;
    wahl.fileName = folder->root() + "/druck.pdf";
    BerichtDrucken(r->prepared(), wahl);
    HochQuerQuerPruefen(wahl.fileName);
    EXPECT_EQ(warnungen.liste(), QStringList());
}

TEST_F(PainterWholeOrientation, ThePreviewPaintsAndPrintsWithoutWarnings) {
    auto r = HochUndQuer();
    PrintRequest wahl;
    wahl.toPdfFile = true;
    wahl.fileName = folder->root() + "/vorschau.pdf";
    boxen->answerPrint(wahl);
    QtWarnungen warnungen;
    Bedienen({[&](QDialog& d) {
        Klicken(d, "ButtonLetzteSeite");
        Klicken(d, "ButtonErsteSeite");
        Klicken(d, "ButtonDrucken");
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    EXPECT_EQ(warnungen.liste(), QStringList());
    HochQuerQuerPruefen(wahl.fileName);
}

TEST_F(PainterWholeOrientation, ThePreviewShowsALandscapePageWholeOnThePaperOfTheFirst) {
    auto r = HochUndQuer();
    int rotHoch = -1;
    int rotQuer = -1;
    Bedienen({[&](QDialog& d) {
        auto* vorschau = d.findChild<QPrintPreviewWidget*>("Vorschau");
        ASSERT_TRUE(vorschau);
        d.resize(900, 900);
        vorschau->setCurrentPage(1);
        vorschau->fitInView();
        QCoreApplication::processEvents();
        rotHoch = RoteBildpunkte(vorschau->grab().toImage());
        vorschau->setCurrentPage(2);
        vorschau->fitInView();
        QCoreApplication::processEvents();
        rotQuer = RoteBildpunkte(vorschau->grab().toImage());
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    EXPECT_EQ(rotHoch, 0);
    // The red memo at the landscape page's right edge shows, scaled down.
    EXPECT_GT(rotQuer, 500);
}

} // namespace
