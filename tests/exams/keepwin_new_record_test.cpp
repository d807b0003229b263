// A new record is judged whole: what the program fills into it (a copied board or
// supervision, the subject teacher a placing proposes) counts as the user's, so a value
// in no list is refused at OK naming it, and the dialog stays open.
#include "exams/plan_changes.h"
#include "exams/plan_dialog_hooks.h"
#include "exams/ui/board_dialog.h"
#include "exams/ui/boards_window.h"
#include "exams/ui/exam_hooks.h"
#include "exams/ui/supervision_dialog.h"
#include "exams/ui/supervisions_window.h"
#include "foundation/ui/string_grid.h"
#include "tests/exams/plan_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Teachers KOE, MUE and WEB, subjects D and M, class 10a whose subject teacher for M
// is "XYZ", a teacher of no list.
class KeepWinNewRecord : public PlanTest {
protected:
    // Three teachers and two subjects are in the lists, but class 10a names XYZ as its M teacher,
    // so a value from the class record can reach a dialog without being in any list.
    void SetUp() override {
        PlanTest::SetUp();
        for (const char* l : {"KOE", "MUE", "WEB"})
            Lehrer(l);
        Fach("D");
        Fach("M");
        Klasse("10a", 10, {{"M", "XYZ"}, {"D", "KOE"}});
        // Parent for every window the cases build; deleting it in TearDown also deletes any window
        // a case did not delete itself.
        flaeche = std::make_unique<QWidget>();
        flaeche->resize(1000, 700);
    }
    void TearDown() override {
        // Every handler queued with fenster.script must have been used by a dialog; a queued one
        // left over means an expected dialog never opened.
        EXPECT_TRUE(fenster.allShown()) << "a scripted window was not shown";
        flaeche.reset();
        PlanTest::TearDown();
    }

    // OK pressed in the dialog: refused with aMeldung, the dialog open with the focus on
    // aFeld; then cancelled.
    void Verweigert(QDialog& d, QPushButton* aOk, QWidget* aFeld, const QString& aMeldung) {
        // The count is taken before OK so that exactly one new message can be required, however
        // many boxes earlier steps showed.
        const qsizetype vorher = dialogs->shown().size();
        // Queues the answer for the error box that the refused OK is expected to show.
        dialogs->answer(mrOk);
        aOk->click();
        EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
        // ASSERT rather than EXPECT, so last() below is never read from a list that did not grow.
        ASSERT_EQ(dialogs->shown().size(), vorher + 1) << "refused with a word";
        EXPECT_EQ(dialogs->shown().last().text, aMeldung);
        EXPECT_EQ(dialogs->shown().last().kind, MessageKind::Error);
        // The refusal must put the focus on the field that holds the bad value, not just keep the
        // dialog open.
        EXPECT_EQ(d.focusWidget(), aFeld);
        // Cancels only a dialog that is still open; if OK was accepted the dialog has already
        // closed and is not rejected a second time.
        if (d.isVisible())
            d.reject();
    }

    // Scripted message boxes for the whole test; Verweigert reads the boxes shown and queues
    // answers through it.
    ScopedDialogs dialogs;
    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};
    std::unique_ptr<QWidget> flaeche;
};

TEST_F(KeepWinNewRecord, ACopiedBoardWithAValueInNoListIsRefusedNamingTheField) {
    // Installs the board-editing hook so the window's copy button opens the scripted board dialog.
    KommissionBearbeitenHook = KommissionBearbeiten;
    struct Fall {
        const char* name;
        const char* fach;
        const char* klasse;
        const char* vorsitz;
        int lehrer5; // typed "WEB" into "Lehrer 5" first
        const char* meldung;
        // Member pointer to the edit expected to get the focus; nullptr means the expected focus
        // is EditLehrer[platz].
        QLineEdit* TFormAuswahlKommission::*feld;
        // Used only when feld is nullptr: the teacher position the chair value lands in, 1 for the
        // XYZ cases.
        int platz;
    };
    const Fall faelle[] = {
        {"unchanged, a chair in no list", "M", "10a", "XYZ", 0, "Lehrer Kurzform XYZ unzulässig.", nullptr, 1},
        {"Lehrer 5 typed, a chair in no list", "M", "10a", "XYZ", 1, "Lehrer Kurzform XYZ unzulässig.", nullptr, 1},
        {"unchanged, a subject in no list", "MA", "10a", "KOE", 0, "Fach MA unzulässig.",
         &TFormAuswahlKommission::EditFach, 0},
        {"Lehrer 5 typed, a class in no list", "M", "10z", "KOE", 1, "Klasse 10z unzulässig.",
         &TFormAuswahlKommission::EditKlasse, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Empties the board list so each case starts from the single board made below, which also
        // makes the count of 1 checked after the copy exact.
        p().PpAnzFpa = 0;
        Kommission(fall.fach, fall.klasse, {fall.vorsitz, "MUE"});
        // Makes board 1 current, so Kopieren copies the board just made.
        p().AktKommission = 1;
        auto* w = new TFormPpFensterKommissionen(flaeche.get());
        w->Initialisieren();
        w->Aktualisieren(true);
        w->setGeometry(0, 0, 700, 400);
        flaeche->show();
        w->show();
        // Queued before the click that opens the dialog; the handler runs when that dialog opens
        // and checks, types and presses OK from inside it.
        fenster.script({[&](QDialog& d) {
            auto& k = dynamic_cast<TFormAuswahlKommission&>(d);
            EXPECT_EQ(k.EditFach->text(), QString::fromLatin1(fall.fach)) << "the copy shown";
            if (fall.lehrer5) {
                k.EditLehrer[5]->setFocus();
                QTest::keyClicks(k.EditLehrer[5], QStringLiteral("WEB"));
            }
            // The cast gives both arms of the conditional one pointer type.
            QWidget* feld = fall.feld ? static_cast<QWidget*>(k.*fall.feld) : k.EditLehrer[fall.platz];
            Verweigert(d, k.ButtonOk, feld, QString::fromUtf8(fall.meldung));
        }});
        w->SpeedButtonKopieren->click();
        // The cancelled copy must leave the list at one board.
        EXPECT_EQ(p().PpAnzFpa, 1) << "no board added";
        // Each case builds a new window on the next pass, so this one is removed here.
        delete w;
    }
}

TEST_F(KeepWinNewRecord, ABoardProposedFromTheClassSubjectTeacherInNoListIsRefused) {
    PruefungsplanungHooksInstallieren();
    Leisten(1);
    // Gives the first time slot a start of 08:00.
    PpEinstellungen.einZeit[1] = Uhr(8, 0);
    const int e = Pruefling("Adam", "10a", {"M"});
    fenster.script({[this](QDialog& d) {
        auto& k = dynamic_cast<TFormAuswahlKommission&>(d);
        // The proposal comes from class 10a's subject teacher for M, XYZ, and sits in teacher
        // position 2.
        EXPECT_EQ(k.EditLehrer[2]->text(), QStringLiteral("XYZ")) << "the proposal shown";
        // Typing into another teacher field shows that editing a different field does not let the
        // proposed XYZ through.
        k.EditLehrer[1]->setFocus();
        QTest::keyClicks(k.EditLehrer[1], QStringLiteral("KOE"));
        Verweigert(d, k.ButtonOk, k.EditLehrer[2], QStringLiteral("Lehrer Kurzform XYZ unzulässig."));
    }});
    // Placing examinee e opens the board dialog scripted above; after the refusal and cancel no
    // board may exist.
    PruefungInLeisteEintragen(e, 1, 1, 1, 0);
    // Removes the hooks installed at the start, so later tests do not use them.
    PruefungsplanungHooksEntfernen();
    EXPECT_EQ(p().PpAnzFpa, 0) << "no board made";
    // The slot keeps no teacher in position 2, so nothing from the proposal was written back.
    EXPECT_EQ(Platz(1, 1).Lehrer[2].toString(), QString()) << "the slot without a board";
}

TEST_F(KeepWinNewRecord, ACopiedSupervisionWithATeacherInNoListIsRefusedAndTheCopyStays) {
    // Appends one supervision: the count is raised first and the record at the new, 1-based index
    // is filled.
    tRecSePpAufsicht& a = p().PpAufsichten[++p().PpAnzAufsichten];
    // Reset to a default record before filling.
    a = tRecSePpAufsicht();
    a.Nr = 1;
    a.Datum = Tag(2026, 3, 2);
    a.ZeitNr = 1;
    a.Raum = QStringLiteral("V1");
    a.Lehrer[1] = "KOE";
    a.Lehrer[2] = "XYZ";
    auto* w = new TFormPpFensterAufsicht(flaeche.get());
    w->Initialisieren();
    w->Aktualisieren(true);
    flaeche->show();
    w->show();
    // Selects row 1, the supervision just added, so Aendern and Kopieren both work on it.
    w->GridAufsicht->SetRow(1);
    // Changed, the stored supervision carries what it holds.
    fenster.script({[](QDialog& d) {
        auto& s = dynamic_cast<TFormEingabeAufsicht&>(d);
        // Typing adds "2" after the existing room "V1", giving the "V12" checked below.
        QTest::keyClicks(s.EditRaum, QStringLiteral("2"));
        s.ButtonOk->click();
        // OK closes the dialog although XYZ is in no list, because only the changed record is
        // being stored here, not a new one.
        EXPECT_FALSE(d.isVisible()) << "a stored value carried";
    }});
    w->SpeedButtonAendern->click();
    ASSERT_EQ(p().PpAnzAufsichten, 1);
    // The edit was stored on the same record; no second supervision was made.
    EXPECT_EQ(p().PpAufsichten[1].Raum, QStringLiteral("V12"));
    // Its copy is new: judged whole.
    fenster.script({[this](QDialog& d) {
        auto& s = dynamic_cast<TFormEingabeAufsicht&>(d);
        // The copy brings teacher XYZ into EditLehrer[2][1], where the refusal must place the
        // focus.
        EXPECT_EQ(s.EditLehrer[2][1]->text(), QStringLiteral("XYZ"));
        Verweigert(d, s.ButtonOk, s.EditLehrer[2][1], QStringLiteral("Kurzform XYZ unzulässig."));
    }});
    w->SpeedButtonKopieren->click();
    // The copy is added to the list before its dialog opens, so cancelling leaves two
    // supervisions.
    EXPECT_EQ(p().PpAnzAufsichten, 2) << "the copy stays when the dialog is cancelled";
    delete w;
}

} // namespace
