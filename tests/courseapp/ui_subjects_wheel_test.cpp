// "Fachdatei": the mouse wheel over "Schüler pro Kurs max." or "Fachart" while another
// control has the focus changes neither and leaves the window showing, not editing;
// with the focus the wheel is the field's. Real wheel events.
#include "courseapp/ui/edit_protocol.h"
#include "courseapp/ui/subjects_window.h"
#include "foundation/files/basic_data.h"
#include "tests/courseapp/master_data_fixture.h"
#include "tests/support/wheel_turn.h"

#include <QComboBox>
#include <QToolButton>

namespace {

class SubjectsWheel : public MasterDataWindowTest {
protected:
    void SetUp() override {
        MasterDataWindowTest::SetUp();
        m_land = Grunddaten.Bundesland;
        // Saxony's subjects have a kind.
        Grunddaten.Bundesland = 13;
        DeutschUndMathematik();
    }
    void TearDown() override {
        Grunddaten.Bundesland = m_land;
        MasterDataWindowTest::TearDown();
    }

private:
    int m_land = 0;
};

} // namespace

TEST_F(SubjectsWheel, TheWheelChangesAFieldOnlyWhileItHasTheFocus) {
    Bedienen({[](QDialog& d) {
        auto& f = dynamic_cast<TFormFach&>(d);
        d.activateWindow();
        ZeileWaehlen(f.GridFach, 2);
        ASSERT_TRUE(f.ComboFachart->isVisible());
        ASSERT_FALSE(f.EditSuMaxGk->hasFocus());
        ASSERT_FALSE(f.ComboFachart->hasFocus());
        const int schueler = f.EditSuMaxGk->value();
        const int art = f.ComboFachart->currentIndex();
        for (const int rasten : {1, -1, -1}) {
            EXPECT_TRUE(RadDrehen(f.EditSuMaxGk, rasten));
            EXPECT_TRUE(RadDrehen(f.ComboFachart, rasten));
        }
        EXPECT_EQ(f.EditSuMaxGk->value(), schueler);
        EXPECT_EQ(f.ComboFachart->currentIndex(), art);
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
        // Nor does the wheel give them the focus.
        EXPECT_NE(f.EditSuMaxGk->focusPolicy(), Qt::WheelFocus);
        EXPECT_NE(f.ComboFachart->focusPolicy(), Qt::WheelFocus);
        // Clicked into, the field takes the wheel.
        QTest::mouseClick(f.EditSuMaxGk->findChild<QLineEdit*>(), Qt::LeftButton);
        ASSERT_TRUE(f.EditSuMaxGk->hasFocus());
        EXPECT_TRUE(RadDrehen(f.EditSuMaxGk, 1));
        EXPECT_EQ(f.EditSuMaxGk->value(), schueler + 1);
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Geaendert);
        Klick(f.SpeedButtonAbbruch);
        EXPECT_EQ(f.EditSuMaxGk->value(), schueler);
        f.MenuBeenden->trigger();
    }});
    FachdateiBearbeiten();
}
