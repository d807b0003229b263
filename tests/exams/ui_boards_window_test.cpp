/*
 * Drives the boards window through its buttons, mouse events and scripted dialogs, then checks
 * both its grid and the stored boards. The fixture adds teachers, subjects and one class, routes
 * board edits through KommissionBearbeiten and builds the host widget. Each test then adds boards
 * and slots and calls Zeigen, which creates, fills and shows the window before anything is
 * clicked. Dialog queues the step for the next board dialog on bwFenster. TearDown cancels any
 * drag and requires every queued window to have been shown, so a step that no click reached fails
 * the test.
 */
#include "exams/plan_dialog_hooks.h"
#include "exams/plan_texts.h"
#include "exams/ui/board_dialog.h"
#include "exams/ui/boards_window.h"
#include "exams/ui/committee_editor_dialog.h"
#include "foundation/files/basic_data.h"
#include "foundation/ui/drag_controller.h"
#include "foundation/ui/string_grid.h"
#include "tests/exams/plan_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// The boards window on its own over a memory the tests fill: teachers KOE, MUE, SCH
// and WEB, subjects D, E and M, class 10a; bars from Monday 2 March 2026.
class BoardsWindow : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        for (const char* l : {"KOE", "MUE", "SCH", "WEB"})
            Lehrer(l);
        for (const char* f : {"D", "E", "M"})
            Fach(f);
        Klasse("10a", 10, {{"M", "MUE"}, {"D", "KOE"}, {"E", "SCH"}});
        // Edits go through the real board dialog by default; AnEntirelyEmptiedBoardRewritesNoSlot
        // swaps this hook after Zeigen to get past the dialog's checks.
        KommissionBearbeitenHook = KommissionBearbeiten;
        // The window is built in Zeigen with this widget as its parent, so it needs a host that
        // exists before Zeigen and is still alive at TearDown.
        flaeche = std::make_unique<QWidget>();
        flaeche->resize(1000, 700);
    }
    void TearDown() override {
        // The drag controller is shared through instance(), so a drag left running by a failing
        // test is cancelled here before it can reach the next test.
        TDragController::instance().Abbrechen();
        // This runs before the host is reset, so a step queued by Dialog that no click used still
        // fails the test that queued it.
        EXPECT_TRUE(bwFenster.allShown()) << "a scripted window was not shown";
        flaeche.reset();
        PlanTest::TearDown();
    }
    void Zeigen() {
        fenster = new TFormPpFensterKommissionen(flaeche.get());
        // Initialisieren and Aktualisieren(true) fill and sort the grid before it is shown, so a
        // test can read g() straight after Zeigen.
        fenster->Initialisieren();
        fenster->Aktualisieren(true);
        fenster->setGeometry(0, 0, 700, 400);
        flaeche->show();
        fenster->show();
    }
    TStringGrid* g() const { return fenster->GridKommissionen; }
    // Gives the midpoint of cell (c, r) from CellRect. For example, Left 10, Right 50, Top 20 and
    // Bottom 38 give (30, 29). Mouse events sent to the viewport at this point hit that cell.
    QPoint Mitte(int c, int r) const {
        const TRect z = g()->CellRect(c, r);
        return QPoint((z.Left + z.Right) / 2, (z.Top + z.Bottom) / 2);
    }
    // The board dialog opened by a command, driven by the step.
    void Dialog(std::function<void(TFormAuswahlKommission&)> schritt) {
        // The reference dynamic_cast throws std::bad_cast if the dialog that opens is not a
        // TFormAuswahlKommission.
        bwFenster.script({[schritt](QDialog& d) { schritt(dynamic_cast<TFormAuswahlKommission&>(d)); }});
    }
    // Sets place 1, the chair, and confirms with OK; the other fields keep what the dialog opened
    // with.
    static void Lehrer1(TFormAuswahlKommission& d, const char* kurz) {
        d.EditLehrer[1]->setText(QString::fromLatin1(kurz));
        d.ButtonOk->click();
    }
    // Row 0 holds the headers, so reading starts at row 1; three boards give three cells.
    static QStringList Spalte(const TStringGrid* grid, int c) {
        QStringList s;
        for (int r = 1; r < grid->RowCount(); ++r)
            s << grid->Cells(c, r);
        return s;
    }
    // Overwrites slot nr of bar leiste. The teacher places are emptied first, then filled from
    // place 1 on, because ++i skips index 0. An empty list leaves the slot with no teachers.
    static void Staffeln(int leiste, int nr, const char* fach, std::initializer_list<const char*> lehrer) {
        tRecPpPruefung& pr = Platz(leiste, nr);
        pr.Fach = fach;
        KommissionLehrerLeeren(pr.Lehrer);
        int i = 0;
        for (const char* l : lehrer)
            pr.Lehrer[++i] = l;
    }

    ScopedDialogs dialogs;
    ScriptedWindows bwFenster{ScriptedWindows::Options{false, false, false}};
    std::unique_ptr<QWidget> flaeche;
    TFormPpFensterKommissionen* fenster = nullptr;
};

TEST_F(BoardsWindow, BoardsAreListedBySubjectAndTheCurrentNumberStays) {
    Kommission("M", "10a", {"KOE", "MUE"});
    Kommission("D", "10a", {"MUE", "KOE"});
    Kommission("E", "10a", {"WEB", "SCH", "KOE"});
    p().AktKommission = 1;
    Zeigen();
    // Nine columns: number, subject, class and the six teacher places.
    EXPECT_EQ(g()->ColCount(), 9);
    EXPECT_EQ(g()->Rows(0),
              (QStringList{"Nr.", "Fach", "Klasse", "Vorsitz", "Prüfer", "Prot.", "Lehr.4", "Lehr.5", "Lehr.6"}));
    // RowCount includes the header row, so three boards give 4.
    EXPECT_EQ(g()->RowCount(), 4);
    EXPECT_EQ(Spalte(g(), 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Spalte(g(), 1), (QStringList{"D", "E", "M"}));
    // Row 3 is M, since D and E sort before it; its two teachers fill chair and examiner and the
    // other four places stay empty.
    EXPECT_EQ(g()->Rows(3), (QStringList{"3", "M", "10a", "KOE", "MUE", "", "", "", ""}));
    EXPECT_EQ(g()->Cells(5, 2), QStringLiteral("KOE"));
    // The stored boards are sorted as well, not only the grid: PpFpa[1] was created as M and now
    // holds D.
    EXPECT_EQ(p().PpFpa[1].Fach, QStringLiteral("D"));
    // The number is a position: the current board is now D.
    EXPECT_EQ(p().AktKommission, 1);
    // Refreshing the already sorted boards again leaves the order unchanged.
    fenster->Aktualisieren(true);
    EXPECT_EQ(Spalte(g(), 1), (QStringList{"D", "E", "M"}));
}

TEST_F(BoardsWindow, PlacementTitleAndHintsFollowTheFederalState) {
    // Each tuple holds a federal state number, the expected title and the noun the hints use; only
    // state 8 says Ausschuss.
    for (const auto& [land, titel, art] : {std::tuple{8, "Fachprüfungsausschüsse", "Ausschuss"},
                                           {16, "Fachprüfungskommissionen", "Kommission"},
                                           {13, "Fachausschüsse", "Kommission"}}) {
        Grunddaten.Bundesland = land;
        KommissionBegriffeSetzen(land);
        // The terms are set before f is constructed and f is never refreshed, so the title and
        // hints checked below come from construction alone.
        TFormPpFensterKommissionen f(flaeche.get());
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(titel));
        const QString a = QString::fromLatin1(art);
        EXPECT_EQ(f.SpeedButtonNeu->toolTip(), a == "Ausschuss" ? QStringLiteral("neuen Ausschuss anlegen")
                                                                : QStringLiteral("neue Kommission anlegen"));
        EXPECT_EQ(f.SpeedButtonKopieren->toolTip(), a + QStringLiteral(" kopieren"));
        EXPECT_EQ(f.SpeedButtonAendern->toolTip(), a + QStringLiteral(" ändern"));
        EXPECT_EQ(f.SpeedButtonLoeschen->toolTip(), a + QStringLiteral(" löschen"));
        EXPECT_EQ(f.SpeedButtonEingeben->toolTip(),
                  QString::fromUtf8(titel) + QStringLiteral(" für mehrere Fachlehrer anlegen"));
        // The FPA button keeps the same text and hint in every state.
        EXPECT_EQ(f.SpeedButtonFpa->text(), QStringLiteral("FPA"));
        EXPECT_EQ(f.SpeedButtonFpa->toolTip(), QStringLiteral("Fachprüfungsausschüsse bilden (mit Lehrerfächern)"));
        // The same geometry is expected for all three states; land is printed on failure.
        EXPECT_EQ(f.geometry(), QRect(493, 457, 298, 197)) << land;
    }
}

TEST_F(BoardsWindow, NewAndCopyGoThroughTheBoardDialogAndStopAt300) {
    Kommission("M", "10a", {"KOE", "MUE"});
    Zeigen();
    // New: an empty board in the dialog; OK appends it.
    Dialog([](TFormAuswahlKommission& d) {
        EXPECT_EQ(d.EditFach->text(), QString());
        EXPECT_EQ(d.EditLehrer[2]->text(), QString());
        d.EditFach->setText(QStringLiteral("D"));
        d.EditKlasse->setText(QStringLiteral("10a"));
        Lehrer1(d, "SCH");
    });
    // The new board D sorts before M, so it takes row 1 with SCH as chair.
    fenster->SpeedButtonNeu->click();
    ASSERT_EQ(p().PpAnzFpa, 2);
    EXPECT_EQ(Spalte(g(), 1), (QStringList{"D", "M"}));
    EXPECT_EQ(g()->Cells(3, 1), QStringLiteral("SCH"));
    // Copy of the current board (M, now number 2); Cancel adds nothing.
    p().AktKommission = 2;
    Dialog([](TFormAuswahlKommission& d) {
        EXPECT_EQ(d.EditFach->text(), QStringLiteral("M"));
        EXPECT_EQ(d.EditLehrer[1]->text(), QStringLiteral("KOE"));
        d.ButtonAbbrechen->click();
    });
    fenster->SpeedButtonKopieren->click();
    EXPECT_EQ(p().PpAnzFpa, 2);
    // This copy changes only the chair, so subject, class and the other places come from M.
    Dialog([](TFormAuswahlKommission& d) { Lehrer1(d, "WEB"); });
    fenster->SpeedButtonKopieren->click();
    ASSERT_EQ(p().PpAnzFpa, 3);
    // The copy sorts after D, into row 3; the original M board, now PpFpa[2], keeps KOE as chair.
    EXPECT_EQ(g()->Rows(3), (QStringList{"3", "M", "10a", "WEB", "MUE", "", "", "", ""}));
    EXPECT_EQ(p().PpFpa[2].Lehrer[1].toString(), QStringLiteral("KOE"));
    // At 300 boards both refuse before any dialog.
    while (p().PpAnzFpa < MaxPpFpa)
        Kommission("E", "10a", {});
    // Boards added straight to the data reach the grid only after this refresh.
    fenster->Aktualisieren(true);
    for (QToolButton* b : {fenster->SpeedButtonNeu, fenster->SpeedButtonKopieren}) {
        // Each click shows one error, answered with OK, and queues no board dialog, so the count
        // must stay at the maximum.
        dialogs->answer(mrOk);
        b->click();
        EXPECT_EQ(p().PpAnzFpa, MaxPpFpa);
        EXPECT_EQ(dialogs->shown().last().text, QStringLiteral("Zu viele Fachausschüsse."));
        EXPECT_EQ(dialogs->shown().last().kind, MessageKind::Error);
    }
    // 300 boards plus the header row.
    EXPECT_EQ(g()->RowCount(), 301);
}

TEST_F(BoardsWindow, AChangeIsAskedOnceAndCarriedIntoTheSlotsOfItsSubject) {
    // Five bars, so slots in bars 2 to 5 can be staffed.
    Leisten(5);
    Kommission("M", "10a", {"KOE", "MUE"});
    // Three M slots carry exactly the board's teachers. The D slot in bar 3 and the M slot in bar
    // 4 with an added SCH do not match, so those two keep their chair.
    Staffeln(2, 1, "M", {"KOE", "MUE"});
    Staffeln(2, 2, "M", {"KOE", "MUE"});
    Staffeln(5, 3, "M", {"KOE", "MUE"});
    Staffeln(3, 1, "D", {"KOE", "MUE"});
    Staffeln(4, 1, "M", {"KOE", "MUE", "SCH"});
    p().AktKommission = 1;
    Zeigen();
    // Cancel on the question ends the command before the dialog.
    dialogs->answer(mrCancel);
    fenster->SpeedButtonAendern->click();
    // Only the warning was shown; the board dialog did not open, and no Dialog step was queued for
    // this click.
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Ausschuss wird in allen Prüfungsleisten geändert."));
    EXPECT_EQ(dialogs->shown()[0].kind, MessageKind::Warning);
    EXPECT_EQ(dialogs->shown()[0].buttons, mbOKCancel);
    dialogs->answer(mrOk);
    Dialog([](TFormAuswahlKommission& d) { Lehrer1(d, "WEB"); });
    fenster->SpeedButtonAendern->click();
    // The confirmed run adds one more warning, two messages in all.
    EXPECT_EQ(dialogs->shown().size(), 2);
    // Slots whose subject and teachers both matched the old board take WEB as chair; 3/1 (subject
    // D) and 4/1 (extra SCH) keep KOE.
    for (const auto& [leiste, nr, vorsitz] :
         {std::tuple{2, 1, "WEB"}, {2, 2, "WEB"}, {5, 3, "WEB"}, {3, 1, "KOE"}, {4, 1, "KOE"}})
        EXPECT_EQ(Platz(leiste, nr).Lehrer[1].toString(), QString::fromLatin1(vorsitz)) << leiste << "/" << nr;
    EXPECT_EQ(g()->Cells(3, 1), QStringLiteral("WEB"));
    // A board that no slot uses is changed without a question.
    Dialog([](TFormAuswahlKommission& d) { Lehrer1(d, "SCH"); });
    // Emptying the three matching slots leaves no slot on the board's teachers, so this change
    // adds no message and the count stays at 2.
    Staffeln(2, 1, "M", {});
    Staffeln(2, 2, "M", {});
    Staffeln(5, 3, "M", {});
    fenster->SpeedButtonAendern->click();
    EXPECT_EQ(dialogs->shown().size(), 2);
    EXPECT_EQ(p().PpFpa[1].Lehrer[1].toString(), QStringLiteral("SCH"));
}

TEST_F(BoardsWindow, ChangingTheSubjectRewritesOnlySlotsThatCarryTheNewOne) {
    Leisten(1);
    Kommission("M", "10a", {"KOE", "MUE"});
    Staffeln(1, 1, "M", {"KOE", "MUE"});
    Staffeln(1, 2, "D", {"KOE", "MUE"});
    p().AktKommission = 1;
    Zeigen();
    // The warning is answered OK, since slot 1/1 matches the board.
    dialogs->answer(mrOk);
    Dialog([](TFormAuswahlKommission& d) {
        d.EditFach->setText(QStringLiteral("D"));
        Lehrer1(d, "SCH");
    });
    fenster->SpeedButtonAendern->click();
    EXPECT_EQ(p().PpFpa[1].Fach, QStringLiteral("D"));
    // Slot 1/1 still carries M, which no longer matches the board now changed to D, so it keeps
    // KOE. Slot 1/2 carries D and takes SCH as chair but keeps MUE as examiner.
    EXPECT_EQ(Platz(1, 1).Lehrer[1].toString(), QStringLiteral("KOE"));
    EXPECT_EQ(Platz(1, 2).Lehrer[1].toString(), QStringLiteral("SCH"));
    EXPECT_EQ(Platz(1, 2).Lehrer[2].toString(), QStringLiteral("MUE"));
}

TEST_F(BoardsWindow, AnEntirelyEmptiedBoardRewritesNoSlot) {
    Leisten(1);
    // The board has empty subject and class and only KOE; both slots match it, so the warning is
    // asked and answered OK below.
    Kommission("", "", {"KOE"});
    Staffeln(1, 1, "", {"KOE"});
    Staffeln(1, 2, "", {"KOE"});
    p().AktKommission = 1;
    Zeigen();
    // The dialog's own checks would refuse an empty subject; the hook stands in.
    KommissionBearbeitenHook = [](tRecSePpFpa& k, bool) {
        KommissionLeeren(k);
        return true;
    };
    dialogs->answer(mrOk);
    // The hook empties every place. The board is stored empty, yet neither slot takes the empty
    // board, so both still hold KOE.
    fenster->SpeedButtonAendern->click();
    EXPECT_EQ(KommissionText(p().PpFpa[1].Lehrer), QString());
    EXPECT_EQ(Platz(1, 1).Lehrer[1].toString(), QStringLiteral("KOE"));
    EXPECT_EQ(Platz(1, 2).Lehrer[1].toString(), QStringLiteral("KOE"));
}

TEST_F(BoardsWindow, DeleteAsksRenumbersAndRefusesABoardInUse) {
    Leisten(4);
    Kommission("M", "10a", {"KOE", "MUE"});
    Kommission("D", "10a", {"MUE"});
    Kommission("E", "10a", {"SCH"});
    // Slot 7 of bar 4 carries M with the board's teachers, so the M board is in use.
    Staffeln(4, 7, "M", {"KOE", "MUE"});
    Zeigen();
    p().AktKommission = 3; // M after the sort
    // OK answers the message this click shows; the count stays at 3.
    dialogs->answer(mrOk);
    fenster->SpeedButtonLoeschen->click();
    EXPECT_EQ(dialogs->shown().last().text, QStringLiteral("Ausschuss ist noch in Prüfungsleiste 4 zugeteilt."));
    EXPECT_EQ(dialogs->shown().last().kind, MessageKind::Error);
    EXPECT_EQ(p().PpAnzFpa, 3);
    p().AktKommission = 1;
    // Board 1 is D: Cancel keeps three boards, and OK then deletes D, leaving two.
    for (const auto& [antwort, anzahl] : {std::pair{int(mrCancel), 3}, {int(mrOk), 2}}) {
        dialogs->answer(antwort);
        fenster->SpeedButtonLoeschen->click();
        EXPECT_EQ(dialogs->shown().last().text, QStringLiteral("Ausschuss 1 wird gelöscht."));
        EXPECT_EQ(dialogs->shown().last().buttons, mbOKCancel);
        EXPECT_EQ(p().PpAnzFpa, anzahl);
    }
    // The remaining boards are renumbered 1 and 2, with E moving up to row 1.
    EXPECT_EQ(Spalte(g(), 0), (QStringList{"1", "2"}));
    EXPECT_EQ(Spalte(g(), 1), (QStringList{"E", "M"}));
    // Without a valid current board nothing is asked.
    p().AktKommission = 3;
    // With two boards, number 3 is out of range, so neither delete nor change shows anything.
    const int vorher = int(dialogs->shown().size());
    fenster->SpeedButtonLoeschen->click();
    fenster->SpeedButtonAendern->click();
    EXPECT_EQ(int(dialogs->shown().size()), vorher);
}

TEST_F(BoardsWindow, AClickWithTheFocusMarksTheCurrentBoard) {
    Kommission("M", "10a", {"KOE"});
    Kommission("D", "10a", {"MUE"});
    Zeigen();
    // Row 2 holds M, because D sorts first, so this click sets the current number to 2.
    QTest::mouseClick(g()->viewport(), Qt::LeftButton, {}, Mitte(2, 2));
    EXPECT_EQ(p().AktKommission, 2);
    // Moving the row from elsewhere is no mark.
    QLineEdit anderes(fenster->Inhalt);
    anderes.show();
    // Focus moves to another widget inside Inhalt first, so SetRow runs while the grid lacks
    // focus.
    anderes.setFocus();
    g()->SetRow(1);
    EXPECT_EQ(p().AktKommission, 2);
}

TEST_F(BoardsWindow, TheHintShowsATeachersShortForm) {
    Kommission("M", "10a", {"KOE", "MUE"});
    Zeigen();
    // Cells are visited in the listed order and the grid's tooltip is read after each move; the
    // column is printed on failure.
    for (const auto& [c, r, hinweis] :
         {std::tuple{4, 1, "MUE"}, {1, 1, "MUE"}, {3, 1, "KOE"}, {2, 1, "KOE"}, {0, 1, "KOE"}}) {
        QTest::mouseMove(g()->viewport(), Mitte(c, r));
        EXPECT_EQ(g()->toolTip(), QString::fromLatin1(hinweis)) << c;
    }
}

TEST_F(BoardsWindow, ALeftPressDragsARowWithANumberOnly) {
    Zeigen();
    // Presses on row 1 and sends a move 20 pixels right with the left button held. It records
    // whether the grid became the drag source, then cancels and releases so the next call starts
    // clean.
    const auto ziehen = [this] {
        QTest::mousePress(g()->viewport(), Qt::LeftButton, {}, Mitte(1, 1));
        QMouseEvent bewegung(QEvent::MouseMove, QPointF(Mitte(1, 1) + QPoint(20, 0)), QPointF(), Qt::NoButton,
                             Qt::LeftButton, {});
        QApplication::sendEvent(g()->viewport(), &bewegung);
        const bool aktiv = TDragController::instance().Quelle() == g();
        TDragController::instance().Abbrechen();
        QTest::mouseRelease(g()->viewport(), Qt::LeftButton, {}, Mitte(1, 1));
        return aktiv;
    };
    // With no boards the grid still has one empty row under the header, and a press there starts
    // no drag.
    EXPECT_EQ(g()->RowCount(), 2);
    EXPECT_FALSE(ziehen());
    Kommission("M", "10a", {"KOE"});
    // Once a board exists and the grid is refreshed, row 1 carries number 1 and the same gesture
    // starts a drag.
    fenster->Aktualisieren(true);
    EXPECT_TRUE(ziehen());
}

TEST_F(BoardsWindow, FpaAndADoubleClickOpenTheEditorOnTheCurrentPair) {
    Kommission("M", "10a", {"KOE"});
    Zeigen();
    std::vector<QString> paare;
    // Records the pair shown in EditPaar and rejects, so each editor closes without changes.
    const auto editor = [&paare](QDialog& d) {
        paare.push_back(dynamic_cast<TFormSeFpaVerwalten&>(d).EditPaar->text());
        d.reject();
    };
    // Two steps: one for the FPA button and one for the double click.
    bwFenster.script({editor, editor});
    // Current number 0 means no board; the editor then opens on the empty pair, a single space.
    p().AktKommission = 0;
    fenster->SpeedButtonFpa->click();
    p().AktKommission = 1;
    QTest::mouseDClick(g()->viewport(), Qt::LeftButton, {}, Mitte(2, 1));
    EXPECT_EQ(paare, (std::vector<QString>{QStringLiteral(" "), QStringLiteral("M 10a")}));
    // The double click must leave no drag running once the editor has closed.
    EXPECT_FALSE(TDragController::instance().Aktiv());
}

TEST_F(BoardsWindow, SeveralSubjectTeachersBecomeBoards) {
    Kommission("M", "10a", {"KOE", "MUE"});
    Zeigen();
    QStringList angeboten;
    // Stands in for the choice list: it records the offered entries and accepts them unchanged.
    PpAuswahlSortHook = [&angeboten](TStringList&, TStringList& gewaehlt, const QString&) {
        angeboten = gewaehlt.Texte();
        return true;
    };
    fenster->SpeedButtonEingeben->click();
    // Two entries are offered, and the board count goes from one to three.
    EXPECT_EQ(angeboten.size(), 2);
    EXPECT_EQ(Spalte(g(), 1), (QStringList{"D", "E", "M"}));
    // Column 4 is the examiner: the new D and E boards get KOE and SCH, who teach those subjects
    // in 10a, while M keeps MUE.
    EXPECT_EQ(Spalte(g(), 4), (QStringList{"KOE", "SCH", "MUE"}));
}

} // namespace
