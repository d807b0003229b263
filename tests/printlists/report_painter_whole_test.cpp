// The painter never cuts a text silently: a memo whose text, as it is put out, does
// not fit its box is painted shrunk or ending in "…", and the prepared page stays
// as it was built.
#include "tests/printlists/report_samples.h"

#include "printlists/report/builder.h"
#include "printlists/report/painter.h"
#include "printlists/report/text_fit.h"
#include "printlists/report/text_layout.h"
#include "printlists/report/units.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using namespace report;

// The part aBereich (report units) of page aSeite, painted at aDpi.
QImage GanzAusschnitt(const PreparedReport& aBericht, const QRectF& aBereich, double aDpi, int aSeite = 0) {
    const double f = aDpi / kEinheitenProZoll;
    QImage bild(int(aBereich.width() * f), int(aBereich.height() * f), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.translate(-aBereich.left() * f, -aBereich.top() * f);
    SeiteMalen(p, aBericht, aSeite, aDpi);
    return bild;
}

// A page holding only aMemo, at the size of a prepared A4 page.
PreparedReport GanzeSeiteMit(const Memo& aMemo, const QSizeF& aGroesse) {
    PreparedReport bericht;
    bericht.pages.resize(1);
    bericht.pages[0].size = aGroesse;
    bericht.pages[0].objects.push_back(aMemo.clone());
    return bericht;
}

int GanzAndereBildpunkte(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    }
    return n;
}

const QString kGanzGraf = QStringLiteral("Graf von Bismarck-Schönhausen, Otto Eduard Leopold");

struct GanzFall {
    const char* name;
    QString text;
    double breite;
    double hoehe;
    bool umbruch;
    Einpassung erwartet;
};

void PrintTo(const GanzFall& f, std::ostream* os) {
    *os << f.name;
}

class PainterWholeText : public ::testing::TestWithParam<GanzFall> {};

TEST_P(PainterWholeText, ATextThatDoesNotFitIsPaintedWholeShrunkOrWrapped) {
    const GanzFall& f = GetParam();
    auto r = samples::leer();
    Memo* vorlage =
        samples::memo(*samples::band(*r, "Daten", BandKind::Data, 200), "M", f.text, 100, 0, f.breite, f.hoehe);
    vorlage->editStyle().wordWrap = f.umbruch;
    r->onBuild = [](Builder& b) { b.ShowBand("Daten"); };
    r->prepare();
    const PreparedReport& bericht = r->prepared();
    const Memo& gezeigt = *alsMemo(bericht.pages[0].objects[0].get());
    const QString ausgabe = AusgabeText(gezeigt, 1, 1);

    // What fitting makes of the text as it is put out.
    Memo eingepasst(gezeigt);
    eingepasst.setText(ausgabe);
    ASSERT_EQ(MemoEinpassen(eingepasst), f.erwartet);

    const QRectF bereich = gezeigt.rect().adjusted(-20, -20, 60, 60);
    const QImage bild = GanzAusschnitt(bericht, bereich, 192);
    // The page shows the fitted text, and the prepared memo keeps its text and font.
    EXPECT_EQ(
        GanzAndereBildpunkte(bild, GanzAusschnitt(GanzeSeiteMit(eingepasst, bericht.pages[0].size), bereich, 192)), 0);
    EXPECT_EQ(gezeigt.text(), f.text);
    EXPECT_EQ(gezeigt.style().font.size, 10);

    // Nothing of it is cut: painted in a box three times as large (its lines as
    // they break in the memo), the same ink shows.
    Memo weit(eingepasst);
    weit.setLines(MemoZeilenumbruch(eingepasst, eingepasst.text()));
    weit.editStyle().wordWrap = false;
    weit.width *= 3;
    weit.height *= 3;
    EXPECT_EQ(GanzAndereBildpunkte(bild, GanzAusschnitt(GanzeSeiteMit(weit, bericht.pages[0].size), bereich, 192)), 0);

    // No ink outside the memo, unless the text needs more height than it has: then it
    // goes on below, in the memo's width.
    const QRect innen =
        QRectF(20 * 2, 20 * 2, gezeigt.width * 2, gezeigt.height * 2).toAlignedRect().adjusted(-1, -1, 1, 1);
    const QRect darunter(innen.left(), innen.bottom() + 1, innen.width(), bild.height());
    int unten = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (innen.contains(x, y))
                continue;
            if (f.erwartet == Einpassung::Umgebrochen && darunter.contains(x, y)) {
                unten += bild.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
                continue;
            }
            ASSERT_EQ(bild.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
        }
    }
    EXPECT_EQ(unten > 0, f.erwartet == Einpassung::Umgebrochen && !MemoTextPasst(eingepasst, eingepasst.text()));
    if (f.erwartet == Einpassung::Passt)
        EXPECT_EQ(eingepasst.style().font.size, 10);
    else
        EXPECT_LT(eingepasst.style().font.size, 10);
    EXPECT_GE(eingepasst.style().font.size, kKleinsteSchrift);
    EXPECT_EQ(eingepasst.text(), ausgabe) << "never cut, never an ellipsis";
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, PainterWholeText,
    ::testing::Values(GanzFall{"NameInOneLineShrinks", kGanzGraf, 240, 20, false, Einpassung::Verkleinert},
                      GanzFall{"NameInANarrowBoxWrapsBelowIt", kGanzGraf, 60, 20, false, Einpassung::Umgebrochen},
                      GanzFall{"WrappedLinesShrink", QStringLiteral("Kollisionsmatrix Prüfungsfächer nach Klassen"),
                               120, 40, true, Einpassung::Verkleinert},
                      GanzFall{"TooManyWrappedLinesGoOnBelowTheBox",
                               kGanzGraf + " " + kGanzGraf + " " + kGanzGraf + " " + kGanzGraf, 60, 20, true,
                               Einpassung::Umgebrochen},
                      // The template text is wider than the box, the page number put out is not.
                      GanzFall{"PageNumberFilledInFits", QStringLiteral("Seite [Seite] von [Seitenanzahl]"), 90, 20,
                               false, Einpassung::Passt}),
    [](const ::testing::TestParamInfo<GanzFall>& i) { return std::string(i.param.name); });

TEST(PainterWholeTextCheck, ThePageNumberCaseFitsOnlyOnceFilledIn) {
    // Without this the last case above would show nothing of the filling.
    Memo m;
    m.setRect(QRectF(0, 0, 90, 20));
    m.editStyle().wordWrap = false;
    EXPECT_FALSE(MemoTextPasst(m, QStringLiteral("Seite [Seite] von [Seitenanzahl]")));
    EXPECT_TRUE(MemoTextPasst(m, QStringLiteral("Seite 1 von 1")));
}

} // namespace
