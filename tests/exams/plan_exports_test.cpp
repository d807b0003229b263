/*
 * Checks the exam plan's exports: the semicolon file for the substitution plan, written directly
 * by PruefungsplanCsvSchreiben or through the menu command PruefungsplanAuslagern, and the
 * tab-separated overall list that GesamtpruefungslisteKopieren puts on the clipboard. The fixture
 * builds one bar and four examinees of 10a, and Setzen fills a slot straight in the planning
 * memory. ScopedDialogs hands out the queued answers in the order the boxes are asked and records
 * each box shown. ScopedClipboard records each text copied.
 */
#include "coursedata/file_objects.h"
#include "exams/plan_exports.h"
#include "foundation/files/paths.h"
#include "tests/exams/plan_export_file.h"
#include "tests/exams/plan_fixture.h"
#include "tests/support/fake_clipboard.h"
#include "tests/support/scripted_dialogs.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// One bar on Monday 2 March 2026 in room 101, preparation room V1, 15 + 30 + 15
// minutes; the examinees Adam, Berg, Clar and Dorn of class 10a with M and D.
class PlanExports : public PlanTest {
protected:
    // With the fixture's 30 minutes of examination and 15 of deliberation, a start of 09:00 ends
    // at 09:45. The 15 minutes of preparation set here put the preparation start at 08:45. The
    // expected rows below use these times.
    void SetUp() override {
        PlanTest::SetUp();
        for (const char* name : {"Adam", "Berg", "Clar", "Dorn"})
            Pruefling(name, "10a", {"M", "D"});
        Leisten(1);
        p().PpLeisten[1].Raum = "101";
        p().PpLeisten[1].VRaum = "V1";
        p().PpLeisten[1].DauerV = 15;
    }
    // Teachers go to places 1, 2, … in list order; places after the list keep what they held.
    static void Setzen(int n, const char* name, const char* fach, TDateTime beginn,
                       std::initializer_list<const char*> lehrer = {}) {
        tRecPpPruefung& pr = Platz(1, n);
        pr.Schueler = name;
        pr.Fach = fach;
        pr.Beginn = beginn;
        int k = 0;
        for (const char* l : lehrer)
            pr.Lehrer[++k] = l;
    }
    QString Datei(const char* name) const { return folder->dataFolder() + QLatin1Char('/') + QLatin1String(name); }
};

// Each of the 30 slots gets a start 15 minutes after the one before it, from 08:00, while only
// slots 1 and 2 hold examinations. The output is compared byte for byte with the reference file,
// so any change of the format has to change that file too.
TEST_F(PlanExports, PresetStartsGiveARowPerSlotAndOnlySupervisionsWithPlaceOne) {
    for (int n = 1; n <= 30; ++n)
        Platz(1, n).Beginn = Uhr(8, 0) + SekundenZeit((n - 1) * 15 * 60);
    Setzen(1, "Adam, Vera", "M", Platz(1, 1).Beginn, {"AB", "CD"});
    Setzen(2, "Berg, Vera", "D", Platz(1, 2).Beginn, {"CD", "AB", "EF"});
    AufsichtAnlegen("V1", Uhr(7, 30), Uhr(8, 0), {"", "AB"});
    AufsichtAnlegen("V1", Uhr(7, 45), Uhr(8, 0), {"EF", "", "GH"});
    PruefungsplanCsvSchreiben(Datei("pruefung.csv"));
    EXPECT_EQ(ExportLesen(Datei("pruefung.csv")),
              ExportLesen(QStringLiteral(TEST_DATA_DIR "/pruefung_vorbesetzt.csv")));
}

// The row runs from 09:00 to 09:45, examination plus deliberation, without the 15 minutes of
// preparation. Rooms holding a semicolon or a quote go between the quotes as they are.
TEST_F(PlanExports, TheIntervalLeavesOutThePreparationAndRoomsAreNotEscaped) {
    p().PpLeisten[1].Raum = "a;\"b";
    Setzen(1, "Adam, Vera", "M", Uhr(9, 0), {"AB"});
    AufsichtAnlegen("x\"y;z", Uhr(8, 30), Uhr(9, 0), {"CD"});
    PruefungsplanCsvSchreiben(Datei("pruefung.csv"));
    EXPECT_EQ(
        ExportLesen(Datei("pruefung.csv")),
        kExportKopf +
            "\"1\";\"AB\";\"\";\"\";\"M\";\"\";\"Pr\xFC"
            "fung\";\"02.03.2026\";\"09:00\";\"09:45\";"
            "\"a;\"b\";\"\";\r\n"
            "\"2\";\"CD\";\"\";\"\";\"\";\"\";\"Aufsicht\";\"02.03.2026\";\"08:30\";\"09:00\";\"x\"y;z\";\"\";\r\n");
}

// No bars, so only the heading is written. The old file is longer than the heading, so an equal
// result shows the file is truncated and not overwritten in place.
TEST_F(PlanExports, AnEmptyPlanWritesTheHeaderOnlyAndReplacesTheFile) {
    p().PpAnzLeisten = 0;
    QFile alt(Datei("pruefung.csv"));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("eine viel l\xE4ngere alte Datei, die ganz ersetzt werden muss\r\n");
    alt.close();
    PruefungsplanCsvSchreiben(Datei("pruefung.csv"));
    EXPECT_EQ(ExportLesen(Datei("pruefung.csv")), kExportKopf);
}

// First run: the storing warning is cancelled, so nothing reaches the tables (AnzPruefungen stays
// 0) and no further box appears.
TEST_F(PlanExports, TheMenuCommandStoresAsksAndReportsOnlyAWrittenFile) {
    Setzen(1, "Adam, Vera", "M", Uhr(9, 0), {"AB"});
    {
        ScopedDialogs dialoge;
        dialoge->answerCancel();
        EXPECT_FALSE(PruefungsplanAuslagern());
        EXPECT_EQ(PruefungenDatei->Arr.AnzPruefungen, 0);
        EXPECT_EQ(dialoge->shown().size(), 1);
    }
    // Restores the exchange folder when the test ends, also after a failed ASSERT returns early.
    struct Austausch {
        QString alt = PfadAustauschPruefung;
        ~Austausch() { PfadAustauschPruefung = alt; }
    } austausch;
    PfadAustauschPruefung = folder->dataFolder() + QStringLiteral("/Austausch/Pruefung");
    ScopedDialogs dialoge;
    // Answers in the order asked: OK to storing, the file name to the save dialog, OK to the
    // closing message.
    dialoge->answer(mrOk);
    dialoge->answerText(Datei("export.csv"));
    dialoge->answer(mrOk);
    EXPECT_TRUE(PruefungsplanAuslagern());
    // All 30 slots of the bar are stored, though only slot 1 is filled.
    EXPECT_EQ(PruefungenDatei->Arr.AnzPruefungen, 30);
    ASSERT_EQ(dialoge->shown().size(), 3);
    EXPECT_EQ(dialoge->shown()[0].text, QStringLiteral("Änderungen werden gespeichert."));
    EXPECT_EQ(dialoge->shown()[0].kind, MessageKind::Warning);
    EXPECT_EQ(dialoge->shown()[0].buttons, MessageButtons(mbOKCancel));
    // The save dialog opens in the exchange folder and proposes pruefung.csv.
    const FileDialogRequest& anfrage = dialoge->fileRequests().first();
    EXPECT_EQ(anfrage.folder, PfadAustauschPruefung);
    EXPECT_EQ(anfrage.fileName, QStringLiteral("pruefung.csv"));
    EXPECT_EQ(anfrage.filters, QStringList{QStringLiteral("Textdateien (*.csv)")});
    EXPECT_EQ(anfrage.defaultSuffix, QStringLiteral("csv"));
    EXPECT_EQ(dialoge->shown()[2].text, QStringLiteral("Export abgeschlossen."));
    EXPECT_EQ(dialoge->shown()[2].kind, MessageKind::Information);
    // The heading plus the one filled slot.
    EXPECT_EQ(ExportLesen(Datei("export.csv")).count("\r\n"), 2);

    // A target whose folder is a file.
    dialoge->answer(mrOk);
    // export.csv is now a file, so a path inside it cannot be written. The run ends with an error
    // box naming the path, three boxes more than before.
    dialoge->answerText(Datei("export.csv/pruefung.csv"));
    dialoge->answer(mrOk);
    EXPECT_FALSE(PruefungsplanAuslagern());
    ASSERT_EQ(dialoge->shown().size(), 6);
    EXPECT_EQ(dialoge->shown()[5].kind, MessageKind::Error);
    EXPECT_TRUE(dialoge->shown()[5].text.contains(Datei("export.csv/pruefung.csv")));
    // Every queued answer was used up, so no box was skipped and none was added.
    EXPECT_EQ(dialoge->pending(), 0);

    // Cancelling the save dialog writes and reports nothing.
    dialoge->answer(mrOk);
    dialoge->answerCancel();
    EXPECT_FALSE(PruefungsplanAuslagern());
    // Cancelling the save dialog ends the run after the warning and the dialog: two boxes and no
    // closing message.
    EXPECT_EQ(dialoge->shown().size(), 8);
}

// Rows are numbered in output order, not by slot. Slot 4's examinee is unknown and slot 5 has no
// start, so neither gives a row, and slots 6 and 7 become rows 4 and 5. Zusatz 1 and 2 show as "
// P2" and " BL"; listeners 1, -1 and 2 show as ja, nein and vorhanden. Adam's mark 2 shows. Dorn's
// mark 0 shows nothing, and neither does Berg's additional D examination, although his mark for D
// is 3.
TEST_F(PlanExports, TheClipboardListHasTwentyTwoTabEndedFields) {
    tRecPruefling& adam = p().PpPrueflinge[1];
    adam.PrNote[1] = 2;
    adam.PrGruppe[1] = "3";
    p().PpPrueflinge[2].PrNote[2] = 3;
    p().PpPrueflinge[4].PrNote[1] = 0;
    Setzen(1, "Adam, Vera", "M", Uhr(9, 0), {"AB", "CD", "EF"});
    Platz(1, 1).Gruppe = "3";
    Platz(1, 1).Zuhoerer = 1;
    Setzen(2, "Berg, Vera", "D", Uhr(9, 45), {"GH"});
    Platz(1, 2).Zusatz = 1;
    Platz(1, 2).DauerV = 20;
    Platz(1, 2).Zuhoerer = -1;
    Setzen(3, "Clar, Vera", "M", Uhr(10, 30));
    Platz(1, 3).Zusatz = 2;
    Platz(1, 3).Zuhoerer = 2;
    Setzen(4, "Niemand, Nemo", "M", Uhr(11, 15));
    Setzen(5, "Dorn, Vera", "M", 0);
    Setzen(6, "Dorn, Vera", "M", Uhr(12, 0));
    Setzen(7, "Berg, Vera", "M", Uhr(12, 45));

    ScopedClipboard ablage;
    GesamtpruefungslisteKopieren();
    ASSERT_EQ(ablage->texts.size(), 1);
    // Six empty fields after the sixteen named ones make the 22 of each line. The last line has no
    // line break.
    const QString sechs(6, QLatin1Char('\t'));
    EXPECT_EQ(
        ablage->texts.first(),
        QStringLiteral("Nr.\tDatum\tSchüler\tKlasse\tFach\tZusatz\tGruppe\tFPL\tPrüfer\tProt.\tVorb.Beginn\t"
                       "Vorb.Raum\tBeginn\tRaum\tZuhörer\tErgebnis\t") +
            sechs + QStringLiteral("\r\n") +
            QStringLiteral("1\t02.03.2026\tAdam, Vera\t10a\tM\t\t3\tAB\tCD\tEF\t08:45\tV1\t09:00\t101\tja\t2\t") +
            sechs + QStringLiteral("\r\n") +
            QStringLiteral("2\t02.03.2026\tBerg, Vera\t10a\tD\t P2\t\tGH\t\t\t09:25\tV1\t09:45\t101\tnein\t\t") +
            sechs + QStringLiteral("\r\n") +
            QStringLiteral("3\t02.03.2026\tClar, Vera\t10a\tM\t BL\t\t\t\t\t10:15\tV1\t10:30\t101\tvorhanden\t\t") +
            sechs + QStringLiteral("\r\n") +
            QStringLiteral("4\t02.03.2026\tDorn, Vera\t10a\tM\t\t\t\t\t\t11:45\tV1\t12:00\t101\t\t\t") + sechs +
            QStringLiteral("\r\n") +
            QStringLiteral("5\t02.03.2026\tBerg, Vera\t10a\tM\t\t\t\t\t\t12:30\tV1\t12:45\t101\t\t\t") + sechs);
}

// Neither slot gives a row (unknown examinee, no start), and then not even the heading is copied.
TEST_F(PlanExports, WithoutDataLinesTheClipboardGetsEmptyText) {
    Setzen(1, "Niemand, Nemo", "M", Uhr(9, 0));
    Setzen(2, "Adam, Vera", "M", 0);
    ScopedClipboard ablage;
    GesamtpruefungslisteKopieren();
    ASSERT_EQ(ablage->texts.size(), 1);
    EXPECT_EQ(ablage->texts.first(), QString());
}

} // namespace
