// Screenshots of the blocking window and the windows it opens at their designed sizes.
// Not part of any label: scripts/screenshots newcomer runs it under Xvfb.
#include "foundation/ui/widget_dialogs.h"
#include "tests/blocking/blocking_window_fixture.h"
#include "tests/support/screen_grab.h"

#include <QAbstractButton>
#include <QTabBar>

namespace {

class DISABLED_NewcomerScreenshotBlocking : public BlockingWindow {
protected:
    void SetUp() override {
        BlockingWindow::SetUp();
        for (const char* name : {"Carla", "Dora", "Emil", "Frieda", "Gustav", "Hanna", "Ida"})
            jg.schuelerNeu(QString::fromUtf8(name), {{"D", "D1"}, {"E", ""}});
        jg.tabellenFuellen();
    }
};

TEST_F(DISABLED_NewcomerScreenshotBlocking, WindowsAtTheirDesignedSizes) {
    const QString ordner = AufnahmeOrdner(QStringLiteral("newcomer-screens"));
    QString name;
    andereFenster = [&](QDialog& d) {
        d.show();
        EXPECT_TRUE(FensterAufnehmen(d, ordner, name));
        if (name == QStringLiteral("blocking-student-automatic-run")) {
            EXPECT_TRUE(BildschirmAufnehmen(ordner, name + QStringLiteral("-screen")));
        }
        // The student automatic's two choice dialogs and its summary box as well.
        if (name == QStringLiteral("blocking-student-automatic")) {
            for (const char* knopf : {"ButtonSchuelerAuswahl", "ButtonFaecherAuswahl"}) {
                name = QStringLiteral("blocking-student-automatic-") + QString::fromLatin1(knopf);
                if (auto* b = d.findChild<QAbstractButton*>(QString::fromLatin1(knopf)))
                    b->click();
            }
            // A run ends with the summary in a real message box, as a user sees it.
            name = QStringLiteral("blocking-student-automatic-run");
            DialogFacility* vorher = &DialogFacility::instance();
            WidgetDialogs echt;
            DialogFacility::install(&echt);
            if (auto* b = d.findChild<QAbstractButton*>(QStringLiteral("ButtonStart")))
                b->click();
            DialogFacility::install(vorher);
            name = QStringLiteral("blocking-student-automatic");
        }
        d.reject();
        return int(QDialog::Rejected);
    };
    oeffnen([&](TManuelleBlockungDlg& form) {
        form.resize(900, 640);
        EXPECT_TRUE(FensterAufnehmen(form, ordner, QStringLiteral("blocking-900x640")));
        name = QStringLiteral("blocking-statistics");
        form.Aktion(QStringLiteral("MenuStatistik"))->trigger();
        name = QStringLiteral("blocking-student-automatic");
        form.Aktion(QStringLiteral("MenuSchuelerAufteilen"))->trigger();
        name = QStringLiteral("blocking-course-automatic");
        form.Aktion(QStringLiteral("MenuKurseAufteilen"))->trigger();
        dialogs->answer(mrNo);
        schliessen(form);
    });
}

} // namespace
