// "Zeit auswählen": a time pasted into its field (Ctrl+V, Shift+Insert, the context
// menu's "Einfügen") is read as a typed time is, or refused with a message naming the
// field. Real keys and clicks.
#include "foundation/ui/choice_dialogs.h"
#include "tests/support/context_menu_paste.h"
#include "tests/support/fake_clipboard.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

// Every case runs once per paste route, each time with a fresh clipboard, message boxes and dialog
// script. The dialog opens at 06:30.
TEST(ZeitAuswahlEingefuegt, APastedTimeIsTakenAndATextThatIsNoneRefusedNamingTheField) {
    struct Fall {
        const char* eingefuegt;
        QTime zeit; // invalid: refused
        const char* meldung;
    };
    // "1015" without a colon and " 7.45\n" with spaces, a dot and a newline are both expected to
    // be read as times. "24:00" is refused like a text that is no time at all.
    const Fall faelle[] = {
        {"1015", QTime(10, 15), ""},
        {"07:45", QTime(7, 45), ""},
        {" 7.45\n", QTime(7, 45), ""},
        {"ab", QTime(), "\"ab\" ist keine gültige Uhrzeit im Feld \"Zeit\".\r\nBitte die Uhrzeit als HH:MM eingeben."},
        {"24:00", QTime(),
         "\"24:00\" ist keine gültige Uhrzeit im Feld \"Zeit\".\r\nBitte die Uhrzeit als HH:MM eingeben."},
    };
    const struct Weg {
        const char* name;
        Qt::Key taste;
        Qt::KeyboardModifier umschalter;
    } wege[] = {{"Strg+V", Qt::Key_V, Qt::ControlModifier},
                {"Umschalt+Einfg", Qt::Key_Insert, Qt::ShiftModifier},
                {"Kontextmenü", Qt::Key_unknown, Qt::NoModifier}};
    for (const Weg& weg : wege) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(weg.name) + " \"" + f.eingefuegt + "\"");
            ScopedClipboard ablage;
            ablage->setText(QString::fromLatin1(f.eingefuegt));
            ScopedDialogs boxen;
            // Only a refused paste shows a message, so only then is an OK answer queued.
            if (!f.zeit.isValid())
                boxen->answer(mrOk);
            ScriptedWindows fenster;
            fenster.script({[&](QDialog& d) {
                auto* feld = d.findChild<QLineEdit*>(QStringLiteral("EditZeit"));
                ASSERT_NE(feld, nullptr);
                // The field must have focus as soon as the dialog opens, so the keys and the menu
                // act on it.
                ASSERT_EQ(QApplication::focusWidget(), feld);
                if (weg.taste == Qt::Key_unknown)
                    EXPECT_TRUE(UeberKontextmenueEinfuegen(feld));
                else
                    QTest::keyClick(feld, weg.taste, weg.umschalter);
                QApplication::processEvents();
                if (f.zeit.isValid()) {
                    EXPECT_EQ(feld->text(), f.zeit.toString(QStringLiteral("hh:mm")));
                    EXPECT_EQ(boxen->shownTexts(), QStringList{});
                    // Return on the focused widget accepts the dialog, so it must be closed
                    // afterwards.
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    QApplication::processEvents();
                    EXPECT_FALSE(d.isVisible());
                } else {
                    EXPECT_EQ(boxen->shownTexts(), QStringList{QString::fromUtf8(f.meldung)});
                    // A refused paste leaves the starting 06:30 in the field and keeps the focus
                    // there.
                    EXPECT_EQ(feld->text(), QStringLiteral("06:30"));
                    EXPECT_EQ(QApplication::focusWidget(), feld);
                }
                // Rejects a dialog still open after a refusal. UhrzeitAuswaehlen then returns
                // false, and zeit keeps 06:30.
                if (d.isVisible())
                    d.reject();
            }});
            QTime zeit(6, 30);
            EXPECT_EQ(UhrzeitAuswaehlen(zeit), f.zeit.isValid());
            EXPECT_EQ(zeit, f.zeit.isValid() ? f.zeit : QTime(6, 30));
        }
    }
}
