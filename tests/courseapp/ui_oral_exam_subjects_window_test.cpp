/*
 * Drives the window for assigning oral examination subjects through its grid, its buttons and its
 * closing questions, then checks what ends up in the students table. Bedienen registers a script
 * for the window, opens it for a kind (10 or 9) and presses Beenden when the script leaves it
 * open. ScopedDialogs answers the window's message boxes in the order queued and records their
 * texts. Row 0 of the grid holds the heads, row 1 the counts per subject, and rows 2 onward one
 * student each; columns 8 to 10 are the examination slots.
 */
#include "courseapp/core/year_group_change_watch.h"
#include "courseapp/ui/oral_exam_subjects_window.h"

#include "coursedata/file_objects.h"
#include "foundation/ui/se_grid.h"
#include "tests/courseapp/exam_entry_fixture.h"
#include "tests/support/button_keys.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"
#include "tests/support/settings_fixture.h"
#include "tests/support/year_group_fixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using PrFaecherFenster = TFormSchuelerPrFaecherZuteilen;
// Grid column indices of the three subjects, in the order SetUp creates them.
constexpr int DE = 13, EN = 14, MA = 15; // subject columns
// Cell colours compared with GetFarbe: in these tests Blau marks a regular examination subject,
// Gruen an additional one and its slot.
constexpr TColor Blau = 0x00FFE6CE, Gruen = 0x00A6FFA6;

// Subjects DE, EN, MA; classes 10a and 9a; three grade-10 students (Alf, Berta, Cora
// in copy order, classes 10b, 10a, 10a) and one grade-9 student.
class OralExamSubjects : public ExamEntryTest {
protected:
    void SetUp() override {
        ExamEntryTest::SetUp();
        for (const char* f : {"DE", "EN", "MA"}) {
            tRecSeFach fach;
            fach.fKurzform = f;
            fach.fArt = 1;
            FaecherDatei->DatensatzNeu(fach);
        }
        // The numbers are the record indices that gespeichert and speichern are used with further
        // down.
        schueler(1, "Alf", "10b", "m");
        schueler(2, "Berta", "10a", "w");
        schueler(3, "Cora", "10a", "w");
        schueler(4, "Neun", "9a", "m");
        SchuelerUebernehmen(4);
    }
    static void speichern(const tRecSeSchueler& s) { SchuelerDatei->DatensatzSpeichern(s); }
    // A reference into the stored records, so it reads what is stored at the moment of the call,
    // including what the window wrote.
    static const tRecSeSchueler& gespeichert(int nr) { return (*SchuelerDatei->Arr.Schueler)[nr]; }

    // Runs the window for kind aArt; aSchritt drives it, then "Beenden" is pressed.
    void Bedienen(int aArt, std::function<void(PrFaecherFenster&)> aSchritt) {
        // aSchritt is captured by value because the handler runs later, once the window is shown.
        m_fenster.each<PrFaecherFenster>([this, aSchritt](PrFaecherFenster& f) {
            ++gezeigt;
            f.CheckBoxSchriftlich->click(); // room for the subject columns
            aSchritt(f);
            // A step may close the window itself; Beenden is pressed only if it is still open.
            if (f.isVisible())
                QTest::mouseClick(f.ButtonBeenden, Qt::LeftButton);
        });
        // Opens the window; the handler registered above runs during this call.
        MdlPruefungsfaecherZuteilenAufrufen(aArt);
    }
    // Clicks the centre of cell (c, r) in viewport coordinates; the assertion fails for a cell
    // with no valid rectangle rather than clicking elsewhere.
    static void Klick(PrFaecherFenster& f, int c, int r, Qt::MouseButton b = Qt::LeftButton) {
        TSeGrid* g = f.GridSchueler;
        const QRect zelle = g->CellRect(c, r).ToQRect();
        ASSERT_TRUE(zelle.isValid()) << c << "/" << r;
        QTest::mouseClick(g->viewport(), b, {}, zelle.center());
    }
    // The data rows of one column, skipping the head row and the count row.
    static QStringList Spalte(PrFaecherFenster& f, int c) {
        QStringList texte;
        for (int r = 2; r < f.GridSchueler->RowCount(); ++r)
            texte.append(f.GridSchueler->Cells(c, r));
        return texte;
    }

    // Counts openings of the window; 0 means it was never shown.
    int gezeigt = 0;
    ScriptedWindows m_fenster{ScriptedWindows::Options{false, false, false}};

private:
};

TEST_F(OralExamSubjects, ShowsExamStudentsByClassAndAssignsByClick) {
    tRecSeSchueler s = gespeichert(1);
    s.sPrFach[1] = "MA";
    s.sPrFach[2] = "DE";
    s.sPrSFach[1] = "EN";
    speichern(s);
    // Marks the current state so that JahrgangUngespeichert further down reports only changes made
    // by the window.
    JahrgangStandMerken();
    ScopedDialogs dialoge;
    dialoge->answer(mrNo); // "Änderungen speichern?"
    Bedienen(10, [](PrFaecherFenster& f) {
        EXPECT_EQ(f.windowTitle(), "mündliche Prüfungsfächer zuteilen");
        TSeGrid* g = f.GridSchueler;
        // Two heading rows plus the three grade-10 students.
        EXPECT_EQ(g->RowCount(), 5);
        EXPECT_EQ(g->ColCount(), 16);
        EXPECT_EQ(g->Rows(0).mid(0, 4), (QStringList{"", "Schüler", "G.", "Klasse"}));
        EXPECT_EQ(g->Cells(8, 0), "Pr. M 1");
        EXPECT_EQ(g->Cells(DE, 0), "DE");
        EXPECT_EQ(g->Cells(0, 1), "Anz.");
        // Sorted by class: 10a (Berta, Cora) before 10b (Alf).
        EXPECT_EQ(Spalte(f, 1), (QStringList{"Berta, X", "Cora, X", "Alf, X"})); // by class, the grade 9 left out
        EXPECT_EQ(g->Cells(4, 4), "EN");
        EXPECT_EQ(g->Rows(4).mid(8, 3), (QStringList{"MA", "DE", ""}));
        EXPECT_EQ(g->GetFarbe(MA, 4), Blau);
        EXPECT_EQ(g->GetFarbe(EN, 4), g->Color());
        // The count row: "1" is one regular examination; "0 (1)" further down is no regular and
        // one additional.
        EXPECT_EQ(g->Cells(MA, 1), "1");
        EXPECT_FALSE(f.Geaendert());

        Klick(f, EN, 2, Qt::RightButton); // Berta gets EN as an additional examination
        // A regular subject is listed in the slots before any additional one, so MA lands in slot
        // 1 and EN moves to slot 2.
        Klick(f, MA, 2);                  // and MA as a regular one, which moves before EN
        EXPECT_EQ(g->Rows(2).mid(8, 2), (QStringList{"MA", "EN"}));
        EXPECT_EQ(g->GetFarbe(9, 2), Gruen);
        EXPECT_EQ(g->GetFarbe(EN, 2), Gruen);
        EXPECT_EQ(g->Cells(MA, 1), "2");
        EXPECT_EQ(g->Cells(EN, 1), "0 (1)");

        Klick(f, MA, 4, Qt::RightButton); // Alf's MA becomes additional: DE moves before it
        EXPECT_EQ(g->Rows(4).mid(8, 2), (QStringList{"DE", "MA"}));
        EXPECT_EQ(g->GetFarbe(9, 4), Gruen);
        Klick(f, 2, 4); // a fixed cell of a data row does nothing
        EXPECT_TRUE(f.Geaendert());
    });
    EXPECT_EQ(gezeigt, 1);
    // With "No" answered at closing, the year group has no unsaved change and the stored records
    // stay as they were.
    EXPECT_FALSE(JahrgangUngespeichert());
    EXPECT_EQ(dialoge->shownTexts(), QStringList{"Änderungen speichern?"});
    // No: the students table is untouched.
    EXPECT_EQ(gespeichert(1).sPrFach[1].toString(), "MA");
    EXPECT_TRUE(gespeichert(2).sPrFach[1].isEmpty());
}

TEST_F(OralExamSubjects, SavingCompactsRowsWithTheirMarksAndKeepsUnknownSubjects) {
    tRecSeSchueler s = gespeichert(2);
    s.sPrFach[2] = "DE";
    s.sPrFach[3] = "EN";
    s.sPrZusatz[3] = true;
    s.sPrNote[3] = 2;
    speichern(s);
    s = gespeichert(3);
    s.sPrFach[1] = "PH"; // not in the subjects
    speichern(s);
    ScopedDialogs dialoge;
    // The first save is cancelled, so slot 3 of record 2 still holds EN; the second, answered OK,
    // writes the compacted rows.
    dialoge->answer(mrCancel); // first "Daten werden gespeichert.": nothing written
    dialoge->answer(mrOk);
    Bedienen(10, [](PrFaecherFenster& f) {
        EXPECT_EQ(f.GridSchueler->Rows(2).mid(8, 3), (QStringList{"DE", "EN", ""}));
        EXPECT_EQ(f.GridSchueler->GetFarbe(9, 2), Gruen);
        QTest::mouseClick(f.ButtonSpeichern, Qt::LeftButton);
        EXPECT_EQ(gespeichert(2).sPrFach[3].toString(), "EN");
        QTest::mouseClick(f.ButtonSpeichern, Qt::LeftButton);
        EXPECT_FALSE(f.Geaendert());
    });
    EXPECT_EQ(dialoge->shownTexts(), (QStringList{"Daten werden gespeichert.", "Daten werden gespeichert."}));
    const tRecSeSchueler& anna = gespeichert(2);
    // Saving moves each subject up into the lowest free slot together with its additional flag and
    // mark: DE from slot 2 to 1, EN with mark 2 from 3 to 2, and slot 3 emptied.
    EXPECT_EQ(anna.sPrFach[1].toString(), "DE");
    EXPECT_FALSE(anna.sPrZusatz[1]);
    EXPECT_EQ(anna.sPrFach[2].toString(), "EN");
    EXPECT_TRUE(anna.sPrZusatz[2]);
    EXPECT_EQ(anna.sPrNote[2], 2); // the mark goes with its subject
    EXPECT_TRUE(anna.sPrFach[3].isEmpty());
    EXPECT_FALSE(anna.sPrZusatz[3]);
    EXPECT_EQ(anna.sPrNote[3], 0);
    EXPECT_EQ(gespeichert(3).sPrFach[1].toString(), "PH"); // kept as stored
}

TEST_F(OralExamSubjects, SubjectHeadingAssignsOrRemovesForAll) {
    tRecSeSchueler s = gespeichert(2);
    s.sPrFach[1] = "MA"; // Berta, listed first
    speichern(s);
    s = gespeichert(1);
    s.sPrFach[1] = "MA";
    s.sPrZusatz[1] = true;
    speichern(s);
    ScopedDialogs dialoge;
    // Answers in order: Cancel for the first MA heading click, OK for the second, OK for EN, then
    // Yes to saving at closing.
    dialoge->answer(mrCancel);
    dialoge->answer(mrOk);
    dialoge->answer(mrOk);
    dialoge->answer(mrYes); // "Änderungen speichern?"
    Bedienen(10, [](PrFaecherFenster& f) {
        Klick(f, MA, 0); // Cancel: nothing changes
        EXPECT_EQ(f.GridSchueler->Cells(MA, 1), "1 (1)");
        EXPECT_FALSE(f.Geaendert());
        // Removes MA from every listed student, including Alf's additional one.
        Klick(f, MA, 0); // removes, also the additional one
        EXPECT_EQ(Spalte(f, 8), (QStringList{"", "", ""}));
        EXPECT_EQ(f.GridSchueler->Cells(MA, 1), "0");
        // Because a listed student lacks EN, the heading gives it to all of them, as a regular
        // subject in slot 1.
        Klick(f, EN, 0); // Berta lacks EN: given to all
        EXPECT_EQ(Spalte(f, 8), (QStringList{"EN", "EN", "EN"}));
    });
    EXPECT_EQ(dialoge->shownTexts(),
              (QStringList{"Prüfungsfach \"MA\" wird bei allen Schülern entfernt.",
                           "Prüfungsfach \"MA\" wird bei allen Schülern entfernt.",
                           "Allen Schülern wird das Prüfungsfach \"EN\" zugeteilt.", "Änderungen speichern?"}));
    EXPECT_EQ(dialoge->shown().at(0).kind, MessageKind::Warning);
    for (int nr = 1; nr <= 3; ++nr) {
        EXPECT_EQ(gespeichert(nr).sPrFach[1].toString(), "EN") << nr;
        EXPECT_FALSE(gespeichert(nr).sPrZusatz[1]) << nr;
    }
    // The grade-9 student is not listed for kind 10 and keeps an empty slot.
    EXPECT_TRUE(gespeichert(4).sPrFach[1].isEmpty()); // not listed
}

TEST_F(OralExamSubjects, HeadingsSortAndOpeningStartsByClassAgain) {
    tRecSeSchueler s = gespeichert(3);
    s.sPrFach[1] = "DE";
    speichern(s);
    s = gespeichert(1);
    s.sPrFach[1] = "EN";
    speichern(s);
    Bedienen(10, [](PrFaecherFenster& f) {
        // Sorting by "G." puts Alf (m) before Berta and Cora (w).
        Klick(f, 2, 0); // "G."
        EXPECT_EQ(Spalte(f, 1), (QStringList{"Alf, X", "Berta, X", "Cora, X"}));
        // Students without a subject in slot 1 come first, then by subject: Cora's DE before Alf's
        // EN.
        Klick(f, 8, 0); // "Pr. M 1": none first, then DE before EN
        EXPECT_EQ(Spalte(f, 1), (QStringList{"Berta, X", "Cora, X", "Alf, X"}));
        Klick(f, 1, 0); // "Schüler": copy order
        EXPECT_EQ(Spalte(f, 1), (QStringList{"Alf, X", "Berta, X", "Cora, X"}));
        EXPECT_EQ(f.Sortierung(), 1);
        // With the box clicked once by Bedienen, column 5 is hidden (width -1); a second click
        // shows it and a third hides it again.
        EXPECT_EQ(f.GridSchueler->ColWidths(5), -1);
        f.CheckBoxSchriftlich->click();
        EXPECT_GT(f.GridSchueler->ColWidths(5), 0);
        f.CheckBoxSchriftlich->click();
    });
    // Reopening starts sorted by column 3, "Klasse", not by the column last clicked.
    Bedienen(10, [](PrFaecherFenster& f) { EXPECT_EQ(f.Sortierung(), 3); });
    EXPECT_EQ(gezeigt, 2);
}

TEST_F(OralExamSubjects, CloseCancelKeepsWindowOpenAndKindNineListsTrackStudents) {
    tRecSeSchueler s = gespeichert(4);
    s.sBildungsgangHS = true;
    speichern(s);
    ScopedDialogs dialoge;
    dialoge->answer(mrCancel);
    dialoge->answer(mrNo);
    // Kind 9 lists the grade-9 student flagged for sBildungsgangHS.
    Bedienen(9, [](PrFaecherFenster& f) {
        EXPECT_EQ(Spalte(f, 1), QStringList{"Neun, X"});
        Klick(f, DE, 2);
        // Answered Cancel, the closing question keeps the window open; the Beenden press from
        // Bedienen then gets "No", so nothing is saved.
        QTest::mouseClick(f.ButtonBeenden, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_EQ(dialoge->shownTexts(), (QStringList{"Änderungen speichern?", "Änderungen speichern?"}));
    EXPECT_TRUE(gespeichert(4).sPrFach[1].isEmpty());
}

TEST_F(OralExamSubjects, NoSubjectsStopsBeforeTheWindow) {
    // With the subjects table emptied, the window refuses to open after its message and leaves the
    // year group unchanged.
    FaecherDatei->DateiLeeren(QString());
    JahrgangStandMerken();
    ScopedDialogs dialoge;
    dialoge->answer(mrOk);
    Bedienen(10, [](PrFaecherFenster&) {});
    EXPECT_EQ(gezeigt, 0);
    EXPECT_FALSE(JahrgangUngespeichert());
    EXPECT_EQ(dialoge->shownTexts(),
              QStringList{"Es sind noch keine Fächer eingegeben worden.\n\rBitte erst Fachdatei bearbeiten."});
}

// Enter on a focused button of the examination entry windows presses it.
using StumblesEnterExamEntry = OralExamSubjects;

TEST_F(StumblesEnterExamEntry, SpeichernAndBeenden) {
    ScopedDialogs dialoge;
    dialoge->answer(mrOk); // "Daten werden gespeichert."
    QStringList ablauf;
    Bedienen(10, [&](PrFaecherFenster& f) {
        Klick(f, EN, 2);
        // Enter on the focused Speichern saves at once: record 2 gets EN in slot 1 and the window
        // counts as unchanged, so Beenden closes without asking.
        EXPECT_TRUE(EnterAufKnopf(f, QStringLiteral("ButtonSpeichern")));
        ablauf << gespeichert(2).sPrFach[1].toString() + QLatin1Char(' ') + QString::number(f.Geaendert());
        EXPECT_TRUE(EnterAufKnopf(f, QStringLiteral("ButtonBeenden")));
        ablauf << QString::fromLatin1(f.isVisible() ? "offen" : "zu");
    });
    EXPECT_EQ(ablauf, (QStringList{"EN 0", "zu"}));
    EXPECT_EQ(dialoge->shownTexts(), QStringList{"Daten werden gespeichert."});
}

} // namespace
