// main of every test program: a QApplication on the offscreen platform with Qt's
// German translation, and a dialog facility that fails the test when a box appears
// that no test scripted.
#include "tests/support/qt_german.h"
#include "tests/support/scripted_dialogs.h"

#include "foundation/ui/application.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTemporaryFile>
#include <QTranslator>

#include <gtest/gtest.h>

QTranslator& QtDeutsch() {
    static QTranslator uebersetzer;
    return uebersetzer;
}

namespace {
// The offscreen platform's own screen is 800 x 800; windows open inside a screen's
// available area, so the tests get one as large as the suite's users have, at 96 ppi.
// Tests of smaller screens set their own area (TFormBasisKern::BildschirmFuerTestsSetzen).
QString GrosserBildschirm(QTemporaryFile& datei) {
    datei.setFileTemplate(QDir::tempPath() + QStringLiteral("/taveno-test-screen-XXXXXX.json"));
    if (!datei.open())
        return {};
    datei.write(R"({"screens": [{"name": "Taveno", "x": 0, "y": 0, "width": 2560, "height": 1600,)"
                R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    datei.flush();
    return datei.fileName();
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryFile bildschirmDatei;
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen")) {
        const QString bildschirm = GrosserBildschirm(bildschirmDatei);
        if (!bildschirm.isEmpty())
            qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + bildschirm).toLocal8Bit());
    }
    TavenoApplication::prepareEnvironment();
    TavenoApplication app(argc, argv);
    if (QtDeutsch().load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&QtDeutsch());
    ::testing::InitGoogleTest(&argc, argv);
    ScriptedDialogs unscripted;
    DialogFacility::install(&unscripted);
    const int result = RUN_ALL_TESTS();
    // A label whose filter matches nothing must not pass unseen.
    if (::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        fprintf(stderr, "no test matches the filter\n");
        return 1;
    }
    DialogFacility::install(nullptr);
    return result;
}
