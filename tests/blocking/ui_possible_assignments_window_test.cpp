// The window of a student's possible assignments, driven as a user drives it.
#include "blocking/possible_assignments.h"
#include "blocking/ui/possible_assignments_window.h"
#include "foundation/ui/plan_display_grid.h"
#include "foundation/ui/se_grid.h"
#include "tests/blocking/engine_fixture.h"
#include "tests/support/button_keys.h"
#include "tests/support/scripted_windows.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Rail 1: A1; rail 2: A2, B1; rail 3: B2 and half of C1; rail 4: the other half of C1.
class PossibleAssignmentsWindow : public EngineTest {
protected:
    // Builds the rails described above the class. Xaver has A and B open. Ylva has A in A1 and C
    // open. Walter has A in A1 and B open. Zwei has A, B in B1 and a second A. Rails 1 to 4 are
    // set as the range the search may use.
    void SetUp() override {
        EngineTest::SetUp();
        jg.fach(QStringLiteral("A"));
        jg.fach(QStringLiteral("B"));
        jg.fach(QStringLiteral("C"), 4);
        a1 = jg.kurs(QStringLiteral("A1"), QStringLiteral("A"));
        a2 = jg.kurs(QStringLiteral("A2"), QStringLiteral("A"));
        b1 = jg.kurs(QStringLiteral("B1"), QStringLiteral("B"));
        b2 = jg.kurs(QStringLiteral("B2"), QStringLiteral("B"));
        c1 = jg.kurs(QStringLiteral("C1"), QStringLiteral("C"), 4);
        jg.schiene(1, {{"A1", 2}});
        jg.schiene(2, {{"A2", 2}, {"B1", 2}});
        jg.schiene(3, {{"B2", 2}, {"C1", 2}});
        jg.schiene(4, {{"C1", 2}});
        xaver = jg.schuelerNeu(QStringLiteral("Xaver"), {{"A", ""}, {"B", ""}});
        ylva = jg.schuelerNeu(QStringLiteral("Ylva"), {{"A", "A1"}, {"C", ""}});
        walter = jg.schuelerNeu(QStringLiteral("Walter"), {{"A", "A1"}, {"B", ""}});
        zwei = jg.schuelerNeu(QStringLiteral("Zwei"), {{"A", ""}, {"B", "B1"}, {"A", ""}});
        ASSERT_TRUE(laden(4));
        z().ErsteSchiene = 1;
        z().LetzteSchiene = 4;
    }

    // The script is registered before MoeglicheAufteilungenZeigen runs, because the window is
    // driven while that call is in progress. The call's result is returned after checking that a
    // window was actually shown.
    bool oeffnen(int i, const std::function<void(TFachwahlAufteilungenDlg&)>& user) {
        fenster.each<TFachwahlAufteilungenDlg>(user);
        const bool ergebnis = MoeglicheAufteilungenZeigen(i);
        EXPECT_GT(fenster.shown(), 0);
        return ergebnis;
    }

    // Clicks the centre of cell (c, r), in the viewport's coordinates, as a real mouse click
    // would.
    static void zelleKlicken(TSeGrid* grid, int c, int r) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(c, r).ToQRect().center());
    }
    // Clicks near the left end of the box, where the indicator is, so the click goes through the
    // user path, unlike setChecked.
    static void ankreuzen(QCheckBox* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
    }
    static QStringList zeile(TSeGrid* grid, int r) { return grid->Rows(r); }

    // Course indices filled in SetUp; 0 means not set.
    int a1 = 0, a2 = 0, b1 = 0, b2 = 0, c1 = 0;
    // Student indices returned by schuelerNeu.
    int xaver = 0, ylva = 0, walter = 0, zwei = 0;
    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};
};

} // namespace

// Xaver's three solutions are A1 + B1 (rails 1 and 2), A1 + B2 (rails 1 and 3) and A2 + B2 (rails
// 2 and 3). With the header row that makes four rows, and the columns are the number plus rails S1
// to S4.
TEST_F(PossibleAssignmentsWindow, ListsEverySolutionAndAssignsTheOneChosen) {
    dialogs->answer(mrOk);
    const bool ok = oeffnen(xaver, [&](TFachwahlAufteilungenDlg& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Mögliche Kursaufteilungen für Schüler: XAVER, VORNAME"));
        EXPECT_EQ(form.FachGrid->Rows(0), (QStringList{"A", "B"}));
        EXPECT_TRUE(form.CheckBox[1]->isChecked());
        EXPECT_TRUE(form.CheckBox[2]->isChecked());
        EXPECT_FALSE(form.CheckBox[3]->isVisibleTo(&form));

        TSeGrid* g = form.AufteilungsGrid;
        EXPECT_EQ(g->RowCount(), 4);
        EXPECT_EQ(zeile(g, 0), (QStringList{"Lfd.Nr.", "  S1", "  S2", "  S3", "  S4"}));
        EXPECT_EQ(zeile(g, 1), (QStringList{"     1", "A1", "B1", "", ""}));
        EXPECT_EQ(zeile(g, 2), (QStringList{"     2", "A1", "", "B2", ""}));
        EXPECT_EQ(zeile(g, 3), (QStringList{"     3", "", "A2", "B2", ""}));

        TPlanAnzeigeGrid* s = form.SchienenGrid;
        EXPECT_EQ(s->GetRaum(2, 0), QStringLiteral("S2"));
        EXPECT_EQ(s->GetFach(2, 2), QStringLiteral("A2"));
        EXPECT_EQ(s->GetFach(2, 3), QStringLiteral("B1"));
        EXPECT_EQ(s->GetTFarbe(2, 1), clBlue);
        // The first solution takes B1 in rail 2: A2 there is painted over.
        EXPECT_EQ(s->GetFarbe(2, 2), clYellow);
        EXPECT_EQ(s->GetFarbe(2, 3), s->Color());

        // Column 2 of row 3 is A2 in solution 3. Choosing it moves the yellow in rail 2 from the
        // A2 row to the B1 row.
        zelleKlicken(g, 2, 3);
        EXPECT_EQ(s->GetFarbe(2, 2), s->Color());
        EXPECT_EQ(s->GetFarbe(2, 3), clYellow);
        EXPECT_EQ(s->GetFarbe(1, 2), s->Color()); // rail 1 is not used by this solution
        QTest::mouseClick(form.ButtonZuteilen, Qt::LeftButton);
    });
    EXPECT_TRUE(ok);
    // The mrOk queued at the start answers this warning, so the assignment goes ahead: slot 1 gets
    // A2 and slot 2 gets B2.
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Kurszuteilung des Schüler wird geändert."});
    EXPECT_EQ(vw(xaver, 1), a2);
    EXPECT_EQ(vw(xaver, 2), b2);
}

// Cancel on the warning stops the assignment and leaves the window open. Abbrechen then closes it
// with a false result and no course written.
TEST_F(PossibleAssignmentsWindow, CancelOnTheWarningKeepsTheWindowOpenAndAbbrechenChangesNothing) {
    dialogs->answerCancel();
    const bool ok = oeffnen(xaver, [&](TFachwahlAufteilungenDlg& form) {
        QTest::mouseClick(form.ButtonZuteilen, Qt::LeftButton);
        EXPECT_TRUE(form.isVisible());
        QTest::mouseClick(form.ButtonAbbrechen, Qt::LeftButton);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(vw(xaver, 1), 0);
    EXPECT_EQ(vw(xaver, 2), 0);
}

// A is kept in A1, so rail 1 is out of the search: three rails remain, and B has two places (B1 or
// B2), giving two solution rows plus the header. Berechnungen counts searches, so it shows which
// state changes trigger a new one.
TEST_F(PossibleAssignmentsWindow, KeptChoicesBlockTheirRailsUntilTheUserTicksThem) {
    oeffnen(walter, [&](TFachwahlAufteilungenDlg& form) {
        // A has its course: unticked, grey, and rail 1 is not free.
        EXPECT_FALSE(form.CheckBox[1]->isChecked());
        EXPECT_EQ(form.FachGrid->GetFarbe(0, 1), clGray);
        EXPECT_EQ(form.FachGrid->Cells(0, 1), QStringLiteral("A1"));
        EXPECT_EQ(form.Aufteilungen().AnzAwSchienen, 3);
        EXPECT_EQ(form.AufteilungsGrid->RowCount(), 3); // B1 in rail 2 or B2 in rail 3
        EXPECT_EQ(form.Berechnungen(), 1);

        // Set in code, the box recomputes nothing.
        form.CheckBox[1]->setChecked(true);
        EXPECT_EQ(form.Berechnungen(), 1);
        form.CheckBox[1]->setChecked(false);

        // Ticking A by mouse frees rail 1 and runs a second search. This gives the same three
        // solutions as Xaver, and the grid goes from three rows to four.
        ankreuzen(form.CheckBox[1]);
        EXPECT_EQ(form.Berechnungen(), 2);
        EXPECT_EQ(form.Aufteilungen().AnzAwSchienen, 4);
        EXPECT_EQ(form.AufteilungsGrid->RowCount(), 4);
        EXPECT_EQ(form.FachGrid->GetFarbe(0, 1), clWindow);
        // The course the student attends is shown in red.
        EXPECT_EQ(form.SchienenGrid->GetFach(1, 2), QStringLiteral("A1"));
        EXPECT_EQ(form.SchienenGrid->GetTFarbe(1, 2), clRed);

        // Nothing ticked: nothing to place, no solution.
        ankreuzen(form.CheckBox[1]);
        ankreuzen(form.CheckBox[2]);
        EXPECT_EQ(form.Berechnungen(), 4);
        EXPECT_EQ(form.AufteilungsGrid->RowCount(), 2);
        EXPECT_EQ(form.AufteilungsGrid->Rows(1), (QStringList{"", "", "", ""}));
        QTest::mouseClick(form.ButtonAbbrechen, Qt::LeftButton);
    });
}

// A is kept in A1, so rail 1 is missing from the columns. C1 fills both rails 3 and 4 in the
// single solution, yet the student gets it once, in slot 2.
TEST_F(PossibleAssignmentsWindow, ACourseOverTwoFreeRailsShowsInBothAndIsAssignedOnce) {
    dialogs->answer(mrOk);
    const bool ok = oeffnen(ylva, [&](TFachwahlAufteilungenDlg& form) {
        EXPECT_EQ(zeile(form.AufteilungsGrid, 0), (QStringList{"Lfd.Nr.", "  S2", "  S3", "  S4"}));
        EXPECT_EQ(zeile(form.AufteilungsGrid, 1), (QStringList{"     1", "", "C1", "C1"}));
        QTest::mouseClick(form.ButtonZuteilen, Qt::LeftButton);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(vw(ylva, 1), a1);
    EXPECT_EQ(vw(ylva, 2), c1);
}

// With B kept in B1, rail 2 is blocked, and the two A slots would need both A1 and A2. That leaves
// one empty row. Ticking B frees rail 2 and moves B to B2 in rail 3.
TEST_F(PossibleAssignmentsWindow, ASubjectChosenTwiceGetsBothOfItsSlotsFilled) {
    dialogs->answer(mrOk);
    const bool ok = oeffnen(zwei, [&](TFachwahlAufteilungenDlg& form) {
        // B1 is kept, so rail 2 and A2 are out: nothing holds A twice.
        EXPECT_EQ(form.AufteilungsGrid->RowCount(), 2);
        ankreuzen(form.CheckBox[2]);
        // The first A takes A1 in rail 1, B moves to B2 in rail 3, the second A takes A2.
        EXPECT_EQ(zeile(form.AufteilungsGrid, 1), (QStringList{"     1", "A1", "A2", "B2", ""}));
        QTest::mouseClick(form.ButtonZuteilen, Qt::LeftButton);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(vw(zwei, 1), a1);
    EXPECT_EQ(vw(zwei, 2), b2);
    EXPECT_EQ(vw(zwei, 3), a2);
}

// 15 × 14 × 13 = 2730 solutions exceed the limit. The grid stops at 999 rows plus the header, and
// has 16 columns: the number plus 15 rails. Engine memory is freed and rebuilt so it can be loaded
// with 15 rails.
TEST_F(PossibleAssignmentsWindow, AtMost999SolutionsAreShown) {
    // Three subjects with a course in each of 15 rails: 15 x 14 x 13 ways.
    jg = KleinerJahrgang();
    const char* faecher[] = {"P", "Q", "R"};
    for (const char* f : faecher)
        jg.fach(QString::fromLatin1(f));
    for (int s = 1; s <= 15; ++s) {
        for (int f = 0; f < 3; ++f) {
            const QString kurz = QString::fromLatin1(faecher[f]) + QString::number(s);
            jg.kurs(kurz, QString::fromLatin1(faecher[f]));
            (*jg.schienen)[s].siKurs[f + 1] = kurz;
            (*jg.schienen)[s].siStunden[f + 1] = 2;
        }
    }
    const int i = jg.schuelerNeu(QStringLiteral("Viele"), {{"P", ""}, {"Q", ""}, {"R", ""}});
    BlockungSpeicherFreigeben();
    BlockungSpeicherAnlegen();
    ASSERT_TRUE(laden(15));
    z().ErsteSchiene = 1;
    z().LetzteSchiene = 15;

    oeffnen(i, [&](TFachwahlAufteilungenDlg& form) {
        EXPECT_EQ(form.Aufteilungen().Anzahl, MaxAufteilungen);
        EXPECT_EQ(form.AufteilungsGrid->RowCount(), 1000);
        EXPECT_EQ(form.AufteilungsGrid->Cells(0, 999), QStringLiteral("     999"));
        EXPECT_EQ(form.AufteilungsGrid->ColCount(), 16);
        QTest::mouseClick(form.ButtonAbbrechen, Qt::LeftButton);
    });
}

// Index 0 and one past the last student held by the engine both return false before any window is
// shown.
TEST_F(PossibleAssignmentsWindow, AStudentTheEngineDoesNotHoldOpensNothing) {
    fenster.none();
    EXPECT_FALSE(MoeglicheAufteilungenZeigen(0));
    EXPECT_FALSE(MoeglicheAufteilungenZeigen(z().AnzBlockSchueler + 1));
    EXPECT_EQ(fenster.shown(), 0);
}

namespace {

// Enter on a focused button presses that button; the window has no default button.
using StumblesEnterPossibleAssignments = PossibleAssignmentsWindow;

} // namespace

// Each case is the expected string "[offen ]ja|nein slot1,slot2". Enter on Hilfe leaves the window
// open, so the test closes it with Abbrechen. Enter on Zuteilen takes the first solution, A1 + B1,
// after mrOk answers the warning.
TEST_F(StumblesEnterPossibleAssignments, HilfeAbbrechenAndZuteilen) {
    const struct {
        const char* knopf;
        const char* ergebnis;
    } faelle[] = {{"ButtonHilfe", "offen nein -,-"}, {"ButtonAbbrechen", "nein -,-"}, {"ButtonZuteilen", "ja A1,B1"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.knopf);
        const bool zuteilen = QByteArray(f.knopf) == "ButtonZuteilen";
        if (zuteilen)
            dialogs->answer(mrOk); // "Kurszuteilung des Schüler wird geändert."
        QString offen;
        const bool ok = oeffnen(xaver, [&](TFachwahlAufteilungenDlg& form) {
            EXPECT_TRUE(EnterAufKnopf(form, QString::fromLatin1(f.knopf)));
            if (form.isVisible()) {
                offen = QStringLiteral("offen ");
                QTest::mouseClick(form.ButtonAbbrechen, Qt::LeftButton);
            }
        });
        // Short name of the student's course in slot l, or "-" when the slot is empty.
        auto kurs = [&](int l) {
            const int k = vw(xaver, l);
            return k == 0 ? QStringLiteral("-") : KursKurzform(k);
        };
        EXPECT_EQ(offen + QString::fromLatin1(ok ? "ja " : "nein ") + kurs(1) + QLatin1Char(',') + kurs(2),
                  QString::fromLatin1(f.ergebnis));
    }
}
