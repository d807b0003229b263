// The standard header, object look-up and the two layout operations of the lists.
#include "tests/support/program_folder.h"

#include "foundation/core/error.h"
#include "foundation/files/basic_data.h"
#include "foundation/files/paths.h"
#include "printlists/report/report.h"
#include "printlists/report_header.h"

namespace {

using namespace drucklisten;
using report::Memo;

// The tests build a one-page report whose page header band holds four memos, then check the
// print-list helpers against it: filling the header, looking up objects and bands by name,
// shifting band objects sideways and reading a memo's table text. SetUp gives the title memo a
// designed text and sets the global school name. TearDown clears that global so it does not carry
// into other tests. Text reads a memo by name and assumes the memo exists.
class PrintListReportHeader : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        auto seite = std::make_unique<report::Page>();
        seite->name = "Page1";
        kopf = seite->addBand("PageHeader1", report::BandKind::PageHeader, 80);
        r.pages.push_back(std::move(seite));
        for (const char* name : {"MemoTitel", "MemoSchulname", "MemoDatum", "MemoJahrgang"})
            r.createMemo(*kopf, name);
        r.findMemo("MemoTitel")->setText("Kursliste");
        Schulname = "Gymnasium am Park";
    }
    void TearDown() override {
        Schulname.clear();
        ProgramFolderTest::TearDown();
    }
    QString Text(const char* name) const { return r.findMemo(name)->text(); }

    report::Report r;
    report::Band* kopf = nullptr;
};

TEST_F(PrintListReportHeader, FillsTitleSchoolDateAndGradeLevel) {
    // The fixture clock fixes the date, so the date memo must read 4 March 2027 in day.month.year
    // form.
    folder->clock.time = QDateTime(QDate(2027, 3, 4), QTime(9, 30));
    ReportKopfFuellen(&r, "Schülerliste", 10);
    EXPECT_EQ(Text("MemoTitel"), "Schülerliste");
    EXPECT_EQ(Text("MemoSchulname"), "Gymnasium am Park");
    EXPECT_EQ(Text("MemoDatum"), "04.03.2027");
    EXPECT_EQ(Text("MemoJahrgang"), "Jahrgangsstufe 10");
}

TEST_F(PrintListReportHeader, AnEmptyTitleKeepsTheDesignedOneAndMissingMemosAreSkipped) {
    // With the grade memo gone, filling the header must skip it rather than fail.
    kopf->remove(r.findObject("MemoJahrgang"));
    ReportKopfFuellen(&r, {}, 9);
    EXPECT_EQ(Text("MemoTitel"), "Kursliste");
    EXPECT_EQ(r.findObject("MemoJahrgang"), nullptr);
    r.createLine(*kopf, "MemoJahrgang"); // not a memo: left alone
    ReportKopfFuellen(&r, "Neu", 9);
    EXPECT_EQ(Text("MemoTitel"), "Neu");
    // A null report must be ignored; the test only requires that this call returns.
    ReportKopfFuellen(nullptr, "x", 9);
}

TEST_F(PrintListReportHeader, TheSchoolNameComesFromTheBasicData) {
    // GrunddatenLesen overwrites the global basic data, so it is saved here and restored at the
    // end.
    const TGrunddaten vorher = Grunddaten;
    DateiGrundIni =
        folder->writeFile("Daten/Grund.ini", "[Grunddaten]\r\nBundesland=3\r\nSchulname=Oberschule Nord\r\n");
    GrunddatenLesen();
    EXPECT_EQ(Schulname, "Oberschule Nord");
    ReportKopfFuellen(&r, {}, 9);
    EXPECT_EQ(Text("MemoSchulname"), "Oberschule Nord");
    // A file without a Schulname key leaves the school name empty.
    DateiGrundIni = folder->writeFile("Daten/Grund2.ini", "[Grunddaten]\r\nBundesland=3\r\n");
    GrunddatenLesen();
    EXPECT_EQ(Schulname, "");
    DateiGrundIni.clear();
    Grunddaten = vorher;
}

TEST_F(PrintListReportHeader, AMissingObjectStopsTheListWithItsName) {
    EXPECT_EQ(ReportObjektSuchen(nullptr, "MemoTitel"), nullptr);
    // Look-ups ignore letter case, for objects and bands alike.
    EXPECT_EQ(ReportObjektSuchen(&r, "memotitel"), r.findObject("MemoTitel"));
    EXPECT_EQ(ReportBandSuchen(&r, "pageheader1"), kopf);
    try {
        ReportObjektSuchen(&r, "MemoKurs");
        ADD_FAILURE() << "no Fehler";
    } catch (const Fehler& f) {
        EXPECT_EQ(f.text(), "Objekt MemoKurs nicht gefunden.");
    }
    // A band's name given to the memo look-up also throws.
    EXPECT_THROW(ReportMemoSuchen(&r, "PageHeader1"), Fehler);
}

TEST_F(PrintListReportHeader, ObjectsRightOfThePositionMove) {
    Memo* links = r.findMemo("MemoTitel");
    Memo* mitte = r.findMemo("MemoSchulname");
    report::Line* rechts = r.createLine(*kopf, "Linie1");
    links->left = 10;
    mitte->left = 100;
    rechts->left = 200;
    BandObjekteVerschieben(kopf, 50, 100); // strictly right of 100
    EXPECT_EQ(links->left, 10);
    EXPECT_EQ(mitte->left, 100);
    // Only the line at 200 lies past 100, so it moves by 50 to 250. The memo at exactly 100 stays
    // put.
    EXPECT_EQ(rechts->left, 250);
    // A zero shift and a null band change nothing.
    BandObjekteVerschieben(kopf, 0, 0);
    BandObjekteVerschieben(nullptr, 50, 0);
    EXPECT_EQ(rechts->left, 250);
}

TEST_F(PrintListReportHeader, MemoTableTextIsTheFirstLineWithATabUnlessLast) {
    Memo* m = r.findMemo("MemoTitel");
    m->setText("Erste\nZweite");
    QString text = "alt";
    MemoTabellenText(m, false, text);
    // The old "alt" is replaced, not appended to. Only the first line is kept, followed by a tab
    // because this is not the last column.
    EXPECT_EQ(text, "Erste\t");
    MemoTabellenText(m, true, text);
    EXPECT_EQ(text, "Erste");
    m->setText(QString());
    MemoTabellenText(m, false, text);
    // An empty memo still yields the separator tab.
    EXPECT_EQ(text, "\t");
}

} // namespace
