// The PDF writer read back by poppler: fonts embedded as subsets with their text
// extractable, pictures inside, and the frames and rulings it joins into long lines
// where the report has them.
#include "tests/printlists/report_samples.h"

#include "printlists/report/builder.h"
#include "printlists/report/exports.h"
#include "tests/support/program_folder.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace report;

QByteArray PopplerAusgabe(const QString& aProgramm, const QStringList& aArgumente) {
    QProcess p;
    p.start(aProgramm, aArgumente);
    EXPECT_TRUE(p.waitForFinished(60000)) << aProgramm.toStdString();
    return p.readAllStandardOutput();
}

// Three framed cells side by side, a ruling below them, bold and plain text with
// umlauts, and a red picture.
std::unique_ptr<Report> Tabelle() {
    auto r = samples::leer();
    Band* zeile = samples::band(*r, "Zeile", BandKind::Data, 60);
    const char* texte[] = {"Müller", "Weiß", "Öztürk"};
    for (int i = 0; i < 3; ++i) {
        Memo* m =
            samples::memo(*zeile, QStringLiteral("Zelle%1").arg(i), QString::fromUtf8(texte[i]), i * 100, 0, 100, 30);
        m->editStyle().frameSides = FrameAll;
        m->editStyle().font.bold = i == 1;
    }
    zeile->addLine("Linie")->setRect(QRectF(0, 50, 300, 0));
    auto bild = std::make_unique<Picture>();
    bild->name = "Bild";
    QImage rot(4, 4, QImage::Format_RGB32);
    rot.fill(Qt::red);
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    rot.save(&puffer, "PNG");
    EXPECT_TRUE(bild->setData(png));
    bild->setRect(QRectF(400, 0, 40, 40));
    zeile->add(std::move(bild));
    r->onBuild = [](Builder& b) { b.ShowBand("Zeile"); };
    r->prepare();
    return r;
}

class PdfWriterReadBack : public ProgramFolderTest {};

TEST_F(PdfWriterReadBack, FontsAreEmbeddedSubsetsAndTheTextIsExtractable) {
    auto r = Tabelle();
    const QString pdf = folder->root() + "/tabelle.pdf";
    PdfExportieren(r->prepared(), pdf);
    const QStringList fonts = QString::fromUtf8(PopplerAusgabe("pdffonts", {pdf})).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(fonts.size(), 4) << fonts.join('\n').toStdString(); // two heads, a bold and a plain face
    for (const QString& zeile : fonts.mid(2)) {
        EXPECT_TRUE(zeile.contains("+LiberationSans")) << zeile.toStdString();
        EXPECT_TRUE(zeile.contains(QRegularExpression("yes\\s+yes\\s+yes"))) << zeile.toStdString();
    }
    const QString text = QString::fromUtf8(PopplerAusgabe("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"}));
    EXPECT_TRUE(text.contains(QRegularExpression("Müller\\s+Weiß\\s+Öztürk"))) << text.toStdString();
    EXPECT_EQ(QString::fromUtf8(PopplerAusgabe("pdfimages", {"-list", pdf})).count("rgb"), 1);
}

TEST_F(PdfWriterReadBack, FramesAndRulingsStandWhereTheReportHasThem) {
    auto r = Tabelle();
    const QString pdf = folder->root() + "/tabelle.pdf";
    PdfExportieren(r->prepared(), pdf);
    PopplerAusgabe("pdftoppm", {"-r", "96", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, folder->root() + "/s"});
    const QImage seite(folder->root() + "/s.png");
    ASSERT_FALSE(seite.isNull());
    const QRectF zelle = r->prepared().pages[0].objects[0]->rect(); // the first cell on the page
    // The darkest point near (x, y): a line of one unit may fall on two pixels.
    const auto dunkel = [&](double x, double y) {
        int wert = 255;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy)
                wert = std::min(wert, qGray(seite.pixel(int(std::lround(x)) + dx, int(std::lround(y)) + dy)));
        }
        return wert;
    };
    for (int kante = 0; kante <= 3; ++kante) { // the sides of the three cells, shared ones once
        for (double y = zelle.top() + 3; y < zelle.bottom() - 3; y += 4)
            EXPECT_LT(dunkel(zelle.left() + kante * 100, y), 128) << kante << " " << y;
    }
    for (double x = zelle.left() + 3; x < zelle.left() + 297; x += 7) {
        EXPECT_LT(dunkel(x, zelle.top()), 128) << x;
        EXPECT_LT(dunkel(x, zelle.bottom()), 128) << x;
        EXPECT_LT(dunkel(x, zelle.top() + 50), 128) << x; // the ruling
        EXPECT_GT(dunkel(x, zelle.top() + 40), 200) << x; // nothing between
    }
    // The ruling ends where it ends, and the picture is red.
    EXPECT_GT(dunkel(zelle.left() + 320, zelle.top() + 50), 200);
    const QColor bild = seite.pixelColor(QPointF(zelle.left() + 420, zelle.top() + 20).toPoint());
    EXPECT_GT(bild.red(), 200);
    EXPECT_LT(bild.green(), 60);
}

// Text is gathered over the memos and put out late: a shaded cell drawn after a text
// still covers it, and one beside a text leaves it whole.
TEST_F(PdfWriterReadBack, AShadedCellCoversTheTextUnderItAndLeavesTheOneBesideIt) {
    auto r = samples::leer();
    Band* zeile = samples::band(*r, "Zeile", BandKind::Data, 40);
    samples::memo(*zeile, "Unten", "WWWWW", 0, 0, 100, 30)->editStyle().font.size = 14;
    samples::memo(*zeile, "Daneben", "WWWWW", 100, 0, 100, 30)->editStyle().font.size = 14;
    samples::memo(*zeile, "Schatten", "", 200, 0, 100, 30)->editStyle().fillColor = clYellow;
    samples::memo(*zeile, "Deckel", "", 0, 0, 100, 30)->editStyle().fillColor = clYellow;
    r->onBuild = [](Builder& b) { b.ShowBand("Zeile"); };
    r->prepare();
    const QString pdf = folder->root() + "/schatten.pdf";
    PdfExportieren(r->prepared(), pdf);
    PopplerAusgabe("pdftoppm", {"-r", "96", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, folder->root() + "/s"});
    const QImage seite(folder->root() + "/s.png");
    ASSERT_FALSE(seite.isNull());
    const QRectF unten = r->prepared().pages[0].objects[0]->rect();
    // The darkest grey inside the cell that starts aDx units right of the first one.
    const auto dunkelste = [&](double aDx) {
        int wert = 255;
        for (double x = unten.left() + aDx + 3; x < unten.left() + aDx + 97; x += 1)
            for (double y = unten.top() + 3; y < unten.bottom() - 3; y += 1)
                wert = std::min(wert, qGray(seite.pixel(int(x), int(y))));
        return wert;
    };
    EXPECT_GT(dunkelste(0), 200) << "the yellow cell drawn later covers the text";
    EXPECT_LT(dunkelste(100), 80) << "the text beside the shaded cell shows";
    EXPECT_EQ(seite.pixelColor(QPointF(unten.left() + 250, unten.top() + 15).toPoint()), QColor(Qt::yellow));
}

} // namespace
