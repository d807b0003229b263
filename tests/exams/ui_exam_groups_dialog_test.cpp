/*
 * Tests the exam groups dialog through PruefungsgruppenFestlegen. The fixture adds subjects and
 * examinees. Festlegen scripts a step that resizes the shown dialog and runs a test body on it,
 * then returns the function's result. Helpers turn row numbers into clicks, double clicks and
 * drags at cell centres, with the drop made through TDragController. TearDown cancels a drag left
 * running and removes the choice-box substitute, because that substitute captures a finished
 * test's locals by reference.
 */
#include "exams/ui/exam_groups_dialog.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/drag_controller.h"
#include "foundation/ui/se_grid.h"
#include "tests/exams/plan_fixture.h"
#include "tests/support/scripted_windows.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Subjects D and M. Seven examinees take M (Hahn, Gans, Berg, Abel, Dorn, Cron, Eich;
// Gans and Abel in 10a, the others in 10b); the first three also take D.
class ExamGroupsDialog : public PlanTest {
protected:
    // Examinees are numbered 1 to 7 in insertion order, so pr(1) is Hahn, pr(3) Berg, pr(4) Abel
    // and pr(5) Dorn.
    void SetUp() override {
        PlanTest::SetUp();
        Fach("D");
        Fach("M");
        int e = 0;
        for (const auto& [name, klasse] : {std::pair{"Hahn", "10b"},
                                           {"Gans", "10a"},
                                           {"Berg", "10b"},
                                           {"Abel", "10a"},
                                           {"Dorn", "10b"},
                                           {"Cron", "10b"},
                                           {"Eich", "10b"}}) {
            // The first three get D and M, so M is their second subject slot. The other four have
            // M in slot 1.
            if (++e <= 3)
                Pruefling(name, klasse, {"D", "M"});
            else
                Pruefling(name, klasse, {"M"});
        }
    }
    void TearDown() override {
        TDragController::instance().Abbrechen();
        AuswahlDialogErsatz().BoxAuswahl = nullptr;
        EXPECT_TRUE(m_fenster.allShown()) << "a scripted window was not shown";
        PlanTest::TearDown();
    }
    bool Festlegen(const char* fach, int groesse, std::function<void(TFormPpPgVerwalten&)> schritt) {
        m_fenster.script({[schritt](QDialog& d) {
            d.resize(900, 700);
            schritt(dynamic_cast<TFormPpPgVerwalten&>(d));
        }});
        return PruefungsgruppenFestlegen(QString::fromLatin1(fach), groesse);
    }
    // 1-based access to an examinee record in the plan memory.
    static tRecPruefling& pr(int e) { return p().PpPrueflinge[e]; }
    // Integer centre of a cell. For example, Left 10 and Right 51 give x 30.
    static QPoint Mitte(TSeGrid* g, int c, int r) {
        const TRect z = g->CellRect(c, r);
        return QPoint((z.Left + z.Right) / 2, (z.Top + z.Bottom) / 2);
    }
    static void Doppelklick(TSeGrid* g, int r) {
        const QPoint p = Mitte(g, 2, r);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, p);
    }
    // Presses on a row, moves past the drag threshold and drops onto the target row.
    static bool Ziehen(TSeGrid* von, int r1, TSeGrid* nach, int r2) {
        const QPoint start = Mitte(von, 2, r1);
        QTest::mousePress(von->viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(von->viewport(), start + QPoint(0, 12));
        const bool gezogen = TDragController::instance().Aktiv();
        const bool genommen = gezogen && TDragController::instance().Ablegen(
                                             nach->viewport(), nach->viewport()->mapToGlobal(Mitte(nach, 2, r2)));
        QTest::mouseRelease(von->viewport(), Qt::LeftButton, {}, start);
        return genommen;
    }
    // Starts at row 1, skipping the header row 0.
    static QStringList Spalte(TSeGrid* g, int c) {
        QStringList s;
        for (int r = 1; r < g->RowCount(); ++r)
            s << g->Cells(c, r);
        return s;
    }

    ScriptedWindows m_fenster{ScriptedWindows::Options{false, false, false}};
};

// Sizes 0 and -1 give the same layout as 3. Seven examinees give four groups of three, so 12
// places plus the header make 13 rows.
TEST_F(ExamGroupsDialog, SevenExamineesInGroupsOfThreeShowTwelveColouredPlacesAndTheSortedList) {
    for (int groesse : {3, 0, -1}) {
        bool gesehen = false;
        const bool ok = Festlegen("M", groesse, [&](TFormPpPgVerwalten& d) {
            gesehen = true;
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Prüfungsgruppen festlegen"));
            EXPECT_EQ(d.EditFach->text(), QStringLiteral("M"));
            EXPECT_EQ(d.findChild<QGroupBox*>(QStringLiteral("GroupBoxOhne"))->title(),
                      QStringLiteral("Schüler ohne Gruppen"));
            EXPECT_EQ(d.findChild<QGroupBox*>(QStringLiteral("GroupBoxGruppen"))->title(),
                      QStringLiteral("Prüfungsgruppen"));
            EXPECT_EQ(d.GridGruppen->Rows(0), (QStringList{"Gruppe", "Klasse", "Schüler"}));
            EXPECT_EQ(d.GridOhne->Rows(0), (QStringList{"Nr.", "Klasse", "Schüler"}));
            ASSERT_EQ(d.GridGruppen->RowCount(), 13);
            EXPECT_EQ(Spalte(d.GridGruppen, 0), (QStringList{"1,1", "1,2", "1,3", "2,1", "2,2", "2,3", "3,1", "3,2",
                                                             "3,3", "4,1", "4,2", "4,3"}));
            EXPECT_EQ(Spalte(d.GridGruppen, 2), QStringList(12, QString()));
            for (int r = 1; r <= 12; ++r) {
                // The colour alternates per group. Rows 1 to 3 give (r-1)/3 = 0, which is even;
                // rows 4 to 6 give 1, which is odd.
                const TColor soll = ((r - 1) / 3) % 2 == 0 ? 0x00FFFF : 0x99E3E6;
                for (int c = 0; c < 3; ++c)
                    EXPECT_EQ(d.GridGruppen->GetFarbe(c, r), soll) << c << "," << r;
            }
            // The list is sorted by class, then name, and numbered from 1, whatever the insertion
            // order.
            EXPECT_EQ(Spalte(d.GridOhne, 0), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
            EXPECT_EQ(Spalte(d.GridOhne, 1), (QStringList{"10a", "10a", "10b", "10b", "10b", "10b", "10b"}));
            EXPECT_EQ(Spalte(d.GridOhne, 2), (QStringList{"Abel, Vera", "Gans, Vera", "Berg, Vera", "Cron, Vera",
                                                          "Dorn, Vera", "Eich, Vera", "Hahn, Vera"}));
            d.ButtonAbbrechen->click();
        });
        EXPECT_TRUE(gesehen);
        EXPECT_FALSE(ok);
    }
}

TEST_F(ExamGroupsDialog, DoubleClicksAndDropsMoveExamineesAndOkStoresTheGroups) {
    // Dorn's M slot holds a non-numeric group. The dialog lists him as ungrouped, and Ok clears
    // the entry.
    pr(5).PrGruppe[1] = "A"; // no group
    pr(5).PrGruppeInd[1] = 1;
    const bool ok = Festlegen("M", 3, [&](TFormPpPgVerwalten& d) {
        TSeGrid* links = d.GridOhne;
        TSeGrid* rechts = d.GridGruppen;
        EXPECT_TRUE(Spalte(links, 2).contains(QStringLiteral("Dorn, Vera")));
        // Abel, then Gans, into the first empty places.
        Doppelklick(links, 1);
        // Abel's row has left the list and the rows are renumbered, so row 1 is now Gans.
        Doppelklick(links, 1);
        EXPECT_EQ(rechts->Cells(2, 1), QStringLiteral("Abel, Vera"));
        EXPECT_EQ(rechts->Cells(1, 1), QStringLiteral("10a"));
        EXPECT_EQ(rechts->Cells(2, 2), QStringLiteral("Gans, Vera"));
        // Five examinees remain, plus the header: six rows.
        EXPECT_EQ(links->RowCount(), 6);
        EXPECT_EQ(links->Cells(0, 1), QStringLiteral("1"));
        EXPECT_EQ(links->Cells(2, 1), QStringLiteral("Berg, Vera"));
        // Berg dropped onto Abel's place: Abel goes back to the list.
        EXPECT_TRUE(Ziehen(links, 1, rechts, 1));
        EXPECT_EQ(rechts->Cells(2, 1), QStringLiteral("Berg, Vera"));
        // Abel goes back to row 1 because 10a sorts first.
        EXPECT_EQ(links->Cells(2, 1), QStringLiteral("Abel, Vera"));
        // Cron (row 2 now) onto place 12: one more group appears.
        EXPECT_TRUE(Ziehen(links, 2, rechts, 12));
        // The list is now Abel, Cron, Dorn, Eich, Hahn, so row 2 was Cron.
        EXPECT_EQ(rechts->Cells(2, 12), QStringLiteral("Cron, Vera"));
        // Filling place 12, the last one, adds a fifth group: 15 places plus the header make 16
        // rows.
        EXPECT_EQ(rechts->RowCount(), 16);
        EXPECT_EQ(rechts->Cells(0, 15), QStringLiteral("5,3"));
        // Within the table the places swap.
        EXPECT_TRUE(Ziehen(rechts, 12, rechts, 2));
        EXPECT_EQ(rechts->Cells(2, 2), QStringLiteral("Cron, Vera"));
        EXPECT_EQ(rechts->Cells(2, 12), QStringLiteral("Gans, Vera"));
        // A place dragged onto the list, or double clicked, is released.
        EXPECT_TRUE(Ziehen(rechts, 12, links, 1));
        EXPECT_TRUE(rechts->Cells(2, 12).isEmpty());
        EXPECT_TRUE(Spalte(links, 2).contains(QStringLiteral("Gans, Vera")));
        // A double click on place 2, now Cron, empties it as well.
        Doppelklick(rechts, 2);
        EXPECT_TRUE(rechts->Cells(2, 2).isEmpty());
        // The list takes drops only from the table, the table none from empty places.
        EXPECT_FALSE(Ziehen(links, 1, links, 2));
        // Place 3 is empty, so no drag starts.
        EXPECT_FALSE(Ziehen(rechts, 3, rechts, 1));
        d.ButtonOk->click();
    });
    EXPECT_TRUE(ok);
    // Berg at place 1: group 1 member 1; everyone else of M without group.
    EXPECT_EQ(pr(3).PrGruppe[2].toString(), QStringLiteral("1"));
    EXPECT_EQ(pr(3).PrGruppeInd[2], 1);
    for (int e : {1, 2, 4, 6, 7}) {
        // k picks each examinee's M slot.
        const int k = e <= 3 ? 2 : 1;
        EXPECT_TRUE(pr(e).PrGruppe[k].isEmpty()) << e;
        EXPECT_EQ(pr(e).PrGruppeInd[k], 0) << e;
    }
    EXPECT_TRUE(pr(5).PrGruppe[1].isEmpty());
}

// Hahn starts in D group 3, member 3, while the size is 2. Edits in both subjects survive paging.
// Ok stores both, and cancel restores both.
TEST_F(ExamGroupsDialog, SwitchingSubjectsKeepsTheGroupsUntilCancelUndoesBoth) {
    for (bool bestaetigen : {false, true}) {
        for (int e = 1; e <= 7; ++e) {
            for (int k = 1; k <= 2; ++k) {
                pr(e).PrGruppe[k].clear();
                pr(e).PrGruppeInd[k] = 0;
            }
        }
        pr(1).PrGruppe[2] = "3";
        pr(1).PrGruppeInd[2] = 3;
        const bool ok = Festlegen("D", 2, [&](TFormPpPgVerwalten& d) {
            // The D list is Gans, Berg, Hahn, so row 1 is Gans.
            Doppelklick(d.GridOhne, 1); // Gans into D 1,1
            d.ButtonZurueck->click();   // nothing before the first
            EXPECT_EQ(d.EditFach->text(), QStringLiteral("D"));
            d.ButtonVor->click();
            EXPECT_EQ(d.EditFach->text(), QStringLiteral("M"));
            // Hahn's member 3 lies beyond the size: the first free place of group 3.
            EXPECT_EQ(d.GridGruppen->Cells(2, 5), QStringLiteral("Hahn, Vera"));
            // The M list starts with Abel (class 10a).
            Doppelklick(d.GridOhne, 1); // Abel into M 1,1
            d.ButtonVor->click();       // nothing after the last
            EXPECT_EQ(d.EditFach->text(), QStringLiteral("M"));
            d.ButtonZurueck->click();
            EXPECT_EQ(d.GridGruppen->Cells(2, 1), QStringLiteral("Gans, Vera"));
            d.ButtonVor->click();
            EXPECT_EQ(d.GridGruppen->Cells(2, 1), QStringLiteral("Abel, Vera"));
            (bestaetigen ? d.ButtonOk : d.ButtonAbbrechen)->click();
        });
        EXPECT_EQ(ok, bestaetigen);
        // Gans and Abel have their subject in slot 1.
        EXPECT_EQ(pr(2).PrGruppe[1].toString(), bestaetigen ? QStringLiteral("1") : QString()) << bestaetigen;
        EXPECT_EQ(pr(4).PrGruppe[1].toString(), bestaetigen ? QStringLiteral("1") : QString()) << bestaetigen;
        EXPECT_EQ(pr(4).PrGruppeInd[1], bestaetigen ? 1 : 0);
        EXPECT_EQ(pr(1).PrGruppe[2].toString(), QStringLiteral("3"));
        // The group number stays "3". Ok rewrites Hahn's member index to his new place, 1, and
        // cancel keeps 3.
        EXPECT_EQ(pr(1).PrGruppeInd[2], bestaetigen ? 1 : 3);
    }
}

TEST_F(ExamGroupsDialog, TheChoiceButtonOffersThePlanningSubjectsAndTheCloseBoxRestores) {
    QString titel;
    QString vorwahl;
    QStringList kurz;
    QStringList lang;
    // Records what the dialog passes, answers "D" and returns true, as a user choosing D would.
    AuswahlDialogErsatz().BoxAuswahl = [&](QString& auswahl, const QString& t, const TStringList& k,
                                           const TStringList& l) {
        titel = t;
        vorwahl = auswahl;
        kurz = k.Texte();
        lang = l.Texte();
        auswahl = QStringLiteral("D");
        return true;
    };
    const bool ok = Festlegen("Ku", 3, [&](TFormPpPgVerwalten& d) {
        // "Ku" is nobody's subject: no examinee, one empty group.
        EXPECT_EQ(d.GridGruppen->RowCount(), 4);
        EXPECT_EQ(d.GridOhne->RowCount(), 2);
        d.SpeedButtonFach->click();
        EXPECT_EQ(d.EditFach->text(), QStringLiteral("D"));
        EXPECT_EQ(Spalte(d.GridOhne, 2), (QStringList{"Gans, Vera", "Berg, Vera", "Hahn, Vera"}));
        // Row 3 is Hahn, the last of Gans, Berg, Hahn.
        Doppelklick(d.GridOhne, 3);
        EXPECT_EQ(d.GridGruppen->Cells(2, 1), QStringLiteral("Hahn, Vera"));
        // Closing with the window's close box returns false and stores nothing, as the checks on
        // Hahn's D slot below show.
        d.close();
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(titel, QStringLiteral("Fach auswählen"));
    EXPECT_EQ(vorwahl, QStringLiteral("Ku"));
    EXPECT_EQ(kurz, (QStringList{"D", "M"}));
    EXPECT_EQ(lang, (QStringList{"Fach D", "Fach M"}));
    EXPECT_TRUE(pr(1).PrGruppe[1].isEmpty());
}

} // namespace
