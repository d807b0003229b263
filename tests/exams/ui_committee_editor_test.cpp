/*
 * Exercises the committee editor that FpaVerwalten opens for a subject and class pair. The tests
 * cover pair navigation, the two filter boxes, dragging teachers between the two grids, and what
 * OK and Cancel leave in the stored committees and slots. Verwalten queues one step for the dialog
 * and returns FpaVerwalten's result, which in these tests is true when the step ends with OK and
 * false when it cancels. The Ce helpers start and finish drags through the shared TDragController.
 * They also read grid columns and the six teacher places of a row or a stored committee.
 */
#include "exams/plan_texts.h"
#include "exams/ui/committee_editor_dialog.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/drag_controller.h"
#include "foundation/ui/string_grid.h"
#include "tests/exams/plan_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

namespace {

// Teachers KOE ("m"), MUE (M), SCH (P) and WEB (M as tenth subject); classes 10a
// (M by MUE, P by SCH) and 10b (M by KOE); examinations in M of three examinees of
// 10a and two of 10b, one in P of 10a and one in M without class; boards M 10a,
// M 10b and P 10a.
class CommitteeEditor : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        // Each tuple puts a subject into one of a teacher's subject places: KOE gets a lowercase
        // m, and WEB has M only in place 10.
        for (const auto& [kurz, fach, platz] :
             {std::tuple{"KOE", "m", 1}, {"MUE", "M", 1}, {"SCH", "P", 1}, {"WEB", "M", 10}}) {
            const int l = Lehrer(kurz);
            (*p().PpLehrerKopie.Lehrer)[l].lFach[platz] = fach;
        }
        Fach("M");
        Fach("P");
        Klasse("10a", 10, {{"M", "MUE"}, {"P", "SCH"}});
        Klasse("10b", 10, {{"M", "KOE"}});
        Pruefling("Abel", "10a", {"M"});
        Pruefling("Berg", "10a", {"M", "P"});
        Pruefling("Cron", "10a", {"M"});
        Pruefling("Dorn", "10b", {"M"});
        Pruefling("Enz", "10b", {"M"});
        Pruefling("Fuchs", "", {"M"});
        Kommission("M", "10a", {"KOE", "MUE", "WEB"});
        Kommission("M", "10b", {"WEB", "KOE"});
        Kommission("P", "10a", {"MUE", "SCH"});
    }
    void TearDown() override {
        TDragController::instance().Abbrechen();
        AuswahlDialogErsatz().BoxAuswahl = nullptr;
        EXPECT_TRUE(ceFenster.allShown()) << "a scripted window was not shown";
        PlanTest::TearDown();
    }
    bool Verwalten(const char* fach, const char* klasse, std::function<void(TFormSeFpaVerwalten&)> schritt) {
        ceFenster.script({[schritt](QDialog& d) { schritt(dynamic_cast<TFormSeFpaVerwalten&>(d)); }});
        // Subject and class are passed as Latin-1; an empty pair makes the editor start at the
        // first pair.
        return FpaVerwalten(QString::fromLatin1(fach), QString::fromLatin1(klasse));
    }
    static QPoint CeMitte(const TStringGrid* g, int c, int r) {
        const TRect z = g->CellRect(c, r);
        return QPoint((z.Left + z.Right) / 2, (z.Top + z.Bottom) / 2);
    }
    // A left press on a cell and a move beyond the drag threshold, as the user starts
    // a drag; true when it started.
    static bool CeZiehenBeginnen(TStringGrid* g, int c, int r) {
        // The move goes 12 pixels down with only the left button held and is sent straight to the
        // viewport; the result is whether the controller took this grid as its source.
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, CeMitte(g, c, r));
        QMouseEvent bewegung(QEvent::MouseMove, QPointF(CeMitte(g, c, r) + QPoint(0, 12)), QPointF(), Qt::NoButton,
                             Qt::LeftButton, {});
        QApplication::sendEvent(g->viewport(), &bewegung);
        return TDragController::instance().Quelle() == g;
    }
    static bool CeAblegen(TStringGrid* ziel, int c, int r) {
        // Drops at the centre of the target cell, mapped to global coordinates; the result tells
        // whether the drop was taken.
        return TDragController::instance().Ablegen(ziel->viewport(),
                                                   ziel->viewport()->mapToGlobal(CeMitte(ziel, c, r)));
    }
    static bool CeZiehen(TStringGrid* quelle, int c1, int r1, TStringGrid* ziel, int c2, int r2) {
        EXPECT_TRUE(CeZiehenBeginnen(quelle, c1, r1));
        return CeAblegen(ziel, c2, r2);
    }
    static QStringList CeSpalte(const TStringGrid* g, int c) {
        QStringList s;
        for (int r = 1; r < g->RowCount(); ++r)
            s << g->Cells(c, r);
        return s;
    }
    // Skips number, subject and class, leaving the six teacher places.
    static QStringList CePlaetze(const TStringGrid* g, int r) { return g->Rows(r).mid(3); }
    // Reads the same six places from a stored committee, indexes 1 to 6.
    static QStringList CePlaetze(const tArrKommissionLehrer& l) {
        QStringList s;
        for (int i = 1; i <= 6; ++i)
            s << l[i].toString();
        return s;
    }

    ScopedDialogs dialogs;
    ScriptedWindows ceFenster{ScriptedWindows::Options{false, false, false}};
};

TEST_F(CommitteeEditor, AnEmptyPairStartsAtTheFirstPairWithBothBoxesTicked) {
    bool gesehen = false;
    EXPECT_FALSE(Verwalten("", "", [&](TFormSeFpaVerwalten& d) {
        gesehen = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Fachausschüsse verwalten"));
        EXPECT_EQ(d.GroupBoxFpa->title(), QStringLiteral("Fachausschüsse"));
        EXPECT_EQ(d.GridFpa->Rows(0),
                  (QStringList{"Nr.", "Fach", "Klasse", "Vorsitz", "Prüfer", "Prot.", "Lehr.4", "Lehr.5", "Lehr.6"}));
        EXPECT_EQ(d.GridLehrer->Rows(0), (QStringList{"Kurzf.", "Lehrer"}));
        EXPECT_TRUE(d.CheckBoxFachlehrer->isChecked());
        EXPECT_TRUE(d.CheckBoxNurFachKlasse->isChecked());
        // Pairs in the order of subject and class, each with its examinations.
        for (const auto& [paar, text, nr, lehrer] :
             {std::tuple{"M 10a", "nur für M 10a (3 Prüflinge)", "1", QStringList{"KOE", "MUE", "WEB"}},
              {"M 10b", "nur für M 10b (2 Prüflinge)", "2", QStringList{"KOE", "MUE", "WEB"}},
              {"P 10a", "nur für P 10a (1 Prüflinge)", "3", QStringList{"SCH"}},
              {"P 10a", "nur für P 10a (1 Prüflinge)", "3", QStringList{"SCH"}}}) {
            // The last Vor leaves P 10a current, since it is the last pair, which is why the
            // fourth tuple repeats the third.
            EXPECT_EQ(d.EditPaar->text(), QString::fromLatin1(paar));
            EXPECT_EQ(d.CheckBoxNurFachKlasse->text(), QString::fromUtf8(text));
            // With both boxes ticked, only the committee of the current pair is listed.
            EXPECT_EQ(CeSpalte(d.GridFpa, 0), QStringList{QString::fromLatin1(nr)});
            EXPECT_EQ(CeSpalte(d.GridLehrer, 0), lehrer) << paar;
            EXPECT_EQ(d.CheckBoxFachlehrer->text(), QStringLiteral("Fachlehrer ") + QString::fromLatin1(paar).left(1));
            d.ButtonVor->click();
        }
        // One step back from P 10a reaches M 10b, whose row shows WEB as chair and KOE as
        // examiner.
        d.ButtonZurueck->click();
        EXPECT_EQ(d.EditPaar->text(), QStringLiteral("M 10b"));
        EXPECT_EQ(d.GridFpa->Rows(1), (QStringList{"2", "M", "10b", "WEB", "KOE", "", "", "", ""}));
        d.ButtonAbbrechen->click();
    }));
    EXPECT_TRUE(gesehen);
}

TEST_F(CommitteeEditor, AnUnknownPairStaysCurrentWithNoExaminees) {
    Verwalten("X", "9z", [](TFormSeFpaVerwalten& d) {
        EXPECT_EQ(d.EditPaar->text(), QStringLiteral("X 9z"));
        EXPECT_EQ(d.CheckBoxNurFachKlasse->text(), QStringLiteral("nur für X 9z (0 Prüflinge)"));
        // The unknown pair has no committee, so one empty row sits under the header; the teacher
        // grid likewise shows one empty cell.
        EXPECT_EQ(d.GridFpa->RowCount(), 2);
        EXPECT_EQ(d.GridFpa->Cells(0, 1), QString());
        EXPECT_EQ(CeSpalte(d.GridLehrer, 0), QStringList{QString()});
        // Without the filters every teacher and every board.
        d.CheckBoxFachlehrer->click();
        EXPECT_EQ(CeSpalte(d.GridLehrer, 0), (QStringList{"KOE", "MUE", "SCH", "WEB"}));
        EXPECT_EQ(CeSpalte(d.GridLehrer, 1), (QStringList{"Lehrer KOE", "Lehrer MUE", "Lehrer SCH", "Lehrer WEB"}));
        d.CheckBoxNurFachKlasse->click();
        EXPECT_EQ(CeSpalte(d.GridFpa, 0), (QStringList{"1", "2", "3"}));
        d.ButtonAbbrechen->click();
    });
}

TEST_F(CommitteeEditor, ThePairChoiceListsEveryPairWithItsCount) {
    QString titel;
    QString vorwahl;
    QStringList kurz;
    QStringList lang;
    // Stands in for the choice dialog: it records title, preselection and both lists, then picks P
    // 10a.
    AuswahlDialogErsatz().BoxAuswahl = [&](QString& auswahl, const QString& t, const TStringList& k,
                                           const TStringList& l) {
        titel = t;
        vorwahl = auswahl;
        kurz = k.Texte();
        lang = l.Texte();
        auswahl = QStringLiteral("P 10a");
        return true;
    };
    Verwalten("M", "10b", [](TFormSeFpaVerwalten& d) {
        d.SpeedButtonPaar->click();
        EXPECT_EQ(d.EditPaar->text(), QStringLiteral("P 10a"));
        EXPECT_EQ(CeSpalte(d.GridFpa, 1), QStringList{"P"});
        d.ButtonAbbrechen->click();
    });
    EXPECT_EQ(titel, QStringLiteral("Fach/Klasse auswählen"));
    EXPECT_EQ(vorwahl, QStringLiteral("M 10b"));
    EXPECT_EQ(kurz, (QStringList{"M 10a", "M 10b", "P 10a"}));
    // The long texts give each pair's examinee count. The examinee without a class forms no pair,
    // and P 10a counts only the one examinee taking P.
    EXPECT_EQ(lang, (QStringList{"3 Prüflinge", "2 Prüflinge", "1 Prüflinge"}));
}

TEST_F(CommitteeEditor, DropsAreTakenOnPlacesOtherThanTheExaminerOfTheSubjectOnly) {
    Verwalten("M", "10a", [](TFormSeFpaVerwalten& d) {
        // Unticking the pair filter lists all three committees: rows 1 and 2 are M and row 3 is P.
        d.CheckBoxNurFachKlasse->click();
        ASSERT_EQ(CeSpalte(d.GridFpa, 1), (QStringList{"M", "M", "P"}));
        // Each tuple is a target cell and whether hovering the dragged MUE (teacher row 2) over it
        // is accepted. Places other than the examiner in the M rows take it. The examiner column
        // 4, the number, subject and class columns, and every place of the P row refuse.
        for (const auto& [c, r, genommen] : {std::tuple{3, 1, true},
                                             {4, 1, false},
                                             {5, 1, true},
                                             {8, 2, true},
                                             {2, 1, false},
                                             {1, 2, false},
                                             {3, 3, false},
                                             {6, 3, false}}) {
            ASSERT_TRUE(CeZiehenBeginnen(d.GridLehrer, 0, 2));
            EXPECT_EQ(TDragController::instance().Bewegen(d.GridFpa->viewport(),
                                                          d.GridFpa->viewport()->mapToGlobal(CeMitte(d.GridFpa, c, r))),
                      genommen)
                << c << "," << r;
            // Each case cancels and releases, so the next press starts a fresh drag.
            TDragController::instance().Abbrechen();
            QTest::mouseRelease(d.GridLehrer->viewport(), Qt::LeftButton);
        }
        // MUE from the teacher list onto place 4 of M 10b; the examiner place refuses.
        EXPECT_TRUE(CeZiehen(d.GridLehrer, 0, 2, d.GridFpa, 6, 2));
        // Teacher row 3 dropped on the examiner place of M 10b is refused, and WEB and KOE stay as
        // they were.
        EXPECT_FALSE(CeZiehen(d.GridLehrer, 0, 3, d.GridFpa, 4, 2));
        EXPECT_EQ(CePlaetze(d.GridFpa, 2), (QStringList{"WEB", "KOE", "", "MUE", "", ""}));
        d.ButtonOk->click();
    });
    // OK writes the grid row back into committee 2.
    EXPECT_EQ(CePlaetze(p().PpFpa[2].Lehrer), (QStringList{"WEB", "KOE", "", "MUE", "", ""}));
}

TEST_F(CommitteeEditor, TheExaminerIsCopiedAndOtherPlacesAreSwapped) {
    EXPECT_TRUE(Verwalten("M", "10a", [](TFormSeFpaVerwalten& d) {
        // The examiner onto the chair: copied.
        EXPECT_TRUE(CeZiehen(d.GridFpa, 4, 1, d.GridFpa, 3, 1));
        // MUE now stands on both chair and examiner; the examiner place keeps its teacher.
        EXPECT_EQ(CePlaetze(d.GridFpa, 1), (QStringList{"MUE", "MUE", "WEB", "", "", ""}));
        // The recorder onto the chair: the two change places.
        EXPECT_TRUE(CeZiehen(d.GridFpa, 5, 1, d.GridFpa, 3, 1));
        EXPECT_EQ(CePlaetze(d.GridFpa, 1), (QStringList{"WEB", "MUE", "MUE", "", "", ""}));
        // Onto an empty place the source place is emptied.
        EXPECT_TRUE(CeZiehen(d.GridFpa, 3, 1, d.GridFpa, 8, 1));
        EXPECT_EQ(CePlaetze(d.GridFpa, 1), (QStringList{"", "MUE", "MUE", "", "", "WEB"}));
        // An empty place starts no drag.
        EXPECT_FALSE(CeZiehenBeginnen(d.GridFpa, 6, 1));
        QTest::mouseRelease(d.GridFpa->viewport(), Qt::LeftButton);
        d.ButtonOk->click();
    }));
    EXPECT_EQ(CePlaetze(p().PpFpa[1].Lehrer), (QStringList{"", "MUE", "MUE", "", "", "WEB"}));
}

TEST_F(CommitteeEditor, DoubleClicksEmptyEveryPlaceButTheExaminer) {
    p().PpFpa[1].Lehrer[4] = "SCH";
    p().PpFpa[1].Lehrer[6] = "SCH";
    Verwalten("M", "10a", [](TFormSeFpaVerwalten& d) {
        // Double clicks on number, subject, class, examiner and the other places. Only the teacher
        // places outside column 4 are emptied: KOE, WEB and both SCH go, and MUE stays.
        for (int c : {0, 1, 2, 4, 3, 5, 6, 8})
            QTest::mouseDClick(d.GridFpa->viewport(), Qt::LeftButton, {}, CeMitte(d.GridFpa, c, 1));
        EXPECT_EQ(d.GridFpa->Rows(1), (QStringList{"1", "M", "10a", "", "MUE", "", "", "", ""}));
        d.ButtonOk->click();
    });
    EXPECT_EQ(CePlaetze(p().PpFpa[1].Lehrer), (QStringList{"", "MUE", "", "", "", ""}));
}

TEST_F(CommitteeEditor, CancelAfterNewDeleteAndRestaffingLeavesTheBoards) {
    // A copy of all committees, compared whole after Cancel.
    const tArrSePpFpa vorher = p().PpFpa;
    EXPECT_FALSE(Verwalten("M", "10a", [this](TFormSeFpaVerwalten& d) {
        d.ButtonNeu->click();
        // New adds committee 4 for the current pair straight away, with MUE, who teaches M in 10a,
        // as examiner, and selects its row.
        ASSERT_EQ(p().PpAnzFpa, 4);
        EXPECT_EQ(d.GridFpa->Rows(2), (QStringList{"4", "M", "10a", "", "MUE", "", "", "", ""}));
        EXPECT_EQ(d.GridFpa->Row(), 2);
        QTest::mouseClick(d.GridFpa->viewport(), Qt::LeftButton, {}, CeMitte(d.GridFpa, 1, 1));
        // Deletes the clicked committee 1; the remaining M 10a committee is renumbered and shows
        // as 3.
        d.ButtonLoeschen->click();
        EXPECT_EQ(p().PpAnzFpa, 3);
        EXPECT_EQ(CeSpalte(d.GridFpa, 0), QStringList{"3"});
        // KOE is dropped on the chair; Vor stores it in committee 3 before the pair changes, as
        // the next check shows.
        EXPECT_TRUE(CeZiehen(d.GridLehrer, 0, 1, d.GridFpa, 3, 1));
        d.ButtonVor->click();
        EXPECT_EQ(p().PpFpa[3].Lehrer[1].toString(), QStringLiteral("KOE"));
        d.ButtonAbbrechen->click();
    }));
    // Cancel restores the count and every committee exactly as copied.
    EXPECT_EQ(p().PpAnzFpa, 3);
    EXPECT_EQ(p().PpFpa, vorher);
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(CommitteeEditor, OkCarriesAChangedCommitteeIntoTheSlotsOfItsSubjectOnly) {
    Leisten(1);
    // Slots 1 (M) and 2 (P) carry committee 1's teachers; slot 3 carries committee 2's with
    // subject M.
    for (const auto& [nr, fach] : {std::pair{1, "M"}, {2, "P"}}) {
        Platz(1, nr).Fach = fach;
        Platz(1, nr).Lehrer = p().PpFpa[1].Lehrer;
    }
    Platz(1, 3).Fach = "M";
    Platz(1, 3).Lehrer = p().PpFpa[2].Lehrer;
    // OK for the refusal error below.
    dialogs->answer(mrOk);
    EXPECT_TRUE(Verwalten("M", "10a", [this](TFormSeFpaVerwalten& d) {
        // A committee in use is not deleted.
        QTest::mouseClick(d.GridFpa->viewport(), Qt::LeftButton, {}, CeMitte(d.GridFpa, 1, 1));
        d.ButtonLoeschen->click();
        EXPECT_EQ(p().PpAnzFpa, 3);
        // The double click empties the recorder, WEB, of committee 1.
        QTest::mouseDClick(d.GridFpa->viewport(), Qt::LeftButton, {}, CeMitte(d.GridFpa, 5, 1));
        d.ButtonOk->click();
    }));
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Ausschuss ist noch in Prüfungsleiste 1 zugeteilt."));
    EXPECT_EQ(dialogs->shown()[0].kind, MessageKind::Error);
    // Only slot 1, subject M with the old teachers, follows the change. Slot 2 has subject P and
    // slot 3 has other teachers, so both keep theirs.
    EXPECT_EQ(KommissionText(Platz(1, 1).Lehrer), QStringLiteral("KOE,MUE"));
    EXPECT_EQ(KommissionText(Platz(1, 2).Lehrer), QStringLiteral("KOE,MUE,WEB"));
    EXPECT_EQ(KommissionText(Platz(1, 3).Lehrer), QStringLiteral("WEB,KOE"));
}

TEST_F(CommitteeEditor, A301stCommitteeIsRefusedWithAWarning) {
    while (p().PpAnzFpa < MaxPpFpa)
        Kommission("P", "10b", {});
    // OK for the warning that New shows.
    dialogs->answer(mrOk);
    Verwalten("M", "10a", [](TFormSeFpaVerwalten& d) {
        d.ButtonNeu->click();
        // Still only the one M 10a committee row.
        EXPECT_EQ(d.GridFpa->RowCount(), 2);
        d.ButtonOk->click();
    });
    EXPECT_EQ(p().PpAnzFpa, MaxPpFpa);
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Es sind bereits 300 Fachausschüsse vorhanden."));
    EXPECT_EQ(dialogs->shown()[0].kind, MessageKind::Warning);
}

TEST_F(CommitteeEditor, ClickingARowOfAnotherPairMakesThatPairCurrent) {
    Verwalten("M", "10a", [](TFormSeFpaVerwalten& d) {
        d.CheckBoxNurFachKlasse->click();
        // Row 3 holds P 10a. Clicking it makes that pair current while the pair filter stays off,
        // so all three committees stay listed and only SCH is offered.
        QTest::mouseClick(d.GridFpa->viewport(), Qt::LeftButton, {}, CeMitte(d.GridFpa, 1, 3));
        EXPECT_EQ(d.EditPaar->text(), QStringLiteral("P 10a"));
        EXPECT_EQ(d.CheckBoxNurFachKlasse->text(), QStringLiteral("nur für P 10a (1 Prüflinge)"));
        EXPECT_FALSE(d.CheckBoxNurFachKlasse->isChecked());
        EXPECT_EQ(CeSpalte(d.GridLehrer, 0), QStringList{"SCH"});
        EXPECT_EQ(CeSpalte(d.GridFpa, 0), (QStringList{"1", "2", "3"}));
        d.ButtonAbbrechen->click();
    });
}

} // namespace
