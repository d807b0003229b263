// Quorvant7, the suite's launcher.
#include "foundation/ui/application.h"
#include "foundation/ui/widget_dialogs.h"
#include "launcher/single_instance.h"
#include "launcher/start_arguments.h"
#include "launcher/ui/launcher_hooks.h"
#include "launcher/ui/main_routine.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv) {
    // Before the application object exists, so that it never sees the password.
    const QStringList argumente = StartargumenteUebernehmen(argc, argv);

    TavenoApplication::prepareEnvironment();
    // The German Qt base translation comes from Qt's own translations folder; when it cannot be
    // loaded, Qt's standard texts stay untranslated and the launcher still runs.
    TavenoApplication app(argc, argv);
    QTranslator deutsch;
    if (deutsch.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&deutsch);
    WidgetDialogs dialoge;
    DialogFacility::install(&dialoge);

    // A run that cannot get the single-instance lock ends here with exit code 1.
    if (!EinzelinstanzSichern())
        return 1;
    // hooks lives until main returns, so it spans the whole ModulverwaltungAusfuehren call.
    const THooksAktiv hooks(LauncherHooks());
    const int ergebnis = ModulverwaltungAusfuehren(argumente);
    // The facility is emptied before dialoge, which it points to, goes out of scope.
    DialogFacility::install(nullptr);
    return ergebnis;
}
