// The panes of the students window as child windows of its scroll box: dragged by
// the caption bar, closed and brought back.
#include "courseapp/ui/students_personal_pane.h"
#include "courseapp/ui/students_subjects_pane.h"
#include "courseapp/ui/students_table_pane.h"
#include "foundation/ui/scroll_box_no_auto.h"
#include "tests/courseapp/students_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolButton>

namespace {

// A left-button drag on the caption bar of a pane by d.
void StudentsPaneCaptionDrag(QWidget* aPane, QPoint d) {
    auto* leiste = aPane->findChild<QWidget*>(QStringLiteral("Titelleiste"));
    ASSERT_NE(leiste, nullptr);
    const QPoint a(40, 5);
    const QPoint b = a + d;
    QTest::mousePress(leiste, Qt::LeftButton, {}, a);
    QMouseEvent bewegung(QEvent::MouseMove, b, leiste->mapToGlobal(b), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(leiste, &bewegung);
    QTest::mouseRelease(leiste, Qt::LeftButton, {}, b);
}

void StudentsPaneLayout(QWidget* w) {
    if (w->layout())
        w->layout()->activate();
    for (QWidget* k : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        StudentsPaneLayout(k);
}

} // namespace

using StudentsWindowPanes = StudentsWindowTest;

TEST_F(StudentsWindowPanes, PanesAreChildWindowsDraggedByTheirCaption) {
    Neu(QStringLiteral("Arndt"), QStringLiteral("Jan"));
    Neu(QStringLiteral("Bauer"), QStringLiteral("Eva"));
    Oeffnen({[&](QDialog& d) {
        TFormSchueler& f = Fenster(d);
        TFormFensterTabelle* t = f.FensterTabelle();
        TFormFensterPersoenlich* p = f.FensterPersoenlich();
        ASSERT_NE(t, nullptr);
        ASSERT_NE(p, nullptr);
        // The designed sizes, the panes inside the box's client area.
        EXPECT_EQ(t->size(), QSize(241, 556));
        EXPECT_EQ(p->size(), QSize(495, 373));
        EXPECT_EQ(t->parentWidget(), f.Flaeche);
        EXPECT_EQ(p->parentWidget(), f.Flaeche);
        EXPECT_EQ(p->windowTitle(), QStringLiteral("Persönliche Daten"));

        const QPoint vorher = p->pos();
        StudentsPaneCaptionDrag(p, QPoint(60, 30));
        EXPECT_EQ(p->pos(), vorher + QPoint(60, 30));
        EXPECT_EQ(p->size(), QSize(495, 373));
        // Dragged far beyond the visible area the client area grows, so the box scrolls to it.
        StudentsPaneCaptionDrag(p, QPoint(1500, 900));
        EXPECT_GE(f.Flaeche->width(), p->geometry().right() + 1);
        EXPECT_GE(f.Flaeche->height(), p->geometry().bottom() + 1);
        EXPECT_GT(f.ScrollBoxBackground->horizontalScrollBar()->maximum(), 0);
        // Never above or left of the area.
        StudentsPaneCaptionDrag(t, QPoint(-500, -500));
        EXPECT_EQ(t->pos(), QPoint(0, 0));
        d.close();
    }});
}

TEST_F(StudentsWindowPanes, TheCloseBoxMinimisesTheTableAndClosesTheOthers) {
    Neu(QStringLiteral("Arndt"), QStringLiteral("Jan"));
    JahrgangIni->WriteBool(QStringLiteral("Schülerdatei"), QStringLiteral("FensterFachVisible"), true);
    Oeffnen({[&](QDialog& d) {
        TFormSchueler& f = Fenster(d);
        TFormFensterTabelle* t = f.FensterTabelle();
        ASSERT_NE(f.FensterFachwahl(), nullptr);
        t->ButtonSchliessen->click();
        EXPECT_EQ(f.FensterTabelle(), t);
        EXPECT_TRUE(t->Minimiert());
        EXPECT_LT(t->height(), 100);
        // Opening again unfolds it at its height.
        Menue(f, "MenuFensterTabelle")->trigger();
        EXPECT_FALSE(t->Minimiert());
        EXPECT_EQ(t->height(), 556);

        // The other panes leave the box at once and come back through their buttons.
        const std::pair<QToolButton*, TSchuelerFensterteil* (*)(TFormSchueler&)> faelle[] = {
            {f.SpeedButtonPers, [](TFormSchueler& s) -> TSchuelerFensterteil* { return s.FensterPersoenlich(); }},
            {f.SpeedButtonFach, [](TFormSchueler& s) -> TSchuelerFensterteil* { return s.FensterFachwahl(); }}};
        for (const auto& [knopf, pane] : faelle) {
            SCOPED_TRACE(knopf->objectName().toStdString());
            ASSERT_NE(pane(f), nullptr);
            pane(f)->ButtonSchliessen->click();
            EXPECT_EQ(pane(f), nullptr);
            QCoreApplication::processEvents();
            Klick(knopf);
            ASSERT_NE(pane(f), nullptr);
            EXPECT_TRUE(pane(f)->isVisible());
        }
        d.close();
    }});
    // Both panes were open again when the window closed.
    EXPECT_TRUE(JahrgangIni->ReadBool(QStringLiteral("Schülerdatei"), QStringLiteral("FensterPersVisible"), false));
    EXPECT_TRUE(JahrgangIni->ReadBool(QStringLiteral("Schülerdatei"), QStringLiteral("FensterFachVisible"), false));
}

// At the designed width every heading and box of the examination groups shows whole,
// with the blocking group beside them too.
TEST_F(StudentsWindowPanes, ExamHeadingsFitTheSubjectPaneAtItsDesignedWidth) {
    Neu(QStringLiteral("Arndt"), QStringLiteral("Jan"));
    JahrgangIni->WriteBool(QStringLiteral("Schülerdatei"), QStringLiteral("FensterFachVisible"), true);
    for (const bool ansicht : {true, false}) {
        SCOPED_TRACE(ansicht);
        AnsichtKursblockung = ansicht;
        Oeffnen({[&](QDialog& d) {
            TFormFensterFachwahl* w = Fenster(d).FensterFachwahl();
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->width(), 549);
            StudentsPaneLayout(w);
            QCoreApplication::processEvents();
            const QRect pane = w->rect();
            int ueberschriften = 0;
            for (QGroupBox* g : {w->GroupBoxMuendlich, w->GroupBoxSchriftlich}) {
                SCOPED_TRACE(g->title().toStdString());
                const QRect lage(g->mapTo(w, QPoint(0, 0)), g->size());
                EXPECT_TRUE(pane.contains(lage)) << lage.right() << " > " << pane.right();
                EXPECT_GE(g->width(), g->minimumSizeHint().width());
                for (QWidget* k : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (!k->isVisible())
                        continue;
                    const QRect r(k->mapTo(w, QPoint(0, 0)), k->size());
                    EXPECT_TRUE(lage.contains(r)) << k->objectName().toStdString();
                    if (auto* l = qobject_cast<QLabel*>(k); l && l->text().size() > 2) {
                        ++ueberschriften;
                        EXPECT_GE(l->width(), l->minimumSizeHint().width()) << l->text().toStdString();
                        if (l->wordWrap())
                            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->text().toStdString();
                        else
                            EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
                    }
                }
            }
            // A written subject shows a short form of five characters whole.
            for (int n = 1; n <= 4; ++n)
                EXPECT_GE(w->EditPrSFach[n]->width(),
                          w->EditPrSFach[n]->fontMetrics().horizontalAdvance(QStringLiteral("INF10")) + 10)
                    << n;
            EXPECT_EQ(ueberschriften, 7) << "Fach, Note, Zusatzpr., Fach, Note Prüfung, Note Jahr, Nachtermin";
            d.close();
        }});
    }
}
