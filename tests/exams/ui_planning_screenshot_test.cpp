// Screenshots of the planning window on a generated full plan in a light and a dark
// style. Not part of any label: scripts/screenshots exams runs it under Xvfb.
#include "foundation/ui/display_style.h"
#include "foundation/view/display_settings.h"
#include "tests/exams/planning_window_fixture.h"

#include <QDir>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using DISABLED_PlanningScreenshot = PlanningWindowTest;

// The image folder comes from an environment variable and falls back to a folder under the
// temporary directory.
TEST_F(DISABLED_PlanningScreenshot, FullPlanInLightAndDarkStyle) {
    const QString ordner = qEnvironmentVariableIsSet("TAVENO_SCREENSHOT_DIR")
                               ? qEnvironmentVariable("TAVENO_SCREENSHOT_DIR")
                               : QDir::tempPath() + QStringLiteral("/exams-screens");
    QDir().mkpath(ordner);
    installExamPlan(generateExamPlan(fullExamPlanOptions(3)));
    // Style, palette, style sheet and active style name belong to the whole application; they are
    // saved here and restored at the end, so tests that run later see the starting look.
    const QString stilVorher = qApp->style()->name();
    const QPalette paletteVorher = QApplication::palette();
    const QString blattVorher = qApp->styleSheet();
    const QString nameVorher = AktiverStilName();
    for (const QString& stil : {QStringLiteral("Lavender Classico"), QStringLiteral("Tablet Dark")}) {
        ASSERT_TRUE(StilAnwenden(stil));
        dialogs->answer(mrOk); // the subject-teacher warning, when there is one
        Planen([&](TFormPruefungplanung& f) {
            f.resize(1400, 900);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
            // The bar and slot are set and the window is refreshed so the picture shows a current
            // slot; the wait gives the repaint time.
            Planung->AktLeiste = 2;
            Planung->AktPruefung = 4;
            PlanungsfensterAktualisieren();
            QTest::qWait(300);
            const QImage bild = f.grab().toImage();
            EXPECT_FALSE(bild.isNull());
            const QString datei = ordner + QStringLiteral("/exams-") +
                                  QString(stil).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral(".png");
            EXPECT_TRUE(bild.save(datei)) << datei.toStdString();
            std::printf("%s\n", qPrintable(datei));
        });
        // The dialog script is replaced for each style, so answers left over from the first run
        // cannot reach the second.
        dialogs.get() = ScriptedDialogs();
    }
    qApp->setStyleSheet(blattVorher);
    QApplication::setStyle(QStyleFactory::create(stilVorher));
    QApplication::setPalette(paletteVorher);
    AktiverStilNameSetzen(nameVorher);
}

} // namespace
