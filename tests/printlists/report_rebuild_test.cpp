// The short cuts of page building: a report built again reuses the objects of its
// last pages, a short text is judged to fit without being laid out, and the height
// a grown memo needs is kept per text and box. Each must give what the long way
// gives.
#include "tests/printlists/report_samples.h"

#include "foundation/core/random_generator.h"
#include "printlists/report/band_growth.h"
#include "printlists/report/builder.h"
#include "printlists/report/prepared_file.h"
#include "printlists/report/text_layout.h"

#include <gtest/gtest.h>

namespace {

using namespace report;
using samples::band;
using samples::memo;

// A head, rows of a memo and a line, and now and then a framed box: the kinds of a
// page mix, and their number changes with aZeilen.
std::unique_ptr<Report> Gemischt(int* aZeilen, int* aVersatz) {
    auto r = samples::leer(2);
    memo(*band(*r, "Kopf", BandKind::PageHeader, 30), "MemoKopf", "Kopf", 0, 0, 200, 20);
    Band* zeile = band(*r, "Zeile", BandKind::Data, 22);
    Memo* m = memo(*zeile, "MemoZeile", "", 0, 0, 120, 20);
    m->editStyle().frameSides = FrameAll;
    r->createLine(*zeile, "LinieZeile")->setRect(QRectF(0, 21, 120, 0));
    Band* kasten = band(*r, "Kasten", BandKind::Data, 40);
    Memo* k = memo(*kasten, "MemoKasten", "", 10, 5, 80, 30);
    k->editStyle().font.bold = true;
    k->editStyle().fillColor = 0x00ccff;
    r->onBuild = [rp = r.get(), aZeilen, aVersatz](Builder& b) {
        for (int i = 1; i <= *aZeilen; ++i) {
            rp->findMemo("MemoZeile")->setText(QStringLiteral("Zeile %1").arg(i + *aVersatz));
            b.ShowBand("Zeile");
            if ((i + *aVersatz) % 7 == 0) {
                rp->findMemo("MemoKasten")->setText(QStringLiteral("Gruppe\n%1").arg(i));
                b.ShowBand("Kasten");
            }
        }
    };
    return r;
}

TEST(ReportRebuild, PagesBuiltAgainEqualThoseOfAFreshReport) {
    // Fewer, more and shifted rows than the time before, so that old objects are
    // left over, run short and stand where another kind stood.
    int zeilen = 120;
    int versatz = 0;
    auto wieder = Gemischt(&zeilen, &versatz);
    wieder->prepare();
    const struct {
        int zeilen;
        int versatz;
    } laeufe[] = {{120, 0}, {40, 3}, {300, 1}, {300, 1}, {0, 0}, {75, 5}};
    for (const auto& lauf : laeufe) {
        zeilen = lauf.zeilen;
        versatz = lauf.versatz;
        wieder->prepare();
        auto frisch = Gemischt(&zeilen, &versatz);
        frisch->prepare();
        ASSERT_EQ(wieder->prepared().pageCount(), frisch->prepared().pageCount()) << zeilen;
        EXPECT_EQ(BerichtText(wieder->prepared()), BerichtText(frisch->prepared()))
            << zeilen << " rows from " << versatz;
    }
}

TEST(ReportRebuild, TheTemplateKeepsItsTextsWhenPagesAreReused) {
    int zeilen = 30;
    int versatz = 0;
    auto r = Gemischt(&zeilen, &versatz);
    r->prepare();
    r->findMemo("MemoKopf")->setText(QStringLiteral("Neu"));
    r->findMemo("MemoKopf")->editStyle().font.italic = true;
    r->prepare();
    const auto& objekte = r->prepared().pages.front().objects;
    const Memo* kopf = alsMemo(objekte.front().get());
    ASSERT_NE(kopf, nullptr);
    EXPECT_EQ(kopf->text(), QStringLiteral("Neu"));
    EXPECT_TRUE(kopf->style().font.italic);
    // Changing the reused copy leaves the template alone.
    const_cast<Memo*>(kopf)->setText(QStringLiteral("anders"));
    EXPECT_EQ(r->findMemo("MemoKopf")->text(), QStringLiteral("Neu"));
}

// Whether the text fits as the painter finds it: by its laid-out glyphs.
bool PasstGesetzt(const Memo& m, const QString& text) {
    QPointF ursprung;
    bool passt = true;
    MemoGlyphen(m, text, ursprung, &passt);
    return passt;
}

TEST(MemoFitShortCut, AgreesWithTheLayoutAtEveryWidthAroundTheText) {
    const QString zeichen = QStringLiteral("iljtfrIWMmwAVTYo0123456789 .,-/()ÄÖÜäöüßéèçÆæ%@&_ÿ«»'\"");
    const FontSpec schriften[] = {{QStringLiteral("Arial"), 10, false, false, false},
                                  {QStringLiteral("Arial"), 12, true, false, false},
                                  {QStringLiteral("Arial"), 7.5, false, true, true},
                                  {QStringLiteral("DejaVu Sans"), 9, false, false, false}};
    RandomGenerator zufall(51);
    int geprueft = 0;
    for (const FontSpec& schrift : schriften) {
        for (int n = 0; n < 60; ++n) {
            QString text;
            const int laenge = zufall.between(1, 24);
            for (int i = 0; i < laenge; ++i)
                text.append(zeichen.at(zufall.below(int(zeichen.size()))));
            Memo m;
            m.editStyle().font = schrift;
            m.editStyle().wordWrap = n % 2 == 0;
            m.editStyle().gap = 2;
            // The width the text takes, then widths and heights close around it.
            QPointF ursprung;
            const QList<QGlyphRun> laeufe = MemoGlyphen(m, text, ursprung);
            double breite = 0;
            for (const QGlyphRun& l : laeufe)
                breite = std::max(breite, l.boundingRect().right());
            for (const double dx : {-3.0, -0.5, 0.0, 0.5, 1.0, 2.0, 4.0, 12.0, 40.0}) {
                for (const double h : {8.0, 12.0, 14.0, 16.0, 20.0, 60.0}) {
                    m.width = std::max(0.0, breite + dx + 2 * m.style().gap);
                    m.height = h + 2 * m.style().gap;
                    ASSERT_EQ(MemoTextPasst(m, text), PasstGesetzt(m, text))
                        << text.toStdString() << " in " << m.width << " x " << m.height << " at "
                        << schrift.family.toStdString() << ' ' << schrift.size;
                    ++geprueft;
                }
            }
        }
    }
    EXPECT_EQ(geprueft, 4 * 60 * 9 * 6);
}

TEST(MemoFitShortCut, TextsBeyondOneLatinLineAreLaidOut) {
    Memo m;
    m.width = 400;
    m.height = 200;
    const QString texte[] = {QStringLiteral("zwei\nZeilen"), QStringLiteral("Tab\tim Text"), QStringLiteral("Ελληνικά"),
                             QStringLiteral("漢字とかな"), QStringLiteral("wei\u00adches Trennzeichen")};
    for (const QString& t : texte) {
        for (const double breite : {10.0, 30.0, 400.0}) {
            m.width = breite;
            for (const double hoehe : {6.0, 18.0, 200.0}) {
                m.height = hoehe;
                EXPECT_EQ(MemoTextPasst(m, t), PasstGesetzt(m, t)) << t.toStdString() << ' ' << breite;
            }
        }
    }
}

TEST(MemoGrowthMemory, TheNeededHeightFollowsEveryMeasureOfTheBox) {
    Memo m;
    m.width = 60;
    m.height = 16;
    const QString text = QStringLiteral("Ein Text, der in dieser Breite auf mehrere Zeilen umbricht");
    const double schmal = MemoBenoetigteHoehe(m, text);
    EXPECT_GT(schmal, m.height);
    EXPECT_EQ(MemoBenoetigteHoehe(m, text), schmal); // asked again
    // A higher box, a wider one, a bigger font and another text each give their own.
    Memo hoch(m);
    hoch.height = schmal + 30;
    EXPECT_EQ(MemoBenoetigteHoehe(hoch, text), hoch.height);
    Memo breit(m);
    breit.width = 140;
    EXPECT_LT(MemoBenoetigteHoehe(breit, text), schmal);
    Memo gross(m);
    gross.editStyle().font.size = 14;
    EXPECT_GT(MemoBenoetigteHoehe(gross, text), schmal);
    Memo fett(m);
    fett.editStyle().font.bold = true;
    EXPECT_GE(MemoBenoetigteHoehe(fett, text), schmal);
    EXPECT_LT(MemoBenoetigteHoehe(m, QStringLiteral("Kurz")), schmal);
    // Without wrapping more height does not help: the memo keeps its own.
    Memo ohne(m);
    ohne.editStyle().wordWrap = false;
    EXPECT_EQ(MemoBenoetigteHoehe(ohne, text), ohne.height);
    EXPECT_EQ(MemoBenoetigteHoehe(m, text), schmal);
}

} // namespace
