// Screenshots of the blocking window and the windows it opens at their designed sizes.
// Not part of any label: scripts/screenshots newcomer runs it under Xvfb.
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
        // The student automatic's two choice dialogs as well.
        if (name == QStringLiteral("blocking-student-automatic")) {
            for (const char* knopf : {"ButtonSchuelerAuswahl", "ButtonFaecherAuswahl"}) {
                name = QStringLiteral("blocking-student-automatic-") + QString::fromLatin1(knopf);
                if (auto* b = d.findChild<QAbstractButton*>(QString::fromLatin1(knopf)))
                    b->click();
            }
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
