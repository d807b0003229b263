/*
 * Drives the shared TDragController through two grids and a label placed side by side in one shown
 * window. The left grid quelle starts drags and logs its start and end callbacks into ablauf. The
 * right grid ziel decides in OnDragOver whether a point is acceptable, records each drag state in
 * zustaende, and logs drops with the cell they hit. Tests call BeginDrag first, then Bewegen, then
 * Ablegen or Abbrechen on the same instance, and compare both logs.
 */
#include "foundation/ui/drag_controller.h"
#include "foundation/ui/se_grid.h"
#include "tests/foundation/ui_grid_fixture.h"

#include <QHBoxLayout>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Two grids side by side in one window: students on the left, courses on the right.
class DragControllerTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        auto* layout = new QHBoxLayout(&fenster);
        quelle = new TSeGrid(&fenster);
        ziel = new TSeGrid(&fenster);
        for (TSeGrid* g : {quelle, ziel}) {
            g->SetRowCount(8);
            g->SetColCount(3);
            layout->addWidget(g);
        }
        ablage = new QLabel(QStringLiteral("Papierkorb"), &fenster);
        layout->addWidget(ablage);
        fenster.resize(900, 300);
        fenster.show();
        // Global() relies on CellRect and mapToGlobal of a shown, laid-out window, so the test
        // stops here if the window is never exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        quelle->OnStartDrag = [this] { ablauf << QStringLiteral("start"); };
        quelle->OnEndDrag = [this](QObject* z, int, int) {
            // A null target is logged as "nichts", so a drop where nothing accepts and a cancel
            // both end the log with that word; ziel gets an object name below so that an accepted
            // drop logs "ziel".
            ablauf << (z ? z->objectName() : QStringLiteral("nichts"));
        };
        ziel->setObjectName(QStringLiteral("ziel"));
        ziel->OnDragOver = [this](QObject* q, int x, int y, TDragState s) {
            int c = -1, r = -1;
            ziel->MouseToCell(x, y, c, r);
            zustaende << s;
            // Only drags coming from quelle and over rows at or below FixedRows() are accepted,
            // which is why the first test sees row 0, a heading, refused.
            return q == quelle && r >= ziel->FixedRows();
        };
        ziel->OnDragDrop = [this](QObject* q, int x, int y) {
            int c = -1, r = -1;
            ziel->MouseToCell(x, y, c, r);
            // The logged cell lets a test check how the drop point was mapped: Global(ziel, 2, 4)
            // must produce "drop 2,4".
            ablauf << QStringLiteral("drop %1,%2").arg(c).arg(r);
            EXPECT_EQ(q, quelle);
        };
    }
    void TearDown() override {
        // Every test uses the same controller instance, so a drag left open by a failing test is
        // cancelled before the next SetUp.
        TDragController::instance().Abbrechen();
        GridTest::TearDown();
    }
    QPoint Global(TDrawGrid* g, int c, int r) const {
        // The point sits 4 pixels inside the cell's top-left corner, away from the grid lines;
        // CellRect is in viewport coordinates, hence the mapping through the viewport.
        const TRect rect = g->CellRect(c, r);
        return g->viewport()->mapToGlobal(QPoint(rect.Left + 4, rect.Top + 4));
    }

    QWidget fenster;
    TSeGrid* quelle = nullptr;
    TSeGrid* ziel = nullptr;
    QLabel* ablage = nullptr;
    QStringList ablauf;
    QList<TDragState> zustaende;
};

TEST_F(DragControllerTest, DropOnAnAcceptingCellCallsTheTarget) {
    auto& drag = TDragController::instance();
    quelle->BeginDrag(true);
    EXPECT_TRUE(drag.Aktiv());
    EXPECT_TRUE(quelle->Dragging());

    EXPECT_FALSE(drag.Bewegen(ziel->viewport(), Global(ziel, 1, 0))); // over a heading: refused
    EXPECT_TRUE(drag.Bewegen(ziel->viewport(), Global(ziel, 1, 3)));
    EXPECT_TRUE(drag.Ablegen(ziel->viewport(), Global(ziel, 2, 4)));
    EXPECT_FALSE(drag.Aktiv());
    // The expected order shows OnEndDrag logging "ziel" before OnDragDrop logs the cell.
    EXPECT_EQ(ablauf, (QStringList{QStringLiteral("start"), QStringLiteral("ziel"), QStringLiteral("drop 2,4")}));
    // The refused move over the heading still counts as entering ziel; the later move and the drop
    // each report dsDragMove.
    EXPECT_EQ(zustaende, (QList<TDragState>{TDragState::dsDragEnter, TDragState::dsDragMove, TDragState::dsDragMove}));
}

TEST_F(DragControllerTest, DropWhereNothingAcceptsEndsWithoutTarget) {
    auto& drag = TDragController::instance();
    quelle->BeginDrag(true);
    drag.Bewegen(ziel->viewport(), Global(ziel, 1, 3));
    // The label is no registered target, so going from ziel to it sends dsDragLeave to ziel and
    // Bewegen reports no acceptance.
    EXPECT_FALSE(drag.Bewegen(ablage, ablage->mapToGlobal(QPoint(2, 2))));
    EXPECT_EQ(zustaende.last(), TDragState::dsDragLeave);
    EXPECT_FALSE(drag.Ablegen(ablage, ablage->mapToGlobal(QPoint(2, 2))));
    EXPECT_EQ(ablauf, (QStringList{QStringLiteral("start"), QStringLiteral("nichts")}));

    quelle->BeginDrag(true);
    drag.Bewegen(ziel->viewport(), Global(ziel, 1, 3));
    // Cancelling ends the drag like a drop on nothing: the end callback again gets a null target.
    drag.Abbrechen();
    EXPECT_FALSE(drag.Aktiv());
    EXPECT_EQ(ablauf.last(), QStringLiteral("nichts"));
}

TEST_F(DragControllerTest, WidgetsThatAreNoGridTakeDropsThroughCallbacks) {
    auto& drag = TDragController::instance();
    QPoint abgelegt;
    // A widget that is no grid becomes a target by registering an accept callback and a drop
    // callback; this accept callback takes every state.
    drag.ZielAnmelden(
        ablage, [](QObject*, const QPoint&, TDragState) { return true; },
        [&](QObject*, const QPoint& p) { abgelegt = p; });
    quelle->BeginDrag(true);
    EXPECT_TRUE(drag.Ablegen(ablage, ablage->mapToGlobal(QPoint(7, 3))));
    // The drop callback gets the point in the label's own coordinates, the same (7, 3) that was
    // mapped to global.
    EXPECT_EQ(abgelegt, QPoint(7, 3));
    // Unregistering keeps the shared controller from holding on to the label, which is destroyed
    // with the fixture's window.
    drag.ZielAbmelden(ablage);
}

TEST_F(DragControllerTest, AutomaticDragStartsAfterTheThresholdAndEscapeCancels) {
    quelle->SetDragMode(TDragMode::dmAutomatic);
    const TRect r = quelle->CellRect(1, 2);
    const QPoint start(r.Left + 4, r.Top + 4);
    QTest::mousePress(quelle->viewport(), Qt::LeftButton, {}, start);
    // The press only selects row 2; no drag has started yet.
    EXPECT_EQ(quelle->Row(), 2);
    // Moves are sent by hand with the left button held: a step of (2, 1) from the press point must
    // not start a drag, while (8, 0) below must.
    QMouseEvent klein(QEvent::MouseMove, QPointF(start + QPoint(2, 1)), quelle->viewport()->mapToGlobal(QPointF(start)),
                      Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(quelle->viewport(), &klein);
    EXPECT_FALSE(quelle->Dragging());
    QMouseEvent weit(QEvent::MouseMove, QPointF(start + QPoint(8, 0)), quelle->viewport()->mapToGlobal(QPointF(start)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(quelle->viewport(), &weit);
    EXPECT_TRUE(quelle->Dragging());
    QTest::keyClick(quelle, Qt::Key_Escape);
    EXPECT_FALSE(TDragController::instance().Aktiv());
    // Escape cancels the drag, so the end callback reports no target.
    EXPECT_EQ(ablauf, (QStringList{QStringLiteral("start"), QStringLiteral("nichts")}));
}

} // namespace
