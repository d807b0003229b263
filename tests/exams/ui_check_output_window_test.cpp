/*
 * Opens the check result window by running the plan check in list mode over bars that have no
 * rooms, then drives its buttons from a queued step. Anzeigen creates the bars, queues the step
 * for the window and runs PlanPruefenAnzeigen. Every message, save and print dialog along the way
 * is answered, in order, from what was queued on dialoge beforehand. Erwartet builds the two
 * warnings each bar gives, and Gesperrt returns a path below a plain file so that any write to it
 * fails.
 */
#include "exams/plan_checks.h"
#include "exams/ui/check_output_window.h"
#include "exams/ui/exam_hooks.h"
#include "foundation/files/file_helpers.h"
#include "tests/exams/plan_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The result window opened by the listing run of a plan of bars without rooms; every
// bar gives two warnings.
class CheckOutputWindow : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        // The hooks are installed for each test and removed again in TearDown.
        PruefungsplanungHooksInstallieren();
    }
    void TearDown() override {
        PruefungsplanungHooksEntfernen();
        // Fails when the run never opened the window, which would leave the step unrun.
        EXPECT_TRUE(m_fenster.allShown()) << "the result window was not shown";
        PlanTest::TearDown();
    }
    void Anzeigen(int aLeisten, std::function<void(TFormPruefausgabe&)> aSchritt) {
        Leisten(aLeisten);
        m_fenster.script({[aSchritt](QDialog& d) { aSchritt(dynamic_cast<TFormPruefausgabe&>(d)); }});
        PlanPruefenAnzeigen(PlanModusListe);
    }
    // Two lines per bar, bar numbers starting at 1. Erwartet(2) gives four lines: the exam room
    // warning, then the preparation room warning, for bar 1 and then bar 2.
    static QStringList Erwartet(int aLeisten) {
        QStringList z;
        for (int b = 1; b <= aLeisten; ++b)
            z << QStringLiteral("Kein Prüfungsraum (Mo, 02.03.2026 Prüfungsleiste %1).").arg(b)
              << QStringLiteral("Kein Vorbereitungsraum (Mo, 02.03.2026 Prüfungsleiste %1).").arg(b);
        return z;
    }
    QString Datei(const char* name) const { return folder->dataFolder() + QLatin1Char('/') + QLatin1String(name); }
    // A file where a folder is expected.
    QString Gesperrt() const {
        // Creates an empty regular file; the returned path uses it as a folder, so opening that
        // path for writing fails.
        QFile f(Datei("keinordner"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return Datei("keinordner/PruefungRj.txt");
    }

    ScopedDialogs dialoge;
    ScriptedWindows m_fenster{ScriptedWindows::Options{false, false, false}};
};

TEST_F(CheckOutputWindow, ShowsTheWarningsAndCloses) {
    Anzeigen(2, [](TFormPruefausgabe& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Stundenplan prüfen"));
        EXPECT_EQ(f.Zeilen(), Erwartet(2));
        EXPECT_EQ(f.MemoPruefAusgabe->objectName(), QStringLiteral("MemoPruefAusgabe"));
        EXPECT_EQ(f.ButtonBeenden->text(), QStringLiteral("&Beenden"));
        EXPECT_EQ(f.ButtonSpeichern->text(), QStringLiteral("&Speichern"));
        EXPECT_EQ(f.ButtonDrucken->text(), QStringLiteral("&Drucken"));
        EXPECT_EQ(f.ButtonEditor->text(), QStringLiteral("&Editor"));
        // Beenden hides the window; the check after the step requires that no message was shown on
        // the way.
        f.ButtonBeenden->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_TRUE(dialoge->shown().isEmpty());
}

TEST_F(CheckOutputWindow, SaveWritesTheLinesInWindows1252WithCrLf) {
    // The save dialog will be answered with this path.
    dialoge->answerText(Datei("PruefungRj.txt"));
    Anzeigen(1, [](TFormPruefausgabe& f) {
        f.ButtonSpeichern->click();
        // Saving leaves the window open.
        EXPECT_TRUE(f.isVisible());
        f.ButtonBeenden->click();
    });
    ASSERT_EQ(dialoge->fileRequests().size(), 1);
    const FileDialogRequest& anfrage = dialoge->fileRequests().first();
    EXPECT_EQ(anfrage.caption, QStringLiteral("Datei speichern"));
    // The dialog opens in EigeneDateienPfad, proposes PruefungRj as the name and offers a single
    // text filter.
    EXPECT_EQ(anfrage.folder, EigeneDateienPfad());
    EXPECT_EQ(anfrage.fileName, QStringLiteral("PruefungRj"));
    EXPECT_EQ(anfrage.filters, QStringList{QStringLiteral("Textdatei (*.txt)")});
    // Each warning line ends with CRLF, and the umlaut is written as a single byte.
    EXPECT_EQ(readFileBytes(Datei("PruefungRj.txt")), QByteArray("Kein Pr\xFC"
                                                                 "fungsraum (Mo, 02.03.2026 Pr\xFC"
                                                                 "fungsleiste 1).\r\n"
                                                                 "Kein Vorbereitungsraum (Mo, 02.03.2026 Pr\xFC"
                                                                 "fungsleiste 1).\r\n"));
    // Saving alone opens nothing through the shell.
    EXPECT_TRUE(folder->shell.calls.isEmpty());
}

TEST_F(CheckOutputWindow, EditorSavesAndOpensTheFileOnce) {
    dialoge->answerText(Datei("PruefungRj.txt"));
    Anzeigen(1, [](TFormPruefausgabe& f) {
        f.ButtonEditor->click();
        f.ButtonBeenden->click();
    });
    // Exactly one shell call, an open of the saved file, which holds two CRLF-ended lines, one per
    // warning.
    ASSERT_EQ(folder->shell.calls.size(), 1);
    EXPECT_EQ(folder->shell.calls.first().verb, QStringLiteral("open"));
    EXPECT_EQ(folder->shell.calls.first().target, Datei("PruefungRj.txt"));
    EXPECT_EQ(readFileBytes(Datei("PruefungRj.txt")).count("\r\n"), 2);
}

TEST_F(CheckOutputWindow, AnUnwritableTargetGivesTheErrorAndNothingElse) {
    // Answers are used in order: a path and OK for the Speichern error, a path and OK for the
    // first Editor error, then a cancelled save dialog. In shown(), entries 0, 2 and 4 are the
    // save dialogs and entries 1 and 3 are the errors.
    const QString ziel = Gesperrt();
    dialoge->answerText(ziel);
    dialoge->answer(mrOk);
    dialoge->answerText(ziel);
    dialoge->answer(mrOk);
    dialoge->answerCancel();
    Anzeigen(1, [](TFormPruefausgabe& f) {
        f.ButtonSpeichern->click();
        f.ButtonEditor->click();
        f.ButtonEditor->click(); // the save dialog cancelled
        f.ButtonBeenden->click();
    });
    ASSERT_EQ(dialoge->shown().size(), 5);
    for (int i : {1, 3}) {
        EXPECT_EQ(dialoge->shown()[i].kind, MessageKind::Error);
        EXPECT_TRUE(dialoge->shown()[i].text.contains(ziel)) << dialoge->shown()[i].text.toStdString();
    }
    // Neither failed write created the file, and the failing editor runs opened nothing.
    EXPECT_FALSE(QFile::exists(ziel));
    EXPECT_TRUE(folder->shell.calls.isEmpty());
}

TEST_F(CheckOutputWindow, PrintingIntoAPdfFileHoldsEveryLine) {
    PrintRequest wahl;
    // The print dialog is answered with output to a PDF file.
    wahl.toPdfFile = true;
    wahl.fileName = Datei("pruefung.pdf");
    dialoge->answerPrint(wahl);
    // 40 bars give 80 lines, more than one page holds.
    Anzeigen(40, [](TFormPruefausgabe& f) {
        f.ButtonDrucken->click();
        f.ButtonBeenden->click();
    });
    // Only the print dialog appears; printing showed no message.
    ASSERT_EQ(dialoge->shown().size(), 1);
    QProcess text;
    // pdftotext -layout turns the PDF into text with a form feed at each page end, so at least two
    // form feeds mean the lines cover more than one page.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), wahl.fileName, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString inhalt = QString::fromUtf8(text.readAllStandardOutput());
    for (const QString& zeile : Erwartet(40))
        EXPECT_TRUE(inhalt.contains(zeile)) << zeile.toStdString();
    EXPECT_GE(inhalt.count(QLatin1Char('\f')), 2);

    // Page 1 starts five lines lower than page 2, both after 20 blanks.
    QProcess lage;
    lage.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), wahl.fileName, QStringLiteral("-")});
    ASSERT_TRUE(lage.waitForFinished(30000));
    const QString html = QString::fromUtf8(lage.readAllStandardOutput());
    // Text before the first page tag lands at index 0, so the pages start at index 1.
    const QStringList seiten = html.split(QStringLiteral("<page "));
    ASSERT_GE(seiten.size(), 3);
    // Captures each word's left and top coordinates from the bbox output.
    const QRegularExpression wort(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\""));
    const auto woerter = [&](const QString& seite) {
        QList<QPointF> punkte;
        for (const QRegularExpressionMatch& m : wort.globalMatch(seite))
            punkte.append(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()));
        return punkte;
    };
    const QList<QPointF> erste = woerter(seiten[1]);
    const QList<QPointF> zweite = woerter(seiten[2]);
    ASSERT_GE(zweite.size(), 2);
    // "Kein Prüfungsraum (...)" and "Kein Vorbereitungsraum (...)" have six words each.
    const double zeile = zweite[6].y() - zweite[0].y();
    ASSERT_GT(zeile, 0);
    // Page 1's first word sits five line heights lower than page 2's. For example, a line height
    // of 12 with tops 132 and 72 gives (132 - 72) / 12 = 5.0.
    EXPECT_NEAR((erste[0].y() - zweite[0].y()) / zeile, 5.0, 0.2);
    // Both pages share a left margin that lies more than 40 units in.
    EXPECT_NEAR(erste[0].x(), zweite[0].x(), 0.5);
    EXPECT_GT(erste[0].x(), 40);
}

TEST_F(CheckOutputWindow, PrintingIntoAnUnwritableFileGivesTheError) {
    PrintRequest wahl;
    wahl.toPdfFile = true;
    // A path below a plain file, so the PDF cannot be written; the error must name it.
    wahl.fileName = Gesperrt();
    dialoge->answerPrint(wahl);
    dialoge->answer(mrOk);
    Anzeigen(1, [](TFormPruefausgabe& f) {
        f.ButtonDrucken->click();
        f.ButtonBeenden->click();
    });
    // The print dialog, then the error.
    ASSERT_EQ(dialoge->shown().size(), 2);
    EXPECT_EQ(dialoge->shown()[1].kind, MessageKind::Error);
    EXPECT_TRUE(dialoge->shown()[1].text.contains(wahl.fileName));
}

} // namespace
