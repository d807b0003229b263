/*
 * Tests the window for entering written-examination subjects and marks, driving it through
 * scripted windows and scripted dialogs. The fixture builds four students, and each test adds
 * subjects as short form and kind and edits student records directly. Bedienen then opens the
 * window of a given kind, runs a step inside it, and presses "Beenden" if the step left the window
 * open. Dialog answers are queued before the window opens and are used in order. Afterwards the
 * tests read back the student records and the "Sort" value under "SchuelerPruefungenSchriftlich"
 * in the year-group settings; cells are addressed as column, row, with row 0 holding the headings.
 */
#include "courseapp/core/year_group_change_watch.h"
#include "courseapp/ui/written_exams_window.h"

#include "coursedata/file_objects.h"
#include "foundation/ui/se_grid.h"
#include "tests/courseapp/exam_entry_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"
#include "tests/support/settings_fixture.h"
#include "tests/support/year_group_fixture.h"

#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using NotenFenster = TFormSchuelerPrNotenEintragen;

// State 13; classes 10a, 10b and 9a; grade-10 students Alf (10b), Berta and Cora (10a,
// Cora without examination) and the grade-9 student Neun. Each test adds its subjects.
class WrittenExams : public ExamEntryTest {
protected:
    // Record numbers 1 to 4 are the ones datensatz and the tests later use to find these students.
    void SetUp() override {
        ExamEntryTest::SetUp();
        schueler(1, "Alf", "10b", "m");
        schueler(2, "Berta", "10a", "w");
        schueler(3, "Cora", "10a", "w").sKeinePruefung = true;
        schueler(4, "Neun", "9a", "m").sBildungsgangHS = true;
        SchuelerUebernehmen(4);
    }
    // Adds one subject record for each pair of short form and kind, in list order.
    static void faecher(std::initializer_list<std::pair<const char*, int>> liste) {
        for (auto [kurz, art] : liste) {
            tRecSeFach f;
            f.fKurzform = kurz;
            f.fArt = art;
            FaecherDatei->DatensatzNeu(f);
        }
    }
    // Returns the record by value, so a change to it reaches the file only through speichern.
    static tRecSeSchueler datensatz(int nr) { return (*SchuelerDatei->Arr.Schueler)[nr]; }
    static void speichern(const tRecSeSchueler& s) { SchuelerDatei->DatensatzSpeichern(s); }

    // Runs the window for kind aArt; aSchritt drives it, then "Beenden" is pressed.
    void Bedienen(int aArt, std::function<void(NotenFenster&)> aSchritt) {
        // The handler runs for each window of this type that is shown, and gezeigt counts them so
        // a test can tell the window never opened. Beenden is pressed only if the step left the
        // window visible, so a step that closed it is not closed twice.
        m_fenster.each<NotenFenster>([this, aSchritt](NotenFenster& f) {
            ++gezeigt;
            aSchritt(f);
            if (f.isVisible())
                QTest::mouseClick(f.ButtonBeenden, Qt::LeftButton);
        });
        SchrPruefungenEintragenAufrufen(aArt);
    }
    static void Klick(NotenFenster& f, int c, int r) {
        TSeGrid* g = f.GridSchueler;
        // An invalid rectangle fails with the column and row in the message; ASSERT_TRUE here
        // returns only from Klick, not from the calling test.
        const QRect zelle = g->CellRect(c, r).ToQRect();
        ASSERT_TRUE(zelle.isValid()) << c << "/" << r;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, zelle.center());
    }
    static void Taste(NotenFenster& f, Qt::Key k, Qt::KeyboardModifiers m = {}) {
        // Keys go to the grid itself rather than its viewport, with optional modifiers such as the
        // keypad one.
        QTest::keyClick(f.GridSchueler, k, m);
    }
    static QStringList Spalte(NotenFenster& f, int c) {
        // Row 0 holds the headings, so the texts start at row 1; three students give three
        // entries.
        QStringList texte;
        for (int r = 1; r < f.GridSchueler->RowCount(); ++r)
            texte.append(f.GridSchueler->Cells(c, r));
        return texte;
    }

    int gezeigt = 0;
    ScriptedWindows m_fenster{ScriptedWindows::Options{false, false, false}};

private:
};

// Position 1 has a single subject of kind 12, so Deu fills the empty cells while Alf's XY stays.
// The prefill counts as a change, so the first Beenden already asks.
TEST_F(WrittenExams, PrefillsTheOnlyAllowedSubjectAndClosingAsksAtOnce) {
    faecher({{"DE", 13}, {"Deu", 12}, {"EN", 4}, {"Fr", 4}});
    tRecSeSchueler cem = datensatz(1);
    cem.sPrSFach[1] = "XY";
    cem.sPrSNoteJ[2] = 2;
    speichern(cem);
    JahrgangStandMerken();
    ScopedDialogs dialoge;
    // The Cancel answers the Beenden pressed inside the step; the Yes answers the one Bedienen
    // presses afterwards.
    dialoge->answer(mrCancel); // "Änderungen speichern?": stays open
    dialoge->answer(mrYes);
    Bedienen(10, [](NotenFenster& f) {
        EXPECT_EQ(f.windowTitle(), "Prüfungsfächer und Noten eintragen (schriftliche Prüfung)");
        TSeGrid* g = f.GridSchueler;
        EXPECT_EQ(g->Rows(0),
                  (QStringList{"", "Schüler", "G.", "Klasse", "Pr.1", "Note J 1", "Note P1", "Pr.2", "Note J 2",
                               "Note P2", "Pr.3", "Note J 3", "Note P3", "Pr.4", "Note J 4", "Note P4"}));
        // Class 10a comes before 10b.
        EXPECT_EQ(Spalte(f, 1), (QStringList{"Berta, X", "Cora, X", "Alf, X"})); // "keine Prüfung" is listed
        EXPECT_EQ(Spalte(f, 4), (QStringList{"Deu", "Deu", "XY"}));
        EXPECT_EQ(Spalte(f, 7), (QStringList{"", "", ""})); // two subjects of kind 4: no prefill
        // Row 3 is Alf; column 8 is his "Note J 2", filled from sPrSNoteJ[2] = 2.
        EXPECT_EQ(g->Cells(8, 3), "2");
        EXPECT_EQ(g->GetFarbe(4, 1), 0x00FFFFDF);
        EXPECT_EQ(g->GetFarbe(8, 3), 0x00D9FFFF);
        EXPECT_TRUE(f.Geaendert());
        QTest::mouseClick(f.ButtonBeenden, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
    });
    // Yes wrote the records, so the year group differs from the state that JahrgangStandMerken
    // noted.
    EXPECT_TRUE(JahrgangUngespeichert());
    // Yes writes without asking "Daten werden gespeichert.".
    EXPECT_EQ(dialoge->shownTexts(), (QStringList{"Änderungen speichern?", "Änderungen speichern?"}));
    EXPECT_EQ(datensatz(2).sPrSFach[1].toString(), "Deu");
    EXPECT_EQ(datensatz(3).sPrSFach[1].toString(), "Deu");
    EXPECT_EQ(datensatz(1).sPrSFach[1].toString(), "XY");
    EXPECT_EQ(datensatz(1).sPrSNoteJ[2], 2);
    EXPECT_TRUE(datensatz(4).sPrSFach[1].isEmpty()); // grade 9 is not listed for kind 10
}

TEST_F(WrittenExams, KeysEnterAllowedSubjectsAndMarksMovingDown) {
    faecher(
        {{"DE", 13}, {"Deu", 12}, {"Eng", 12}, {"EN", 4}, {"Fr", 4}, {"Bio", 14}, {"Ch", 14}, {"MA", 5}, {"Mu", 6}});
    tRecSeSchueler cem = datensatz(1);
    cem.sPrSNoteJ[1] = 9; // shows empty
    cem.sPrSNote[1] = 3;
    cem.sPrSNachtermin[1] = true;
    cem.sPrFach[1] = "MA";
    speichern(cem);
    ScopedDialogs dialoge;
    dialoge->answer(mrOk); // "Daten werden gespeichert."
    Bedienen(10, [](NotenFenster& f) {
        TSeGrid* g = f.GridSchueler;
        EXPECT_FALSE(f.Geaendert());
        EXPECT_EQ(g->Cells(5, 3), "");
        // Each accepted subject moves the cursor down one row, so after D and E it stands at row
        // 3, Alf.
        Klick(f, 4, 1);
        Taste(f, Qt::Key_D); // Deu, not DE of kind 13
        Taste(f, Qt::Key_E); // Eng
        EXPECT_EQ(g->Row(), 3);
        Taste(f, Qt::Key_X); // no subject: nothing, the row stays
        EXPECT_EQ(g->Row(), 3);
        Taste(f, Qt::Key_D); // last row: the cursor stays
        EXPECT_EQ(Spalte(f, 4), (QStringList{"Deu", "Eng", "Deu"}));
        EXPECT_EQ(g->Row(), 3);

        Klick(f, 7, 1);
        Taste(f, Qt::Key_E); // position 2 allows kind 4 only
        EXPECT_EQ(g->Cells(7, 1), "EN");

        // Column 6 is Alf's "Note P1". The 4 is taken, the 7 is refused, and row 3 stays because
        // it is the last row.
        Klick(f, 6, 3);
        Taste(f, Qt::Key_4);
        Taste(f, Qt::Key_7); // does nothing
        EXPECT_EQ(g->Cells(6, 3), "4");
        EXPECT_EQ(g->Row(), 3);
        // In Berta's "Note J 1", keypad 6 is taken and moves the cursor to row 2. The 0 leaves it
        // there, and Backspace empties row 2's cell and moves to row 3.
        Klick(f, 5, 1);
        Taste(f, Qt::Key_6, Qt::KeypadModifier);
        Taste(f, Qt::Key_0);
        EXPECT_EQ(g->Row(), 2);
        Taste(f, Qt::Key_Backspace);
        EXPECT_EQ(g->Row(), 3);
        Klick(f, 4, 2);
        // Delete empties Cora's "Eng" in Pr.1.
        Taste(f, Qt::Key_Delete);
        Klick(f, 1, 1);
        Taste(f, Qt::Key_D); // other columns take no keys
        EXPECT_EQ(g->Cells(1, 1), "Berta, X");
        EXPECT_EQ(Spalte(f, 4), (QStringList{"Deu", "", "Deu"}));
        EXPECT_EQ(Spalte(f, 5), (QStringList{"6", "", ""}));
        // Saving shows "Daten werden gespeichert.", answered by the queued OK, and clears
        // Geaendert.
        QTest::mouseClick(f.ButtonSpeichern, Qt::LeftButton);
        EXPECT_FALSE(f.Geaendert());
    });
    EXPECT_EQ(dialoge->shownTexts(), QStringList{"Daten werden gespeichert."});
    const tRecSeSchueler anna = datensatz(2), bea = datensatz(3), c = datensatz(1);
    EXPECT_EQ(anna.sPrSFach[1].toString(), "Deu");
    EXPECT_EQ(anna.sPrSFach[2].toString(), "EN");
    EXPECT_EQ(anna.sPrSNoteJ[1], 6);
    EXPECT_TRUE(bea.sPrSFach[1].isEmpty());
    EXPECT_EQ(c.sPrSFach[1].toString(), "Deu");
    EXPECT_EQ(c.sPrSNote[1], 4);
    EXPECT_EQ(c.sPrSNoteJ[1], 0); // the 9 shown empty is saved as 0
    // Fields the window does not show, Nachtermin and the oral sPrFach, keep their stored values
    // through the save.
    EXPECT_TRUE(c.sPrSNachtermin[1]);
    EXPECT_EQ(c.sPrFach[1].toString(), "MA");
}

// A heading click sorts only after the pending changes are saved. The sort column is stored as
// "Sort" and restored the next time the window opens.
TEST_F(WrittenExams, HeadingClickSavesFirstAndSortModePersists) {
    faecher({{"EN", 4}, {"Fr", 4}});
    // Alf and Cora get EN and Berta gets Fr, so sorting by Pr.2 puts Alf and Cora, both EN, ahead
    // of Berta.
    const std::pair<int, const char*> zweite[] = {{1, "EN"}, {2, "Fr"}, {3, "EN"}};
    for (auto [nr, fach] : zweite) {
        tRecSeSchueler s = datensatz(nr);
        s.sPrSFach[2] = fach;
        speichern(s);
    }
    ScopedDialogs dialoge;
    dialoge->answer(mrCancel);
    dialoge->answer(mrOk);
    Bedienen(10, [](NotenFenster& f) {
        Klick(f, 5, 1);
        Taste(f, Qt::Key_2);
        Klick(f, 7, 0); // Cancel: order and entries stay
        EXPECT_EQ(Spalte(f, 1), (QStringList{"Berta, X", "Cora, X", "Alf, X"}));
        EXPECT_EQ(f.GridSchueler->Cells(5, 1), "2");
        EXPECT_TRUE(f.Geaendert());
        Klick(f, 7, 0); // OK: saved, then by the second subject, equal ones in copy order
        EXPECT_EQ(Spalte(f, 1), (QStringList{"Alf, X", "Cora, X", "Berta, X"}));
        EXPECT_FALSE(f.Geaendert());
        Klick(f, 5, 0); // a mark heading leaves the order
        EXPECT_EQ(f.Sortierung(), 7);
    });
    // Both queued answers were used; the second opening changed nothing, so its heading click
    // asked nothing.
    EXPECT_EQ(dialoge->pending(), 0);
    EXPECT_EQ(datensatz(2).sPrSNoteJ[1], 2);
    EXPECT_EQ(JahrgangIni->ReadInteger("SchuelerPruefungenSchriftlich", "Sort", 0), 7);
    Bedienen(10, [](NotenFenster& f) {
        EXPECT_EQ(f.Sortierung(), 7);
        // Column 2, "G.", puts Alf (m) first, then Berta and Cora (w).
        Klick(f, 2, 0);
        EXPECT_EQ(Spalte(f, 1), (QStringList{"Alf, X", "Berta, X", "Cora, X"}));
    });
    EXPECT_EQ(JahrgangIni->ReadInteger("SchuelerPruefungenSchriftlich", "Sort", 0), 2);
}

// In state 5, kind 9 lists only the grade-9 student, and the kind-0 subject K0 is never offered.
TEST_F(WrittenExams, OtherStatesNeverOfferSubjectsOfKindZero) {
    Grunddaten.Bundesland = 5;
    faecher({{"K0", 0}, {"Ku", 3}});
    ScopedDialogs dialoge;
    dialoge->answer(mrNo);
    Bedienen(9, [](NotenFenster& f) {
        EXPECT_EQ(Spalte(f, 1), QStringList{"Neun, X"});
        // Ku is the only subject that counts, for every position.
        EXPECT_EQ(f.GridSchueler->Rows(1).mid(4),
                  (QStringList{"Ku", "", "", "Ku", "", "", "Ku", "", "", "Ku", "", ""}));
        Klick(f, 4, 1);
        // Space empties the prefilled Ku; K then enters Ku rather than K0.
        Taste(f, Qt::Key_Space);
        EXPECT_EQ(f.GridSchueler->Cells(4, 1), "");
        Taste(f, Qt::Key_K);
        EXPECT_EQ(f.GridSchueler->Cells(4, 1), "Ku");
    });
    EXPECT_EQ(dialoge->shownTexts(), QStringList{"Änderungen speichern?"});
    // The single "Änderungen speichern?" was answered No, so the prefill was discarded.
    EXPECT_TRUE(datensatz(4).sPrSFach[1].isEmpty()); // No: nothing written
}

TEST_F(WrittenExams, NoStudentsStopsBeforeTheWindow) {
    faecher({{"EN", 4}});
    // After this, no students remain, as the message below shows.
    SchuelerDatei->Initialisieren();
    ScopedDialogs dialoge;
    dialoge->answer(mrOk);
    Bedienen(10, [](NotenFenster&) {});
    EXPECT_EQ(gezeigt, 0);
    EXPECT_EQ(dialoge->shownTexts(), QStringList{"Es wurden noch keine Schüler eingegeben."});
    // The window never opened, so no sort was written and the read returns its default of 0.
    EXPECT_EQ(JahrgangIni->ReadInteger("SchuelerPruefungenSchriftlich", "Sort", 0), 0);
}

} // namespace
