// main of every test program: a QApplication on the offscreen platform with Qt's
// German translation, and a dialog facility that fails the test when a box appears
// that no test scripted.
#include "tests/support/qt_german.h"
#include "tests/support/scripted_dialogs.h"

#include "foundation/ui/application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

QTranslator& QtDeutsch() {
    static QTranslator uebersetzer;
    return uebersetzer;
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
