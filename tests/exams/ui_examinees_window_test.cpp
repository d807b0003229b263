/*
 * Tests the examinees window that the grade's planning window opens as a child: its lists,
 * filters, counts, colours, cursor, sorting, listener cycle and drag onto the plan grid. Jahrgang
 * builds an in-memory exam plan and installs it, then writes settings with time 1 at 08:00 and the
 * group size into the year-group ini. The plan has subjects D, E and M, classes 10a, 10b and 9c
 * with teachers and a board per subject, plus the given students and bar-1 slots. Schueler scripts
 * the planning window opened by PruefungsplanungAufrufen(10), enlarges its examinees child and
 * runs the step; further steps handle dialogs opened from it. Results are read from the grid and
 * from the globals Planung, MerkAnzeigePp and PpSchuelerSortierung.
 */
#include "coursedata/exam_settings_store.h"
#include "exams/plan_times.h"
#include "exams/ui/exam_groups_dialog.h"
#include "exams/ui/examinees_window.h"
#include "exams/ui/plan_grid_window.h"
#include "foundation/ui/drag_controller.h"
#include "foundation/ui/grid_rj.h"
#include "foundation/ui/se_grid.h"
#include "tests/exams/planning_window_fixture.h"
#include "tests/support/button_keys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// One oral examination of a student in the year group.
struct SfPruefung {
    const char* fach;
    // Stored as the student's sPrZusatz byte; 1 marks an added exam, which is shown yellow.
    int zusatz = 0;
    // Group name and member index, shown together as "gruppe,ind" in the group column, e.g. "1,2".
    const char* gruppe = "";
    int ind = 0;
};
struct SfSchueler {
    const char* name;
    const char* klasse;
    std::vector<SfPruefung> pruefungen;
};
// A slot of bar 1 stored with the plan.
struct SfPlatz {
    // Slot number in bar 1; each slot gets 30 and 15 minutes for DauerP and DauerB.
    int nr;
    // Written as "Nachname, Vera", the form the window shows for every generated student.
    const char* schueler;
    const char* fach;
};

// The planning of a year group with subjects D, E, M, the classes 10a, 10b (grade 10)
// and 9c (grade 9), each with a subject teacher and a board for every subject, and
// slot 1 of every bar starting at 08:00.
class ExamineesWindow : public PlanningWindowTest {
protected:
    void SetUp() override {
        PlanningWindowTest::SetUp();
        // The sort key and the remembered display are globals that outlive the window, so they are
        // reset both before and after each test.
        PpSchuelerSortierung = 1;
        MerkAnzeigePp = tRecMerkAnzeige{};
    }
    void TearDown() override {
        // Ends a drag that a failed test left active, so the next test does not start in the
        // middle of a drag.
        TDragController::instance().Abbrechen();
        PpSchuelerSortierung = 1;
        MerkAnzeigePp = tRecMerkAnzeige{};
        PlanningWindowTest::TearDown();
    }

    // All plan arrays are filled from index 1, because every count is pre-incremented. Each class
    // gets one board per subject, nine in total, with the subject teacher in Lehrer[2].
    static void Jahrgang(std::initializer_list<SfSchueler> schueler, std::initializer_list<SfPlatz> plaetze = {},
                         int proGruppe = 3) {
        ExamPlan p;
        for (const char* f : {"D", "E", "M"}) {
            tRecSeFach& fach = (*p.subjects)[++p.subjectCount];
            fach.fKurzform = f;
            fach.fLangform = QStringLiteral("Fach ") + QString::fromLatin1(f);
        }
        const struct {
            const char* kurz;
            int stufe;
            const char* lehrer[3]; // of D, E, M
        } klassen[] = {
            {"10a", 10, {"KOE", "MUE", "MUE"}}, {"10b", 10, {"KOE", "ABT", "ABT"}}, {"9c", 9, {"ABT", "KOE", "MUE"}}};
        for (const auto& k : klassen) {
            tRecSeKlasse& c = (*p.classes)[++p.classCount];
            c.kKurzform = k.kurz;
            c.kStufe = k.stufe;
            // i runs 1 to 3 for the 1-based class arrays, while lehrer[i - 1] reads the 0-based
            // table.
            int i = 0;
            for (const char* f : {"D", "E", "M"}) {
                c.kFach[++i] = f;
                c.kFachlehrer[i] = k.lehrer[i - 1];
                tRecSePpFpa& b = (*p.boards)[++p.boardCount];
                b.Fach = QString::fromLatin1(f);
                b.Klasse = QString::fromLatin1(k.kurz);
                b.Lehrer[2] = k.lehrer[i - 1];
            }
        }
        for (const char* l : {"MUE", "KOE", "ABT"})
            (*p.teachers)[++p.teacherCount].lKurzform = l;
        for (const SfSchueler& s : schueler) {
            tRecSeSchueler& r = (*p.students)[++p.studentCount];
            r.sNachname = QString::fromUtf8(s.name);
            r.sVorname = QStringLiteral("Vera");
            r.sKlasse = s.klasse;
            int k = 0;
            for (const SfPruefung& pr : s.pruefungen) {
                r.sPrFach[++k] = pr.fach;
                r.sPrZusatz[k] = std::uint8_t(pr.zusatz);
                r.sPrGruppe[k] = pr.gruppe;
                r.sPrGruppeInd[k] = pr.ind;
            }
        }
        for (const SfPlatz& pl : plaetze) {
            tRecSePruefung& r = (*p.exams)[++p.examCount];
            r.Leiste = 1;
            r.PrNr = pl.nr;
            r.DauerP = 30;
            r.DauerB = 15;
            r.Schueler = pl.schueler;
            r.Fach = pl.fach;
        }
        installExamPlan(p);
        // The settings are written before the planning window opens, so it reads time 1 and the
        // group size on start.
        tRecPpEinstellungen e = PpEinstellungenStandard();
        e.einZeit[1] = SekundenZeit(8 * 3600);
        e.einSchuelerProGruppe = proGruppe;
        PpEinstellungenSchreiben(*JahrgangIni, e);
    }

    // Runs the planning of grade 10 with the window made large enough for every column;
    // further steps drive the windows it opens.
    void Schueler(std::function<void(TFormPruefungplanung&, TFormPpFensterSchueler&)> schritt,
                  std::initializer_list<ScriptedWindows::Step> weitere = {}) {
        std::vector<ScriptedWindows::Step> schritte{[schritt](QDialog& d) {
            auto& f = dynamic_cast<TFormPruefungplanung&>(d);
            // The examinees window is child 1 of the planning window. The resize makes all six
            // columns visible, so the cell clicks land on them.
            auto* w = dynamic_cast<TFormPpFensterSchueler*>(f.Kinder[1]);
            ASSERT_NE(w, nullptr);
            w->resize(700, 500);
            w->GridSchueler->setFocus();
            schritt(f, *w);
        }};
        // script takes a brace list, so its size is chosen by count. More than three steps stops
        // the test through the ASSERT.
        schritte.insert(schritte.end(), weitere);
        ASSERT_LE(schritte.size(), 3u);
        if (schritte.size() == 1)
            fenster.script({schritte[0]});
        else if (schritte.size() == 2)
            fenster.script({schritte[0], schritte[1]});
        else
            fenster.script({schritte[0], schritte[1], schritte[2]});
        PruefungsplanungAufrufen(10);
    }

    // Integer halves of the cell rectangle; a cell from Left 10 to Right 21 gives x 15.
    static QPoint Mitte(const TDrawGrid* g, int c, int r) {
        const TRect z = g->CellRect(c, r);
        return QPoint((z.Left + z.Right) / 2, (z.Top + z.Bottom) / 2);
    }
    static void Klick(TSeGrid* g, int c, int r, Qt::MouseButton knopf = Qt::LeftButton) {
        QTest::mouseClick(g->viewport(), knopf, {}, Mitte(g, c, r));
    }
    // "Name/Fach/Gruppe" of every data row.
    static QStringList Zeilen(TFormPpFensterSchueler& w) {
        QStringList z;
        const TSeGrid* g = w.GridSchueler;
        for (int r = 1; r < g->RowCount(); ++r)
            z << g->Cells(0, r) + QLatin1Char('/') + g->Cells(1, r) + QLatin1Char('/') + g->Cells(4, r);
        return z;
    }
    // Presses a row's name, moves past the drag threshold and drops onto the examinee
    // row of a slot of bar 1.
    static bool AufPlatz(TFormPruefungplanung& f, TFormPpFensterSchueler& w, int zeile, int nr) {
        TSeGrid* g = w.GridSchueler;
        const QPoint start = Mitte(g, 0, zeile);
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(g->viewport(), start + QPoint(QApplication::startDragDistance() + 2, 0));
        EXPECT_TRUE(TDragController::instance().Aktiv());
        TGridRj* plan = f.FormPpFensterPlan->GridPlan;
        const bool genommen = TDragController::instance().Ablegen(
            plan->viewport(), plan->viewport()->mapToGlobal(Mitte(plan, 1, 4 + 3 * (nr - 1) + 1)));
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, start);
        return genommen;
    }
};

// Abel's M is taught in 10a by MUE, so row 1 shows that teacher and class.
TEST_F(ExamineesWindow, IsTheSecondChildFeedsThePlanGridAndRemembersItsSubject) {
    Jahrgang({{"Abel", "10a", {{"M"}, {"E"}}}});
    Schueler([](TFormPruefungplanung& f, TFormPpFensterSchueler& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Schüler"));
        EXPECT_EQ(f.FormPpFensterPlan->SchuelerQuelle.data(), static_cast<QObject*>(w.GridSchueler));
        EXPECT_EQ(w.GridSchueler->Rows(0), (QStringList{"Name", "Fach", "Lehrer", "Klasse", "Gruppe", "Zuhörer"}));
        EXPECT_FALSE(w.CheckBoxStufe9->isChecked());
        EXPECT_TRUE(w.CheckBoxStufe10->isChecked());
        EXPECT_TRUE(w.CheckBoxUnverplant->isChecked());
        EXPECT_FALSE(w.CheckBoxFach->isChecked());
        ASSERT_EQ(w.ComboBoxFach->count(), 3);
        EXPECT_EQ(w.ComboBoxFach->itemText(1), QStringLiteral("E"));
        // The subject box lists the subjects in plan order and starts on the first, D, although
        // the filter is off.
        EXPECT_EQ(w.ComboBoxFach->currentText(), QStringLiteral("D"));
        EXPECT_EQ(Zeilen(w), (QStringList{"Abel, Vera/M/", "Abel, Vera/E/"}));
        EXPECT_EQ(w.GridSchueler->Cells(2, 1), QStringLiteral("MUE"));
        EXPECT_EQ(w.GridSchueler->Cells(3, 1), QStringLiteral("10a"));
        // Closed, it comes back through its item; the default place is 706, 1, 354 x 455,
        // taken into the visible part of the scroll box.
        w.ButtonSchliessen->click();
        EXPECT_FALSE(w.isVisible());
        Ausloesen(f, "MenuFensterSchueler");
        EXPECT_TRUE(w.isVisible());
        Ausloesen(f, "MenuStandardpositionen");
        EXPECT_EQ(w.geometry(), Eingepasst(f, QRect(706, 1, 354, 455)));
        // The user's subject filter: ticked, and E chosen with the keyboard.
        w.CheckBoxFach->click();
        w.ComboBoxFach->setFocus();
        QTest::keyClick(w.ComboBoxFach, Qt::Key_Down);
        EXPECT_EQ(w.ComboBoxFach->currentText(), QStringLiteral("E"));
        EXPECT_EQ(Zeilen(w), (QStringList{"Abel, Vera/E/"}));
        EXPECT_EQ(w.LabelAnzahl->text(), QStringLiteral("1 (gesamt: 1)"));
    });
    // Closing the window stores the user's subject filter in the year-group ini.
    const QString abschnitt = QStringLiteral("MerkenAnzeigePp");
    EXPECT_TRUE(JahrgangIni->ReadBool(abschnitt, QStringLiteral("SchuelerFach"), false));
    EXPECT_EQ(JahrgangIni->ReadString(abschnitt, QStringLiteral("SchuelerFachName"), {}), QStringLiteral("E"));
}

// The list starts with grade 10 only. Ticking 9 adds Berg, and unticking 10 leaves only grade 9.
// Unticking 9 as well leaves a grid with one empty row ("//") and a count of 0. Ticking 10 again
// restores the first state.
TEST_F(ExamineesWindow, GradeBoxesKeepTheGradeOfTheOtherBox) {
    Jahrgang({{"Abel", "10a", {{"M"}}}, {"Berg", "9c", {{"D"}}}, {"Cron", "10b", {{"E"}}}});
    Schueler([](TFormPruefungplanung&, TFormPpFensterSchueler& w) {
        const struct {
            QCheckBox* box;
            QStringList zeilen;
            const char* anzahl;
        } schritte[] = {
            {nullptr, {"Abel, Vera/M/", "Cron, Vera/E/"}, "2 (gesamt: 2)"},
            {w.CheckBoxStufe9, {"Abel, Vera/M/", "Berg, Vera/D/", "Cron, Vera/E/"}, "3 (gesamt: 3)"},
            {w.CheckBoxStufe10, {"Berg, Vera/D/"}, "1 (gesamt: 1)"},
            {w.CheckBoxStufe9, {"//"}, "0 (gesamt: 0)"},
            {w.CheckBoxStufe10, {"Abel, Vera/M/", "Cron, Vera/E/"}, "2 (gesamt: 2)"},
        };
        for (const auto& s : schritte) {
            if (s.box)
                s.box->click();
            EXPECT_EQ(Zeilen(w), s.zeilen) << s.anzahl;
            EXPECT_EQ(w.LabelAnzahl->text(), QString::fromLatin1(s.anzahl));
        }
    });
}

TEST_F(ExamineesWindow, ADraggedRowIsPlacedWithItsGroupAndLeavesTheUnplannedButNotTheTotal) {
    // Abel has M as member 2 of group 1 and an ungrouped D; Berg is member 1 of that group.
    Jahrgang(
        {{"Abel", "10a", {{"M", 0, "1", 2}, {"D"}}}, {"Berg", "10a", {{"M", 0, "1", 1}}}, {"Cron", "10b", {{"E"}}}});
    Schueler([](TFormPruefungplanung& f, TFormPpFensterSchueler& w) {
        const tRecPpLeiste& l = Planung->PpLeisten[1];
        EXPECT_EQ(w.LabelAnzahl->text(), QStringLiteral("4 (gesamt: 4)"));
        ASSERT_EQ(w.GridSchueler->Cells(1, 2), QStringLiteral("D"));
        EXPECT_TRUE(AufPlatz(f, w, 2, 1));
        EXPECT_EQ(l.Pruefung[1].Schueler, QStringLiteral("Abel, Vera"));
        EXPECT_EQ(l.Pruefung[1].Fach.toString(), QStringLiteral("D"));
        EXPECT_EQ(l.Pruefung[1].Lehrer[2].toString(), QStringLiteral("KOE"));
        // The count's first number drops to 3 while the total stays at 4. Row 2 now holds Berg's
        // M, which becomes the plan's current exam.
        EXPECT_EQ(Zeilen(w), (QStringList{"Abel, Vera/M/1,2", "Berg, Vera/M/1,1", "Cron, Vera/E/"}));
        EXPECT_EQ(w.LabelAnzahl->text(), QStringLiteral("3 (gesamt: 4)"));
        // The list shrank under the marked row 2: its examination, Berg's M, is current now.
        EXPECT_EQ(Planung->AktPruefling, 2);
        EXPECT_EQ(Planung->AktPrFach, 1);
        // A group member brings his whole group, in member order.
        EXPECT_TRUE(AufPlatz(f, w, 1, 3));
        EXPECT_EQ(l.Pruefung[3].Schueler, QStringLiteral("Berg, Vera"));
        EXPECT_EQ(l.Pruefung[4].Schueler, QStringLiteral("Abel, Vera"));
        EXPECT_EQ(l.Pruefung[4].Gruppe.toString(), QStringLiteral("1"));
        EXPECT_EQ(Zeilen(w), (QStringList{"Cron, Vera/E/"}));
        EXPECT_EQ(w.LabelAnzahl->text(), QStringLiteral("1 (gesamt: 4)"));
        // Without "nur unverplante" the placed ones come back, their subject in red.
        w.CheckBoxUnverplant->click();
        EXPECT_EQ(w.LabelAnzahl->text(), QStringLiteral("4 (gesamt: 4)"));
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(w.GridSchueler->GetTFarbe(1, r), TColor(0x0000FF)) << r;
        EXPECT_EQ(w.GridSchueler->GetTFarbe(1, 4), w.GridSchueler->FontColor());
        EXPECT_EQ(w.GridSchueler->GetTFarbe(0, 1), w.GridSchueler->FontColor());
    });
}

// Each click on Berg's listener cell moves one step: empty, then nein (-1), ja (1), vorh. (2), and
// back to empty (0). Row 1 stays empty throughout.
TEST_F(ExamineesWindow, FourClicksOnTheListenerCellReturnItToEmpty) {
    Jahrgang({{"Abel", "10a", {{"M"}}}, {"Berg", "10a", {{"M"}}}});
    Schueler([](TFormPruefungplanung&, TFormPpFensterSchueler& w) {
        // A click marks a row as the user's choice also when another control had the focus.
        w.CheckBoxStufe9->setFocus();
        Planung->AktPruefling = 0;
        Klick(w.GridSchueler, 0, 1);
        EXPECT_EQ(Planung->AktPruefling, 1);
        EXPECT_EQ(Planung->AktPrFach, 1);
        EXPECT_EQ(Planung->AktZusatz, 0);
        // Reference to Berg's first exam, so each check sees the value after the click.
        const int& wert = Planung->PpPrueflinge[2].PrZuhoerer[1];
        for (const auto& [text, soll] : {std::pair{"nein", -1}, {"ja", 1}, {"vorh.", 2}, {"", 0}}) {
            Klick(w.GridSchueler, TFormPpFensterSchueler::SpalteZuhoerer, 2);
            EXPECT_EQ(w.GridSchueler->Cells(5, 2), QString::fromLatin1(text));
            EXPECT_EQ(wert, soll);
            EXPECT_TRUE(w.GridSchueler->Cells(5, 1).isEmpty());
        }
        // The press also chose the row: the plan marks Berg.
        EXPECT_EQ(Planung->AktPruefling, 2);
    });
}

TEST_F(ExamineesWindow, TheSubjectBoxFollowsThePlansCurrentExam) {
    // Slot 3 holds "Ku", a subject not in the box, so the box stays on E after slot 2. Clicking
    // slot 1 returns it to D.
    Jahrgang({{"Abel", "10a", {{"M"}, {"E"}}}, {"Berg", "10a", {{"D"}}}},
             {{1, "Berg, Vera", "D"}, {2, "Abel, Vera", "E"}, {3, "Niemand, Nina", "Ku"}});
    Schueler([](TFormPruefungplanung& f, TFormPpFensterSchueler& w) {
        w.CheckBoxFach->click();
        w.CheckBoxUnverplant->click();
        EXPECT_EQ(w.ComboBoxFach->currentText(), QStringLiteral("D"));
        TGridRj* plan = f.FormPpFensterPlan->GridPlan;
        plan->setFocus();
        for (const auto& [nr, fach] : {std::pair{2, "E"}, {3, "E"}, {1, "D"}}) {
            QTest::mouseClick(plan->viewport(), Qt::LeftButton, {}, Mitte(plan, 1, 4 + 3 * (nr - 1) + 1));
            EXPECT_EQ(Planung->AktPruefung, nr);
            EXPECT_EQ(w.ComboBoxFach->currentText(), QString::fromLatin1(fach)) << nr;
        }
        EXPECT_EQ(Zeilen(w), (QStringList{"Berg, Vera/D/"}));
        // Following the plan is no choice of the user: the remembered subject stays.
        EXPECT_TRUE(MerkAnzeigePp.maLe.masFach.isEmpty());
        w.GridSchueler->setFocus();
        w.ComboBoxFach->setFocus();
        QTest::keyClick(w.ComboBoxFach, Qt::Key_End);
        EXPECT_EQ(MerkAnzeigePp.maLe.masFach, QStringLiteral("M"));
    });
    // Opened again on slot 1 (D), the remembered M is kept for the first refill.
    Schueler([](TFormPruefungplanung&, TFormPpFensterSchueler& w) {
        EXPECT_TRUE(w.CheckBoxFach->isChecked());
        EXPECT_EQ(w.ComboBoxFach->currentText(), QStringLiteral("M"));
        EXPECT_EQ(Zeilen(w), (QStringList{"Abel, Vera/M/"}));
    });
}

// With grade 9 ticked, r lists all eight exams in the default examinee order.
TEST_F(ExamineesWindow, HeaderPressesSortByTheirColumnAndListenersSortByExamineeAgain) {
    Jahrgang({{"Abel", "10b", {{"M"}}},
              {"Berg", "10a", {{"M", 0, "A", 2}, {"M", 1}, {"D"}}},
              {"Cron", "10a", {{"E"}, {"D", 0, "1", 2}}},
              {"Dorn", "10b", {{"M", 0, "1", 1}}},
              {"Eich", "9c", {{"M", 0, "1", 3}}}});
    Schueler([](TFormPruefungplanung&, TFormPpFensterSchueler& w) {
        w.CheckBoxStufe9->click();
        const QStringList r = {"Abel, Vera/M/", "Berg, Vera/M/A,2", "Berg, Vera/M/",    "Berg, Vera/D/",
                               "Cron, Vera/E/", "Cron, Vera/D/1,2", "Dorn, Vera/M/1,1", "Eich, Vera/M/1,3"};
        EXPECT_EQ(Zeilen(w), r);
        // The exchange sort's orders, as worked out by hand for these rows.
        const struct {
            int spalte;
            Qt::MouseButton knopf;
            int schluessel;
            std::vector<int> zeilen;
        } faelle[] = {
            {1, Qt::LeftButton, 2, {3, 5, 4, 0, 2, 1, 6, 7}}, {2, Qt::RightButton, 3, {0, 6, 3, 5, 2, 1, 4, 7}},
            {3, Qt::LeftButton, 4, {1, 2, 3, 4, 5, 0, 6, 7}}, {4, Qt::MiddleButton, 5, {5, 3, 4, 6, 7, 0, 2, 1}},
            {5, Qt::LeftButton, 1, {0, 1, 2, 3, 4, 5, 6, 7}}, {4, Qt::LeftButton, 5, {5, 3, 4, 6, 7, 0, 2, 1}},
            {0, Qt::LeftButton, 1, {0, 1, 2, 3, 4, 5, 6, 7}},
        };
        for (const auto& s : faelle) {
            Klick(w.GridSchueler, s.spalte, 0, s.knopf);
            EXPECT_EQ(PpSchuelerSortierung, s.schluessel) << s.spalte;
            QStringList soll;
            for (int i : s.zeilen)
                soll << r[i];
            EXPECT_EQ(Zeilen(w), soll) << s.spalte;
        }
    });
    // The key outlives the window.
    EXPECT_EQ(PpSchuelerSortierung, 1);
}

TEST_F(ExamineesWindow, AddedExamsAreYellowAndTheHandShowsOverGroupAndListeners) {
    Jahrgang({{"Abel", "10a", {{"M"}, {"D", 1}}}});
    Schueler([](TFormPruefungplanung& f, TFormPpFensterSchueler& w) {
        TSeGrid* g = w.GridSchueler;
        // The added exam is row 2 and is yellow in all six columns; row 1 keeps the grid colour.
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(g->GetFarbe(c, 2), TColor(0xFFFF00)) << c;
            EXPECT_EQ(g->GetFarbe(c, 1), g->Color()) << c;
        }
        for (int c = 0; c < 6; ++c) {
            // A move with no button pressed shows the hand cursor only over the group and listener
            // columns, 4 and 5.
            QMouseEvent bewegt(QEvent::MouseMove, Mitte(g, c, 1), g->viewport()->mapToGlobal(Mitte(g, c, 1)),
                               Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(g->viewport(), &bewegt);
            const bool hand = c == 4 || c == 5;
            EXPECT_EQ(g->viewport()->cursor().shape(), hand ? Qt::PointingHandCursor : Qt::ArrowCursor) << c;
        }
        // The added exam is placed as one: the slot's kind is 1.
        Klick(g, 0, 2);
        EXPECT_EQ(Planung->AktPrFach, 2);
        EXPECT_EQ(Planung->AktZusatz, 1);
        EXPECT_TRUE(AufPlatz(f, w, 2, 1));
        const tRecPpPruefung& platz = Planung->PpLeisten[1].Pruefung[1];
        EXPECT_EQ(platz.Fach.toString(), QStringLiteral("D"));
        EXPECT_EQ(platz.Zusatz, 1);
        EXPECT_EQ(Zeilen(w), (QStringList{"Abel, Vera/M/"}));
    });
}

TEST_F(ExamineesWindow, TheGroupColumnAndTheButtonOpenTheGroupsDialog) {
    // Groups of two. Berg's M is already in slot 1, so the unplanned list holds Abel's M and
    // Cron's E.
    Jahrgang({{"Abel", "10a", {{"M"}}}, {"Berg", "10a", {{"M"}}}, {"Cron", "10b", {{"E"}}}}, {{1, "Berg, Vera", "M"}},
             2);
    Schueler(
        [](TFormPruefungplanung&, TFormPpFensterSchueler& w) {
            // Cron's group cell: the dialog for E.
            Klick(w.GridSchueler, TFormPpFensterSchueler::SpalteGruppe, 2);
            EXPECT_EQ(Zeilen(w), (QStringList{"Abel, Vera/M/", "Cron, Vera/E/1,1"}));
            EXPECT_EQ(Planung->PpPrueflinge[3].PrGruppe[1].toString(), QStringLiteral("1"));
            // Without rows the button takes the subject of the plan's current slot, M.
            w.CheckBoxStufe10->click();
            EXPECT_FALSE(w.VersuchZuhoererEintragen());
            w.ButtonGruppen->click();
        },
        {[](QDialog& d) {
             auto& g = dynamic_cast<TFormPpPgVerwalten&>(d);
             EXPECT_EQ(g.EditFach->text(), QStringLiteral("E"));
             EXPECT_EQ(g.GridGruppen->RowCount(), 5);
             QTest::mouseDClick(g.GridOhne->viewport(), Qt::LeftButton, {}, Mitte(g.GridOhne, 2, 1));
             QTest::mouseRelease(g.GridOhne->viewport(), Qt::LeftButton, {}, Mitte(g.GridOhne, 2, 1));
             EXPECT_EQ(g.GridGruppen->Cells(2, 1), QStringLiteral("Cron, Vera"));
             g.ButtonOk->click();
         },
         [](QDialog& d) {
             auto& g = dynamic_cast<TFormPpPgVerwalten&>(d);
             EXPECT_EQ(g.EditFach->text(), QStringLiteral("M"));
             // Two examinees in groups of two: two groups shown.
             EXPECT_EQ(g.GridGruppen->RowCount(), 5);
             EXPECT_EQ(g.GridGruppen->Cells(0, 4), QStringLiteral("2,2"));
             g.ButtonAbbrechen->click();
         }});
}

TEST_F(ExamineesWindow, AFullYearGroupListsAllTwoThousandFiveHundredExams) {
    // Every empty subject of subjects 1 to 5 is filled, so the list shows 2500 exams and the grid
    // holds 2501 rows including the header.
    ExamPlan plan = generateExamPlan(fullExamPlanOptions(5));
    for (int s = 1; s <= plan.studentCount; ++s) {
        for (int k = 1; k <= 5; ++k) {
            if ((*plan.students)[s].sPrFach[k].isEmpty())
                (*plan.students)[s].sPrFach[k] = (*plan.subjects)[k].fKurzform;
        }
    }
    installExamPlan(plan);
    // Queued reply for the subject-teacher warning shown when the generated plan is opened.
    dialogs->answer(mrOk); // the subject-teacher warning
    Schueler([](TFormPruefungplanung&, TFormPpFensterSchueler& w) {
        w.CheckBoxStufe9->click();
        w.CheckBoxUnverplant->click();
        EXPECT_EQ(w.GridSchueler->RowCount(), 2501);
        EXPECT_EQ(w.LabelAnzahl->text(), QStringLiteral("2500 (gesamt: 2500)"));
    });
}

// Enter on the focused groups button opens the groups dialog.
using StumblesEnterExaminees = ExamineesWindow;

TEST_F(StumblesEnterExaminees, TheGroupsButton) {
    Jahrgang({{"Abel", "10a", {{"M"}}}, {"Berg", "10a", {{"M"}}}}, {}, 2);
    // Captured by reference and set inside the dialog step, so it can be checked after Schueler
    // returns.
    QString fach;
    Schueler([](TFormPruefungplanung&, TFormPpFensterSchueler& w) { EXPECT_TRUE(EnterAufKnopf(w, w.ButtonGruppen)); },
             {[&](QDialog& d) {
                 auto& g = dynamic_cast<TFormPpPgVerwalten&>(d);
                 fach = g.EditFach->text();
                 g.ButtonAbbrechen->click();
             }});
    EXPECT_EQ(fach, QStringLiteral("M"));
}

} // namespace
