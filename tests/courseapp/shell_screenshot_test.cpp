// Screenshots of the main window of a running program, in the light and one dark
// style. Not part of any label: scripts/screenshots shell runs it under Xvfb.
#include "courseapp/core/print_list_services.h"
#include "tests/courseapp/shell_fixture.h"

#include <QDir>

namespace {

using shell::ShellWorld;

// The DISABLED_ prefix makes googletest skip this fixture's tests unless it is run with
// --gtest_also_run_disabled_tests.
class DISABLED_ShellScreenshot : public ShellWorld {};

TEST_F(DISABLED_ShellScreenshot, MainWindowInLightAndDarkStyle) {
    // The target folder comes from TAVENO_SCREENSHOT_DIR when that variable is set, even to an
    // empty value; otherwise it is a shell-screens folder under the system temp path.
    const QString ordner = qEnvironmentVariableIsSet("TAVENO_SCREENSHOT_DIR")
                               ? qEnvironmentVariable("TAVENO_SCREENSHOT_DIR")
                               : QDir::tempPath() + QStringLiteral("/shell-screens");
    QDir().mkpath(ordner);
    // Writes 13 as the Bundesland entry of the Grunddaten section before the run, so the program
    // starts with that setting.
    IniZahlSchreiben(DateiGrundIni, QStringLiteral("Grunddaten"), QStringLiteral("Bundesland"), 13);
    jahrgangAnlegen(QStringLiteral("Jahrgang10.jx7"), QStringLiteral("quelbron"),
                    QStringLiteral("[Einstellungen]\r\nJahrgang=10\r\n[MerkenAnzeige]\r\nKursblockung=1\r\n"));
    // A catalogue as the print lists will give it.
    DrucklistenKatalogHolenHook = [](TDrucklistenKatalog& k) {
        // Each row holds a list's name, its category and its description, in that order.
        const char* const listen[][3] = {
            {"Kursliste", "Listen", "Die Schüler eines Kurses"},
            {"Liste aller Kurse", "Listen", "Alle Kurse mit Fach, Lehrer und Schülerzahl"},
            {"Fachwahlstatistik", "Listen", "Die Zahl der Wahlen je Fach"},
            {"Schülerliste Schienen", "Listen", "Die Kurse jedes Schülers nach Schienen"},
            {"Schienenbelegung", "Formulare", "Die Kurse jeder Schiene"},
            {"Kollisionsmatrix", "Formulare", "Gemeinsame Schüler je zwei Kurse"},
            {"Prüfungsplan", "Prüfung", "Die mündlichen Prüfungen nach Tagen"},
        };
        for (const auto& l : listen) {
            // Anzahl is raised before the write, so each list goes to the slot after the current
            // count; from a count of 0 the seven rows fill slots 1 to 7.
            ++k.Anzahl;
            k.Listen[size_t(k.Anzahl)].Name = QString::fromUtf8(l[0]);
            k.Listen[size_t(k.Anzahl)].Kategorie = QString::fromUtf8(l[1]);
            k.Listen[size_t(k.Anzahl)].Beschreibung = QString::fromUtf8(l[2]);
        }
    };
    // This hook does nothing, so a click on a print list during the capture starts nothing.
    DrucklisteAufrufenHook = [](const QString&, const QString&, const QString&, const QString&, const QString&,
                                const QString&) {};
    // qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number, and then
    // the display resolution is left alone.
    const int dpi = qEnvironmentVariableIntValue("TAVENO_SCREENSHOT_DPI");
    if (dpi)
        AnsichtDpiSchreiben(lokal(QStringLiteral("AnzeigeMo.ini")), dpi);
    // Each style gets a run of its own, because the style is read from AnzeigeMo.ini at start-up.
    for (const QString& stil : {StandardStilName, QStringLiteral("Tablet Dark")}) {
        StilNameSchreiben(lokal(QStringLiteral("AnzeigeMo.ini")), stil);
        tokenSchreiben(QStringLiteral("Admin"));
        starten({QStringLiteral("/file:") + jahrgaenge(QStringLiteral("Jahrgang10.jx7"))}, [&](THauptForm& f) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
            // Selects tree node 10, and the 200 ms wait lets the selection repaint before the
            // window is grabbed.
            f.VirtualStringTree1->setCurrentItem(f.BaumKnotenSuchen(10));
            QTest::qWait(200);
            const QImage bild = f.grab().toImage();
            ASSERT_FALSE(bild.isNull());
            // Spaces in the style name become dashes; "Tablet Dark" at an AnzeigeDpi of 96 gives
            // shell-Tablet-Dark-96.png.
            const QString datei = ordner + QStringLiteral("/shell-") +
                                  QString(stil).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral("-") +
                                  QString::number(AnzeigeDpi) + QStringLiteral(".png");
            EXPECT_TRUE(bild.save(datei)) << datei.toStdString();
            // Prints each saved path on stdout, one per line, where the calling script can read
            // it.
            std::printf("%s\n", qPrintable(datei));
        });
    }
    // The hooks are globals, so they are reset here to keep them out of tests that run later.
    DrucklistenKatalogHolenHook = nullptr;
    DrucklisteAufrufenHook = nullptr;
}

} // namespace
