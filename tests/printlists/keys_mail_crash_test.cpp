// "Als E-Mail senden" with a mail program that crashes and with none at all: two
// different messages, each naming the file that stays for attaching by hand.
#include "tests/printlists/report_samples.h"
#include "tests/printlists/report_ui_fixture.h"

#include "foundation/core/shell.h"
#include "printlists/report/exports.h"
#include "printlists/report/ui/preview_window.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

using namespace report;

class KeysMailCrash : public ReportUiTest {};

TEST_F(KeysMailCrash, ACrashingMailProgramIsNotReportedAsAMissingOne) {
    const QString ende = QStringLiteral(" und kann von Hand angehängt werden.");
    struct Fall {
        const char* name;
        const char* skript; // the "xdg-email" on the search path; null: none there
        QString text;       // %1: the file
    };
    const Fall faelle[] = {
        {"crashes", "#!/bin/sh\nkill -SEGV $$\n",
         QStringLiteral("Die E-Mail wurde nicht an das E-Mail-Programm übergeben. Das E-Mail-Programm wurde "
                        "unerwartet beendet. Der Bericht liegt als \"%1\" bereit") +
             ende},
        {"missing", nullptr,
         QStringLiteral(
             "Es wurde kein E-Mail-Programm gefunden (xdg-email). Der Bericht wurde als \"%1\" gespeichert") +
             ende},
    };
    const QByteArray pfad = qgetenv("PATH");
    Shell::install(nullptr);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QTemporaryDir bin;
        if (fall.skript) {
            QFile skript(bin.filePath(QStringLiteral("xdg-email")));
            ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
            skript.write(fall.skript);
            skript.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        // Only this folder is searched: without the script there is no mail program.
        qputenv("PATH", QFile::encodeName(bin.path()));

        auto r = samples::dreispaltig();
        samples::zeilenZeigen(*r, 3);
        r->name = QStringLiteral("Kursliste");
        const QString datei = PfadLokal + QStringLiteral("/Mail/Kursliste.csv");
        boxen.get() = ScriptedDialogs();
        boxen->answer(mrOk);
        Bedienen({[&](QDialog& d) {
            auto* knopf = d.findChild<QToolButton*>(QStringLiteral("ButtonEMail"));
            ASSERT_TRUE(knopf && knopf->menu());
            auto* aktion = knopf->menu()->findChild<QAction*>(QStringLiteral("AktionEMailCSV"));
            ASSERT_TRUE(aktion);
            aktion->trigger();
            // The answer comes once the mail program has ended.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !boxen->shown().isEmpty(); }, 20000));
            Klicken(d, "ButtonSchliessen");
        }});
        BerichtZeigen(*r);
        EXPECT_EQ(boxen->shownTexts(), QStringList{fall.text.arg(datei)});
        EXPECT_EQ(readFileBytes(datei), CsvBytes(r->prepared()));
    }
    qputenv("PATH", pfad);
    Shell::install(&folder->shell);
}

} // namespace
