// The mouse wheel changes a spin box or a drop-down list only while it has the
// keyboard focus; otherwise the window around it scrolls. "Seite einrichten" at
// 1024x768 (a desktop panel below) and 144 ppi, where the dialog scrolls: wheeling over the top margin on the
// way to OK leaves it at 10 mm. Real wheel events through the application.
#include "foundation/core/dialogs.h"
#include "foundation/ui/form_basis.h"
#include "foundation/ui/widget_dialogs.h"
#include "foundation/view/display_settings.h"
#include "tests/support/scripted_windows.h"
#include "tests/support/wheel_turn.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPageLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

class RadOhneFokus : public ::testing::Test {
protected:
    void SetUp() override {
        m_vorher = &DialogFacility::instance();
        DialogFacility::install(&m_echt);
        // 1024 x 768 less a desktop panel of 48 pixels.
        TFormBasisKern::BildschirmFuerTestsSetzen(QRect(0, 0, 1024, 720), QRect(0, 0, 1024, 768));
        AnzeigeDpiSetzen(144);
        BildschirmPpiSetzen(144);
    }
    void TearDown() override {
        AnzeigeDpiSetzen(96);
        BildschirmPpiSetzen(0);
        TFormBasisKern::BildschirmFuerTestsSetzen({}, {});
        DialogFacility::install(m_vorher);
    }

    DialogFacility* m_vorher = nullptr;
    WidgetDialogs m_echt;
};

} // namespace

TEST_F(RadOhneFokus, PageSetupScrollsPastTheTopMarginAndOkKeepsIt) {
    ScriptedWindows fenster;
    fenster.script({[&](QDialog& d) {
        auto* oben = d.findChild<QDoubleSpinBox*>(QStringLiteral("topMargin"));
        auto* bereich = d.findChild<QScrollArea*>(QStringLiteral("ScrollBoxFenster"));
        ASSERT_NE(oben, nullptr);
        // The dialog is taller than the screen: it scrolls.
        ASSERT_NE(bereich, nullptr);
        QScrollBar* senkrecht = bereich->verticalScrollBar();
        ASSERT_GT(senkrecht->maximum(), 0);
        // At the top, the field in view, on the way down to OK.
        senkrecht->setValue(0);
        QApplication::processEvents();
        ASSERT_NE(QApplication::focusWidget(), oben);
        // Nor does the wheel give it the focus, so that the next turn would change it.
        EXPECT_NE(oben->focusPolicy(), Qt::WheelFocus);
        const double rand = oben->value();
        const int stand = senkrecht->value();
        EXPECT_TRUE(RadDrehen(oben, -1));
        EXPECT_TRUE(RadDrehen(oben, -1));
        EXPECT_EQ(oben->value(), rand);
        EXPECT_GT(senkrecht->value(), stand);
        EXPECT_NE(QApplication::focusWidget(), oben);
        // With the focus the wheel is the field's: a notch up and one down.
        senkrecht->setValue(0);
        QTest::mouseClick(oben->findChild<QLineEdit*>(), Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), oben);
        EXPECT_TRUE(RadDrehen(oben, 1));
        EXPECT_EQ(oben->value(), rand + 1);
        EXPECT_TRUE(RadDrehen(oben, -1));
        EXPECT_EQ(oben->value(), rand);
        // On to OK, wheeling over the field once more on the way.
        auto* knoepfe = d.findChild<QDialogButtonBox*>();
        ASSERT_NE(knoepfe, nullptr);
        QPushButton* ok = knoepfe->button(QDialogButtonBox::Ok);
        ok->setFocus();
        EXPECT_TRUE(RadDrehen(oben, -1));
        bereich->ensureWidgetVisible(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
    }});
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
    EXPECT_TRUE(DialogFacility::instance().pageSetup(layout));
    EXPECT_TRUE(fenster.allShown());
    EXPECT_NEAR(layout.margins(QPageLayout::Millimeter).top(), 10, 0.01);
}
