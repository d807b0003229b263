// The examination plan's student lists on the shipped templates: which examinations
// are listed, their order, the rows of both variants, page breaks, notice texts and
// the clipboard copy.
#include "tests/printlists/exam_lists_fixture.h"

#include "foundation/core/clock.h"
#include "printlists/exam_list_planning.h"
#include "printlists/exam_student_lists.h"
#include "printlists/report/report.h"
#include "tests/support/exam_plan_generator.h"
#include "tests/support/fake_clipboard.h"

namespace {

// The fixture plants three examinees, three teachers and two bars with five slots. drucken
// rebuilds the whole print from the ini on every call, so a test may change the ini or the plan
// and print again.
class ExamStudentList : public ExamListsTest {
protected:
    // Anna (10b) and Cora (10b) around Ben (10a); bar 1 on Monday in room R2, bar 2 on
    // Tuesday in R1. A slot whose examinee was renamed sits in bar 1.
    void SetUp() override {
        ExamListsTest::SetUp();
        pruefling("Adam", "Anna", "10b", {"M", "D", "E"});
        pruefling("Berg", "Ben", "10a", {"D", "M"});
        pruefling("Cole", "Cora", "10b", {"E"});
        lehrer("MUE", "Müller, Max");
        lehrer("SCH", "Schmidt, Susi");
        lehrer("KRA", "Kraus, Karl");
        // In the rows below, tag(3, 2) prints as "Mo, 02.03." and tag(3, 3) as "Di, 03.03.". The
        // third argument is the preparation room that the clipboard copy shows as Vorb.Raum: V2
        // for bar 1 and V1 for bar 2.
        const int b1 = leiste(tag(3, 2), "R2", "V2");
        const int b2 = leiste(tag(3, 3), "R1", "V1");
        // The teachers stand in board order, so variant 2 shows the first as FPL, the second as
        // Prüfer and the third as Prot. Zuhoerer values 1, -1, 2 and the unset 0 print in variant
        // 2 as "ja", "nein", "vorhanden" and an empty cell.
        pruefung(b1, 1, name(1), "M", "08:00", {"MUE", "SCH", "KRA"}).Zuhoerer = 1;
        pruefung(b1, 2, name(2), "D", "08:30", {"SCH", "MUE", "KRA"}).Zuhoerer = -1;
        // "Alt, Name" matches none of the three examinees, so the student lists hold four rows
        // from these five slots.
        pruefung(b1, 3, QStringLiteral("Alt, Name"), "D", "09:00", {"SCH", "MUE"});
        pruefung(b2, 1, name(3), "E", "08:00", {"KRA", "SCH", "MUE"}).Zuhoerer = 2;
        pruefung(b2, 2, name(1), "D", "08:30", {"MUE", "KRA", "SCH"});
    }

    // The print of a variant with the settings read from the ini (changed by aAendern).
    void drucken(int aVariante, const std::function<void(drucklisten::tRecPsEinstellungen&)>& aAendern = {}) {
        m_druck = std::make_unique<drucklisten::TPsDruck>();
        m_druck->Variante = aVariante;
        // Reading comes before aAendern, so a test's changes override the stored values but are
        // never written back to the ini.
        drucklisten::PsEinstellungenLesen(*m_ini, aVariante, m_druck->Einstellungen);
        if (aAendern)
            aAendern(m_druck->Einstellungen);
        m_druck->Eintraege = drucklisten::PsListeAufbauen();
        // Entries are sorted before BerichtEinrichten, so the report takes them in the order that
        // the chosen Sort key gives.
        drucklisten::PsListeSortieren(m_druck->Eintraege, m_druck->Einstellungen.Sort);
        m_druck->BerichtEinrichten(neuerBericht(drucklisten::PsVorlage(aVariante)));
        bericht().prepare();
    }

    std::unique_ptr<drucklisten::TPsDruck> m_druck;
};

TEST_F(ExamStudentList, TheDefaultsHoldTheLowerNoticeOfTwoLines) {
    drucklisten::tRecPsEinstellungen e;
    drucklisten::PsEinstellungenLesen(*m_ini, 2, e);
    EXPECT_EQ(e.Sort, 0);
    EXPECT_TRUE(e.SpalteZuhoerer);
    EXPECT_FALSE(e.SpalteErgebnis || e.OhneZuhoererNein || e.Zwischenablage);
    // The first stored line ends with a space and the sentence runs on in the second line; these
    // are the two lines counted below.
    EXPECT_EQ(e.Texte.Unten[0].size(), 96);
    EXPECT_TRUE(e.Texte.Unten[0].startsWith("Um einen reibunglosen Prüfungsablauf"));
    EXPECT_TRUE(e.Texte.Unten[0].endsWith("10 Minuten vor "));
    EXPECT_EQ(e.Texte.Unten[1], "dem angegebenen Vorbereitungstermin erscheinen.");
    EXPECT_EQ(drucklisten::MitteilungZeilen(e.Texte.Oben).size(), 0);
    EXPECT_EQ(drucklisten::MitteilungZeilen(e.Texte.Unten).size(), 2);
}

TEST_F(ExamStudentList, StoredSettingsComeBackAndWritingErasesTheSectionFirst) {
    // A key that the writer does not know is planted first. Its absence after writing shows that
    // the section is dropped before the values go in.
    m_ini->WriteString(drucklisten::kPsSektionV2, "Fremd", "x");
    drucklisten::tRecPsEinstellungen e;
    drucklisten::PsEinstellungenVorgabe(e);
    e.Sort = 4;
    e.SpalteZuhoerer = false;
    e.SpalteErgebnis = true;
    e.Zwischenablage = true;
    e.Texte.Oben[0] = "Oben";
    drucklisten::PsEinstellungenSchreiben(*m_ini, 2, e);
    EXPECT_FALSE(m_ini->ValueExists(drucklisten::kPsSektionV2, "Fremd"));
    drucklisten::tRecPsEinstellungen gelesen;
    drucklisten::PsEinstellungenLesen(*m_ini, 2, gelesen);
    EXPECT_EQ(gelesen.Sort, 4);
    EXPECT_FALSE(gelesen.SpalteZuhoerer);
    EXPECT_TRUE(gelesen.SpalteErgebnis);
    EXPECT_TRUE(gelesen.Zwischenablage);
    EXPECT_EQ(gelesen.Texte.Oben[0], "Oben");
    // Variant 1 keeps its own section.
    drucklisten::PsEinstellungenLesen(*m_ini, 1, gelesen);
    EXPECT_EQ(gelesen.Sort, 0);
}

// The expected lists fit these orders: 0 name then day, 1 class then name, 2 subject then name, 3
// day and start, 4 room then start. For example, Sort 4 puts R1 first with Cora at 08:00 before
// Anna at 08:30, then R2 with Anna at 08:00 and Ben at 08:30.
TEST_F(ExamStudentList, EveryOrderSortsAsItsKeysSay) {
    struct Fall {
        int sort;
        QStringList zeilen; // name|subject
    };
    const Fall faelle[] = {
        {0, {"Adam, Anna|M", "Adam, Anna|D", "Berg, Ben|D", "Cole, Cora|E"}},
        {1, {"Berg, Ben|D", "Adam, Anna|M", "Adam, Anna|D", "Cole, Cora|E"}},
        {2, {"Adam, Anna|D", "Berg, Ben|D", "Cole, Cora|E", "Adam, Anna|M"}},
        {3, {"Adam, Anna|M", "Berg, Ben|D", "Cole, Cora|E", "Adam, Anna|D"}},
        {4, {"Cole, Cora|E", "Adam, Anna|D", "Adam, Anna|M", "Berg, Ben|D"}},
    };
    for (const Fall& f : faelle) {
        std::vector<drucklisten::tRecPsEintrag> liste = drucklisten::PsListeAufbauen();
        drucklisten::PsListeSortieren(liste, f.sort);
        QStringList zeilen;
        for (const drucklisten::tRecPsEintrag& e : liste)
            zeilen << name(e.Pruefling) + "|" + e.Fach;
        EXPECT_EQ(zeilen, f.zeilen) << "Sort " << f.sort;
    }
}

TEST_F(ExamStudentList, EqualStartsStayAsTheExchangeSortLeavesThem) {
    // A third bar at the same day and start as bar 1, slot 1.
    const int b3 = leiste(tag(3, 2), "R3");
    pruefung(b3, 1, name(2), "M", "08:00");
    std::vector<drucklisten::tRecPsEintrag> liste = drucklisten::PsListeAufbauen();
    ASSERT_EQ(liste.size(), 5u);
    drucklisten::PsListeSortieren(liste, 3);
    // Before: A-M b1, B-D b1, C-E b2, A-D b2, B-M b3. Position 1 meets B-M (equal start)
    // and keeps A-M; B-D then swaps with B-M.
    QStringList zeilen;
    for (const drucklisten::tRecPsEintrag& e : liste)
        zeilen << name(e.Pruefling).left(4) + e.Fach;
    // AdamM and BergM tie on day and start. This line pins the order that the exchange sort leaves
    // for such ties, so another sorting method can change it even while every distinct start stays
    // ordered.
    EXPECT_EQ(zeilen, QStringList({"AdamM", "BergM", "BergD", "ColeE", "AdamD"}));
}

TEST_F(ExamStudentList, VariantOneRowsNameTheExaminerAndThePreparation) {
    // A preparation starts at the slot's start minus the bar's 20 minutes unless the slot has its
    // own time. 08:00 gives 07:40 and Ben's 08:30 gives 08:10, but this slot, Anna's D at 08:30,
    // gives 08:15.
    Platz(2, 2).DauerV = 15; // own preparation in a bar of 20
    drucken(1);
    EXPECT_EQ(spalte("MemoNr"), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(spalte("MemoSchueler"), QStringList({"Adam, Anna", "Adam, Anna", "Berg, Ben", "Cole, Cora"}));
    EXPECT_EQ(spalte("MemoKlasse"), QStringList({"10b", "10b", "10a", "10b"}));
    // Variant 1 names the second teacher of each slot in long form. Anna's M lists MUE, SCH, KRA
    // and so shows "Schmidt, Susi"; Ben's D lists SCH, MUE, KRA and shows "Müller, Max".
    EXPECT_EQ(spalte("MemoPruefer"), QStringList({"Schmidt, Susi", "Kraus, Karl", "Müller, Max", "Schmidt, Susi"}));
    EXPECT_EQ(spalte("MemoTag"), QStringList({"Mo, 02.03.", "Di, 03.03.", "Mo, 02.03.", "Di, 03.03."}));
    EXPECT_EQ(spalte("MemoPruefung"), QStringList({"08:00", "08:30", "08:30", "08:00"}));
    EXPECT_EQ(spalte("MemoVorbereitung"), QStringList({"07:40", "08:15", "08:10", "07:40"}));
    EXPECT_EQ(bericht().findMemo("MemoTitel")->text(),
              QString("Prüfungsplan Schülerliste (mündliche Prüfung %1)").arg(Clock::instance().today().year()));
}

TEST_F(ExamStudentList, EachStudentIsOneOutlineEntryHoweverManyExamsHeHas) {
    drucken(1);
    QStringList gliederung;
    for (const report::OutlineEntry& e : bericht().prepared().outline)
        gliederung << QStringLiteral("%1 @%2/%3").arg(e.text).arg(e.page + 1).arg(e.level);
    EXPECT_EQ(gliederung, (QStringList{"Adam, Anna @1/0", "Berg, Ben @1/0", "Cole, Cora @1/0"}));
}

TEST_F(ExamStudentList, NoExaminationsGiveNoRowsButTheLowerNotice) {
    // With no bars the entry list is empty. The table band is never shown, yet the lower notice
    // still appears once with its two default lines.
    p().PpAnzLeisten = 0;
    drucken(1);
    EXPECT_EQ(gezeigt("MasterDataTabelle"), 0);
    EXPECT_EQ(gezeigt("MasterDataMitteilungUnten"), 1);
    EXPECT_EQ(bericht().findMemo("MemoMitteilungUnten")->lines().size(), 2);
}

TEST_F(ExamStudentList, AnEmptyUpperTextHidesItsMemoAndCollapsesItsBand) {
    drucken(1);
    EXPECT_FALSE(bericht().findMemo("MemoMitteilungOben")->visible);
    EXPECT_EQ(bericht().findBand("ChildMitteilung")->height, 0);
    m_ini->WriteString(drucklisten::kPsSektionV1, "TextMitteilungOben1", "Bitte pünktlich");
    // Emptying both lower lines leaves no lower notice, so its band is not shown at all.
    m_ini->WriteString(drucklisten::kPsSektionV1, "TextMitteilungUnten1", "");
    m_ini->WriteString(drucklisten::kPsSektionV1, "TextMitteilungUnten2", "");
    drucken(1);
    EXPECT_TRUE(bericht().findMemo("MemoMitteilungOben")->visible);
    EXPECT_GT(bericht().findBand("ChildMitteilung")->height, 0);
    EXPECT_EQ(gezeigt("MasterDataMitteilungUnten"), 0);
}

TEST_F(ExamStudentList, ClassOrderStartsEachClassOnANewPage) {
    // Class order puts the class in front of each name. Ben, the only examinee in 10a, fills page
    // 0, and the three 10b rows start page 1.
    drucken(1, [](drucklisten::tRecPsEinstellungen& e) { e.Sort = 1; });
    EXPECT_EQ(spalte("MemoSchueler"),
              QStringList({"10a, Berg, Ben", "10b, Adam, Anna", "10b, Adam, Anna", "10b, Cole, Cora"}));
    EXPECT_EQ(zeilenSeiten(), QList<int>({0, 1, 1, 1}));
}

TEST_F(ExamStudentList, RoomOrderOfVariantTwoStartsEachRoomOnANewPage) {
    // R1 holds the two Tuesday rows on page 0, and R2 holds the two Monday rows on page 1.
    drucken(2, [](drucklisten::tRecPsEinstellungen& e) { e.Sort = 4; });
    EXPECT_EQ(spalte("MemoRaum"), QStringList({"R1", "R1", "R2", "R2"}));
    EXPECT_EQ(zeilenSeiten(), QList<int>({0, 0, 1, 1}));
}

TEST_F(ExamStudentList, VariantTwoShowsTheBoardRoomAndListeners) {
    drucken(2);
    EXPECT_EQ(spalte("MemoFPL"), QStringList({"MUE", "MUE", "SCH", "KRA"}));
    EXPECT_EQ(spalte("MemoPruefer"), QStringList({"SCH", "KRA", "MUE", "SCH"}));
    EXPECT_EQ(spalte("MemoProt"), QStringList({"KRA", "SCH", "KRA", "MUE"}));
    EXPECT_EQ(spalte("MemoBeginn"), QStringList({"08:00", "08:30", "08:30", "08:00"}));
    EXPECT_EQ(spalte("MemoRaum"), QStringList({"R2", "R1", "R2", "R1"}));
    // In the default order the rows are Anna M (1), Anna D (0), Ben D (-1) and Cora E (2).
    EXPECT_EQ(spalte("MemoZuhoerer"), QStringList({"ja", "", "nein", "vorhanden"}));
    EXPECT_TRUE(bericht().findMemo("MemoKopfZuhoerer")->visible);
    EXPECT_EQ(bericht().findMemo("MemoKopfZuhoerer")->text(), "Zuhörer");
}

TEST_F(ExamStudentList, WithoutRefusersTheNumbersHaveNoGapsAndTheListenersStayEmpty) {
    // The option drops Ben's row, whose Zuhoerer is -1. Numbering follows the printed rows, so
    // Cora becomes 3, and the listener cells stay empty even for Anna's 1 and Cora's 2.
    drucken(2, [](drucklisten::tRecPsEinstellungen& e) { e.OhneZuhoererNein = true; });
    EXPECT_EQ(spalte("MemoSchueler"), QStringList({"Adam, Anna", "Adam, Anna", "Cole, Cora"}));
    EXPECT_EQ(spalte("MemoNr"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(spalte("MemoZuhoerer"), QStringList({"", "", ""}));
}

TEST_F(ExamStudentList, TheResultColumnShowsTheMarkOfTheExaminationSubject) {
    // Marks are indexed like the examinee's subject positions: Anna's subjects are M, D, E, so
    // PrNote[1] belongs to M.
    p().PpPrueflinge[1].PrNote[1] = 2;       // M
    p().PpPrueflinge[1].PrNote[2] = 7;       // D: no mark
    p().PpPrueflinge[2].PrZusatzNote[1] = 4; // D, additional examination
    p().PpPrueflinge[2].PrNote[1] = 1;
    // Bar 1 slot 2 is Ben's D. Marking it as additional makes the column show PrZusatzNote[1],
    // which is 4, instead of PrNote[1], which is 1.
    Platz(1, 2).Zusatz = 1;
    p().PpPrueflinge[3].PrFach[1] = "F"; // E no longer among Cora's subjects
    p().PpPrueflinge[3].PrNote[1] = 3;
    drucken(2, [](drucklisten::tRecPsEinstellungen& e) {
        e.SpalteZuhoerer = false;
        e.SpalteErgebnis = true;
    });
    // With results on and listeners off, the listener column is reused under the heading
    // "Ergebnis". Cora's E shows no mark because E no longer matches any of her subject positions.
    EXPECT_TRUE(bericht().findMemo("MemoKopfZuhoerer")->visible);
    EXPECT_EQ(bericht().findMemo("MemoKopfZuhoerer")->text(), "Ergebnis");
    EXPECT_EQ(spalte("MemoZuhoerer"), QStringList({"2", "", "4", ""}));
}

TEST_F(ExamStudentList, WithoutBothColumnsTheListenersColumnIsHidden) {
    drucken(2, [](drucklisten::tRecPsEinstellungen& e) { e.SpalteZuhoerer = false; });
    EXPECT_FALSE(bericht().findMemo("MemoKopfZuhoerer")->visible);
    EXPECT_FALSE(bericht().findMemo("MemoZuhoerer")->visible);
}

TEST_F(ExamStudentList, TheClipboardGetsTheHeadingAndEveryPrintedRow) {
    ScopedClipboard ablage;
    // Bar 1 slot 1 is Anna's M, so its own 15 minutes give 07:45. Anna's D keeps the bar's 20
    // minutes, so 08:30 gives 08:10.
    Platz(1, 1).DauerV = 15;
    drucken(2, [](drucklisten::tRecPsEinstellungen& e) {
        e.Zwischenablage = true;
        e.OhneZuhoererNein = true;
    });
    ASSERT_FALSE(ablage->texts.isEmpty());
    // Cells are separated by tabs, and CRLF ends every line including the last. Ben's row
    // (Zuhoerer -1) is missing, and the Zuhörer cells stay empty.
    const QString erwartet =
        "Nr.\tSchüler\tFach\tFPL\tPrüfer\tProt.\tTag\tVorb.Beginn\tVorb.Raum\tBeginn\tRaum\tZuhörer\r\n"
        "1\tAdam, Anna\tM\tMUE\tSCH\tKRA\tMo, 02.03.\t07:45\tV2\t08:00\tR2\t\r\n"
        "2\tAdam, Anna\tD\tMUE\tKRA\tSCH\tDi, 03.03.\t08:10\tV1\t08:30\tR1\t\r\n"
        "3\tCole, Cora\tE\tKRA\tSCH\tMUE\tDi, 03.03.\t07:40\tV1\t08:00\tR1\t\r\n";
    EXPECT_EQ(ablage->texts.last(), erwartet);
}

TEST_F(ExamStudentList, NoPrintedRowPutsAnEmptyTextOnTheClipboard) {
    ScopedClipboard ablage;
    p().PpAnzLeisten = 0;
    drucken(2, [](drucklisten::tRecPsEinstellungen& e) { e.Zwischenablage = true; });
    // Variant 2 with no rows still puts exactly one text on the clipboard: the empty string.
    ASSERT_EQ(ablage->texts.size(), 1);
    EXPECT_EQ(ablage->texts.first(), "");
    drucken(1, [](drucklisten::tRecPsEinstellungen& e) { e.Zwischenablage = true; });
    EXPECT_EQ(ablage->texts.size(), 1) << "variant 1 has no copy";
}

TEST_F(ExamStudentList, AStoredPlanOfSixHundredExaminationsListsEveryOne) {
    ExamPlanOptions o;
    o.students = 300;
    o.bars = 20;
    // The generated plan is installed and then loaded through PruefungslistePlanLaden, so the list
    // is built from the stored plan.
    installExamPlan(generateExamPlan(o));
    drucklisten::PruefungslistePlanLaden();
    int belegt = 0;
    // Bars and slots are 1-based, and a slot counts as filled when its Schueler is not empty.
    for (int b = 1; b <= p().PpAnzLeisten; ++b) {
        for (int s = 1; s <= MaxLeistenPruefungen; ++s)
            belegt += Platz(b, s).Schueler.isEmpty() ? 0 : 1;
    }
    ASSERT_EQ(belegt, 600);
    drucken(1);
    EXPECT_EQ(gezeigt("MasterDataTabelle"), 600);
    EXPECT_EQ(spalte("MemoNr").last(), "600");
}

} // namespace
