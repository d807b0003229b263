// The notice texts of the examination lists: settings, the memo group, the report.
#include "tests/printlists/print_list_fixture.h"

#include "foundation/core/error.h"
#include "printlists/notice_texts.h"
#include "printlists/report/builder.h"
#include "printlists/report/report.h"
#include "printlists/ui/notice_text_group.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

using namespace drucklisten;

// Fixture for the settings and group tests; abschnitt is the ini section that the first test
// writes every key to and reads it back from.
class PrintListNoticeTexts : public PrintListTest {
protected:
    const QString abschnitt = "DruckPruefungsplanSchueler";
};

// Array index i maps to key suffix i + 1, so Oben[0] goes to TextMitteilungOben1 and Unten[9] to
// TextMitteilungUnten10. An empty line is still written as an empty value, because reading Oben2
// gives "" and not the default "-".
TEST_F(PrintListNoticeTexts, LinesGoToTheirKeysAndAreReadBackCut) {
    TMitteilungstexte texte;
    texte.Oben[0] = "Bitte pünktlich erscheinen.";
    texte.Unten[9] = "Letzte";
    MitteilungenSchreiben(*m_ini, abschnitt, texte);
    EXPECT_EQ(m_ini->ReadString(abschnitt, "TextMitteilungOben1", "-"), "Bitte pünktlich erscheinen.");
    EXPECT_EQ(m_ini->ReadString(abschnitt, "TextMitteilungOben2", "-"), "");
    EXPECT_EQ(m_ini->ReadString(abschnitt, "TextMitteilungUnten10", "-"), "Letzte");

    // A 250-character value written directly into the ini checks that reading cuts a line to 200
    // characters. Deleting Unten1 checks what reading does when a key is missing.
    m_ini->WriteString(abschnitt, "TextMitteilungOben3", QString(250, 'x'));
    m_ini->DeleteKey(abschnitt, "TextMitteilungUnten1");
    TMitteilungstexte gelesen;
    // Preset so the read can show whether a missing key overwrites the value already held.
    gelesen.Unten[0] = "bisher";
    MitteilungenLesen(*m_ini, abschnitt, gelesen);
    EXPECT_EQ(gelesen.Oben[0], "Bitte pünktlich erscheinen.");
    EXPECT_EQ(gelesen.Oben[2], QString(200, 'x'));
    EXPECT_EQ(gelesen.Unten[0], "bisher"); // a missing key keeps the value held so far
    EXPECT_EQ(gelesen.Unten[9], "Letzte");
}

TEST_F(PrintListNoticeTexts, TheGroupShowsTheNonEmptyLinesAndStoresLineByLine) {
    TMitteilungGruppe gruppe;
    // The labels are compared in findChildren order, and the lower heading's double blank is part
    // of its expected text.
    const auto labels = gruppe.findChildren<QLabel*>();
    QStringList texte;
    for (const QLabel* l : labels)
        texte << l->text();
    EXPECT_EQ(texte, QStringList({"Mitteilung oben (max. 10 Zeilen)", "Mitteilung unten  (max. 10 Zeilen)"}));

    TMitteilungstexte t;
    // Index 2 is left empty and the memo is then expected to hold 9 lines, so Anzeigen drops empty
    // lines instead of showing a blank one.
    for (int i = 0; i < 10; ++i)
        t.Oben[size_t(i)] = i == 2 ? QString() : QStringLiteral("Zeile %1").arg(i + 1);
    gruppe.Anzeigen(t);
    EXPECT_EQ(gruppe.MemoMitteilungOben->toPlainText().split('\n').size(), 9);
    EXPECT_EQ(gruppe.MemoMitteilungUnten->toPlainText(), "");

    QStringList zwoelf;
    for (int i = 1; i <= 12; ++i)
        zwoelf << QStringLiteral("Unten %1").arg(i);
    // Twelve lines go into the lower memo and "A\n\nC" into the upper one. Uebernehmen must keep
    // the inner empty line in place (Oben[1] empty, "C" at Oben[2]) and leave the rest empty. From
    // the lower memo it takes only the first ten lines.
    gruppe.MemoMitteilungUnten->setPlainText(zwoelf.join('\n'));
    gruppe.MemoMitteilungOben->setPlainText("A\n\nC");
    TMitteilungstexte neu;
    gruppe.Uebernehmen(neu);
    EXPECT_EQ(neu.Oben[0], "A");
    EXPECT_EQ(neu.Oben[1], "");
    EXPECT_EQ(neu.Oben[2], "C");
    EXPECT_EQ(neu.Oben[3], "");
    EXPECT_EQ(neu.Unten[9], "Unten 10"); // beyond the tenth dropped
}

// A student list's notice objects, in code as its template holds them.
class PrintListNoticeReport : public PrintListTest {
protected:
    // The bands and memos are built by hand under the names MitteilungenFuellen looks up, as the
    // missing-object test shows. ChildMitteilung is tied to ReportTitle1 through parentName, and
    // every band except ColumnFooter1 starts at height 40 or 20.
    void SetUp() override {
        PrintListTest::SetUp();
        auto seite = std::make_unique<report::Page>();
        seite->name = "Page1";
        auto* titel = seite->addBand("ReportTitle1", report::BandKind::ReportTitle, 40);
        auto* kind = seite->addBand("ChildMitteilung", report::BandKind::Child, 40);
        kind->parentName = "ReportTitle1";
        seite->addBand("MasterData1", report::BandKind::Data, 20);
        auto* unten = seite->addBand("MasterDataMitteilungUnten", report::BandKind::Data, 40);
        auto* fuss = seite->addBand("ColumnFooter1", report::BandKind::ColumnFooter, 20);
        r.pages.push_back(std::move(seite));
        r.createMemo(*titel, "MemoTitel");
        r.createMemo(*kind, "MemoMitteilungOben");
        r.createMemo(*unten, "MemoMitteilungUnten");
        r.createMemo(*fuss, "MemoFuss");
    }
    // Each test gets its own report; SetUp puts the page into it before the memos are created on
    // its bands.
    report::Report r;
};

TEST_F(PrintListNoticeReport, UpperLinesWithoutTheEmptyOnesAndTheFooterByLowerLines) {
    TMitteilungstexte t;
    for (int i = 0; i < 10; ++i)
        t.Oben[size_t(i)] = i == 2 ? QString() : QStringLiteral("Oben %1").arg(i + 1);
    t.Unten[1] = "Eins";
    t.Unten[4] = "Zwei";
    t.Unten[9] = "Drei";
    // The result tells whether there are lower lines; it is passed on to MitteilungUntenZeigen
    // during the build.
    const bool unten = MitteilungenFuellen(r, t);
    EXPECT_TRUE(unten);
    EXPECT_EQ(r.findMemo("MemoMitteilungOben")->lines().size(), 9);
    EXPECT_TRUE(r.findMemo("MemoMitteilungOben")->visible);
    EXPECT_EQ(r.findMemo("MemoMitteilungUnten")->lines(), QStringList({"Eins", "Zwei", "Drei"}));
    // The footer is set up at height 20 and is expected at 68 after three lower lines, while the
    // child band keeps its 40 because upper lines exist.
    EXPECT_EQ(r.findBand("ColumnFooter1")->height, 68);
    EXPECT_TRUE(r.findBand("ColumnFooter1")->visible);
    EXPECT_EQ(r.findBand("ChildMitteilung")->height, 40);

    // onBuild runs inside prepare: three data rows first, then the lower notice. The loops below
    // find the last placed index of each band name and require the notice to come after the last
    // data row.
    r.onBuild = [&](report::Builder& b) {
        for (int i = 0; i < 3; ++i)
            b.ShowBand("MasterData1");
        MitteilungUntenZeigen(b, unten);
    };
    r.prepare();
    const auto& baender = r.prepared().pages.at(0).bands;
    ASSERT_FALSE(baender.empty());
    int datenNachLetzter = -1;
    for (size_t i = 0; i < baender.size(); ++i) {
        // The notice band is matched without regard to case, while MasterData1 must match exactly.
        if (baender[i].name.compare("MasterDataMitteilungUnten", Qt::CaseInsensitive) == 0)
            datenNachLetzter = int(i);
    }
    ASSERT_GE(datenNachLetzter, 0);
    int letzteZeile = -1;
    for (size_t i = 0; i < baender.size(); ++i) {
        if (baender[i].name == "MasterData1")
            letzteZeile = int(i);
    }
    EXPECT_GT(datenNachLetzter, letzteZeile);
}

// With an empty record there are no lower lines, so the result is false. The upper memo is hidden,
// the child band drops to height 0 and the footer is hidden.
TEST_F(PrintListNoticeReport, WithoutLinesTheMemoHidesAndTheFooterGoes) {
    const bool unten = MitteilungenFuellen(r, TMitteilungstexte{});
    EXPECT_FALSE(unten);
    EXPECT_FALSE(r.findMemo("MemoMitteilungOben")->visible);
    EXPECT_EQ(r.findBand("ChildMitteilung")->height, 0);
    EXPECT_FALSE(r.findBand("ColumnFooter1")->visible);
}

// Renaming the footer band makes the lookup by name fail, and the Fehler text names the object
// that was searched for. ADD_FAILURE records the case where no exception is thrown at all.
TEST_F(PrintListNoticeReport, AMissingNoticeObjectStopsTheList) {
    r.findBand("ColumnFooter1")->name = "Fuss";
    try {
        MitteilungenFuellen(r, TMitteilungstexte{});
        ADD_FAILURE() << "no Fehler";
    } catch (const Fehler& f) {
        EXPECT_EQ(f.text(), "Objekt ColumnFooter1 nicht gefunden.");
    }
}

} // namespace
