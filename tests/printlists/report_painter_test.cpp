// The painter and what goes with it: fonts, clipping, the search frame, the
// German dialogs for one print, and the matrix helpers.
#include "tests/printlists/report_samples.h"

#include "foundation/core/error.h"
#include "printlists/report/builder.h"
#include "printlists/report/german_dialogs.h"
#include "printlists/report/matrix.h"
#include "printlists/report/painter.h"
#include "printlists/report/text_fit.h"
#include "printlists/report/text_layout.h"
#include "tests/support/qt_german.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using namespace report;
using samples::band;
using samples::memo;

// The tests below read memo rectangles directly as pixel rectangles of this image. The marker is
// passed through as the search hit, and -1 marks nothing.
QImage Malen(const Report& r, int marke = -1) {
    const QSizeF s = r.prepared().pages[0].size;
    QImage bild(int(s.width()), int(s.height()), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    SeiteMalen(p, r.prepared(), 0, 96, marke);
    return bild;
}

// Pixels in the rectangle that are not white.
int Tinte(const QImage& bild, const QRect& r, bool nurRot = false) {
    int n = 0;
    // Clamping lets callers pass strips that reach past the image edge, such as the 400-wide strip
    // right of a memo. Only pixels inside the image are counted.
    for (int y = std::max(0, r.top()); y <= std::min(bild.height() - 1, r.bottom()); ++y) {
        for (int x = std::max(0, r.left()); x <= std::min(bild.width() - 1, r.right()); ++x) {
            const QColor c = bild.pixelColor(x, y);
            // In red mode, only strong red counts: red above 200 with green and blue below 80.
            // Black text and grey anti-aliasing never count.
            if (nurRot ? (c.red() > 200 && c.green() < 80 && c.blue() < 80) : c != Qt::white)
                ++n;
        }
    }
    return n;
}

// The memo "M" sits 100 units from the left, 120 wide and 40 high, in a 100-high band. The report
// is prepared before returning, so callers read its prepared pages directly.
std::unique_ptr<Report> EinMemo(const QString& text, bool umbruch) {
    auto r = samples::leer();
    Memo* m = memo(*band(*r, "Daten", BandKind::Data, 100), "M", text, 100, 0, 120, 40);
    m->editStyle().wordWrap = umbruch;
    r->onBuild = [](Builder& b) { b.ShowBand("Daten"); };
    r->prepare();
    return r;
}

// A text that the builder left without room (a page from elsewhere) is painted
// whole: wrapped in its memo's width and going on below it, never cut.
TEST(ReportPainter, TextKeepsToItsMemosWidthAndIsNeverCut) {
    const QString lang = QStringLiteral("Ein sehr langer Text, der weder in die Breite noch in die Höhe passt, "
                                        "und noch mehr Wörter, die unten herausragen würden");
    for (bool umbruch : {false, true}) {
        auto r = EinMemo(lang, umbruch);
        const QRectF m = r->prepared().pages[0].objects[0]->rect();
        const QImage bild = Malen(*r);
        // Three checks: ink inside the memo, no ink from 2 pixels right of its edge, and some ink
        // below it, where the overflowing text goes on.
        EXPECT_GT(Tinte(bild, m.toRect()), 50) << umbruch;
        EXPECT_EQ(Tinte(bild, QRect(int(m.right()) + 2, 0, 400, bild.height())), 0) << umbruch;
        EXPECT_GT(Tinte(bild, QRect(0, int(m.bottom()) + 2, bild.width(), 300)), 0) << umbruch;
    }
}

TEST(ReportPainter, WrappedTextBreaksAtWords) {
    Memo m;
    m.setRect(QRectF(0, 0, 120, 100));
    // At width 120 each long word takes its own line, while "nach Klassen" fits together on one.
    // Without wrapping, only the explicit newline breaks.
    EXPECT_EQ(MemoZeilenumbruch(m, "Kollisionsmatrix Prüfungsfächer nach Klassen"),
              (QStringList{"Kollisionsmatrix", "Prüfungsfächer", "nach Klassen"}));
    m.editStyle().wordWrap = false;
    EXPECT_EQ(MemoZeilenumbruch(m, "eins\nzwei drei vier fünf sechs"),
              (QStringList{"eins", "zwei drei vier fünf sechs"}));
}

TEST(ReportPainter, TheFitCheckNamesEveryMemoWhoseTextLeavesItsBox) {
    const QString lang = QStringLiteral("Ein sehr langer Text, der weder in die Breite noch in die Höhe passt, "
                                        "und noch mehr Wörter, die unten herausragen würden");
    for (bool umbruch : {false, true}) {
        auto r = EinMemo(lang, umbruch);
        const auto ueber = TexteOhnePlatz(r->prepared());
        ASSERT_EQ(ueber.size(), 1u) << umbruch;
        EXPECT_EQ(ueber[0].name, "M");
        EXPECT_EQ(ueber[0].text, lang);
        EXPECT_TRUE(TexteOhnePlatz(EinMemo("Kurz", umbruch)->prepared()).empty()) << umbruch;
    }
    // Two words that fit only when wrapped.
    EXPECT_TRUE(TexteOhnePlatz(EinMemo("Kollisionsmatrix Prüfungsfächer", true)->prepared()).empty());
    EXPECT_EQ(TexteOhnePlatz(EinMemo("Kollisionsmatrix Prüfungsfächer nach", false)->prepared()).size(), 1u);
}

TEST(ReportPainter, FittingShrinksTheFontNeverBelowTheFloorThenWrapsWithoutCutting) {
    struct Fall {
        QString text;
        double breite;
        bool umbruch;
        Einpassung erwartet;
    };
    const QString name = QStringLiteral("Graf von Bismarck-Schönhausen, Otto Eduard Leopold");
    // The cases run through the steps in order. A short word fits unchanged. The name in 240 fits
    // once shrunk. In 40, even the smallest size is too wide, so wrapping is switched on. Five
    // names, already wrapped, stay wrapped at the smallest size.
    const std::vector<Fall> faelle{
        {"Kurs", 120, false, Einpassung::Passt},
        {name, 240, false, Einpassung::Verkleinert},
        {name, 40, false, Einpassung::Umgebrochen},
        {name + " " + name + " " + name + " " + name + " " + name, 60, true, Einpassung::Umgebrochen},
    };
    for (const Fall& f : faelle) {
        Memo m;
        m.setRect(QRectF(0, 0, f.breite, 20));
        m.editStyle().wordWrap = f.umbruch;
        m.setText(f.text);
        EXPECT_EQ(MemoEinpassen(m), f.erwartet) << f.text.toStdString() << " " << f.breite;
        EXPECT_GE(m.style().font.size, kKleinsteSchrift);
        EXPECT_EQ(m.text(), f.text) << "never cut, never an ellipsis";
        // Wrapping is chosen only after shrinking to the floor, so the size must equal
        // kKleinsteSchrift.
        if (f.erwartet == Einpassung::Umgebrochen) {
            EXPECT_TRUE(m.style().wordWrap);
            EXPECT_EQ(m.style().font.size, kKleinsteSchrift);
            // It fits once the box is as high as its lines.
            EXPECT_FALSE(MemoTextPasst(m, m.text()));
            // Raising the height to 1000 shows that only height was lacking, since the lines
            // themselves fit the width.
            m.height = 1000;
        }
        EXPECT_TRUE(MemoTextPasst(m, m.text())) << m.text().toStdString();
    }
}

TEST(ReportPainter, TheFitCheckNamesATextBelowTheSmallestSize) {
    // The template's size is changed and the report prepared again. The test expects both sizes to
    // be reported with their size in groesse, while exactly kKleinsteSchrift is not.
    for (const double groesse : {6.5, 5.0}) {
        auto r = EinMemo("Kurz", false);
        r->findMemo("M")->editStyle().font.size = groesse;
        r->prepare();
        const auto zuKlein = TexteOhnePlatz(r->prepared());
        ASSERT_EQ(zuKlein.size(), 1u) << groesse;
        EXPECT_EQ(zuKlein[0].groesse, groesse);
    }
    auto r = EinMemo("Kurz", false);
    r->findMemo("M")->editStyle().font.size = kKleinsteSchrift;
    r->prepare();
    EXPECT_TRUE(TexteOhnePlatz(r->prepared()).empty());
}

TEST(ReportPainter, TheHitOfASearchIsFramedInRed) {
    auto r = EinMemo("Treffer", true);
    EXPECT_EQ(Tinte(Malen(*r), QRect(0, 0, 800, 300), true), 0);
    // Without a marker there is no red at all. Marking hit 0 draws more than 100 red pixels around
    // the memo.
    EXPECT_GT(Tinte(Malen(*r, 0), QRect(0, 0, 800, 300), true), 100);
}

TEST(ReportPainter, ArialIsLiberationSansWithoutHinting) {
    const QFont f = BerichtSchrift(FontSpec{"Arial", 10, true, false, false});
    // QFontInfo gives the family actually resolved, not the one requested.
    EXPECT_EQ(QFontInfo(f).family(), "Liberation Sans");
    EXPECT_EQ(f.hintingPreference(), QFont::PreferNoHinting);
    EXPECT_TRUE(f.bold());
}

TEST(ReportGermanDialogs, TheGuardTranslatesForOnePrintAndNests) {
    // Without the test main's translation, so that the guard's own shows.
    QCoreApplication::removeTranslator(&QtDeutsch());
    const auto drucken = [] { return QCoreApplication::translate("QPrintDialog", "Print"); };
    EXPECT_EQ(drucken(), "Print");
    {
        DeutscheDruckdialoge aussen;
        EXPECT_EQ(drucken(), "Drucken");
        {
            DeutscheDruckdialoge innen;
            EXPECT_EQ(drucken(), "Drucken");
        }
        // Closing the inner guard must not take away the outer one's translation.
        EXPECT_EQ(drucken(), "Drucken");
    }
    EXPECT_EQ(drucken(), "Print");
    // Reinstalling restores the state the other tests expect.
    QCoreApplication::installTranslator(&QtDeutsch());
    EXPECT_EQ(drucken(), "Drucken");
}

TEST(ReportMatrix, ColumnsSplitIntoBlocksThatFitWithTheHeadColumnAgain) {
    // Read as columns, head width, column width and available width: (1047 − 60) / 30 = 32.9, so
    // each block holds 32 columns beside the head column. With 500-wide columns in 100, none fits,
    // yet each block still takes one column.
    EXPECT_EQ(MatrixBloecke(40, 60, 30, 1047), (std::vector<std::pair<int, int>>{{1, 32}, {33, 40}}));
    EXPECT_EQ(MatrixBloecke(3, 60, 30, 1047), (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(MatrixBloecke(2, 60, 500, 100), (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}}));
    EXPECT_TRUE(MatrixBloecke(0, 60, 30, 1047).empty());

    auto r = samples::leer();
    r->pages[0]->orientation = Orientation::Landscape;
    Band* zeile = band(*r, "MasterData1", BandKind::Data, 20);
    Memo muster;
    muster.editStyle().font.size = 8;
    muster.editStyle().hAlign = HAlign::Right;
    // Names are the prefix plus the index, found here in another case. Cell 7 starts at 7 × 30 =
    // 210 and takes the sample's right alignment. A second set under the same prefix must throw.
    const auto zellen = MatrixZellenAnlegen(*r, *zeile, "Zelle", 41, 0, 30, &muster);
    ASSERT_EQ(zellen.size(), 41u);
    EXPECT_EQ(r->findMemo("zelle40"), zellen[40]);
    EXPECT_EQ(zellen[7]->style().hAlign, HAlign::Right);
    EXPECT_DOUBLE_EQ(zellen[7]->left, 210);
    EXPECT_THROW(MatrixZellenAnlegen(*r, *zeile, "Zelle", 1, 0, 30), Fehler);

    // The head column is 30 wide here, on the landscape page's printable width.
    const auto bloecke = MatrixBloecke(40, 30, 30, r->pages[0]->printableWidth());
    ASSERT_EQ(bloecke.size(), 2u);
    r->onBuild = [&](Builder& b) {
        for (const auto& block : bloecke) {
            b.NewPage();
            MatrixBlockZeigen(zellen, block, 0);
            // Row 0 is the title row, with an empty head and titles F1 to F40. Rows 1 and 2 carry
            // the head "F1" or "F2" and the products c × row.
            for (int zeileNr = 0; zeileNr <= 2; ++zeileNr) {
                zellen[0]->setText(zeileNr ? QStringLiteral("F%1").arg(zeileNr) : QString());
                for (int c = 1; c <= 40; ++c)
                    zellen[size_t(c)]->setText(zeileNr ? QString::number(c * zeileNr) : QStringLiteral("F%1").arg(c));
                b.ShowBand("MasterData1");
            }
        }
    };
    r->prepare();
    const auto seiten = samples::seiten(*r);
    ASSERT_EQ(seiten.size(), 2u);
    const int proBlock = bloecke[0].second;
    EXPECT_EQ(seiten[0].first(), "F1");
    // Index proBlock lies past the title row's proBlock titles, on row 1's head cell.
    EXPECT_EQ(seiten[0].at(proBlock), "F1"); // the head column of row 1
    EXPECT_EQ(seiten[1].first(), QStringLiteral("F%1").arg(proBlock + 1));
    // The last cell of block two, row 2, is column 40: 40 × 2 = 80.
    EXPECT_EQ(seiten[1].last(), "80");
    // Showing the second block moved its first column to sit right after the 30-wide head column.
    EXPECT_DOUBLE_EQ(zellen[size_t(proBlock + 1)]->left, 30);
}

} // namespace
