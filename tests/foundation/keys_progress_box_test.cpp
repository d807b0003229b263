// The progress box's "Abbrechen" has the focus once it is shown, and Enter (either
// key) or Escape cancels as a click does: the loop that updates the box stops.
#include "foundation/ui/question_boxes.h"
#include "tests/support/button_keys.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

class KeysProgressBox : public ::testing::Test {
protected:
    // Closes the box even when an ASSERT ends the test inside the loop, where the loop's own
    // InfoBoxSchliessen would be skipped.
    void TearDown() override { InfoBoxSchliessen(m_box); }
    TFormInfoBox* m_box = nullptr;
};

// Covers every Enter variant from EnterTasten plus Escape. Passing true to InfoBoxAktualisieren
// offers the cancel. After the key, the button reads "Abgebrochen" and the next update returns
// false.
TEST_F(KeysProgressBox, EnterAndEscapeOnTheFocusedCancelStopTheLoop) {
    struct Fall {
        Qt::Key taste;
        Qt::KeyboardModifiers zusatz;
        const char* name;
    };
    std::vector<Fall> faelle;
    for (const EnterTaste& t : EnterTasten())
        faelle.push_back({t.taste, t.zusatz, t.name});
    faelle.push_back({Qt::Key_Escape, Qt::NoModifier, "Escape"});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        InfoBoxZeigen(m_box, QStringLiteral("Exportieren …"));
        ASSERT_TRUE(InfoBoxAktualisieren(m_box, true, QStringLiteral("Seite 1 von 3")));
        QApplication::setActiveWindow(m_box);
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_EQ(fokus, m_box->ButtonAbbrechen);
        QTest::keyClick(fokus, f.taste, f.zusatz);
        EXPECT_EQ(m_box->ButtonAbbrechen->text(), QStringLiteral("Abgebrochen"));
        EXPECT_FALSE(InfoBoxAktualisieren(m_box, true, QStringLiteral("Seite 2 von 3")));
        InfoBoxSchliessen(m_box);
    }
}

// With false passed, the box offers no cancel. Escape must then neither stop the updates nor hide
// the box. The key goes to the box itself when nothing has the focus.
TEST_F(KeysProgressBox, EscapeBeforeTheCancelIsOfferedChangesNothing) {
    InfoBoxZeigen(m_box, QStringLiteral("Exportieren …"));
    ASSERT_TRUE(InfoBoxAktualisieren(m_box, false, QStringLiteral("Seite 1 von 3")));
    QApplication::setActiveWindow(m_box);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_box, Qt::Key_Escape);
    EXPECT_TRUE(InfoBoxAktualisieren(m_box, false, QStringLiteral("Seite 2 von 3")));
    EXPECT_TRUE(m_box->isVisible());
}

} // namespace
