// The five exports of a prepared report, read back as a user's program would.
#include "tests/printlists/report_samples.h"

#include "foundation/core/error.h"
#include "printlists/report/builder.h"
#include "printlists/report/exports.h"
#include "printlists/report/reading_order.h"
#include "printlists/report/text_layout.h"
#include "tests/support/program_folder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace report;
using samples::band;
using samples::memo;

// Two columns of students with umlauts, a hidden memo in every row and a footer
// with the page number: 45 rows give two pages.
std::unique_ptr<Report> Schuelerliste() {
    // The report is built and prepared here; tests then read only its prepared pages, so each
    // export sees the same two pages.
    auto r = samples::leer();
    memo(*band(*r, "PageHeader1", BandKind::PageHeader, 40), "MemoTitel", "Schülerliste Jahrgang 10", 0, 0, 400, 24)
        ->editStyle()
        .font.bold = true;
    Band* zeile = band(*r, "MasterData1", BandKind::Data, 22);
    memo(*zeile, "MemoNr", "", 0, 0, 40, 20)->editStyle().hAlign = HAlign::Right;
    memo(*zeile, "MemoName", "", 60, 0, 300, 20);
    // Hidden in every row: the PDF test checks that its text never shows up in any export page.
    memo(*zeile, "MemoGeheim", "GEHEIM", 400, 0, 100, 20)->visible = false;
    // The footer's bracketed names are filled per page, so the last line of page 2 reads "Seite 2
    // von 2".
    memo(*band(*r, "PageFooter1", BandKind::PageFooter, 20), "MemoSeite", "Seite [Seite] von [Seitenanzahl]", 500, 0,
         200, 20);
    // The lambda keeps the Report's raw address; moving the unique_ptr out of the function leaves
    // that object in place, so rp stays valid when prepare calls the build.
    r->onBuild = [rp = r.get()](Builder& b) {
        const QStringList namen{"Jürgen Öztürk", "Ännchen Weiß", "Ludwig Müller", "Zoë Groß"};
        for (int i = 1; i <= 45; ++i) {
            // The texts are set on the template's memos right before each ShowBand, so the row
            // shown carries that row's number and name.
            rp->findMemo("MemoNr")->setText(QString::number(i));
            // i % 4 cycles the names: i = 1 gives "Ännchen Weiß 1", i = 4 gives "Jürgen Öztürk 4".
            rp->findMemo("MemoName")->setText(namen.at(i % 4) + QStringLiteral(" %1").arg(i));
            b.ShowBand("MasterData1");
        }
    };
    r->prepare();
    return r;
}

// Runs of any whitespace become one blank and the ends are cut, e.g. "  Nr.    Name " becomes "Nr.
// Name"; the parameter is a copy, so replace may change it.
QString Vereinfacht(QString zeile) {
    return zeile.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

// pdftotext -layout, page by page, each line with its blanks squeezed.
std::vector<QStringList> ExportPdfSeiten(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    // pdftotext ends each page with a form feed, so the last piece after splitting is empty and is
    // dropped just below.
    QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty())
        seiten.removeLast();
    std::vector<QStringList> ergebnis;
    for (const QString& s : seiten) {
        QStringList zeilen;
        for (const QString& z : s.split(QLatin1Char('\n'))) {
            // Lines that are empty once squeezed are left out, so the comparison rests on the text
            // alone, not on the vertical gaps -layout keeps.
            if (!Vereinfacht(z).isEmpty())
                zeilen << Vereinfacht(z);
        }
        ergebnis.push_back(zeilen);
    }
    return ergebnis;
}

// The lines the reading order gives for each page, their pieces joined by one blank, matching the
// squeezed lines of pdftotext.
std::vector<QStringList> ErwarteteSeiten(const PreparedReport& b) {
    std::vector<QStringList> seiten;
    for (int i = 0; i < b.pageCount(); ++i) {
        QStringList zeilen;
        for (const QStringList& z : SeitenZeilen(b, i))
            zeilen << z.join(QLatin1Char(' '));
        seiten.push_back(zeilen);
    }
    return seiten;
}

class ReportExport : public ProgramFolderTest {};

TEST_F(ReportExport, PdfReadsBackInOrderWithUmlautsAndWithoutHiddenObjects) {
    auto r = Schuelerliste();
    const QString pdf = folder->root() + "/liste.pdf";
    PdfExportieren(r->prepared(), pdf);
    const auto seiten = ExportPdfSeiten(pdf);
    // 45 rows must overflow the first page into exactly a second one.
    ASSERT_EQ(seiten.size(), 2u);
    EXPECT_EQ(seiten, ErwarteteSeiten(r->prepared()));
    EXPECT_EQ(seiten[0].first(), "Schülerliste Jahrgang 10");
    EXPECT_EQ(seiten[1].last(), "Seite 2 von 2");
    // The hidden memo's "GEHEIM" must not reach the PDF on any page.
    for (const auto& s : seiten)
        EXPECT_FALSE(s.join(' ').contains("GEHEIM"));
}

// The PDF breaks a memo's text where the preview does: both lay it out at 96 dpi.
TEST_F(ReportExport, PdfWrapsAMemoWhereThePreviewDoes) {
    auto r = samples::leer();
    Memo* m = memo(*band(*r, "Daten", BandKind::Data, 200), "M",
                   "Die Kollisionsmatrix zeigt für jedes Paar von Prüfungsfächern, wie viele Schülerinnen und "
                   "Schüler beide gewählt haben.",
                   0, 0, 170, 200);
    // At 11 points a 170-unit column cannot hold the sentence, so it breaks into at least four
    // lines.
    m->editStyle().font.size = 11;
    r->onBuild = [](Builder& b) { b.ShowBand("Daten"); };
    r->prepare();
    // The breaker's lines for the template memo are what the PDF must show, line for line.
    const QStringList zeilen = MemoZeilenumbruch(*m, m->text());
    ASSERT_GE(zeilen.size(), 4);
    const QString pdf = folder->root() + "/umbruch.pdf";
    PdfExportieren(r->prepared(), pdf);
    const auto seiten = ExportPdfSeiten(pdf);
    ASSERT_EQ(seiten.size(), 1u);
    QStringList erwartet;
    // Squeezed like pdftotext's lines, so only the breaks and the words count.
    for (const QString& z : zeilen)
        erwartet << Vereinfacht(z);
    EXPECT_EQ(seiten[0], erwartet);
}

struct Papierfall {
    Paper papier;
    Orientation lage;
    // 150 dpi of the paper: A4's 210 mm gives 210 / 25.4 × 150 ≈ 1240.2, so 1240 pixels, and 297
    // mm gives 1754.
    QSize pixel; // at 150 dpi
};

TEST_F(ReportExport, PngHasThePaperSizeAtOneHundredFiftyDpiAndAFilePerPage) {
    const Papierfall faelle[] = {
        {Paper::A4, Orientation::Portrait, {1240, 1754}},     {Paper::A4, Orientation::Landscape, {1754, 1240}},
        {Paper::A3, Orientation::Portrait, {1754, 2480}},     {Paper::A5, Orientation::Portrait, {874, 1240}},
        {Paper::Letter, Orientation::Portrait, {1275, 1650}},
    };
    for (const Papierfall& f : faelle) {
        auto r = samples::leer();
        r->pages[0]->paper = f.papier;
        r->pages[0]->orientation = f.lage;
        memo(*band(*r, "Daten", BandKind::Data, 20), "M", "x", 0, 0, 20, 20);
        r->onBuild = [](Builder& b) {
            b.ShowBand("Daten");
            // A second page, so the export writes two files.
            b.NewPage();
            b.ShowBand("Daten");
        };
        r->prepare();
        const QString png = folder->root() + "/seite.png";
        PngExportieren(r->prepared(), png);
        // The first page keeps the given name, the second gets "_2" before the ending.
        for (const QString& datei : {png, folder->root() + "/seite_2.png"}) {
            const QImage bild(datei);
            EXPECT_EQ(bild.size(), f.pixel) << datei.toStdString();
            // 150 dpi is 150 / 0.0254 ≈ 5905.5 dots per metre, stored as a whole number, hence the
            // tolerance of 1.
            EXPECT_NEAR(bild.dotsPerMeterX(), 5906, 1);
        }
    }
}

TEST_F(ReportExport, TextIsInReadingOrderWithAFormFeedBetweenPages) {
    auto r = samples::dreispaltig();
    r->findMemo("MemoDatum")->setText("01.02.2027");
    // With two rows the whole list fits one page; the expected text shows both rows on one line of
    // the reading order.
    samples::zeilenZeigen(*r, 2);
    r->findBand("MasterData1")->height = 500;
    r->prepare();
    EXPECT_EQ(TextBytes(r->prepared()),
              QByteArray("Liste\t01.02.2027\r\nNr.\tName\r\n1\tName 1\t2\tName 2\r\nSeite 1 von 1\r\n"));
    samples::zeilenZeigen(*r, 7);
    r->prepare();
    const QByteArray text = TextBytes(r->prepared());
    // Seven rows give three pages here, and a form feed goes only between pages: two of them.
    EXPECT_EQ(text.count('\f'), 2);
    EXPECT_TRUE(text.contains("\r\n7\tName 7\r\nSeite 3 von 3\r\n")) << text.toStdString();
}

TEST_F(ReportExport, CsvHasALinePerDataBandWithQuotesDoubled) {
    auto r = samples::dreispaltig();
    r->onBuild = [rp = r.get()](Builder& b) {
        rp->findMemo("MemoNr")->setText("1");
        rp->findMemo("MemoName")->setText("Meier; \"Max\"");
        b.ShowBand("MasterData1");
        rp->findMemo("MemoNr")->setText("2");
        rp->findMemo("MemoName")->setText("Ölze\nzweite Zeile");
        b.ShowBand("MasterData1");
    };
    r->prepare();
    // A UTF-8 byte order mark first, then one line per shown data band only; every field is
    // quoted, quotes are doubled, and the semicolon and the newline stay inside their quotes.
    EXPECT_EQ(CsvBytes(r->prepared()),
              QByteArray("\xEF\xBB\xBF\"1\";\"Meier; \"\"Max\"\"\"\r\n\"2\";\"Ölze\nzweite Zeile\"\r\n"));
}

TEST_F(ReportExport, HtmlEscapesTextsAndCarriesPicturesInside) {
    auto r = samples::dreispaltig();
    // Markup in a text must reach the HTML only as escaped characters.
    r->findMemo("MemoTitel")->setText("<script>alert(1)</script> & Co");
    auto bild = std::make_unique<Picture>();
    bild->name = "Logo";
    QImage punkt(2, 2, QImage::Format_RGB32);
    punkt.fill(Qt::red);
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    punkt.save(&puffer, "PNG");
    ASSERT_TRUE(bild->setData(png));
    bild->setRect(QRectF(600, 0, 40, 40));
    r->findBand("PageHeader1")->add(std::move(bild));
    samples::zeilenZeigen(*r, 1);
    r->prepare();
    const QString html = QString::fromUtf8(HtmlBytes(r->prepared()));
    EXPECT_TRUE(html.contains("&lt;script&gt;alert(1)&lt;/script&gt; &amp; Co"));
    EXPECT_FALSE(html.contains("<script>"));
    // The picture is embedded as a data URI holding the same PNG bytes, base64-encoded.
    EXPECT_TRUE(html.contains("src=\"data:image/png;base64," + QString::fromLatin1(png.toBase64()) + "\""));
    EXPECT_TRUE(html.contains(">Seite 1 von 1<"));
}

TEST_F(ReportExport, AFailedExportSaysSoAndLeavesNoFile) {
    auto r = Schuelerliste();
    const QString datei = folder->writeFile("datei", "x");
    for (ExportArt art : {ExportArt::Pdf, ExportArt::Png, ExportArt::Html, ExportArt::Text, ExportArt::Csv}) {
        // The target lies below a plain file, so its folder cannot exist and every export must
        // fail.
        const QString ziel = datei + "/export.x";
        try {
            Exportieren(art, r->prepared(), ziel);
            ADD_FAILURE() << "written";
        } catch (const Fehler& e) {
            // Every message names the target; only the PNG export's message carries no reason.
            EXPECT_EQ(e.text(),
                      QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.%2")
                          .arg(ziel, art == ExportArt::Png ? QString() : QStringLiteral(" Grund: der Ordner fehlt.")))
                << int(art);
        }
    }
    // The second page of a PNG export cannot be written: the first goes, too.
    folder->makeFolder("seite_2.png");
    const QString png = folder->root() + "/seite.png";
    // The failure on page 2 must remove page 1's file as well.
    EXPECT_THROW(PngExportieren(r->prepared(), png), Fehler);
    EXPECT_FALSE(QFile::exists(png));
    // No temporary file with the ".~neu" ending may be left behind.
    EXPECT_EQ(QDir(folder->root()).entryList({"*.~neu"}, QDir::Files), QStringList());
}

} // namespace
