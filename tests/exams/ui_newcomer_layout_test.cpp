// The examination planning window at its designed size at 96 and 144 ppi: the five child
// windows start in the visible part of the scroll box and none runs past its edges, and
// every control of the window and its children is in view.
#include "foundation/ui/form_basis.h"
#include "foundation/view/display_settings.h"
#include "tests/exams/planning_window_fixture.h"
#include "tests/support/window_layout_check.h"

#include "exams/ui/planning_child.h"
#include "foundation/ui/scroll_box_no_auto.h"

#include <QPushButton>

namespace {

class NewcomerLayoutPlanning : public PlanningWindowTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        PlanningWindowTest::SetUp();
        TFormBasisKern::BildschirmFuerTestsSetzen(QRect(0, 0, 2560, 1600), QRect(0, 0, 2560, 1600));
        AnzeigeDpiSetzen(GetParam());
        installExamPlan(generateExamPlan(fullExamPlanOptions(3)));
        dialogs->answer(mrOk); // the subject-teacher warning, when there is one
    }
    void TearDown() override {
        AnzeigeDpiSetzen(96);
        TFormBasisKern::BildschirmFuerTestsSetzen({}, {});
        PlanningWindowTest::TearDown();
    }
    int skaliert(int wert) const { return int(std::lround(wert * GetParam() / 96.0)); }

    void kinderPruefen(TFormPruefungplanung& f) {
        const QRect sicht(QPoint(0, 0), f.ScrollBoxBackground->viewport()->size());
        for (TFormPpKind* k : f.Kinder) {
            ASSERT_NE(k, nullptr);
            ASSERT_TRUE(k->isVisible()) << k->objectName().toStdString();
            const QRect lage(k->mapTo(f.ScrollBoxBackground->viewport(), QPoint(0, 0)), k->size());
            EXPECT_TRUE(sicht.contains(lage))
                << k->windowTitle().toStdString() << " at " << lage.x() << "," << lage.y() << " " << lage.width() << "x"
                << lage.height() << " in " << sicht.width() << "x" << sicht.height();
        }
        const QStringList fehler = LayoutFehler(f);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
    }
};

TEST_P(NewcomerLayoutPlanning, ChildWindowsFitTheVisibleAreaOnOpeningAndAfterReset) {
    bool gesehen = false;
    Planen([&](TFormPruefungplanung& f) {
        EXPECT_EQ(f.CurrentPPI(), GetParam());
        EXPECT_EQ(f.size(), QSize(skaliert(1040), skaliert(700)));
        QCoreApplication::processEvents();
        {
            SCOPED_TRACE("opened");
            kinderPruefen(f);
        }
        // Moved away and back to the default places by the menu.
        for (TFormPpKind* k : f.Kinder)
            k->move(k->x() + skaliert(300), k->y() + skaliert(200));
        Ausloesen(f, "MenuStandardpositionen");
        QCoreApplication::processEvents();
        {
            SCOPED_TRACE("after the reset");
            kinderPruefen(f);
        }
        gesehen = true;
        dialogs->answer(mrNo);
        f.reject();
    });
    EXPECT_TRUE(gesehen);
}

INSTANTIATE_TEST_SUITE_P(Ppi, NewcomerLayoutPlanning, ::testing::Values(96, 144));

} // namespace
