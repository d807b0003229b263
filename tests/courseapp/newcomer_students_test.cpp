// A new user's road through the students window: a class or a leaving certificate
// picked with the "…" buttons of the personal data pane, while the focus lies in
// another window as the chooser closes.
#include "courseapp/ui/students_personal_pane.h"
#include "courseapp/ui/students_table_pane.h"
#include "foundation/ui/box_choice_dialog.h"
#include "foundation/ui/uni_grid.h"
#include "tests/courseapp/students_fixture.h"

#include <QApplication>
#include <QToolButton>

#include <functional>

namespace {

// One chooser case: the button that opens it, the edit that shows the result, the expected dialog
// title, the row to press, the short form expected in that row, and how to read the stored value
// from the student record.
struct NewcomerStudentsChoice {
    const char* name;
    // Button and field are given as functions, because the pane exists only once the students
    // window is open inside Oeffnen.
    std::function<QToolButton*(TFormFensterPersoenlich&)> knopf;
    std::function<QLineEdit*(TFormFensterPersoenlich&)> feld;
    const char* titel;
    // Row 1 is empty, so the classes 10a and 10b below take rows 2 and 3, and 10b is the Klasse
    // case's row 3.
    int zeile; // the chooser's row to click (1 is the empty entry)
    const char* gewaehlt;
    std::function<QString(const tRecSeSchueler&)> gespeichert;
};

} // namespace

using NewcomerStudentsChooser = StudentsWindowTest;

TEST_F(NewcomerStudentsChooser, AChoiceStartsTheEditWhateverHasTheFocus) {
    // These two classes are the entries the class chooser lists.
    for (const char* klasse : {"10a", "10b"}) {
        tRecSeKlasse k;
        k.kKurzform = klasse;
        k.kLangform = QStringLiteral("Klasse ") + QString::fromLatin1(klasse);
        KlassenDatei->DatensatzNeu(k);
    }
    const NewcomerStudentsChoice faelle[] = {
        {"Klasse", [](TFormFensterPersoenlich& p) { return p.SpeedButtonKlasse; },
         [](TFormFensterPersoenlich& p) { return p.EditKlasse; }, "Klasse auswählen", 3, "10b",
         [](const tRecSeSchueler& s) { return s.sKlasse.toString(); }},
        {"Abschlussart", [](TFormFensterPersoenlich& p) { return p.SpeedButtonAbschlussart; },
         [](TFormFensterPersoenlich& p) { return p.EditAbschlussart; }, "Abschlussart auswählen", 4, "11",
         [](const tRecSeSchueler& s) { return s.sAbschlussart.toString(); }},
    };
    // Arndt starts with class 10a and Abschlussart "01", so each choice changes the stored value;
    // the id is kept to read the record back.
    const QString id = Neu(QStringLiteral("Arndt"), QStringLiteral("Jan"), [](tRecSeSchueler& s) {
        s.sKlasse = "10a";
        s.sAbschlussart = "01";
    });
    // Bauer gets no class or Abschlussart, which is why the field must be empty while his row is
    // selected.
    Neu(QStringLiteral("Bauer"), QStringLiteral("Eva"));
    for (const NewcomerStudentsChoice& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Read before the window opens, so the guard below can show the choice really changes
        // something.
        const QString vorher = fall.gespeichert(*Gespeichert(id));
        // Another window holds the focus when the chooser closes, as when the window
        // system has not yet given it back to the students window.
        QLineEdit anderes;
        anderes.setObjectName(QStringLiteral("AnderesFenster"));
        // The handlers take the dialogs in the order they appear: the students window first, then
        // the chooser its button opens. The checks after the button click run once the chooser has
        // closed.
        Oeffnen({[&](QDialog& d) {
                     TFormSchueler& f = Fenster(d);
                     TFormFensterPersoenlich* p = f.FensterPersoenlich();
                     ASSERT_NE(p, nullptr);
                     // The edit lands on the current student, and the stored value is later read
                     // from Arndt's record, so the first student must be Arndt.
                     ASSERT_EQ(f.AktSchueler, 1);
                     // Focus is placed away from the target field, so the chosen value arrives
                     // while another widget holds the focus.
                     p->EditBemerkungen->setFocus();
                     Klick(fall.knopf(*p));
                     EXPECT_EQ(fall.feld(*p)->text(), QString::fromUtf8(fall.gewaehlt));
                     // Choosing alone must start the edit and enable "Übernehmen", with no typing
                     // in the field.
                     EXPECT_TRUE(f.Bearbeitung());
                     EXPECT_TRUE(f.SpeedButtonUebernehmen->isEnabled());
                     Klick(f.SpeedButtonUebernehmen);
                     // Away to the other student and back: the choice stays.
                     TSeGrid* g = f.FensterTabelle()->GridSchueler;
                     // Rows are looked up by surname in column 1, so the test does not depend on
                     // the grid's sort order.
                     ZeileWaehlen(g, int(g->Cols(1).indexOf(QStringLiteral("Bauer"))));
                     EXPECT_EQ(fall.feld(*p)->text(), QString());
                     ZeileWaehlen(g, int(g->Cols(1).indexOf(QStringLiteral("Arndt"))));
                     // Selecting Arndt again reloads his record, which proves the choice was
                     // stored and not only shown.
                     EXPECT_EQ(fall.feld(*p)->text(), QString::fromUtf8(fall.gewaehlt));
                     d.close();
                 },
                 [&](QDialog& d) {
                     auto& box = dynamic_cast<TFormBoxAuswahl&>(d);
                     EXPECT_EQ(d.windowTitle(), QString::fromUtf8(fall.titel));
                     EXPECT_EQ(box.UniGrid1->Cells(1, fall.zeile), QString::fromUtf8(fall.gewaehlt));
                     // The other window is activated and focused just before the press, as when
                     // the window system has not yet given focus back.
                     anderes.show();
                     QApplication::setActiveWindow(&anderes);
                     anderes.setFocus();
                     // A single press at the centre of the row's column-2 cell is expected to
                     // choose that row and close the chooser.
                     QTest::mousePress(box.UniGrid1->viewport(), Qt::LeftButton, {},
                                       box.UniGrid1->CellRect(2, fall.zeile).ToQRect().center());
                 }});
        // Guards against a case whose choice equals the stored value, which would make the next
        // check prove nothing.
        ASSERT_NE(vorher, QString::fromUtf8(fall.gewaehlt));
        EXPECT_EQ(fall.gespeichert(*Gespeichert(id)), QString::fromUtf8(fall.gewaehlt));
    }
}

// The key dialog's date typed as a user types it, the field showing today's date
// first (the fake clock's 13.12.2026). A two-digit year that would lie after today
// belongs to the last century.
using NewcomerStudentsBirthDate = StudentsWindowTest;

TEST_F(NewcomerStudentsBirthDate, TypedDatesAreTakenAsTyped) {
    const struct {
        const char* getippt;
        const char* gespeichert;
    } faelle[] = {
        {"03.02.2010", "03.02.2010"}, {"03022010", "03.02.2010"}, {"030210", "03.02.2010"},
        {"3.2.2010", "03.02.2010"},   {"3.2.10", "03.02.2010"},   {"29.02.2008", "29.02.2008"},
        {"01.01.95", "01.01.1995"},   {"13.12.26", "13.12.2026"}, {"14.12.26", "14.12.1926"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        Bedienen({[&](QDialog& d) {
            auto& k = dynamic_cast<TFormSchluessel&>(d);
            TDatumsfeld* feld = k.DateTimePickerGeburt;
            EXPECT_EQ(feld->text(), QStringLiteral("13.12.2026"));
            // The field is clicked near its left edge before typing, as a user would click into
            // it.
            QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(8, feld->height() / 2));
            feld->setFocus();
            QTest::keyClicks(feld, QString::fromLatin1(fall.getippt));
            // Return confirms the dialog, so the call below returns with the parsed date.
            QTest::keyClick(feld, Qt::Key_Return);
        }});
        QString nachname = QStringLiteral("Arndt");
        QString vorname = QStringLiteral("Jan");
        QString datum;
        // The dialog returns true on OK and hands back the date as TT.MM.JJJJ, which is what each
        // case compares.
        EXPECT_TRUE(SchuelerSchluesselDialog(nachname, vorname, datum));
        EXPECT_EQ(datum, QString::fromLatin1(fall.gespeichert));
    }
}

TEST_F(NewcomerStudentsBirthDate, AnImpossibleDateIsRefusedAndTypedAgain) {
    // Each entry fails in a different way: a day the month lacks, month 13, 29 February in a
    // non-leap year, a missing year, seven digits, and all zeros.
    for (const char* falsch : {"31.02.2010", "13.13.2010", "29.02.2010", "3.2", "0302201", "00.00.0000"}) {
        SCOPED_TRACE(falsch);
        // A fresh script for each case with two OK answers, one for the box shown on Return and
        // one for the box shown on the OK button.
        boxen.get() = ScriptedDialogs();
        boxen->answer(mrOk);
        boxen->answer(mrOk);
        Bedienen({[&](QDialog& d) {
            auto& k = dynamic_cast<TFormSchluessel&>(d);
            TDatumsfeld* feld = k.DateTimePickerGeburt;
            feld->setFocus();
            QTest::keyClicks(feld, QString::fromLatin1(falsch));
            QTest::keyClick(feld, Qt::Key_Return);
            // After Return with an invalid date the dialog must stay open.
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(boxen->shownTexts(),
                      QStringList{QStringLiteral(
                                      "\"%1\" ist im Feld \"Geburtsdatum\" kein gültiges Datum.\r\nBitte das Datum als "
                                      "TT.MM.JJJJ eingeben.")
                                      .arg(QString::fromLatin1(falsch))});
            EXPECT_EQ(boxen->shown().value(0).kind, MessageKind::Error);
            // OK with the refused text keeps the dialog open and says so again.
            QApplication::processEvents();
            // Events are processed before and after the click so that the second error box is
            // shown and answered before the checks.
            k.ButtonOk->click();
            QApplication::processEvents();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(boxen->shown().size(), 2);
            EXPECT_EQ(boxen->shownTexts().value(1), boxen->shownTexts().value(0));
            // After the refusal the focus is back in the date field, ready for the next attempt.
            EXPECT_EQ(d.focusWidget(), feld);
            // Typing again replaces the refused text.
            QTest::keyClicks(feld, QStringLiteral("24.12.2009"));
            k.ButtonOk->click();
            EXPECT_FALSE(d.isVisible());
        }});
        QString nachname = QStringLiteral("Arndt");
        QString vorname = QStringLiteral("Jan");
        QString datum;
        EXPECT_TRUE(SchuelerSchluesselDialog(nachname, vorname, datum));
        EXPECT_EQ(datum, QStringLiteral("24.12.2009"));
    }
}
