// "Zeit auswählen": four digits typed give that time however the field was entered
// (the dialog opening on it, Tab, Shift+Tab, a click into either half); a text that is
// no time is refused at "&Ok". Real keys and clicks.
#include "foundation/text/typed_time.h"
#include "foundation/ui/choice_dialogs.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// The five ways the focus reaches the time field before typing; ZaWegName indexes its names by
// these values, so both lists must keep the same order.
enum class ZaWeg { Geoeffnet, Tab, ShiftTab, KlickLinks, KlickRechts };

const char* ZaWegName(ZaWeg w) {
    static const char* namen[] = {"geöffnet", "Tab", "Shift+Tab", "Klick links", "Klick rechts"};
    return namen[int(w)];
}

QWidget* ZaFokus() {
    return QApplication::focusWidget();
}

// From aVon, Tab (or Shift+Tab) until the focus is in aZiel; false when it never is.
bool ZaMitTaste(QWidget* aVon, QWidget* aZiel, bool aVor) {
    aVon->setFocus();
    // Each press goes to whichever widget holds the focus at that moment. After ten presses at
    // most, a focus chain that never reaches aZiel ends with false instead of looping.
    for (int i = 0; i < 10 && ZaFokus() != aZiel; ++i)
        QTest::keyClick(ZaFokus(), aVor ? Qt::Key_Tab : Qt::Key_Backtab, aVor ? Qt::NoModifier : Qt::ShiftModifier);
    return ZaFokus() == aZiel;
}

} // namespace

TEST(ZeitAuswahlGetippt, FourDigitsGiveThatTimeWhateverWayTheFieldIsEntered) {
    struct Fall {
        const char* getippt;
        QTime zeit; // invalid: refused at OK
        const char* meldung;
    };
    // The colon in "7:45" is one of the keys and still gives 07:45. "2460" gives 24:60, which is
    // refused with the quoted message.
    const Fall faelle[] = {
        {"0745", QTime(7, 45), ""},
        {"1015", QTime(10, 15), ""},
        {"7:45", QTime(7, 45), ""},
        {"2460", QTime(), "'24:60' ist keine gültige Zeit"},
    };
    // Every way is tried with every case, 5 × 4 = 20 dialog runs, each with fresh scripted boxes
    // and windows.
    for (const ZaWeg weg : {ZaWeg::Geoeffnet, ZaWeg::Tab, ZaWeg::ShiftTab, ZaWeg::KlickLinks, ZaWeg::KlickRechts}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(ZaWegName(weg)) + " \"" + f.getippt + "\"");
            ScopedDialogs boxen;
            // Only the refused case expects an error box, so only it queues an OK for it.
            if (!f.zeit.isValid())
                boxen->answer(mrOk);
            ScriptedWindows fenster;
            // Runs while the dialog is shown inside UhrzeitAuswaehlen; a failed ASSERT leaves only
            // this lambda.
            fenster.script({[&](QDialog& d) {
                auto* feld = d.findChild<QLineEdit*>(QStringLiteral("EditZeit"));
                auto* ok = d.findChild<QPushButton*>(QStringLiteral("ButtonOk"));
                ASSERT_NE(feld, nullptr);
                switch (weg) {
                case ZaWeg::Geoeffnet:
                    break;
                case ZaWeg::Tab:
                    ASSERT_TRUE(ZaMitTaste(ok, feld, true));
                    break;
                case ZaWeg::ShiftTab:
                    ASSERT_TRUE(ZaMitTaste(ok, feld, false));
                    break;
                case ZaWeg::KlickLinks:
                case ZaWeg::KlickRechts:
                    // Starting from OK makes the click, not the opening, what moves the focus into
                    // the field.
                    ok->setFocus();
                    // x = 3 hits the left end of the field and width − 4 its right end, both at
                    // half its height.
                    QTest::mouseClick(feld, Qt::LeftButton, {},
                                      QPoint(weg == ZaWeg::KlickLinks ? 3 : feld->width() - 4, feld->height() / 2));
                    break;
                }
                QApplication::processEvents();
                // Every way must end with the focus in the field before any key is typed.
                ASSERT_EQ(ZaFokus(), feld);
                QTest::keyClicks(feld, QString::fromLatin1(f.getippt));
                // Return goes to the focused widget, as a user's Enter would.
                QTest::keyClick(ZaFokus(), Qt::Key_Return);
                QApplication::processEvents();
                if (f.zeit.isValid()) {
                    EXPECT_FALSE(d.isVisible());
                } else {
                    EXPECT_TRUE(d.isVisible());
                    EXPECT_EQ(boxen->shownTexts(), QStringList{QString::fromUtf8(f.meldung)});
                    // The refused dialog is closed by hand so that UhrzeitAuswaehlen returns
                    // false.
                    d.reject();
                }
            }});
            // Start value 06:30; it must come back unchanged whenever the dialog is not accepted.
            QTime zeit(6, 30);
            EXPECT_EQ(UhrzeitAuswaehlen(zeit), f.zeit.isValid());
            // Compared as HH:mm text so that a failure prints readable times.
            EXPECT_EQ(zeit.toString(QStringLiteral("HH:mm")).toStdString(),
                      (f.zeit.isValid() ? f.zeit : QTime(6, 30)).toString(QStringLiteral("HH:mm")).toStdString());
        }
    }
}

// What is typed into "Zeit auswählen" is the time a time field makes of the same keys:
// "745" is 07:45 in both.
TEST(ZeitAuswahlWieZeitfeld, TheKeysTypedGiveTheTimeATimeFieldGives) {
    for (const char* getippt : {"745", "0745", "1015", "7", "2460"}) {
        SCOPED_TRACE(getippt);
        // The expected time comes from the same parser a time field uses, so the test checks that
        // both agree rather than checking fixed times.
        const QTime erwartet = GetippteUhrzeit(QString::fromLatin1(getippt));
        ScopedDialogs boxen;
        if (!erwartet.isValid())
            boxen->answer(mrOk);
        ScriptedWindows fenster;
        fenster.script({[&](QDialog& d) {
            auto* feld = d.findChild<QLineEdit*>(QStringLiteral("EditZeit"));
            ASSERT_NE(feld, nullptr);
            // No navigation here: the field must hold the focus as soon as the dialog opens.
            ASSERT_EQ(ZaFokus(), feld);
            QTest::keyClicks(feld, QString::fromLatin1(getippt));
            QTest::keyClick(ZaFokus(), Qt::Key_Return);
            QApplication::processEvents();
            // The dialog stays open exactly when the parsed time is invalid; it is then rejected
            // so the call returns false.
            EXPECT_EQ(d.isVisible(), !erwartet.isValid());
            if (d.isVisible())
                d.reject();
        }});
        QTime zeit(6, 30);
        EXPECT_EQ(UhrzeitAuswaehlen(zeit), erwartet.isValid());
        EXPECT_EQ(zeit.toString(QStringLiteral("HH:mm")).toStdString(),
                  (erwartet.isValid() ? erwartet : QTime(6, 30)).toString(QStringLiteral("HH:mm")).toStdString());
    }
}
