// "Als E-Mail senden" waits for the mail program's answer without holding the
// preview up, and says so when the mail was not handed over: where the file lies,
// which stays.
#include "tests/printlists/report_samples.h"
#include "tests/printlists/report_ui_fixture.h"

#include "foundation/core/shell.h"
#include "printlists/report/exports.h"
#include "printlists/report/ui/preview_window.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

using namespace report;

// The e-mail menu's entry of a format, chosen as the menu would.
void MailFormatWaehlen(QDialog& d, const QString& endung) {
    // Finds the action named "AktionEMail" plus the upper-cased ending, so "pdf" looks up
    // "AktionEMailPDF", and triggers it as a menu click would, without opening the menu. A failed
    // ASSERT here returns only from this helper, so the calling lambda goes on after the failure
    // has been recorded.
    auto* knopf = d.findChild<QToolButton*>("ButtonEMail");
    ASSERT_TRUE(knopf && knopf->menu());
    auto* aktion = knopf->menu()->findChild<QAction*>("AktionEMail" + endung.toUpper());
    ASSERT_TRUE(aktion) << endung.toStdString();
    aktion->trigger();
}

// Expected message for exit code 3 and one file, with the full path put in at %1. The wording is
// the same as the code-3 case in the table test below.
QString NichtUebergebenText(const QString& datei) {
    return QStringLiteral("Die E-Mail wurde nicht an das E-Mail-Programm übergeben. Auf diesem Rechner ist kein "
                          "E-Mail-Programm eingerichtet. Der Bericht liegt als \"%1\" bereit und kann von Hand "
                          "angehängt werden.")
        .arg(datei);
}

// Adds nothing to ReportUiTest. The tests use its folder, boxen, Bedienen and BerichtZeigen.
class StumblesMailFailure : public ReportUiTest {};

TEST_F(StumblesMailFailure, AMailProgramThatAnswersNoMethodIsReportedWithTheFile) {
    auto r = samples::dreispaltig();
    samples::zeilenZeigen(*r, 5);
    r->name = QStringLiteral("Kursliste");
    // Makes the fixture's shell end the mail start with code 3. Its recorded calls are read back
    // after the preview closes.
    folder->shell.exitCode = 3; // xdg-email: no method available
    // Queues the OK answer for the one error box expected.
    boxen->answer(mrOk);
    Bedienen({[&](QDialog& d) {
        MailFormatWaehlen(d, "pdf");
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    // The attachment is written to PfadLokal/Mail under the report's name and the format's ending.
    // Its "%PDF" start shows that the file stays after the failed hand-over.
    const QString datei = PfadLokal + "/Mail/Kursliste.pdf";
    ASSERT_EQ(folder->shell.calls.size(), 1);
    EXPECT_EQ(folder->shell.calls[0].target, "xdg-email");
    EXPECT_EQ(boxen->shownTexts(), QStringList{NichtUebergebenText(datei)});
    EXPECT_EQ(boxen->shown().at(0).kind, MessageKind::Error);
    EXPECT_TRUE(readFileBytes(datei).startsWith("%PDF"));
}

// The real seam with an "xdg-email" first on the search path that ends with 3 once
// the test lets it: the preview goes on meanwhile, the message comes with its end.
TEST_F(StumblesMailFailure, TheRealMailStartIsWaitedForWithoutHoldingThePreviewUp) {
    // Holds the script, the file it writes its arguments to, and the "los" file it waits for. All
    // of them go with the directory at the end of the test.
    QTemporaryDir bin;
    const QString los = bin.filePath("los");
    {
        QFile skript(bin.filePath("xdg-email"));
        ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
        // The script writes each argument on a line of its own to "argumente", then polls every
        // 0.02 s until "los" exists, and only then exits with 3.
        skript.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"%1\"\n"
                                    "while [ ! -e \"%2\" ]; do sleep 0.02; done\nexit 3\n")
                         .arg(bin.filePath("argumente"), los)
                         .toUtf8());
        // The owner execute bit lets the shell run the script by its name.
        skript.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QByteArray pfad = qgetenv("PATH");
    // Puts the temporary directory ahead of the old PATH, so "xdg-email" resolves to the script.
    // The old PATH is kept and set again after the run.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + pfad);
    // The fixture's shell is installed again once the preview has closed, before PATH is restored.
    Shell::install(nullptr);

    auto r = samples::dreispaltig();
    samples::zeilenZeigen(*r, 5);
    r->name = QStringLiteral("Kursliste");
    const QString datei = PfadLokal + "/Mail/Kursliste.csv";
    boxen->answer(mrOk);
    Bedienen({[&](QDialog& d) {
        MailFormatWaehlen(d, "csv");
        // Back in the preview while the mail program still runs: it can be used.
        EXPECT_TRUE(boxen->shown().isEmpty());
        Klicken(d, "ButtonVergroessern");
        // Creating "los" lets the script finish with code 3.
        EXPECT_TRUE(QFile(los).open(QIODevice::WriteOnly));
        QElapsedTimer uhr;
        uhr.start();
        // Waits at most 20 s for the error box. qWait processes events while it waits, so the
        // finished process can reach the preview and show its message.
        while (boxen->shown().isEmpty() && uhr.elapsed() < 20000)
            QTest::qWait(20);
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    Shell::install(&folder->shell);
    qputenv("PATH", pfad);

    EXPECT_EQ(boxen->shownTexts(), QStringList{NichtUebergebenText(datei)});
    // One line per argument: "--attach", then the file's path.
    EXPECT_EQ(readFileBytes(bin.filePath("argumente")), ("--attach\n" + datei + "\n").toUtf8());
    EXPECT_EQ(readFileBytes(datei), CsvBytes(r->prepared()));
}

// Calls EMailFehlerText directly, without a window. In these cases, code 0 gives no text, 3 says
// no mail program is set up, 4 names the code, several files name the first and count the rest
// ("und 2 weitere"), and -1 says xdg-email was not found.
TEST(StumblesMailText, TheMessageSaysWhatWentWrongAndWhereTheFilesLie) {
    const QString ende = QStringLiteral(" und kann von Hand angehängt werden.");
    struct Fall {
        int code;
        QStringList dateien;
        QString text;
    };
    const Fall faelle[] = {
        {0, {"/m/Liste.pdf"}, QString()},
        {3,
         {"/m/Liste.pdf"},
         "Die E-Mail wurde nicht an das E-Mail-Programm übergeben. Auf diesem Rechner ist kein E-Mail-Programm "
         "eingerichtet. Der Bericht liegt als \"/m/Liste.pdf\" bereit" +
             ende},
        {4,
         {"/m/Liste.pdf"},
         "Die E-Mail wurde nicht an das E-Mail-Programm übergeben. Das E-Mail-Programm meldet den Fehler 4. Der "
         "Bericht liegt als \"/m/Liste.pdf\" bereit" +
             ende},
        {3,
         {"/m/Liste.png", "/m/Liste_2.png", "/m/Liste_3.png"},
         "Die E-Mail wurde nicht an das E-Mail-Programm übergeben. Auf diesem Rechner ist kein E-Mail-Programm "
         "eingerichtet. Der Bericht liegt als \"/m/Liste.png\" und 2 weitere Dateien daneben bereit" +
             ende},
        {-1,
         {"/m/Liste.pdf"},
         "Es wurde kein E-Mail-Programm gefunden (xdg-email). Der Bericht wurde als \"/m/Liste.pdf\" gespeichert" +
             ende},
    };
    // Streaming f.code tags a failing case with its code.
    for (const Fall& f : faelle)
        EXPECT_EQ(EMailFehlerText(f.code, f.dateien), f.text) << f.code;
}

} // namespace
