/*
 * Saves screenshots of the text import's link and record windows, the list of values that could
 * not be taken, and the fuxmedia window. The DISABLED_ prefix keeps Google Test from running it by
 * default. Each test writes a small input file, queues the open-dialog path, the delimiter and any
 * message-box answers, scripts the windows in the order they appear, and then starts the import.
 * Speichern waits for the window to be exposed, grabs it, saves it into the screenshot folder and
 * prints the path. Style and display DPI are restored afterwards.
 */
#include "foundation/ui/display_style.h"
#include "foundation/ui/se_grid.h"
#include "foundation/view/display_settings.h"
#include "imports/ui/fuxmedia_window.h"
#include "imports/ui/record_windows.h"
#include "imports/ui/text_import_window.h"
#include "tests/imports/fux_fixture.h"
#include "tests/support/scripted_windows.h"

#include <QDir>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Screenshots of the import windows under Xvfb (scripts/screenshots imports).
class DISABLED_ImportScreenshots : public FuxTest {
protected:
    // ASSERT_TRUE here leaves only this helper. The folder defaults to a temp subfolder unless
    // TAVENO_SCREENSHOT_DIR is set.
    static void Speichern(QDialog& d, const QString& aName) {
        const QString ordner = qEnvironmentVariableIsSet("TAVENO_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("TAVENO_SCREENSHOT_DIR")
                                   : QDir::tempPath() + QStringLiteral("/import-screens");
        QDir().mkpath(ordner);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        QTest::qWait(300);
        const QString datei = ordner + QLatin1Char('/') + aName;
        EXPECT_TRUE(d.grab().toImage().save(datei)) << datei.toStdString();
        std::printf("%s\n", qPrintable(datei));
    }
    ScriptedWindows fenster;
};

// The list of the values a file holds that their fields cannot take.
TEST_F(DISABLED_ImportScreenshots, ValuesNotTaken) {
    // "unbekannt" and "31.02.2010" cannot be birth dates, so both rows produce a value that is not
    // taken.
    const QString pfad =
        TextDatei(QStringLiteral("werte.csv"), {QStringLiteral("Nachname;Vorname;Klasse;Geburtsdatum;Ort"),
                                                QStringLiteral("Müller;Jörg;10a;unbekannt;Dresden"),
                                                QStringLiteral("Weiß;Anna;10b;31.02.2010;Leipzig")});
    dialogs->answerText(pfad);
    dialogs->answerText(QStringLiteral(";"));
    dialogs->answer(mrOk); // "2 Datensätze werden eingelesen."
    dialogs->answer(mrOk); // "Einlesen beendet."
    // qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number, and then 96
    // is used.
    const int ppi = qEnvironmentVariableIntValue("TAVENO_SCREENSHOT_DPI");
    AnzeigeDpiSetzen(ppi ? ppi : 96);
    // Steps run in the order the windows open: link, records, then the list that is photographed.
    fenster.script({[](QDialog& d) {
                        auto& f = dynamic_cast<TFormImportTextdatei2&>(d);
                        f.ButtonGleicheNamen->click();
                        f.ButtonWeiter->click();
                    },
                    [](QDialog& d) {
                        auto& f = dynamic_cast<TFormImportDatensaetze&>(d);
                        f.ButtonAlles->click();
                        f.ButtonEinlesen->click();
                    },
                    [](QDialog& d) {
                        Speichern(d, QStringLiteral("values-not-taken.png"));
                        d.reject();
                    }});
    TextdateiImportierenStarten(5, false);
    // Restored so the DPI does not carry into later tests.
    AnzeigeDpiSetzen(96);
    // Checks that all three scripted windows actually appeared.
    EXPECT_TRUE(fenster.allShown());
}

TEST_F(DISABLED_ImportScreenshots, LinkRecordAndFuxmediaWindows) {
    const QString pfad = TextDatei(
        QStringLiteral("schueler.csv"),
        {QStringLiteral("Nachname;Vorname;Klasse;Geburtsdatum;Ort"),
         QStringLiteral("Müller;Jörg;10a;01.02.2010;Dresden"), QStringLiteral("Weiß;Anna;10b;03.04.2010;Leipzig"),
         QStringLiteral("Groß;Ben;10a;05.06.2010;Pirna"), QStringLiteral("Schäfer;Lea;10c;07.08.2010;Meißen")});
    // Each style runs the whole import again, since every run consumes its own answers and script.
    for (const QString& stil : {QStringLiteral("Lavender Classico"), QStringLiteral("Tablet Dark")}) {
        StilAnwenden(stil);
        const bool dunkel = IstDunklerStil();
        dialogs->answerText(pfad);
        dialogs->answerText(QStringLiteral(";"));
        fenster.script({[&](QDialog& d) {
                            auto& f = dynamic_cast<TFormImportTextdatei2&>(d);
                            // The link window is photographed only in the light style. Both runs
                            // go on to the records window.
                            if (!dunkel) {
                                f.ButtonGleicheNamen->click();
                                Speichern(d, QStringLiteral("link-window.png"));
                            }
                            f.ButtonWeiter->click();
                            f.ButtonAbbrechen->click();
                        },
                        [&](QDialog& d) {
                            auto& f = dynamic_cast<TFormImportDatensaetze&>(d);
                            // Clicks the centre of cell (2, r) for r = 1 and 3 before the shot,
                            // and then cancels.
                            for (int r : {1, 3})
                                QTest::mouseClick(f.GridImportdatei->viewport(), Qt::LeftButton, {},
                                                  f.GridImportdatei->CellRect(2, r).ToQRect().center());
                            Speichern(d, dunkel ? QStringLiteral("record-window-dark.png")
                                                : QStringLiteral("record-window-light.png"));
                            f.ButtonAbbrechen->click();
                        }});
        TextdateiImportierenStarten(5, false);
    }
    StilAnwenden(QStringLiteral("Lavender Classico"));
    // Three fuxmedia rows are written into a folder. The file path the import opens is built from
    // that folder.
    const QString ordner = Tabelle({{"01.02.2010", "Müller", "Jörg", "m", "10", "1234", "Dresden", "", "10a"},
                                    {"03.04.2010", "Weiß", "Anna", "w", "10", "", "", "", "10b"},
                                    {"05.06.2010", "Groß", "Ben", "m", "9", "", "", "", "9a"}});
    // The OK is queued before the path, in the order the import asks for them.
    dialogs->answer(mrOk);
    dialogs->answerText(ordner + QStringLiteral("/schülerdaten.dat"));
    fenster.script({[&](QDialog& d) {
        Speichern(d, QStringLiteral("fuxmedia-window.png"));
        d.reject();
    }});
    ImportFuxmediaStarten();
}

} // namespace
