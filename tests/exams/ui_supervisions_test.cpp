/*
 * Tests drive the exam supervisions window through its buttons and an edit dialog that runs
 * scripted steps, then check the plan's supervision records and the grid. The fixture builds the
 * window on a parent widget and puts records straight into the plan's 1-based array, whose count
 * is PpAnzAufsichten. Each scripted step is queued before the button click that opens its dialog,
 * and it closes the dialog with OK or Cancel itself. Answers to message boxes are queued before
 * the click, and the shown messages are checked afterwards.
 */
#include "exams/plan_times.h"
#include "exams/ui/supervision_dialog.h"
#include "exams/ui/supervisions_window.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/string_grid.h"
#include "tests/exams/plan_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

namespace {

// The supervisions window on its own with the teachers KOE and MUE; the fake clock
// says Sunday 13 December 2026.
class SupervisionsWindow : public PlanTest {
protected:
    // The two teachers are registered before the window is initialised; later tests show the
    // dialog accepting only these short forms and the choice box offering exactly them.
    void SetUp() override {
        PlanTest::SetUp();
        Lehrer("KOE");
        Lehrer("MUE");
        flaeche = std::make_unique<QWidget>();
        flaeche->resize(800, 600);
        // fenster is only a raw pointer; the window is created with flaeche as its parent, and
        // TearDown resets flaeche instead of deleting fenster.
        fenster = new TFormPpFensterAufsicht(flaeche.get());
        fenster->Initialisieren();
        fenster->Aktualisieren(true);
        flaeche->show();
        fenster->show();
    }
    void TearDown() override {
        // The choice hook of the last test captures that test's locals by reference, so it is
        // cleared before they go out of scope.
        AuswahlDialogErsatz().BoxAuswahl = nullptr;
        // Every queued dialog step must have been used; a button that opened no dialog would
        // otherwise pass unnoticed.
        EXPECT_TRUE(svFenster.allShown()) << "a scripted window was not shown";
        flaeche.reset();
        PlanTest::TearDown();
    }
    // Pre-incrementing the count appends at the next 1-based index, so index 0 stays unused; with
    // an empty plan the first call fills and returns index 1. The record is reset first so nothing
    // from an earlier test remains. Names go to Lehrer[1], Lehrer[2] and so on, and an empty
    // string leaves its slot empty.
    static int Aufsicht(int nr, TDateTime tag, int zeit, std::initializer_list<const char*> lehrer) {
        tRecSePpAufsicht& a = p().PpAufsichten[++p().PpAnzAufsichten];
        a = tRecSePpAufsicht();
        a.Nr = nr;
        a.Datum = tag;
        a.ZeitNr = zeit;
        a.Raum = QStringLiteral("V1");
        int i = 0;
        for (const char* l : lehrer)
            a.Lehrer[++i] = l;
        return p().PpAnzAufsichten;
    }
    void Dialog(std::function<void(TFormEingabeAufsicht&)> schritt) {
        // The reference dynamic_cast throws std::bad_cast if the dialog shown is of another type.
        svFenster.script({[schritt](QDialog& d) { schritt(dynamic_cast<TFormEingabeAufsicht&>(d)); }});
    }
    // A control of the dialog by its name.
    template <class W> static W* Feld(TFormEingabeAufsicht& d, const char* name) {
        W* w = d.findChild<W*>(QString::fromLatin1(name));
        // gtest's ASSERT macros cannot be used in a function that returns a value, so a missing
        // name is reported with EXPECT and the null pointer is returned.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void Setzen(TFormEingabeAufsicht& d, const char* name, const char* text) {
        Feld<QLineEdit>(d, name)->setText(QString::fromLatin1(text));
    }
    // Grid row 0 is the header, so the first supervision is row 1; change, copy and delete act on
    // this selection.
    void Markieren(int r) { fenster->GridAufsicht->SetRow(r); }
    QStringList Spalte(int c) const {
        QStringList s;
        // Starting at 1 skips the header row.
        for (int r = 1; r < fenster->GridAufsicht->RowCount(); ++r)
            s << fenster->GridAufsicht->Cells(c, r);
        return s;
    }

    ScopedDialogs dialogs;
    ScriptedWindows svFenster{ScriptedWindows::Options{false, false, false}};
    std::unique_ptr<QWidget> flaeche;
    TFormPpFensterAufsicht* fenster = nullptr;
};

TEST_F(SupervisionsWindow, ANewSupervisionGetsTheNextNumberAndToday) {
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Prüfungsaufsichten"));
    EXPECT_EQ(fenster->GridAufsicht->Rows(0), (QStringList{"Nr.", "Datum", "Raum", "Lehrer"}));
    // An empty plan still gives two rows: the header and one blank line.
    EXPECT_EQ(fenster->GridAufsicht->RowCount(), 2);
    // Two runs: with no records the new number is 1; with numbers 1, 7 and 2 it is 8, one above
    // the highest, not the count plus one (4).
    for (const auto& [vorhanden, erwartet] : {std::pair{std::vector<int>{}, 1}, {std::vector<int>{1, 7, 2}, 8}}) {
        // Resetting only the count is enough, because Aufsicht overwrites from index 1 again.
        p().PpAnzAufsichten = 0;
        for (int nr : vorhanden)
            Aufsicht(nr, Tag(2026, 3, 2), 1, {"KOE"});
        Dialog([](TFormEingabeAufsicht& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Aufsicht bearbeiten"));
            EXPECT_EQ(Feld<QDateEdit>(d, "DateTimePicker1")->date(), QDate(2026, 12, 13));
            EXPECT_EQ(Feld<QLineEdit>(d, "EditRaum")->text(), QString());
            // The times of a new dialog start at midnight, which later tests treat as an unset
            // time.
            EXPECT_EQ(Feld<QTimeEdit>(d, "DateTimePickerBis10")->time(), QTime(0, 0));
            Setzen(d, "EditRaum", "V2");
            // The field names follow EditLehrer plus teacher slot plus row, so EditLehrer11 is
            // slot 1 of row 1.
            Setzen(d, "EditLehrer11", "MUE");
            d.ButtonOk->click();
        });
        // The queued step runs during this click, so the checks below see the state after the
        // dialog closed.
        fenster->SpeedButtonNeu->click();
        ASSERT_EQ(p().PpAnzAufsichten, int(vorhanden.size()) + 1);
        const tRecSePpAufsicht& a = p().PpAufsichten[p().PpAnzAufsichten];
        EXPECT_EQ(a.Nr, erwartet);
        EXPECT_EQ(DateTimeToDate(a.Datum), QDate(2026, 12, 13));
        // Filling row 1 gives ZeitNr 1; the row of the dialog becomes the record's time number.
        EXPECT_EQ(a.ZeitNr, 1);
        EXPECT_EQ(a.Raum, QStringLiteral("V2"));
        EXPECT_EQ(a.Lehrer[1], QStringLiteral("MUE"));
        EXPECT_EQ(fenster->GridAufsicht->Rows(p().PpAnzAufsichten),
                  (QStringList{QString::number(erwartet), "So, 13.12.", "V2", "MUE"}));
    }
}

// One dialog with rows 3 and 9 filled stores two records with the same number, one per row.
TEST_F(SupervisionsWindow, RowsThreeAndNineAreStoredAndShownAgain) {
    Dialog([](TFormEingabeAufsicht& d) {
        Setzen(d, "EditRaum", "V1");
        Setzen(d, "EditLehrer13", "KOE");
        Setzen(d, "EditLehrer23", "MUE");
        Feld<QTimeEdit>(d, "DateTimePickerVon3")->setTime(QTime(8, 0));
        Feld<QTimeEdit>(d, "DateTimePickerBis3")->setTime(QTime(9, 30));
        Setzen(d, "EditLehrer39", "KOE");
        d.ButtonOk->click();
    });
    fenster->SpeedButtonNeu->click();
    ASSERT_EQ(p().PpAnzAufsichten, 2);
    EXPECT_EQ(p().PpAufsichten[1].ZeitNr, 3);
    EXPECT_EQ(ZeitText(p().PpAufsichten[1].ZeitVon), QStringLiteral("08:00"));
    EXPECT_EQ(ZeitText(p().PpAufsichten[1].ZeitBis), QStringLiteral("09:30"));
    EXPECT_EQ(p().PpAufsichten[2].ZeitNr, 9);
    EXPECT_EQ(p().PpAufsichten[2].Lehrer[3], QStringLiteral("KOE"));
    // The grid shows one line per number, joining the teachers of all its rows in row order: row 3
    // gives KOE,MUE and row 9 adds KOE from slot 3.
    EXPECT_EQ(fenster->GridAufsicht->Rows(1), (QStringList{"1", "So, 13.12.", "V1", "KOE,MUE,KOE"}));
    Markieren(1);
    Dialog([](TFormEingabeAufsicht& d) {
        EXPECT_EQ(Feld<QLineEdit>(d, "EditRaum")->text(), QStringLiteral("V1"));
        EXPECT_EQ(d.EditLehrer[1][3]->text(), QStringLiteral("KOE"));
        EXPECT_EQ(d.EditLehrer[2][3]->text(), QStringLiteral("MUE"));
        EXPECT_EQ(d.EditLehrer[3][9]->text(), QStringLiteral("KOE"));
        EXPECT_EQ(d.DateTimePickerVon[3]->time(), QTime(8, 0));
        EXPECT_EQ(d.DateTimePickerBis[3]->time(), QTime(9, 30));
        for (int r : {1, 2, 4, 8, 10})
            EXPECT_EQ(d.EditLehrer[1][r]->text(), QString()) << r;
        // "EditLehrer310" is the reserve of row 10.
        EXPECT_EQ(Feld<QLineEdit>(d, "EditLehrer310"), d.EditLehrer[3][10]);
        d.ButtonAbbrechen->click();
    });
    // Cancel leaves both records as they were.
    fenster->SpeedButtonAendern->click();
    EXPECT_EQ(p().PpAnzAufsichten, 2);
}

// Number 1 starts with rows 1 and 2. Clearing their teachers while setting times on rows 4 and 6
// moves it there, because a row is kept when it has a teacher or a time other than midnight.
TEST_F(SupervisionsWindow, ARowCountsWhenATeacherOrATimeIsSet) {
    Aufsicht(1, Tag(2026, 3, 2), 1, {"KOE"});
    Aufsicht(1, Tag(2026, 3, 2), 2, {"MUE"});
    Aufsicht(2, Tag(2026, 3, 2), 1, {"MUE"});
    fenster->Aktualisieren(true);
    Markieren(1);
    Dialog([](TFormEingabeAufsicht& d) {
        d.EditLehrer[1][1]->clear();
        d.EditLehrer[1][2]->clear();
        d.DateTimePickerVon[4]->setTime(QTime(10, 0));
        d.DateTimePickerBis[6]->setTime(QTime(11, 15));
        d.ButtonOk->click();
    });
    fenster->SpeedButtonAendern->click();
    ASSERT_EQ(p().PpAnzAufsichten, 3);
    // The refresh sorted the records again: number 1's two rows come first.
    EXPECT_EQ(p().PpAufsichten[1].Nr, 1);
    EXPECT_EQ(p().PpAufsichten[1].ZeitNr, 4);
    EXPECT_EQ(ZeitText(p().PpAufsichten[1].ZeitVon), QStringLiteral("10:00"));
    EXPECT_EQ(p().PpAufsichten[2].ZeitNr, 6);
    EXPECT_EQ(ZeitText(p().PpAufsichten[2].ZeitBis), QStringLiteral("11:15"));
    // Row 6 has no teacher; its until time alone keeps the record.
    EXPECT_EQ(p().PpAufsichten[2].Lehrer[1], QString());
    EXPECT_EQ(p().PpAufsichten[3].Nr, 2);
    // Every row empty: the supervision goes.
    Markieren(1);
    // After the re-sort, grid row 1 must still be number 1 before it is edited again.
    ASSERT_EQ(fenster->GridAufsicht->Cells(0, 1), QStringLiteral("1"));
    Dialog([](TFormEingabeAufsicht& d) {
        // Setting every time back to midnight leaves no row with content, so both records of
        // number 1 are removed and only number 2 remains.
        for (int r = 1; r <= 10; ++r) {
            d.DateTimePickerVon[r]->setTime(QTime(0, 0));
            d.DateTimePickerBis[r]->setTime(QTime(0, 0));
        }
        d.ButtonOk->click();
    });
    fenster->SpeedButtonAendern->click();
    EXPECT_EQ(p().PpAnzAufsichten, 1);
    EXPECT_EQ(Spalte(0), QStringList{"2"});
}

TEST_F(SupervisionsWindow, TheRoomComesFirstAndShortFormsMustMatchExactly) {
    // The dialog checks the room before the short forms, and it compares short forms
    // case-sensitively.
    Dialog([](TFormEingabeAufsicht& d) {
        Setzen(d, "EditLehrer25", "koe");
        d.ButtonOk->click();
        // A refused OK keeps the dialog open and moves the focus to the field at fault.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), d.EditRaum);
        Setzen(d, "EditRaum", "V1");
        d.ButtonOk->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), d.EditLehrer[2][5]);
        Setzen(d, "EditLehrer25", "KOE");
        d.ButtonOk->click();
        EXPECT_FALSE(d.isVisible());
    });
    // One answer is queued for each of the two messages the dialog shows.
    dialogs->answer(mrOk);
    dialogs->answer(mrOk);
    fenster->SpeedButtonNeu->click();
    ASSERT_EQ(dialogs->shown().size(), 2);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Kein Raum eingetragen."));
    EXPECT_EQ(dialogs->shown()[1].text, QStringLiteral("Kurzform koe unzulässig."));
    EXPECT_EQ(dialogs->shown()[1].kind, MessageKind::Error);
    EXPECT_EQ(p().PpAnzAufsichten, 1);
}

// A new supervision with a day and a room but nothing in any row would be dropped on
// OK: the dialog says which field is missing, keeps open and puts the focus there; a
// teacher or a time in a row then stores it.
TEST_F(SupervisionsWindow, ANewSupervisionWithoutAnyRowSaysTheTeacherIsMissing) {
    const struct {
        const char* name;
        std::function<void(TFormEingabeAufsicht&)> ergaenzen;
    } faelle[] = {
        {"teacher", [](TFormEingabeAufsicht& d) { QTest::keyClicks(d.EditLehrer[1][1], QStringLiteral("KOE")); }},
        {"time", [](TFormEingabeAufsicht& d) { d.DateTimePickerVon[1]->setTime(QTime(8, 0)); }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The plan and the message record are reset for each case, so shown() counts only the
        // current case's messages.
        p().PpAnzAufsichten = 0;
        dialogs.get() = ScriptedDialogs();
        Dialog([&](TFormEingabeAufsicht& d) {
            // keyClicks types into the field the way a user would, instead of calling setText.
            QTest::keyClicks(d.EditRaum, QStringLiteral("V1"));
            d.ButtonOk->click();
            EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
            EXPECT_EQ(d.focusWidget(), d.EditLehrer[1][1]);
            fall.ergaenzen(d);
            d.ButtonOk->click();
            EXPECT_FALSE(d.isVisible());
        });
        dialogs->answer(mrOk);
        fenster->SpeedButtonNeu->click();
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Kein Lehrer eingetragen."));
        EXPECT_EQ(dialogs->shown()[0].kind, MessageKind::Error);
        EXPECT_EQ(p().PpAnzAufsichten, 1) << "stored once something was entered";
        EXPECT_EQ(p().PpAufsichten[1].Raum, QStringLiteral("V1"));
    }
}

TEST_F(SupervisionsWindow, SupervisionsAreListedByDayFirst) {
    // Number 2 on 3 March is listed before number 1 on 5 March although its number is higher.
    Aufsicht(1, Tag(2026, 3, 5), 2, {"MUE"});
    Aufsicht(1, Tag(2026, 3, 5), 1, {"KOE", "", "MUE"});
    Aufsicht(2, Tag(2026, 3, 3), 1, {"KOE"});
    fenster->Aktualisieren(true);
    EXPECT_EQ(Spalte(0), (QStringList{"2", "1"}));
    EXPECT_EQ(Spalte(1), (QStringList{"Di, 03.03.", "Do, 05.03."}));
    // For number 1, row 1 gives KOE, skips the empty slot and gives MUE, then row 2 adds MUE,
    // which makes KOE,MUE,MUE.
    EXPECT_EQ(Spalte(3), (QStringList{"KOE", "KOE,MUE,MUE"}));
    // Sorted in place: day, number, time range.
    EXPECT_EQ(p().PpAufsichten[1].Nr, 2);
    EXPECT_EQ(p().PpAufsichten[2].ZeitNr, 1);
    EXPECT_EQ(p().PpAufsichten[3].ZeitNr, 2);
}

TEST_F(SupervisionsWindow, ACancelledCopyStaysInThePlan) {
    Aufsicht(4, Tag(2026, 3, 5), 1, {"KOE"});
    Aufsicht(4, Tag(2026, 3, 5), 3, {"MUE"});
    fenster->Aktualisieren(true);
    Markieren(1);
    Dialog([](TFormEingabeAufsicht& d) {
        EXPECT_EQ(d.DateTimePicker1->date(), QDate(2026, 3, 5));
        EXPECT_EQ(d.EditLehrer[1][3]->text(), QStringLiteral("MUE"));
        d.ButtonAbbrechen->click();
    });
    // The copies with the next number (5) already exist when the dialog opens, so Cancel only
    // closes it and the copies stay.
    fenster->SpeedButtonKopieren->click();
    ASSERT_EQ(p().PpAnzAufsichten, 4);
    EXPECT_EQ(p().PpAufsichten[3].Nr, 5);
    EXPECT_EQ(p().PpAufsichten[4].Nr, 5);
    EXPECT_EQ(p().PpAufsichten[4].ZeitNr, 3);
    fenster->Aktualisieren(true);
    EXPECT_EQ(Spalte(0), (QStringList{"4", "5"}));
}

// With 99 records, a new supervision with two rows would need 101 records, so OK is refused with a
// message, the dialog stays open and nothing is stored. With one row, the 100th record fits.
TEST_F(SupervisionsWindow, MoreThanAHundredRecordsAreRefusedBeforeAnythingChanges) {
    for (int nr = 1; nr <= 99; ++nr)
        Aufsicht(nr, Tag(2026, 3, 2), 1, {"KOE"});
    fenster->Aktualisieren(true);
    dialogs->answer(mrOk);
    Dialog([this](TFormEingabeAufsicht& d) {
        Setzen(d, "EditRaum", "V1");
        Setzen(d, "EditLehrer11", "KOE");
        Setzen(d, "EditLehrer12", "MUE");
        d.ButtonOk->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(p().PpAnzAufsichten, 99);
        d.EditLehrer[1][2]->clear();
        d.ButtonOk->click();
        EXPECT_FALSE(d.isVisible());
    });
    fenster->SpeedButtonNeu->click();
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Zu viele Aufsichten (max. 100)."));
    EXPECT_EQ(dialogs->shown()[0].kind, MessageKind::Error);
    EXPECT_EQ(p().PpAnzAufsichten, 100);
    // A copy would need a 101st record: refused without a dialog.
    Markieren(1);
    dialogs->answer(mrOk);
    fenster->SpeedButtonKopieren->click();
    EXPECT_EQ(dialogs->shown().size(), 2);
    EXPECT_EQ(dialogs->shown()[1].text, QStringLiteral("Zu viele Aufsichten (max. 100)."));
    EXPECT_EQ(p().PpAnzAufsichten, 100);
}

TEST_F(SupervisionsWindow, DeleteAsksAndNeedsANumber) {
    // With no records, delete, change and copy do nothing and show no message.
    fenster->SpeedButtonLoeschen->click();
    fenster->SpeedButtonAendern->click();
    fenster->SpeedButtonKopieren->click();
    EXPECT_TRUE(dialogs->shown().isEmpty());
    Aufsicht(1, Tag(2026, 3, 2), 1, {"KOE"});
    Aufsicht(2, Tag(2026, 3, 3), 1, {"MUE"});
    Aufsicht(2, Tag(2026, 3, 3), 2, {"KOE"});
    fenster->Aktualisieren(true);
    // Grid row 2 is number 2, because its day (3 March) comes after number 1's day (2 March).
    Markieren(2);
    // Cancel keeps all three records; OK deletes both records of number 2 and leaves one.
    for (const auto& [antwort, anzahl] : {std::pair{int(mrCancel), 3}, {int(mrOk), 1}}) {
        dialogs->answer(antwort);
        fenster->SpeedButtonLoeschen->click();
        EXPECT_EQ(dialogs->shown().last().text, QStringLiteral("Aufsicht 2 wird gelöscht."));
        EXPECT_EQ(dialogs->shown().last().kind, MessageKind::Warning);
        EXPECT_EQ(dialogs->shown().last().buttons, mbOKCancel);
        EXPECT_EQ(p().PpAnzAufsichten, anzahl);
    }
    EXPECT_EQ(Spalte(0), QStringList{"1"});
    // A number no record has opens nothing.
    EXPECT_FALSE(AufsichtBearbeiten(9));
}

TEST_F(SupervisionsWindow, TheChoiceButtonsOfferEveryTeacherAfterAnEmptyEntry) {
    QStringList kurz;
    QStringList vorwahl;
    QStringList antworten{"KOE", ""};
    // This hook replaces the choice box: it records the offered short forms and the preselection,
    // then answers KOE and then an empty choice.
    AuswahlDialogErsatz().BoxAuswahl = [&](QString& auswahl, const QString& titel, const TStringList& k,
                                           const TStringList&) {
        EXPECT_EQ(titel, QStringLiteral("Lehrer auswählen"));
        kurz = k.Texte();
        // On entry, auswahl holds the field's current text, which is the preselection.
        vorwahl << auswahl;
        auswahl = antworten.takeFirst();
        return true;
    };
    Dialog([](TFormEingabeAufsicht& d) {
        d.EditLehrer[2][7]->setText(QStringLiteral("MUE"));
        Feld<QToolButton>(d, "SpeedButton27")->click();
        EXPECT_EQ(d.EditLehrer[2][7]->text(), QStringLiteral("KOE"));
        // The second click preselects KOE, and the empty answer clears the field.
        d.SpeedButton[2][7]->click();
        EXPECT_EQ(d.EditLehrer[2][7]->text(), QString());
        d.ButtonAbbrechen->click();
    });
    fenster->SpeedButtonNeu->click();
    // The list starts with an empty entry, followed by every teacher.
    EXPECT_EQ(kurz, (QStringList{"", "KOE", "MUE"}));
    EXPECT_EQ(vorwahl, (QStringList{"MUE", "KOE"}));
    // The dialog was cancelled, so nothing is stored.
    EXPECT_EQ(p().PpAnzAufsichten, 0);
}

} // namespace
