// The planning's drag from "Schüler" onto the plan carries the examination of the row
// pressed (examinee, subject position, kind), also where the press does not give the
// list the focus and so leaves another examination current; the plan is stored so.
#include "coursedata/exam_settings_store.h"
#include "exams/plan_times.h"
#include "exams/ui/examinees_window.h"
#include "exams/ui/plan_grid_window.h"
#include "foundation/ui/drag_controller.h"
#include "foundation/ui/grid_rj.h"
#include "foundation/ui/se_grid.h"
#include "tests/exams/planning_window_fixture.h"

#include <QApplication>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace openbyfile_drop {

QPoint Mitte(const TDrawGrid* g, int c, int r) {
    const TRect z = g->CellRect(c, r);
    return QPoint((z.Left + z.Right) / 2, (z.Top + z.Bottom) / 2);
}

// How the press reaches the list: the focus stays where it was.
enum class Fokus { AnderesFenster, ListeOhneFokus };

class OpenByFileDrop : public PlanningWindowTest {
protected:
    // Subjects M and D, class 10a with a teacher and a board for each; Abel has M, Berg
    // has M and, as his additional examination, D.
    static void Jahrgang() {
        ExamPlan p;
        tRecSeKlasse& k = (*p.classes)[++p.classCount];
        k.kKurzform = "10a";
        k.kStufe = 10;
        int i = 0;
        for (const char* f : {"M", "D"}) {
            (*p.subjects)[++p.subjectCount].fKurzform = f;
            k.kFach[++i] = f;
            k.kFachlehrer[i] = "MUE";
            tRecSePpFpa& b = (*p.boards)[++p.boardCount];
            b.Fach = QString::fromLatin1(f);
            b.Klasse = QStringLiteral("10a");
            b.Lehrer[2] = "MUE";
        }
        (*p.teachers)[++p.teacherCount].lKurzform = "MUE";
        for (const char* name : {"Abel", "Berg"}) {
            tRecSeSchueler& r = (*p.students)[++p.studentCount];
            r.sNachname = QString::fromLatin1(name);
            r.sVorname = QStringLiteral("Vera");
            r.sKlasse = "10a";
            r.sPrFach[1] = "M";
        }
        (*p.students)[2].sPrFach[2] = "D";
        (*p.students)[2].sPrZusatz[2] = 1;
        installExamPlan(p);
    }
};

// Abel has M; Berg has M and, as his additional examination, D.
TEST_F(OpenByFileDrop, ADropPlacesTheRowPressedAndIsStoredSo) {
    for (const Fokus fokus : {Fokus::AnderesFenster, Fokus::ListeOhneFokus}) {
        SCOPED_TRACE(int(fokus));
        dialogs.get() = ScriptedDialogs();
        Jahrgang();
        // Slot 1 starts at 08:00, so a drop asks for no time.
        tRecPpEinstellungen e = PpEinstellungenStandard();
        e.einZeit[1] = SekundenZeit(8 * 3600);
        PpEinstellungenSchreiben(*JahrgangIni, e);
        dialogs->answer(mrYes); // "Änderungen speichern?"
        Planen([fokus](TFormPruefungplanung& f) {
            auto* w = dynamic_cast<TFormPpFensterSchueler*>(f.Kinder[1]);
            ASSERT_NE(w, nullptr);
            w->resize(700, 500);
            TSeGrid* g = w->GridSchueler;
            ASSERT_EQ(g->Cells(0, 3) + u'/' + g->Cells(1, 3), QStringLiteral("Berg, Vera/D"));
            // Abel's M made current as the user does it, with the focus in the list.
            g->setFocus();
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Mitte(g, 0, 1));
            ASSERT_EQ(Planung->AktPruefling, 1);
            TGridRj* plan = f.FormPpFensterPlan->GridPlan;
            if (fokus == Fokus::AnderesFenster) {
                plan->setFocus();
                g->setFocusPolicy(Qt::NoFocus);
            } else {
                g->setFocusPolicy(Qt::NoFocus);
                g->clearFocus();
            }
            const QPoint start = Mitte(g, 0, 3);
            QTest::mousePress(g->viewport(), Qt::LeftButton, {}, start);
            QTest::mouseMove(g->viewport(), start + QPoint(QApplication::startDragDistance() + 2, 0));
            ASSERT_TRUE(TDragController::instance().Aktiv());
            EXPECT_TRUE(TDragController::instance().Ablegen(plan->viewport(),
                                                            plan->viewport()->mapToGlobal(Mitte(plan, 1, 4 + 1))));
            QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, start);
            const tRecPpPruefung& platz = Planung->PpLeisten[1].Pruefung[1];
            EXPECT_EQ(platz.Schueler, QStringLiteral("Berg, Vera"));
            EXPECT_EQ(platz.Fach.toString(), QStringLiteral("D"));
            EXPECT_EQ(platz.Zusatz, 1);
            Ausloesen(f, "MenuBeenden");
        });
        EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Änderungen speichern?")});
        QStringList gespeichert;
        const TClassPruefungen& p = PruefungenDatei->Arr;
        for (int i = 1; i <= p.AnzPruefungen; ++i) {
            const tRecSePruefung& r = (*p.Pruefungen)[i];
            if (!r.Schueler.isEmpty())
                gespeichert << QStringLiteral("%1/%2 %3 %4 %5")
                                   .arg(r.Leiste)
                                   .arg(r.PrNr)
                                   .arg(r.Schueler, r.Fach.toString())
                                   .arg(r.Zusatz);
        }
        EXPECT_EQ(gespeichert, QStringList{QStringLiteral("1/1 Berg, Vera D 1")});
    }
}

} // namespace openbyfile_drop
