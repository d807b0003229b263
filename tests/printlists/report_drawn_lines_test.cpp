// What the painter and the PDF's glyphs draw is what the line breaker kept: no line
// wrapped a second time, and a tab or leading blanks laid out as a blank would be.
#include "tests/printlists/course_lists_fixture.h"
#include "tests/printlists/report_samples.h"

#include "printlists/course_list.h"
#include "printlists/report/template_reader.h"

#include "printlists/report/builder.h"
#include "printlists/report/exports.h"
#include "printlists/report/painter.h"
#include "printlists/report/report_objects.h"
#include "printlists/report/text_layout.h"

#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace gezeichnete_zeilen {

using namespace report;

// A paint device that keeps every text item drawn on it, with its baseline and left
// edge on the page: the lines as the reader of a page sees them.
class TextAufzeichnung final : public QPaintDevice {
public:
    struct Stueck {
        double y;
        double x;
        QString text;
    };

    TextAufzeichnung() : m_engine(this) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const std::vector<Stueck>& stuecke() const { return m_stuecke; }

    // The drawn lines from top to bottom, each its pieces from left to right.
    QStringList zeilen() const {
        std::map<long, std::vector<Stueck>> nachY;
        for (const Stueck& s : m_stuecke)
            nachY[std::lround(s.y * 100)].push_back(s);
        QStringList ergebnis;
        for (auto& [y, stuecke] : nachY) {
            std::stable_sort(stuecke.begin(), stuecke.end(),
                             [](const Stueck& a, const Stueck& b) { return a.x < b.x; });
            QString zeile;
            for (const Stueck& s : stuecke)
                zeile += s.text;
            ergebnis << zeile;
        }
        return ergebnis;
    }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 2000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 529;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmNumColors:
            return 256;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine final : public QPaintEngine {
    public:
        explicit Engine(TextAufzeichnung* aZiel) : QPaintEngine(QPaintEngine::AllFeatures), m_ziel(aZiel) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawLines(const QLineF*, int) override {}
        void drawRects(const QRectF*, int) override {}
        void drawTextItem(const QPointF& p, const QTextItem& t) override {
            const QPointF ort = painter()->combinedTransform().map(p);
            m_ziel->m_stuecke.push_back({ort.y(), ort.x(), t.text()});
        }
        Type type() const override { return QPaintEngine::User; }

    private:
        TextAufzeichnung* m_ziel;
    };

    mutable Engine m_engine;
    std::vector<Stueck> m_stuecke;
};

// Lines as one readable text, "|" between them.
std::string Text(const QStringList& aZeilen) {
    return aZeilen.join(QLatin1Char('|')).toStdString();
}

// What the preview, the printer and the pictures draw of one memo.
QStringList GemalteZeilen(const Memo& m) {
    TextAufzeichnung geraet;
    QPainter p(&geraet);
    ObjektMalen(p, m);
    p.end();
    return geraet.zeilen();
}

// What the PDF draws of one memo: its glyph runs, counted by baseline.
int GlyphenZeilen(const Memo& m) {
    QPointF ursprung;
    std::vector<long> grundlinien;
    for (const QGlyphRun& lauf : MemoGlyphen(m, m.text(), ursprung)) {
        for (const QPointF& o : lauf.positions())
            grundlinien.push_back(std::lround(o.y() * 100));
    }
    std::sort(grundlinien.begin(), grundlinien.end());
    return int(std::unique(grundlinien.begin(), grundlinien.end()) - grundlinien.begin());
}

Memo Zelle(const QString& aText, double aBreite, double aGroesse, double aAbstand) {
    Memo m;
    m.setRect(QRectF(10, 20, aBreite, 400));
    m.editStyle().font.size = aGroesse;
    m.editStyle().gap = aAbstand;
    m.editStyle().wordWrap = true;
    m.setText(aText);
    return m;
}

// How wide the text is on one line in the memo, its inner distance left out.
double TextBreite(const Memo& m, const QString& aText) {
    return MemoZeilenBreite(m, aText) - 2 * m.style().gap;
}

// A line that fits its memo by less than a hundredth of a unit is drawn as one line,
// in the preview, on paper and in the PDF.
TEST(DrawnLines, ALineThatFitsByAHairIsDrawnAsOneLine) {
    struct Fall {
        const char* text;
        double groesse;
        double spiel; // by how much the line fits
    };
    const Fall faelle[] = {
        {"Hohenzollern, Lisa", 8, 0.001},         {"Hohenzollern, Lisa", 8, 0.009},
        {"Graf von Wittelsbach", 8, 0.005},       {"Maximiliane-Wilhelmine 1220", 8, 0.002},
        {"Müller-Lüdenscheidt, Anna", 10, 0.008}, {"Schienenbelegung der Jahrgangsstufe", 7, 0.004},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const QString text = QString::fromUtf8(f.text);
        Memo m = Zelle(text, 1000, f.groesse, 2);
        m.width = TextBreite(m, text) + 2 * m.style().gap + f.spiel;
        EXPECT_EQ(Text(MemoZeilenumbruch(m, text)), text.toStdString()) << f.spiel;
        EXPECT_EQ(Text(GemalteZeilen(m)), text.toStdString()) << f.spiel;
        EXPECT_EQ(GlyphenZeilen(m), 1) << f.text << " " << f.spiel;
    }
}

// The same in a written PDF, read back by poppler: each text that fits by a hair lies
// on one baseline.
TEST(DrawnLines, APdfKeepsALineThatFitsByAHairOnOneLine) {
    const char* texte[] = {"Hohenzollern, Lisa", "Graf von Wittelsbach", "Maximiliane-Wilhelmine 1220",
                           "Schienenbelegung der Jahrgangsstufe"};
    auto r = samples::leer();
    Band* b = samples::band(*r, QStringLiteral("Daten"), BandKind::Data, 400);
    int i = 0;
    for (const char* t : texte) {
        const QString text = QString::fromUtf8(t);
        Memo* m = samples::memo(*b, QStringLiteral("Memo%1").arg(i), text, 0, 80.0 * i, 1000, 40);
        m->editStyle().font.size = 8;
        m->width = MemoZeilenBreite(*m, text) + 0.004;
        ++i;
    }
    r->onBuild = [](Builder& aBauer) { aBauer.ShowBand(QStringLiteral("Daten")); };
    r->prepare();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pdf = ordner.filePath(QStringLiteral("haar.pdf"));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(PdfBytes(r->prepared()));
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression wort(R"re(<word xMin="[0-9.]+" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="[0-9.]+">)re");
    std::set<long> grundlinien;
    int woerter = 0;
    for (auto it = wort.globalMatch(html); it.hasNext(); ++woerter)
        grundlinien.insert(std::lround(it.next().captured(1).toDouble()));
    EXPECT_EQ(woerter, 10) << html.toStdString();
    EXPECT_EQ(grundlinien.size(), std::size(texte)) << html.toStdString();
}

// The exam plan overview's bar column: every drawn line fits, none ends before a
// piece that would still have fitted on it, over a range of column widths.
TEST(DrawnLines, EveryDrawnLineIsFilledAsTheBreakerFilledIt) {
    const QString text = QStringLiteral("Graf von Wittelsbach-Hohenzollern, Lisa Maximiliane-Wilhelmine 1220");
    int gepruefteUmbrueche = 0;
    for (double breite = 70; breite <= 130; breite += 0.125) {
        Memo m = Zelle(text, breite, 8, 2.8);
        // The inner distance the text keeps in it.
        Memo innen(m);
        innen.editStyle().gap = MemoTextAbstand(m, text);
        const double platz = m.width - 2 * innen.style().gap;
        const QStringList gemalt = GemalteZeilen(m);
        ASSERT_FALSE(gemalt.isEmpty()) << breite;
        EXPECT_EQ(gemalt.join(QLatin1Char(' ')).replace(QStringLiteral("- "), QStringLiteral("-")).simplified(), text)
            << breite << " " << Text(gemalt);
        EXPECT_EQ(GlyphenZeilen(m), gemalt.size()) << breite;
        for (qsizetype i = 0; i < gemalt.size(); ++i) {
            const QString zeile = gemalt.at(i).trimmed();
            EXPECT_LE(TextBreite(innen, zeile), platz + 0.01) << breite << " " << zeile.toStdString();
            if (i + 1 == gemalt.size())
                continue;
            // The next line's first piece: up to its first blank or after its first hyphen.
            const QString naechste = gemalt.at(i + 1).trimmed();
            qsizetype ende = naechste.indexOf(QLatin1Char(' '));
            const qsizetype strich = naechste.indexOf(QLatin1Char('-'));
            if (strich >= 0 && (ende < 0 || strich + 1 < ende))
                ende = strich + 1;
            const QString stueck = ende < 0 ? naechste : naechste.left(ende);
            const QString zusammen = zeile.endsWith(QLatin1Char('-')) ? zeile + stueck : zeile + ' ' + stueck;
            EXPECT_GT(TextBreite(innen, zusammen), platz)
                << breite << " line " << i << " ended early before " << stueck.toStdString();
            ++gepruefteUmbrueche;
        }
    }
    EXPECT_GT(gepruefteUmbrueche, 300);
}

// A tab (a name imported with one) and blanks in front of a text take no more room
// than a blank: the name is drawn as it would be with a blank, in every width.
TEST(DrawnLines, ATabOrLeadingBlanksAreLaidOutAsABlank) {
    struct Fall {
        const char* text;
        const char* wieGesetzt;
    };
    const Fall faelle[] = {
        {"Tab\tim Namen, Clara", "Tab im Namen, Clara"},
        {"Tab im\tNamen, Clara", "Tab im Namen, Clara"},
        {"\tNamen, Clara", "Namen, Clara"},
        {"   Namen, Clara", "Namen, Clara"},
        {"Kurs D1\n  Namen, Clara", "Kurs D1\nNamen, Clara"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        for (double breite : {60.0, 75.0, 90.0, 120.0, 200.0}) {
            const Memo mitTab = Zelle(QString::fromUtf8(f.text), breite, 8, 2);
            const Memo ohne = Zelle(QString::fromUtf8(f.wieGesetzt), breite, 8, 2);
            const QStringList erwartet = GemalteZeilen(ohne);
            EXPECT_EQ(Text(GemalteZeilen(mitTab)), Text(erwartet)) << breite;
            EXPECT_EQ(GlyphenZeilen(mitTab), erwartet.size()) << f.text << " " << breite;
            EXPECT_EQ(Text(MemoZeilenumbruch(mitTab, mitTab.text())), Text(MemoZeilenumbruch(ohne, ohne.text())))
                << breite;
            EXPECT_NEAR(MemoZeilenBreite(mitTab, mitTab.text()), MemoZeilenBreite(ohne, ohne.text()), 0.001) << f.text;
        }
    }
    // At a width that holds the name on one line, it is one line.
    const Memo breit = Zelle(QStringLiteral("Tab\tim Namen, Clara"), 200, 8, 2);
    EXPECT_EQ(Text(GemalteZeilen(breit)), "Tab im Namen, Clara");
}

// The exports keep the tab; only the text export, whose cells a tab separates, puts a
// blank in its place, so that the cell stays one cell.
TEST(DrawnLines, TheExportsKeepTheTabButTheTextExportsCellStaysWhole) {
    auto r = samples::leer();
    Band* b = samples::band(*r, QStringLiteral("Daten"), BandKind::Data, 20);
    samples::memo(*b, QStringLiteral("MemoNr"), QStringLiteral("1"), 0, 0, 30, 20);
    samples::memo(*b, QStringLiteral("MemoName"), QStringLiteral("x"), 40, 0, 200, 20);
    samples::memo(*b, QStringLiteral("MemoKlasse"), QStringLiteral("10a"), 300, 0, 40, 20);
    r->onBuild = [](Builder& aBauer) {
        aBauer.report().findMemo(QStringLiteral("MemoName"))->setText(QStringLiteral("Tab\tim Namen, Clara"));
        aBauer.ShowBand(QStringLiteral("Daten"));
    };
    r->prepare();
    const QString text = QString::fromUtf8(TextBytes(r->prepared()));
    EXPECT_EQ(text.toStdString(), "1\tTab im Namen, Clara\t10a\r\n");
    const QString csv = QString::fromUtf8(CsvBytes(r->prepared())).remove(QChar(0xFEFF));
    EXPECT_EQ(csv.toStdString(), "\"1\";\"Tab\tim Namen, Clara\";\"10a\"\r\n");
}

// The course list of a student imported with a tab in his name and one with blanks in
// front of it: each name drawn in the lines a blank would give it (one line in the
// designed column), the text export with a blank, the list's own export with the tab.
class DrawnLinesCourseList : public CourseListsTest {};

TEST_F(DrawnLinesCourseList, ANameWithATabIsDrawnAsWithABlank) {
    Kurs("Ma1", "Mathe", "M");
    Schueler("Tab\tim Namen", "Clara", "10a", "w", {"Ma1"});
    Schueler("   Vorn", "Blanks", "10a", "m", {"Ma1"});
    Schueler("Tab im Namen", "Clara", "10b", "w", {"Ma1"});
    Uebernehmen();
    auto r = std::make_unique<Report>();
    VorlageLaden(*r, Mitgeliefert("SeKursliste.fr3"));
    drucklisten::TKursliste liste;
    liste.BerichtEinrichten(*r);
    liste.Kopien.Nehmen();
    liste.Gewaehlt = QStringList{"Ma1"};
    liste.Exportieren = true;
    r->prepare();
    int namen = 0;
    for (const auto& o : r->prepared().pages.at(0).objects) {
        const Memo* m = alsMemo(o.get());
        if (!m || m->name != "MemoSchuelername")
            continue;
        ++namen;
        SCOPED_TRACE(m->text().toStdString());
        Memo alsBlank(*m);
        alsBlank.setText(QString(m->text()).replace(QLatin1Char('\t'), QLatin1Char(' ')).trimmed());
        const QStringList gemalt = GemalteZeilen(*m);
        EXPECT_EQ(Text(gemalt), Text(GemalteZeilen(alsBlank)));
        EXPECT_EQ(gemalt.size(), 1);
        EXPECT_EQ(GlyphenZeilen(*m), 1);
    }
    EXPECT_EQ(namen, 3);
    const QString text = QString::fromUtf8(TextBytes(r->prepared()));
    EXPECT_TRUE(text.contains(QStringLiteral("\tTab im Namen, Clara\t10a"))) << text.toStdString();
    EXPECT_TRUE(drucklisten::DruckExportCsvText(liste.Export).contains("\"Tab\tim Namen, Clara\""));
}

} // namespace gezeichnete_zeilen
