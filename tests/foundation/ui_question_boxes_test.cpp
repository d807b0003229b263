/*
 * Drives the modal question box, the wait box and the progress box the way a user would.
 * ScriptedWindows takes over each modal window and hands it to a callback that shows it, clicks or
 * types in it, and returns its result. The wait box and progress box are reached through pointers
 * owned by the fixture: the show functions fill the pointer, and the close functions delete the
 * box and set the pointer back to null. The tests check that the check box values are written
 * back, that the cancel state latches, and that closing twice is harmless.
 */
#include "foundation/ui/question_boxes.h"
#include "tests/support/scripted_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class QuestionBoxesTest : public ::testing::Test {
protected:
    void TearDown() override {
        // This clears the hook so that a replacement for the question box does not carry over into
        // the next test, and it deletes any box a failed test left open.
        FrageBoxErsatz() = nullptr;
        delete m_warte;
        delete m_info;
    }
    // The next modal window is shown and driven by fn, as the user would.
    void Bedienen(std::function<void(QDialog&)> fn) {
        // The handler's return value stands in for the dialog's exec result. The dialog is hidden
        // again so that the next modal window starts fresh.
        fenster.every([fn](QDialog& d) {
            d.show();
            fn(d);
            d.hide();
            return d.result();
        });
    }
    TInfoBox* m_warte = nullptr;
    TFormInfoBox* m_info = nullptr;
    ScriptedWindows fenster;
};

QCheckBox* Haken(QDialog& d, int n) {
    // The check boxes are found by their object names CheckBox1 to CheckBox3.
    return d.findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(n));
}

// A click on the box's square.
void Ankreuzen(QCheckBox* box) {
    // The click goes at x = 8 and half the box's height.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// ---- question box ----------------------------------------------------------------

struct FrageFall {
    const char* name;
    const char* knopf;
    bool ergebnis;
};

class QuestionBoxesAskTest : public QuestionBoxesTest, public ::testing::WithParamInterface<FrageFall> {};

TEST_P(QuestionBoxesAskTest, CheckBoxesAreWrittenBackHoweverTheBoxCloses) {
    const FrageFall& fall = GetParam();
    bool wert1 = false;
    bool wert2 = true;
    bool wert3 = true;
    // The second caption is empty, so CheckBox2 is hidden. Clicking the visible boxes turns 1 on
    // and 3 off.
    Bedienen([&fall](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Daten löschen"));
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("LabelInfo"))->text(), QStringLiteral("Wirklich löschen?"));
        EXPECT_EQ(Haken(d, 1)->text(), QStringLiteral("Kurse"));
        EXPECT_FALSE(Haken(d, 1)->isChecked());
        EXPECT_FALSE(Haken(d, 2)->isVisible());
        EXPECT_TRUE(Haken(d, 3)->isVisible());
        EXPECT_TRUE(Haken(d, 3)->isChecked());
        Ankreuzen(Haken(d, 1));
        Ankreuzen(Haken(d, 3));
        d.findChild<QPushButton*>(QString::fromLatin1(fall.knopf))->click();
    });
    EXPECT_EQ(FrageBoxZeigen(QStringLiteral("Daten löschen"), QStringLiteral("Wirklich löschen?"),
                             QStringLiteral("Kurse"), {}, QStringLiteral("Schüler"), wert1, wert2, wert3),
              fall.ergebnis);
    // The values are written back whether the box is left with Ok or with Cancel; only the return
    // value differs.
    EXPECT_TRUE(wert1);
    EXPECT_TRUE(wert2); // hidden: keeps its start
    EXPECT_FALSE(wert3);
}

INSTANTIATE_TEST_SUITE_P(, QuestionBoxesAskTest,
                         ::testing::Values(FrageFall{"Ok", "ButtonOk", true},
                                           FrageFall{"Cancel", "ButtonAbbrechen", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestionBoxesTest, AskKeepsItsCaptionWithoutTitleAndEscapeCancels) {
    bool wert1 = true;
    bool wert2 = false;
    bool wert3 = false;
    Bedienen([](QDialog& d) {
        // An empty title falls back to "Frage". With every caption empty, all three boxes are
        // hidden and the values stay as they were.
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Frage"));
        for (int n = 1; n <= 3; ++n)
            EXPECT_FALSE(Haken(d, n)->isVisible());
        // Escape closes the box as a cancel, so FrageBoxZeigen returns false.
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_FALSE(FrageBoxZeigen({}, QStringLiteral("Weiter?"), {}, {}, {}, wert1, wert2, wert3));
    EXPECT_TRUE(wert1);
    EXPECT_FALSE(wert2);
}

// ---- wait box ------------------------------------------------------------------------

TEST_F(QuestionBoxesTest, WaitBoxIsShownBorderlessBlocksOtherWindowsAndClosesOnce) {
    WarteboxZeigen(m_warte, QStringLiteral("Daten werden gelesen..."));
    ASSERT_NE(m_warte, nullptr);
    EXPECT_TRUE(m_warte->isVisible());
    EXPECT_TRUE(m_warte->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(m_warte->LabelInfo->text(), QStringLiteral("Daten werden gelesen..."));
    EXPECT_TRUE(m_warte->LabelInfo->wordWrap());
    // Not modal to its caller, which goes on working; the other windows take no input.
    EXPECT_EQ(QApplication::activeModalWidget(), m_warte);

    // WarteboxSchliessen sets the pointer to null, so the second call sees null and does nothing.
    WarteboxSchliessen(m_warte);
    EXPECT_EQ(m_warte, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    WarteboxSchliessen(m_warte);
    EXPECT_EQ(m_warte, nullptr);
}

// ---- progress box -----------------------------------------------------------------

TEST_F(QuestionBoxesTest, ProgressBoxCancelLatchStopsTheLoop) {
    // Updating before the box exists returns false.
    EXPECT_FALSE(InfoBoxAktualisieren(m_info, true, QStringLiteral("1 von 10")));

    InfoBoxZeigen(m_info, QStringLiteral("Start"));
    ASSERT_NE(m_info, nullptr);
    QPushButton* abbrechen = m_info->ButtonAbbrechen;
    EXPECT_EQ(abbrechen->text(), QStringLiteral("&Abbrechen"));

    // The second argument decides whether the cancel button is shown. While it is false and
    // nothing has been cancelled, the update returns true.
    EXPECT_TRUE(InfoBoxAktualisieren(m_info, false, QStringLiteral("1 von 10")));
    EXPECT_FALSE(abbrechen->isVisible());
    EXPECT_EQ(m_info->LabelInfo->text(), QStringLiteral("1 von 10"));

    EXPECT_TRUE(InfoBoxAktualisieren(m_info, true, QStringLiteral("2 von 10")));
    ASSERT_TRUE(abbrechen->isVisible());
    QTest::mouseClick(abbrechen, Qt::LeftButton);
    // The click latches the cancel state, and the box stays open so the loop itself can end.
    EXPECT_EQ(abbrechen->text(), QStringLiteral("Abgebrochen"));
    EXPECT_TRUE(m_info->isVisible()); // the box itself stays

    QTest::mouseClick(abbrechen, Qt::LeftButton);
    EXPECT_EQ(abbrechen->text(), QStringLiteral("Abgebrochen"));
    // After a cancel, every update returns false, whatever is passed for the button.
    EXPECT_FALSE(InfoBoxAktualisieren(m_info, false, QStringLiteral("3 von 10")));
    EXPECT_TRUE(abbrechen->isVisible()); // once shown it stays
    EXPECT_FALSE(InfoBoxAktualisieren(m_info, true, QStringLiteral("4 von 10")));

    InfoBoxSchliessen(m_info);
    EXPECT_EQ(m_info, nullptr);
    InfoBoxSchliessen(m_info);
    // After the close, m_info is null and updates return false, the same as before the box was
    // shown.
    EXPECT_FALSE(InfoBoxAktualisieren(m_info, false, QStringLiteral("5 von 10")));
}

TEST_F(QuestionBoxesTest, ProgressBoxWithoutCancelStaysTrue) {
    InfoBoxZeigen(m_info, QStringLiteral("Start"));
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(InfoBoxAktualisieren(m_info, false, QStringLiteral("%1 von 3").arg(i)));
    // Without the cancel button nothing can latch, so each update returns true, and the box stays
    // application-modal.
    EXPECT_FALSE(m_info->ButtonAbbrechen->isVisible());
    EXPECT_TRUE(m_info->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), m_info);
}

} // namespace
