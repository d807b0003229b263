// The examination planning window on the small screens at either display scale: it opens
// inside the screen, and its child windows get nearly as much room as in the window at
// its designed size on a large screen, lie side by side and are reached by scrolling, so
// that a large display scale does not squeeze their contents.
#include "exams/ui/planning_child.h"
#include "foundation/ui/form_basis.h"
#include "foundation/view/display_settings.h"
#include "tests/exams/planning_window_fixture.h"

#include <vector>

namespace {

class ScreenSizesPlanning : public PlanningWindowTest {
protected:
    void SetUp() override {
        PlanningWindowTest::SetUp();
        installExamPlan(generateExamPlan(fullExamPlanOptions(3)));
    }
    void TearDown() override {
        AnzeigeDpiSetzen(96);
        TFormBasisKern::BildschirmFuerTestsSetzen({}, {});
        PlanningWindowTest::TearDown();
    }
    // The window opened on aBildschirm; aPruefen sees it with its children in place.
    void Oeffnen(const QRect& aBildschirm, const std::function<void(TFormPruefungplanung&)>& aPruefen) {
        TFormBasisKern::BildschirmFuerTestsSetzen(aBildschirm, aBildschirm);
        dialogs->answer(mrOk); // the subject-teacher warning, when there is one
        bool gesehen = false;
        Planen([&](TFormPruefungplanung& f) {
            QCoreApplication::processEvents();
            aPruefen(f);
            gesehen = true;
            dialogs->answer(mrNo);
            f.reject();
        });
        EXPECT_TRUE(gesehen);
    }
};

// The display scale enlarges the child windows once: at 144 ppi they are half as large
// again as at 96 ppi on a screen with room for both (a little more where a minimum size
// asks for it), not twice.
TEST_F(ScreenSizesPlanning, ChildWindowsAreScaledOnce) {
    std::vector<QSize> groessen[2];
    for (const int ppi : {96, 144}) {
        AnzeigeDpiSetzen(ppi);
        Oeffnen(QRect(0, 0, 2560, 1600), [&](TFormPruefungplanung& f) {
            for (const TFormPpKind* k : f.Kinder)
                groessen[ppi == 144].push_back(k->size());
        });
    }
    ASSERT_EQ(groessen[0].size(), groessen[1].size());
    for (size_t i = 0; i < groessen[0].size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(groessen[1][i].width(), groessen[0][i].width() * 1.5, groessen[0][i].width() * 0.03);
        EXPECT_NEAR(groessen[1][i].height(), groessen[0][i].height() * 1.5, groessen[0][i].height() * 0.03);
    }
}

TEST_F(ScreenSizesPlanning, ChildWindowsKeepTheirRoomOnSmallScreens) {
    const QRect bildschirme[] = {QRect(0, 0, 1024, 768), QRect(0, 0, 1280, 800)};
    for (const int ppi : {96, 144}) {
        AnzeigeDpiSetzen(ppi);
        std::vector<QSize> entworfen;
        Oeffnen(QRect(0, 0, 2560, 1600), [&](TFormPruefungplanung& f) {
            for (const TFormPpKind* k : f.Kinder)
                entworfen.push_back(k->size());
        });
        ASSERT_EQ(entworfen.size(), size_t(TFormPruefungplanung::AnzKinder));
        for (const QRect& b : bildschirme) {
            SCOPED_TRACE(std::to_string(b.width()) + "x" + std::to_string(b.height()) + " " + std::to_string(ppi));
            Oeffnen(b, [&](TFormPruefungplanung& f) {
                EXPECT_TRUE(b.contains(f.geometry()));
                for (size_t i = 0; i < entworfen.size(); ++i) {
                    const TFormPpKind* k = f.Kinder[i];
                    const std::string titel = k->windowTitle().toStdString();
                    // A few per cent less at most, as on a screen just too narrow for the window.
                    EXPECT_GE(k->width(), entworfen[i].width() * 0.93) << titel;
                    EXPECT_GE(k->height(), entworfen[i].height() * 0.93) << titel;
                    EXPECT_TRUE(f.Flaeche->rect().contains(k->geometry())) << titel;
                    for (const TFormPpKind* anderes : f.Kinder)
                        EXPECT_TRUE(k == anderes || !k->geometry().intersects(anderes->geometry()))
                            << titel << " over " << anderes->windowTitle().toStdString();
                }
            });
        }
    }
}

} // namespace
