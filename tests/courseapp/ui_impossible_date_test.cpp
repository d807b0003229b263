// A date that does not exist, typed into the key dialog of a new student: the message
// comes, the field keeps what was typed, selected, and OK asks again instead of
// closing or keeping silent.
#include "foundation/ui/date_field.h"
#include "tests/courseapp/students_fixture.h"
#include "tests/support/button_keys.h"

#include <QApplication>
#include <QCalendarWidget>

namespace {

// The expected box text, with the typed input in quotes. It is compared exactly, including the
// line break between its two sentences.
QString Meldung(const QString& getippt) {
    return QStringLiteral("\"%1\" ist im Feld \"Geburtsdatum\" kein gültiges Datum.\r\nBitte das Datum als TT.MM.JJJJ "
                          "eingeben.")
        .arg(getippt);
}

// The text selected in the field, as the user sees it marked.
QString Auswahl(TDatumsfeld* feld) {
    // Reads the selection of the first QLineEdit inside the date field.
    return feld->findChild<QLineEdit*>()->selectedText();
}

// The refused date stands in its field as typed, selected for correction, with the focus.
void ZurKorrekturBereit(QDialog& aDialog, TDatumsfeld* aFeld, const QString& aGetippt) {
    // All three must hold: the text is unchanged, the whole of it is selected so that typing
    // replaces it, and the focus is on the field itself.
    EXPECT_EQ(aFeld->text(), aGetippt);
    EXPECT_EQ(Auswahl(aFeld), aGetippt);
    EXPECT_EQ(aDialog.focusWidget(), aFeld);
}

} // namespace

using StumblesImpossibleDate = StudentsWindowTest;

// Two mrOk answers are queued for the two boxes: one when Tab leaves the field holding 31.02.2010,
// one on OK. Typing 28.02.2010 over the selection then lets OK close. The call returns true with
// Arndt, Jan and that date.
TEST_F(StumblesImpossibleDate, TheKeyDialogKeepsTheTypedDateAndAsksAgainOnOk) {
    const QString falsch = QStringLiteral("31.02.2010");
    boxen->answer(mrOk);
    boxen->answer(mrOk);
    Bedienen({[&](QDialog& d) {
        auto& k = dynamic_cast<TFormSchluessel&>(d);
        TDatumsfeld* feld = k.DateTimePickerGeburt;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Neuen Schüler anlegen"));
        k.EditNachname->setFocus();
        QTest::keyClicks(k.EditNachname, QStringLiteral("Arndt"));
        QTest::keyClick(k.EditNachname, Qt::Key_Tab);
        QTest::keyClicks(k.EditVorname, QStringLiteral("Jan"));
        // ASSERT ends this step if Tab does not reach the date field.
        ASSERT_TRUE(MitTabHin(d, feld));
        QTest::keyClicks(feld, falsch);
        QTest::keyClick(feld, Qt::Key_Tab);
        // Events are processed so that the check on leaving the field, and its box, run before the
        // texts are compared.
        QApplication::processEvents();
        EXPECT_EQ(boxen->shownTexts(), QStringList{Meldung(falsch)});
        ZurKorrekturBereit(d, feld, falsch);

        // OK with the date still impossible: the message again, the focus back in the field.
        QTest::mouseClick(k.ButtonOk, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(boxen->shownTexts(), (QStringList{Meldung(falsch), Meldung(falsch)}));
        ZurKorrekturBereit(d, feld, falsch);

        // The selected text is typed over.
        QTest::keyClicks(feld, QStringLiteral("28.02.2010"));
        QTest::mouseClick(k.ButtonOk, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    }});
    QString nachname;
    QString vorname;
    QString datum;
    EXPECT_TRUE(SchuelerSchluesselDialog(nachname, vorname, datum));
    EXPECT_EQ(nachname + QLatin1Char(',') + vorname + QLatin1Char(',') + datum, QStringLiteral("Arndt,Jan,28.02.2010"));
}

// Return does not close the dialog here. Each press with 30.02.2011 gives the message, and the
// text stays after the first. Escape then cancels, so the call returns false and datum keeps the
// 01.01.2010 passed in.
TEST_F(StumblesImpossibleDate, EveryEnterOnAnImpossibleDateSaysSo) {
    const QString falsch = QStringLiteral("30.02.2011");
    boxen->answer(mrOk);
    boxen->answer(mrOk);
    Bedienen({[&](QDialog& d) {
        auto& k = dynamic_cast<TFormSchluessel&>(d);
        TDatumsfeld* feld = k.DateTimePickerGeburt;
        feld->setFocus();
        QTest::keyClicks(feld, falsch);
        QTest::keyClick(feld, Qt::Key_Return);
        EXPECT_EQ(feld->text(), falsch);
        QApplication::processEvents();
        QTest::keyClick(feld, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(boxen->shownTexts(), (QStringList{Meldung(falsch), Meldung(falsch)}));
        ZurKorrekturBereit(d, feld, falsch);
        QTest::keyClick(feld, Qt::Key_Escape);
    }});
    QString nachname = QStringLiteral("Arndt");
    QString vorname = QStringLiteral("Jan");
    QString datum = QStringLiteral("01.01.2010");
    EXPECT_FALSE(SchuelerSchluesselDialog(nachname, vorname, datum));
    EXPECT_EQ(datum, QStringLiteral("01.01.2010"));
}

// Only one answer is queued, for the typed date's box. A click 6 pixels inside the right edge
// opens the calendar. Left, then Return, picks a day, closes the calendar and replaces the text.
// Focusing the field again neither changes the text nor raises another box.
TEST_F(StumblesImpossibleDate, ADatePickedInTheCalendarReplacesTheTypedOne) {
    boxen->answer(mrOk);
    Bedienen({[&](QDialog& d) {
        auto& k = dynamic_cast<TFormSchluessel&>(d);
        TDatumsfeld* feld = k.DateTimePickerGeburt;
        feld->setFocus();
        QTest::keyClicks(feld, QStringLiteral("31.02.2010"));
        QTest::keyClick(feld, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(boxen->shown().size(), 1);
        // The arrow at the field's right end opens the calendar; Enter there picks its day.
        QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(feld->width() - 6, feld->height() / 2));
        QCalendarWidget* kalender = feld->calendarWidget();
        ASSERT_TRUE(kalender->isVisible());
        kalender->setFocus();
        QTest::keyClick(kalender->focusWidget() ? kalender->focusWidget() : kalender, Qt::Key_Left);
        QTest::keyClick(kalender->focusWidget() ? kalender->focusWidget() : kalender, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_FALSE(kalender->isVisible());
        EXPECT_EQ(feld->text(), QStringLiteral("12.12.2026"));
        feld->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(feld->text(), QStringLiteral("12.12.2026"));
        k.EditNachname->setText(QStringLiteral("Arndt"));
        k.EditVorname->setText(QStringLiteral("Jan"));
        QTest::mouseClick(k.ButtonOk, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    }});
    QString nachname;
    QString vorname;
    QString datum;
    EXPECT_TRUE(SchuelerSchluesselDialog(nachname, vorname, datum));
    EXPECT_EQ(datum, QStringLiteral("12.12.2026"));
    EXPECT_EQ(boxen->shown().size(), 1);
}

// A single answer is queued. After the box from Tab, a click on Abbrechen closes the dialog
// without a second message. The call returns false, and datum keeps its passed-in value.
TEST_F(StumblesImpossibleDate, AbbrechenLeavesWithoutAskingAgain) {
    const QString falsch = QStringLiteral("31.02.2010");
    boxen->answer(mrOk);
    Bedienen({[&](QDialog& d) {
        auto& k = dynamic_cast<TFormSchluessel&>(d);
        TDatumsfeld* feld = k.DateTimePickerGeburt;
        feld->setFocus();
        QTest::keyClicks(feld, falsch);
        QTest::keyClick(feld, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(boxen->shownTexts(), QStringList{Meldung(falsch)});
        EXPECT_EQ(d.focusWidget(), feld);
        // Clicking "Abbrechen" takes the focus from the field and closes the dialog.
        QTest::mouseClick(k.ButtonAbbrechen, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(boxen->shown().size(), 1);
    }});
    QString nachname = QStringLiteral("Arndt");
    QString vorname = QStringLiteral("Jan");
    QString datum = QStringLiteral("01.01.2010");
    EXPECT_FALSE(SchuelerSchluesselDialog(nachname, vorname, datum));
    EXPECT_EQ(datum, QStringLiteral("01.01.2010"));
}
