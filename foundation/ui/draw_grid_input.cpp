/*
 * Handles the grid's current cell and selection, its mouse, wheel and keyboard input, and its part
 * in drag and drop. The selection is the rectangle spanned by m_anchor and the current cell
 * m_col/m_row. MoveCurrent changes these unless OnSelectCell vetoes, and FocusCell adds scrolling
 * into view and a Click. Presses and key moves go through these methods and move the anchor too,
 * unless Shift extends a range under goRangeSelect. A drag is armed on press and handed to
 * TDragController once the mouse has moved far enough; the Ziel and Quelle methods then turn
 * global positions into local coordinates for the On handlers.
 */
#include "foundation/ui/draw_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

// Selection, mouse, keyboard and dragging of the draw grid.

TGridRect TDrawGrid::Selection() const {
    if (m_options & goRowSelect)
        return {m_fixedCols, std::min(m_anchor.Y, m_row), m_colCount - 1, std::max(m_anchor.Y, m_row)};
    return {std::min(m_anchor.X, m_col), std::min(m_anchor.Y, m_row), std::max(m_anchor.X, m_col),
            std::max(m_anchor.Y, m_row)};
}

void TDrawGrid::SetSelection(const TGridRect& value) {
    const int l = std::clamp(value.Left, m_fixedCols, m_colCount - 1);
    const int t = std::clamp(value.Top, m_fixedRows, m_rowCount - 1);
    const int r = std::clamp(value.Right, m_fixedCols, m_colCount - 1);
    const int b = std::clamp(value.Bottom, m_fixedRows, m_rowCount - 1);
    // The clamped top-left becomes the anchor and the bottom-right the current cell; OnSelectCell
    // is not asked here.
    m_anchor = {l, t};
    m_col = r;
    m_row = b;
    ClampInView(m_col, m_row);
    viewport()->update();
}

bool TDrawGrid::SelectCell(int ACol, int ARow) {
    // Without a handler, every cell may be selected.
    return OnSelectCell ? OnSelectCell(ACol, ARow) : true;
}

bool TDrawGrid::MoveCurrent(int col, int row, bool moveAnchor, bool show) {
    // Fixed or out-of-range cells and vetoed moves change nothing and return false.
    if (col < m_fixedCols || row < m_fixedRows || col >= m_colCount || row >= m_rowCount)
        return false;
    if (!SelectCell(col, row))
        return false;
    m_col = col;
    m_row = row;
    // Without goRangeSelect the anchor follows every move, so the selection stays a single cell.
    if (moveAnchor || !(m_options & goRangeSelect))
        m_anchor = {col, row};
    if (show)
        ClampInView(col, row);
    viewport()->update();
    return true;
}

void TDrawGrid::FocusCell(int col, int row, bool moveAnchor) {
    if (col < m_fixedCols || row < m_fixedRows || col >= m_colCount || row >= m_rowCount)
        return;
    MoveCurrent(col, row, moveAnchor, true);
    Click();
}

void TDrawGrid::SetCol(int value) {
    // The anchor moves too, so setting the column collapses any range to one cell.
    if (value != m_col)
        FocusCell(value, m_row, true);
}

void TDrawGrid::SetRow(int value) {
    if (value != m_row)
        FocusCell(m_col, value, true);
}

void TDrawGrid::Click() {
    if (OnClick)
        OnClick();
}

void TDrawGrid::DblClick() {
    if (OnDblClick)
        OnDblClick();
}

void TDrawGrid::SizeChanged(int, int) {}

// ---- input ---------------------------------------------------------------

void TDrawGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        const TGridCoord hit = MouseCoord(pos.x(), pos.y());
        // A miss or a fixed cell neither moves the current cell nor starts selecting or arms a
        // drag.
        if (hit.X >= 0 && !IsFixed(hit.X, hit.Y)) {
            const bool extend = (event->modifiers() & Qt::ShiftModifier) && (m_options & goRangeSelect);
            MoveCurrent(hit.X, hit.Y, !extend, true);
            m_selecting = true;
            // With automatic dragging, the press arms a drag that starts after 5 pixels of
            // movement instead of sweeping a selection.
            if (m_dragMode == TDragMode::dmAutomatic) {
                m_dragArmed = true;
                m_dragThreshold = 5;
            }
        }
        // The start point is kept for every left press, including presses outside cells.
        m_dragStart = pos;
    }
    if (OnMouseDown)
        OnMouseDown(event->button(), event->modifiers(), pos.x(), pos.y());
}

void TDrawGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (m_dragArmed && (event->buttons() & Qt::LeftButton)) {
        // Distance is measured as Manhattan length. Once it is reached, selecting ends, the
        // controller takes over, and OnMouseMove is not raised for this move.
        if ((pos - m_dragStart).manhattanLength() >= m_dragThreshold) {
            m_dragArmed = false;
            m_selecting = false;
            TDragController::instance().Beginnen(this);
            return;
        }
    } else if (m_selecting && (event->buttons() & Qt::LeftButton)) {
        const TGridCoord hit = MouseCoord(pos.x(), pos.y());
        if (hit.X >= 0 && !IsFixed(hit.X, hit.Y) && (hit.X != m_col || hit.Y != m_row))
            MoveCurrent(hit.X, hit.Y, !(m_options & goRangeSelect), true);
    }
    if (OnMouseMove)
        OnMouseMove(event->modifiers(), pos.x(), pos.y());
}

void TDrawGrid::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    m_dragArmed = false;
    // Click follows only a press and release on a cell; a drag that began has cleared m_selecting,
    // so no Click is raised.
    if (event->button() == Qt::LeftButton && m_selecting) {
        m_selecting = false;
        Click();
    }
    if (OnMouseUp)
        OnMouseUp(event->button(), event->modifiers(), pos.x(), pos.y());
}

void TDrawGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        DblClick();
    // The double click's press is also passed on as a mouse down.
    if (OnMouseDown)
        OnMouseDown(event->button(), event->modifiers(), pos.x(), pos.y());
}

void TDrawGrid::wheelEvent(QWheelEvent* event) {
    // One row per notch, as the platform grid moves its current row.
    m_wheelRest += event->angleDelta().y();
    while (m_wheelRest >= 120) {
        m_wheelRest -= 120;
        // A notch at the first or last row is used up without a move.
        if (m_row > m_fixedRows)
            SetRow(m_row - 1);
    }
    while (m_wheelRest <= -120) {
        m_wheelRest += 120;
        if (m_row < m_rowCount - 1)
            SetRow(m_row + 1);
    }
    event->accept();
}

void TDrawGrid::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (OnKeyDown) {
        OnKeyDown(key, mods);
        // When key is 0 after OnKeyDown, the key is treated as consumed.
        if (key == 0) {
            event->accept();
            return;
        }
    }
    const bool ctrl = mods & Qt::ControlModifier;
    const bool rowSelect = m_options & goRowSelect;
    // Page keys move by the number of rows fully shown now, at least one.
    const int page = std::max(1, VisibleRowCount());
    int col = m_col;
    int row = m_row;
    bool handled = true;
    switch (key) {
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_PageUp:
        row -= page;
        break;
    case Qt::Key_PageDown:
        row += page;
        break;
    case Qt::Key_Left:
        // In row select the arrows scroll the columns, since the whole row is current anyway.
        if (rowSelect)
            SetLeftCol(m_leftCol - 1);
        else
            --col;
        break;
    case Qt::Key_Right:
        if (rowSelect)
            SetLeftCol(m_leftCol + 1);
        else
            ++col;
        break;
    case Qt::Key_Home:
        // Ctrl moves both row and column. Otherwise Home and End go to the first or last row in
        // row select, and to the first or last column if not.
        if (ctrl || rowSelect)
            row = m_fixedRows;
        if (ctrl || !rowSelect)
            col = m_fixedCols;
        break;
    case Qt::Key_End:
        if (ctrl || rowSelect)
            row = m_rowCount - 1;
        if (ctrl || !rowSelect)
            col = m_colCount - 1;
        break;
    default:
        handled = false;
    }
    if (handled) {
        // Clamping makes page keys stop at the edges. A navigation key that changes nothing is
        // still accepted.
        col = std::clamp(col, m_fixedCols, m_colCount - 1);
        row = std::clamp(row, m_fixedRows, m_rowCount - 1);
        if (col != m_col || row != m_row) {
            const bool extend = (mods & Qt::ShiftModifier) && (m_options & goRangeSelect);
            FocusCell(col, row, !extend);
        }
        event->accept();
        return;
    }
    // Only printable text that is not a navigation key reaches OnKeyPress; all other keys go to
    // the scroll area.
    if (OnKeyPress && !event->text().isEmpty() && event->text().at(0).isPrint()) {
        QChar ch = event->text().at(0);
        OnKeyPress(ch);
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TDrawGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A grid that grew (a layout gives it its size only when shown) shows the rows
    // and columns scrolled away before rather than empty space.
    const int top = std::min(m_topRow, MaxTopRow(ClientHeight()));
    const int left = std::min(m_leftCol, MaxLeftCol(ClientWidth()));
    if (top != m_topRow)
        SetTopRow(top);
    if (left != m_leftCol)
        SetLeftCol(left);
    UpdateScrollBars();
}

void TDrawGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void TDrawGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void TDrawGrid::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // Style and font changes can alter the scroll bar extent, so the bars are decided again.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        UpdateScrollBars();
    viewport()->update();
}

// ---- dragging ------------------------------------------------------------

void TDrawGrid::BeginDrag(bool immediate, int threshold) {
    if (immediate) {
        m_dragArmed = false;
        m_selecting = false;
        TDragController::instance().Beginnen(this);
        return;
    }
    m_dragArmed = true;
    // A negative threshold means the default of 5 pixels.
    m_dragThreshold = threshold < 0 ? 5 : threshold;
}

bool TDrawGrid::Dragging() const {
    return TDragController::instance().Quelle() == this;
}

bool TDrawGrid::ZielDragUeber(QObject* quelle, const QPoint& global, TDragState zustand) {
    // Without OnDragOver the grid refuses the drop.
    if (!OnDragOver)
        return false;
    const QPoint p = viewport()->mapFromGlobal(global);
    return OnDragOver(quelle, p.x(), p.y(), zustand);
}

void TDrawGrid::ZielDragAblegen(QObject* quelle, const QPoint& global) {
    if (!OnDragDrop)
        return;
    const QPoint p = viewport()->mapFromGlobal(global);
    OnDragDrop(quelle, p.x(), p.y());
}

void TDrawGrid::QuelleDragBeginnt() {
    if (OnStartDrag)
        OnStartDrag();
}

void TDrawGrid::QuelleDragEndet(QObject* ziel, const QPoint& global) {
    if (!OnEndDrag)
        return;
    QPoint p = global;
    // The position goes into a grid target's viewport coordinates or another widget's own
    // coordinates. It stays global for any other or null target.
    if (auto* grid = qobject_cast<TDrawGrid*>(ziel))
        p = grid->viewport()->mapFromGlobal(global);
    else if (auto* w = qobject_cast<QWidget*>(ziel))
        p = w->mapFromGlobal(global);
    OnEndDrag(ziel, p.x(), p.y());
}
