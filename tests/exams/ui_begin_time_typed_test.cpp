// "Beginn eintragen" through the real "Zeit auswählen": the time typed after a click
// into either half of its field, or with the dialog just open, is the exam's start.
#include "exams/bar_edits.h"
#include "exams/plan_dialog_hooks.h"
#include "exams/plan_times.h"
#include "foundation/ui/choice_dialogs.h"
#include "tests/exams/plan_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// One bar, and a time picker hook that calls the real UhrzeitAuswaehlen, so BeginnEintragen shows
// the actual "Zeit auswählen" window for ScriptedWindows to drive.
class BeginnGetippt : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        Leisten(1);
        PpUhrzeitAuswaehlenHook = [](QTime& t) { return UhrzeitAuswaehlen(t); };
    }
    void TearDown() override {
        // The hook is cleared so later tests do not open the real dialog through this fixture's
        // lambda.
        PpUhrzeitAuswaehlenHook = nullptr;
        PlanTest::TearDown();
    }
    ScopedDialogs dialogs;
};

} // namespace

TEST_F(BeginnGetippt, TheTimeTypedIsTheStartWhereverTheFieldWasClicked) {
    struct Fall {
        const char* name;
        int klickX; // -1: no click, the dialog just opened; else from the field's left or (negative) right
        const char* getippt;
        QTime beginn;
    };
    const Fall faelle[] = {
        {"geöffnet", -1, "0745", QTime(7, 45)},
        {"Klick links", 3, "1015", QTime(10, 15)},
        {"Klick rechts", -4, "0815", QTime(8, 15)},
        {"Klick rechts, Stunde und Trenner", -4, "9:05", QTime(9, 5)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case starts from 6:30, so the field shows "06:30" and the typed digits have to
        // replace it rather than leave the old time.
        Platz(1, 2).Beginn = Uhr(6, 30);
        ScriptedWindows fenster;
        fenster.script({[&](QDialog& d) {
            auto* feld = d.findChild<QLineEdit*>(QStringLiteral("EditZeit"));
            ASSERT_NE(feld, nullptr);
            EXPECT_EQ(feld->text(), QStringLiteral("06:30"));
            // A negative klickX counts from the right edge: for a field 100 pixels wide, -4 clicks
            // at x 96, in the minutes half; height/2 keeps the click vertically centred.
            if (f.klickX != -1)
                QTest::mouseClick(feld, Qt::LeftButton, {},
                                  QPoint(f.klickX >= 0 ? f.klickX : feld->width() + f.klickX, feld->height() / 2));
            // Keys go to whichever widget has focus, so the case without a click checks where the
            // dialog itself puts the focus when it opens.
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(f.getippt));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_FALSE(d.isVisible());
        }});
        // BeginnEintragen returns only after the scripted Return has accepted the dialog, and the
        // slot then holds the typed time.
        ASSERT_TRUE(BeginnEintragen(1, 2));
        EXPECT_EQ(ZeitAlsUhrzeit(Platz(1, 2).Beginn).toString(QStringLiteral("HH:mm")).toStdString(),
                  f.beginn.toString(QStringLiteral("HH:mm")).toStdString());
    }
    // None of the four cases may have shown a message box.
    EXPECT_EQ(dialogs->shownTexts(), QStringList{});
}
