// Texts at their exact point size, read back from the PDF and from a print, and the
// places where a list's cell may wrap.
#include "tests/printlists/report_samples.h"

#include "printlists/report/builder.h"
#include "printlists/report/exports.h"
#include "printlists/report/painter.h"
#include "printlists/report/text_layout.h"
#include "tests/support/program_folder.h"

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace report;

constexpr double kGroessen[] = {7, 8, 10, 14, 8.5};

// A row of ten zeros in each size, one below the other.
std::unique_ptr<Report> Groessen() {
    auto r = samples::leer();
    Band* b = samples::band(*r, "Zeile", BandKind::Data, 300);
    double oben = 0;
    for (const double g : kGroessen) {
        Memo* m = samples::memo(*b, QStringLiteral("Memo%1").arg(g), "0000000000", 0, oben, 400, 40);
        m->editStyle().font.size = g;
        oben += 50;
    }
    r->onBuild = [](Builder& aBuilder) { aBuilder.ShowBand("Zeile"); };
    r->prepare();
    return r;
}

// The advance of "0" in Liberation Sans, in ems, from the font file itself.
double NullBreiteEm() {
    QFont schrift(QStringLiteral("Liberation Sans"));
    QRawFont roh = QRawFont::fromFont(schrift);
    roh.setPixelSize(roh.unitsPerEm());
    const QList<quint32> index = roh.glyphIndexesForString(QStringLiteral("0"));
    return roh.advancesForGlyphIndexes(index, QRawFont::UseDesignMetrics).value(0).x() / roh.unitsPerEm();
}

// The sizes in points of the rows of zeros on page 1 of a PDF, top to bottom, from
// the width poppler finds for each (ten advances of "0").
std::vector<double> GroessenAusPdf(const QString& aPdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {"-bbox", "-f", "1", "-l", "1", aPdf, "-"});
    EXPECT_TRUE(p.waitForFinished(60000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression wort(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">0000000000</word>)re");
    std::vector<std::pair<double, double>> zeilen; // top, size
    const double em = NullBreiteEm();
    for (auto it = wort.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        zeilen.push_back({m.captured(2).toDouble(), (m.captured(3).toDouble() - m.captured(1).toDouble()) / (10 * em)});
    }
    std::sort(zeilen.begin(), zeilen.end());
    std::vector<double> groessen;
    for (const auto& z : zeilen)
        groessen.push_back(z.second);
    return groessen;
}

class KeptPrintPdfSizes : public ProgramFolderTest {};

TEST_F(KeptPrintPdfSizes, EachTextIsSetAtItsExactPointSize) {
    auto r = Groessen();
    const QString pdf = folder->root() + "/groessen.pdf";
    PdfExportieren(r->prepared(), pdf);
    const std::vector<double> groessen = GroessenAusPdf(pdf);
    ASSERT_EQ(groessen.size(), std::size(kGroessen));
    for (size_t i = 0; i < groessen.size(); ++i)
        EXPECT_NEAR(groessen[i], kGroessen[i], 0.01) << "written at " << kGroessen[i] << " pt";
}

// A print paints the page as the preview does; Qt's PDF writer stands in for paper.
TEST_F(KeptPrintPdfSizes, APrintSetsEachTextAtItsExactPointSize) {
    auto r = Groessen();
    const QString pdf = folder->root() + "/druck.pdf";
    {
        QPdfWriter drucker(pdf);
        drucker.setResolution(600);
        drucker.setPageSize(QPageSize(QPageSize::A4));
        drucker.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p(&drucker);
        SeiteMalen(p, r->prepared(), 0, drucker.resolution());
    }
    const std::vector<double> groessen = GroessenAusPdf(pdf);
    ASSERT_EQ(groessen.size(), std::size(kGroessen));
    for (size_t i = 0; i < groessen.size(); ++i)
        EXPECT_NEAR(groessen[i], kGroessen[i], 0.01) << "printed at " << kGroessen[i] << " pt";
}

// A list in a cell ("MEI;SCH45;SCH60", "25,24,24") wraps after a separator, never
// inside an item, also where no blank follows the separator.
TEST(HousePrintListWrap, AListCellWrapsAfterItsSeparators) {
    for (const char* zeichen : {";", ","}) {
        const QString trenner = QString::fromLatin1(zeichen);
        const QString text = "MEI" + trenner + "SCH45" + trenner + "SCH60";
        SCOPED_TRACE(text.toStdString());
        Memo m;
        m.setRect(QRectF(0, 0, 100, 100));
        m.width = std::ceil(MemoZeilenBreite(m, "MEI" + trenner + "SCH45" + trenner)) + 1;
        ASSERT_GT(MemoZeilenBreite(m, text), m.width) << "the list is wider than its cell";
        EXPECT_EQ(MemoZeilenumbruch(m, text), (QStringList{"MEI" + trenner + "SCH45" + trenner, "SCH60"}));
        m.width = std::ceil(MemoZeilenBreite(m, "SCH45" + trenner)) + 1;
        EXPECT_EQ(MemoZeilenumbruch(m, text), (QStringList{"MEI" + trenner, "SCH45" + trenner, "SCH60"}));
    }
}

} // namespace
