// "Kursautomatik" on a screen of 1024 x 768, at the normal and the largest display
// scale: after a real run the window, frame included, still lies inside the screen's
// available area, and so do its buttons.
#include "foundation/ui/display_style.h"
#include "foundation/ui/form_basis.h"
#include "foundation/ui/window_fit.h"
#include "foundation/view/display_settings.h"
#include "tests/blocking/course_automatic_window_fixture.h"

#include <QLabel>
#include <QScrollArea>

namespace {

std::string KaText(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

class CourseAutomaticSmallScreen : public CourseAutomaticWindow {
protected:
    void TearDown() override {
        TFormBasisKern::BildschirmFuerTestsSetzen({}, {});
        AnzeigeDpiSetzen(96);
        StilAnwenden(StandardStilName);
        CourseAutomaticWindow::TearDown();
    }
};

} // namespace

TEST_F(CourseAutomaticSmallScreen, AfterARunTheWindowAndItsButtonsStayInsideTheScreen) {
    const QRect bildschirm(0, 0, 1024, 768);
    for (const int dpi : {96, 144}) {
        SCOPED_TRACE(dpi);
        AnzeigeDpiSetzen(dpi);
        StilAnwenden(StandardStilName);
        TFormBasisKern::BildschirmFuerTestsSetzen(bildschirm, bildschirm);
        oeffnen([&](TFormKursoptimierung& form) {
            form.show();
            QApplication::processEvents();
            const qsizetype boxen = dialogs->shown().size();
            laufen(form, 2000);
            QApplication::processEvents();
            ASSERT_EQ(dialogs->shown().size(), boxen + 1);
            ASSERT_EQ(dialogs->shownTexts().constLast(), QStringLiteral("Fertig"));
            const TFensterRahmen r = FensterRahmen(&form);
            const QRect aussen(form.pos(), form.size() + QSize(r.Breite(), r.Hoehe()));
            EXPECT_TRUE(bildschirm.contains(aussen)) << KaText(aussen);
            // Each button lies inside the window, or in its scrolled part, which brings it in.
            auto* bereich = form.findChild<QScrollArea*>(QStringLiteral("ScrollBoxFenster"));
            for (QPushButton* b : {form.ButtonOK, form.ButtonAbbrechen, form.ButtonHilfe, form.ButtonStart3}) {
                if (bereich && bereich->isAncestorOf(b))
                    bereich->ensureWidgetVisible(b);
                const QRect lage(b->mapTo(&form, QPoint(0, 0)), b->size());
                EXPECT_TRUE(form.rect().contains(lage)) << b->text().toStdString() << " " << KaText(lage);
            }
            QTest::mouseClick(form.ButtonAbbrechen, Qt::LeftButton);
        });
    }
}
