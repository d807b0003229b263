// The exports hold the data's texts: the line separators the page sets where it
// wraps a text never reach a cell or a file, and the check of the whole lists sees
// every kind of line break.
#include "tests/printlists/report_samples.h"
#include "tests/printlists/whole_export_cells.h"

#include "printlists/report/builder.h"
#include "printlists/report/exports.h"
#include "printlists/report/reading_order.h"
#include "printlists/report/text_layout.h"
#include "tests/support/program_folder.h"

namespace {

using namespace report;

const QString kLang = QStringLiteral("Bernhard-Maximilian von Hohenstein-Lichtenberg zu Waldeck und Pyrmont");

// A name too long for its column, wrapped on the page.
std::unique_ptr<Report> LangerName() {
    auto r = samples::dreispaltig();
    r->onBuild = [rp = r.get()](Builder& b) {
        rp->findMemo("MemoNr")->setText("1");
        rp->findMemo("MemoName")->setText(kLang);
        b.ShowBand("MasterData1");
    };
    r->prepare();
    return r;
}

class HouseExportCells : public ProgramFolderTest {};

TEST_F(HouseExportCells, TheCheckSeesEveryKindOfLineBreak) {
    const struct {
        QString text;
        bool gesehen;
    } faelle[] = {
        {QStringLiteral("Müller, Max"), false},
        {QStringLiteral("Müller,\nMax"), true},
        {QStringLiteral("Müller,") + QChar::LineSeparator + QStringLiteral("Max"), true},
        {QStringLiteral("Müller,\rMax"), true},
        {QStringLiteral("Müller, M") + QChar(0x2026), true},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(MitUmbruchOderAuslassung(f.text), f.gesehen) << f.text.toStdString();

    // On a page: the cell of a memo that carries the separator is reported.
    auto r = LangerName();
    PreparedReport b;
    b.pages.push_back({});
    b.pages.back().size = r->prepared().pages.front().size;
    auto m = std::make_unique<Memo>();
    m->setRect(QRectF(10, 10, 200, 20));
    m->setText(QStringLiteral("Müller,") + QChar::LineSeparator + QStringLiteral("Max"));
    b.pages.back().objects.push_back(std::move(m));
    EXPECT_EQ(ExportZellenMitUmbruchOderAuslassung(b).size(), 1);
}

TEST_F(HouseExportCells, AWrappedTextReachesEveryExportWhole) {
    auto r = LangerName();
    const PreparedReport& b = r->prepared();
    // The page wraps it: without that the test would show nothing.
    const Memo* name = nullptr;
    for (const auto& o : b.pages.front().objects) {
        if (const Memo* m = alsMemo(o.get()); m && m->text() == kLang)
            name = m;
    }
    ASSERT_NE(name, nullptr);
    ASSERT_GT(MemoZeilenumbruch(*name, kLang).size(), 1);
    SeitenBild(b, 0); // the page drawn once, as the preview does before an export

    EXPECT_TRUE(ExportZellenMitUmbruchOderAuslassung(b).isEmpty())
        << ExportZellenMitUmbruchOderAuslassung(b).join('\n').toStdString();
    const QByteArray trenner = QString(QChar::LineSeparator).toUtf8();
    const struct {
        const char* name;
        QByteArray bytes;
    } dateien[] = {{"Text", TextBytes(b)},
                   {"CSV", CsvBytes(b)},
                   {"HTML", HtmlBytes(b)},
                   {"RTF", RtfBytes(b)},
                   {"Excel XML", ExcelXmlBytes(b)}};
    for (const auto& d : dateien) {
        const QString text = QString::fromUtf8(d.bytes);
        EXPECT_TRUE(text.contains(kLang)) << d.name;
        EXPECT_FALSE(d.bytes.contains(trenner)) << d.name;
        for (const char* zeichen : {"&#8232;", "&#x2028;", "\\u8232", "&#13;", "&#xD;"})
            EXPECT_FALSE(d.bytes.contains(zeichen)) << d.name << " " << zeichen;
        // A carriage return only as the line end of the text files.
        EXPECT_EQ(d.bytes.count('\r'), d.bytes.count("\r\n")) << d.name;
    }
}

} // namespace
