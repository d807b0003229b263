/*
 * Renders the SaxSVS import window with ten students already present and saves it as a PNG. The
 * DISABLED_ prefix keeps Google Test from running it unless disabled tests are asked for.
 * Everything the import will consume is queued first: the substitute sort choice, the school-year
 * text, the export file and the scripted step that photographs and rejects the window. Only then
 * does ImportSaxAufrufen run. The hooks and the substitute are removed afterwards so no later test
 * sees them.
 */
#include "courseapp/core/import_services.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/display_style.h"
#include "imports/ui/import_hooks.h"
#include "imports/ui/sax_import_window.h"
#include "tests/imports/sax_fixture.h"
#include "tests/support/scripted_windows.h"

#include <QDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// A screenshot of the SaxSVS import window with present students in lime, under
// Xvfb (scripts/screenshots imports-sax).
class DISABLED_SaxScreenshots : public SaxTest {
protected:
    ScriptedWindows fenster;
};

TEST_F(DISABLED_SaxScreenshots, ImportWindowWithPresentStudents) {
    StilAnwenden(QStringLiteral("Lavender Classico"));
    // s = 3, 6, …, 30 gives ten students, ID3 to ID30.
    for (int s = 3; s <= 30; s += 3)
        Schueler(QStringLiteral("ID%1").arg(s), QStringLiteral("Nachname%1").arg(s),
                 QStringLiteral("Vorname%1").arg(s));
    SchuelerDatei->TableIntoArray();
    ImportHooksInstallieren();
    // Moves the first three left entries to the right and reports success, so the left list must
    // hold at least three.
    AuswahlDialogErsatz().AuswahlSort = [](TStringList& aLinks, TStringList& aRechts, const QString&) {
        for (int i = 0; i < 3; ++i)
            aRechts.Add(aLinks.Strings(i));
        return true;
    };
    // Answers are used in queue order: the school year first, then the path of the written export
    // file.
    dialogs->answerText(QStringLiteral("2025/2026"));
    dialogs->answerText(ExportDatei(SaxBeispiel::Gross(20, 6, 60).toUtf8()));
    fenster.script({[&](QDialog& d) {
        // TAVENO_SCREENSHOT_DIR, when set, overrides the temp subfolder.
        const QString ordner = qEnvironmentVariableIsSet("TAVENO_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("TAVENO_SCREENSHOT_DIR")
                                   : QDir::tempPath() + QStringLiteral("/import-screens");
        QDir().mkpath(ordner);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        // Gives the newly exposed window time before it is grabbed.
        QTest::qWait(300);
        const QString datei = ordner + QStringLiteral("/saxsvs-window.png");
        EXPECT_TRUE(d.grab().toImage().save(datei)) << datei.toStdString();
        std::printf("%s\n", qPrintable(datei));
        d.reject();
    }});
    ImportSaxAufrufen();
    // Reset before the hooks go, so a later test does not inherit the three-entry choice.
    AuswahlDialogErsatz().AuswahlSort = nullptr;
    ImportHooksEntfernen();
}

} // namespace
