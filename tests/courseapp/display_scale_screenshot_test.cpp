// Screenshots at a display scale and screen ppi (TAVENO_SCREENSHOT_DPI, 96 or 144) with
// the window manager's frames: a tile's password prompt, "Passworteingabe", a message
// box and the main window of Selvaro7 on the whole screen. Not part of any label:
// scripts/screenshots display-scale runs it under Xvfb with openbox at 96 and 144 ppi.
#include "foundation/core/dialogs.h"
#include "foundation/ui/display_style.h"
#include "foundation/ui/password_dialogs.h"
#include "foundation/ui/widget_dialogs.h"
#include "tests/courseapp/shell_fixture.h"
#include "tests/support/screen_grab.h"

#include <cstdio>

namespace {

using shell::ShellWorld;

class DISABLED_DisplayScaleScreenshot : public ShellWorld {
protected:
    void SetUp() override {
        ShellWorld::SetUp();
        const int dpi = qEnvironmentVariableIntValue("TAVENO_SCREENSHOT_DPI");
        ppi = dpi ? dpi : 96;
        ordner = AufnahmeOrdner(QStringLiteral("display-scale-screens"));
        AnsichtDpiSchreiben(lokal(QStringLiteral("AnzeigeMo.ini")), ppi);
    }
    // Each window that opens is shot and cancelled.
    void aufnehmen(const QString& aName) {
        fenster.each([this, aName](QDialog& d) {
            EXPECT_TRUE(FensterAufnehmen(d, ordner, aName + QStringLiteral("-") + QString::number(ppi)));
            std::printf("%s: %dx%d, with frame %dx%d at %d,%d\n", qPrintable(aName), d.width(), d.height(),
                        d.frameGeometry().width(), d.frameGeometry().height(), d.frameGeometry().x(),
                        d.frameGeometry().y());
            d.reject();
        });
    }
    int ppi = 96;
    QString ordner;
};

TEST_F(DISABLED_DisplayScaleScreenshot, PromptsBoxAndMainWindow) {
    // As a program starts: the display scale, then the style.
    AnzeigeDpiSetzen(ppi);
    StilAnwenden(StandardStilName);
    WidgetDialogs echt;
    DialogFacility* vorher = &DialogFacility::instance();
    DialogFacility::install(&echt);
    QString passwort;
    aufnehmen(QStringLiteral("tile-prompt"));
    PasswortDialogZeigen(QStringLiteral("Wiederherstellen verschlüsselt"),
                         QStringLiteral("Passwort Stundenplanprojekt:"), passwort, false, 0, 0);
    aufnehmen(QStringLiteral("password-change"));
    PasswortAendernAbfragen(QString(), passwort, false, 8, 20, 1);
    aufnehmen(QStringLiteral("message-box"));
    DialogFacility::instance().message(
        MessageKind::Warning,
        QStringLiteral("Der Jahrgang ist nur zum Lesen geöffnet.\r\nÄnderungen können nicht gespeichert werden."),
        mbOK);
    DialogFacility::install(vorher);

    jahrgangAnlegen(QStringLiteral("Jahrgang10.jx7"));
    tokenSchreiben(QStringLiteral("Admin"));
    starten({QStringLiteral("/file:") + jahrgaenge(QStringLiteral("Jahrgang10.jx7"))}, [&](THauptForm& f) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        QTest::qWait(600);
        std::printf("main window: %dx%d, with frame %dx%d at %d,%d\n", f.width(), f.height(), f.frameGeometry().width(),
                    f.frameGeometry().height(), f.frameGeometry().x(), f.frameGeometry().y());
        EXPECT_TRUE(BildschirmAufnehmen(ordner, QStringLiteral("main-window-") + QString::number(ppi)));
    });
}

} // namespace
