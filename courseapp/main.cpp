// Selvaro7: course management and examination planning of a year group.
#include "courseapp/ui/start_up.h"
#include "foundation/ui/application.h"
#include "foundation/ui/widget_dialogs.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv) {
    TavenoApplication::prepareEnvironment();
    // Environment preparation runs before the application object is constructed.
    TavenoApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Selvaro7"));
    // Closing the last window does not end the program by itself; ModulSe controls the run.
    app.setQuitOnLastWindowClosed(false);
    QTranslator qtDeutsch;
    // Qt's own German texts are installed only when the translation file is found.
    if (qtDeutsch.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtDeutsch);
    WidgetDialogs dialoge;
    DialogFacility::install(&dialoge);
    // The arguments are passed without the program name.
    const int ergebnis = ModulSe(app.arguments().mid(1));
    // Uninstalled before `dialoge` is destroyed, so the facility is never left pointing to a freed
    // object.
    DialogFacility::install(nullptr);
    return ergebnis;
}
