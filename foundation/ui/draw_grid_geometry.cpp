/*
 * Computes where the draw grid's rows and columns fall on screen and keeps scrolling consistent
 * with that. Fixed rows and columns are laid out from the top-left corner. Scrolled ones follow
 * them, starting at m_topRow and m_leftCol, and each entry takes the Extent of its size and line
 * width. ClientWidth and ClientHeight subtract whichever scroll bars BarsNeeded decides on, and
 * the position, hit-test and clamping methods all measure against them. UpdateScrollBars maps the
 * bars onto row and column indices rather than pixels, and scrollContentsBy turns bar moves back
 * into SetTopRow and SetLeftCol, which redraw and raise TopLeftChanged.
 */
#include "foundation/ui/draw_grid.h"

#include <QScrollBar>
#include <QStyle>

#include <algorithm>

// Cell geometry and scrolling of the draw grid. Only visible rows and columns are
// ever walked, so large grids cost no more than small ones.

int TDrawGrid::FixedWidth() const {
    int x = 0;
    // Fixed columns start at x 0, so the sum of their extents is where the first scrolled column
    // begins.
    for (int c = 0; c < m_fixedCols; ++c)
        x += Extent(m_colWidths[size_t(c)], ColLineWidth());
    return x;
}

int TDrawGrid::FixedHeight() const {
    int y = 0;
    for (int r = 0; r < m_fixedRows; ++r)
        y += Extent(m_rowHeights[size_t(r)], RowLineWidth());
    return y;
}

int TDrawGrid::MaxTopRow(int clientHeight) const {
    const int lw = RowLineWidth();
    // Adding one line width lets the last row's closing line fall outside the client area, as
    // BarsNeeded also allows.
    const int avail = clientHeight - FixedHeight() + lw;
    // Works back from the last row, adding earlier rows while their extents still fit. For
    // example, with ten rows of extent 20, one fixed row and avail 65, it takes rows 9, 8 and 7
    // (sum 60), stops before row 6 (sum 80) and returns 7.
    int top = m_rowCount - 1;
    int sum = Extent(m_rowHeights[size_t(top)], lw);
    // A last row taller than the whole area is still scrolled to, so that it can be shown at least
    // in part.
    if (sum > avail)
        return std::max(m_fixedRows, top);
    while (top - 1 >= m_fixedRows && sum + Extent(m_rowHeights[size_t(top - 1)], lw) <= avail) {
        --top;
        sum += Extent(m_rowHeights[size_t(top)], lw);
    }
    return std::max(m_fixedRows, top);
}

int TDrawGrid::MaxLeftCol(int clientWidth) const {
    const int lw = ColLineWidth();
    // Same backward walk as MaxTopRow, for columns.
    const int avail = clientWidth - FixedWidth() + lw;
    int left = m_colCount - 1;
    int sum = Extent(m_colWidths[size_t(left)], lw);
    if (sum > avail)
        return std::max(m_fixedCols, left);
    while (left - 1 >= m_fixedCols && sum + Extent(m_colWidths[size_t(left - 1)], lw) <= avail) {
        --left;
        sum += Extent(m_colWidths[size_t(left)], lw);
    }
    return std::max(m_fixedCols, left);
}

int TDrawGrid::LastFullRow(int top, int clientHeight) const {
    int y = FixedHeight();
    // Returns top - 1 when not even the first row fits, which VisibleRowCount turns into zero.
    int last = top - 1;
    for (int r = top; r < m_rowCount; ++r) {
        // A row counts as fully shown when its body fits; the line below it may be cut off.
        if (y + m_rowHeights[size_t(r)] > clientHeight)
            break;
        last = r;
        y += Extent(m_rowHeights[size_t(r)], RowLineWidth());
    }
    return last;
}

int TDrawGrid::LastFullCol(int left, int clientWidth) const {
    int x = FixedWidth();
    int last = left - 1;
    for (int c = left; c < m_colCount; ++c) {
        if (x + m_colWidths[size_t(c)] > clientWidth)
            break;
        last = c;
        x += Extent(m_colWidths[size_t(c)], ColLineWidth());
    }
    return last;
}

int TDrawGrid::VisibleColCount() const {
    return std::max(0, LastFullCol(m_leftCol, ClientWidth()) - m_leftCol + 1);
}

int TDrawGrid::VisibleRowCount() const {
    return std::max(0, LastFullRow(m_topRow, ClientHeight()) - m_topRow + 1);
}

void TDrawGrid::BarsNeeded(bool& vertical, bool& horizontal) const {
    // A bar is only considered in the directions that the m_scrollBars style allows.
    const bool allowV = m_scrollBars == TScrollStyle::ssVertical || m_scrollBars == TScrollStyle::ssBoth;
    const bool allowH = m_scrollBars == TScrollStyle::ssHorizontal || m_scrollBars == TScrollStyle::ssBoth;
    const QRect cr = contentsRect();
    const int sb = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Whether all rows (columns) fit, with the last line allowed outside.
    auto rowsOverflow = [this](int h) {
        int y = 0;
        // All rows from 0 are measured, fixed ones included, since they take room as well.
        for (int r = 0; r < m_rowCount; ++r) {
            if (y + m_rowHeights[size_t(r)] > h)
                return true;
            y += Extent(m_rowHeights[size_t(r)], RowLineWidth());
        }
        return false;
    };
    auto colsOverflow = [this](int w) {
        int x = 0;
        for (int c = 0; c < m_colCount; ++c) {
            if (x + m_colWidths[size_t(c)] > w)
                return true;
            x += Extent(m_colWidths[size_t(c)], ColLineWidth());
        }
        return false;
    };
    // The vertical bar is decided first, on the full height. A horizontal bar then gets the width
    // left beside it. If only the horizontal bar is needed, the height it takes away is checked
    // again, so a horizontal bar can bring in a vertical one.
    vertical = allowV && rowsOverflow(cr.height());
    horizontal = allowH && colsOverflow(cr.width() - (vertical ? sb : 0));
    if (horizontal && !vertical)
        vertical = allowV && rowsOverflow(cr.height() - sb);
}

int TDrawGrid::ClientWidth() const {
    bool v = false, h = false;
    // BarsNeeded is asked afresh on every call, so the result follows the current sizes with no
    // cached state.
    BarsNeeded(v, h);
    const int sb = v ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0;
    return std::max(0, contentsRect().width() - sb);
}

int TDrawGrid::ClientHeight() const {
    bool v = false, h = false;
    BarsNeeded(v, h);
    const int sb = h ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0;
    return std::max(0, contentsRect().height() - sb);
}

namespace {
// A grid that a layout places but does not stretch keeps the size it is given; one
// placed by hand, or stretched over its area, is simply resized (and a stretching
// layout has the last word, as alignment has on the platform).
bool FesteGroesse(const QWidget* w, Qt::Orientation o) {
    const QWidget* p = w->parentWidget();
    if (!p || !p->layout())
        return false;
    const QSizePolicy::Policy policy =
        o == Qt::Horizontal ? w->sizePolicy().horizontalPolicy() : w->sizePolicy().verticalPolicy();
    // Policies without ExpandFlag, such as Fixed or Preferred, count as not stretched.
    return !(policy & QSizePolicy::ExpandFlag);
}
} // namespace

void TDrawGrid::SetClientWidth(int value) {
    // The outer size keeps the current difference between widget width and client width. For
    // example, a 300-wide grid with a client width of 283, asked for 400, becomes 417.
    const int w = width() + value - ClientWidth();
    if (FesteGroesse(this, Qt::Horizontal))
        setFixedWidth(w);
    resize(w, height());
    UpdateScrollBars();
}

void TDrawGrid::SetClientHeight(int value) {
    const int h = height() + value - ClientHeight();
    if (FesteGroesse(this, Qt::Vertical))
        setFixedHeight(h);
    resize(width(), h);
    UpdateScrollBars();
}

int TDrawGrid::ColumnX(int col) const {
    // Returns -1 for a column that is out of range, scrolled away to the left, or starting at or
    // past the client width.
    if (col < 0 || col >= m_colCount)
        return -1;
    const int lw = ColLineWidth();
    int x = 0;
    // Fixed columns sit at their own place from x 0, whatever m_leftCol is.
    if (col < m_fixedCols) {
        for (int c = 0; c < col; ++c)
            x += Extent(m_colWidths[size_t(c)], lw);
        return x;
    }
    if (col < m_leftCol)
        return -1;
    x = FixedWidth();
    const int cw = ClientWidth();
    for (int c = m_leftCol; c < col; ++c) {
        x += Extent(m_colWidths[size_t(c)], lw);
        // Stops as soon as the running x leaves the client area, so only visible columns are
        // walked.
        if (x >= cw)
            return -1;
    }
    return x;
}

int TDrawGrid::RowY(int row) const {
    if (row < 0 || row >= m_rowCount)
        return -1;
    const int lw = RowLineWidth();
    int y = 0;
    if (row < m_fixedRows) {
        for (int r = 0; r < row; ++r)
            y += Extent(m_rowHeights[size_t(r)], lw);
        return y;
    }
    if (row < m_topRow)
        return -1;
    y = FixedHeight();
    const int ch = ClientHeight();
    for (int r = m_topRow; r < row; ++r) {
        y += Extent(m_rowHeights[size_t(r)], lw);
        if (y >= ch)
            return -1;
    }
    return y;
}

TRect TDrawGrid::CellRect(int col, int row) const {
    const int x = ColumnX(col);
    const int y = RowY(row);
    // A cell that is hidden, starts outside the client area or has no size gives an empty rect,
    // and InvalidateCell relies on that.
    if (x < 0 || y < 0 || x >= ClientWidth() || y >= ClientHeight())
        return {};
    if (m_colWidths[size_t(col)] <= 0 || m_rowHeights[size_t(row)] <= 0)
        return {};
    // Right and bottom are x and y plus the cell's width and height, lines excluded.
    return {x, y, x + m_colWidths[size_t(col)], y + m_rowHeights[size_t(row)]};
}

TGridCoord TDrawGrid::MouseCoord(int x, int y) const {
    TGridCoord result;
    if (x < 0 || y < 0 || x >= ClientWidth() || y >= ClientHeight())
        return result;
    // Walks the fixed entries from 0, then jumps to the first scrolled index on reaching the fixed
    // count. For example, with one fixed column and m_leftCol 5, a position in the second band
    // gives 5. Entries of non-positive extent are passed over, and a position past the last entry
    // gives -1.
    auto find = [](int pos, int count, int fixed, int first, const std::vector<int>& sizes, int lw) {
        int p = 0;
        for (int i = 0; i < count; ++i) {
            if (i == fixed)
                i = first;
            if (i >= count)
                break;
            const int e = Extent(sizes[size_t(i)], lw);
            if (e > 0 && pos < p + e)
                return i;
            p += e;
        }
        return -1;
    };
    result.X = find(x, m_colCount, m_fixedCols, m_leftCol, m_colWidths, ColLineWidth());
    result.Y = find(y, m_rowCount, m_fixedRows, m_topRow, m_rowHeights, RowLineWidth());
    // A miss in either direction returns a default coordinate rather than half a hit.
    if (result.X < 0 || result.Y < 0)
        return {};
    return result;
}

void TDrawGrid::MouseToCell(int x, int y, int& col, int& row) const {
    const TGridCoord c = MouseCoord(x, y);
    col = c.X;
    row = c.Y;
}

void TDrawGrid::InvalidateCell(int col, int row) {
    const TRect r = CellRect(col, row);
    if (r.IsEmpty())
        return;
    // The cell's own lines belong to its drawing.
    const int lw = std::max(ColLineWidth(), RowLineWidth());
    viewport()->update(QRect(r.Left, r.Top, r.Width() + lw, r.Height() + lw));
}

void TDrawGrid::InvalidateRow(int row) {
    const int y = RowY(row);
    if (y < 0)
        return;
    // Repaints the whole client width, fixed columns included, down through the row's line.
    viewport()->update(QRect(0, y, ClientWidth(), RowHeights(row) + RowLineWidth()));
}

void TDrawGrid::InvalidateGrid() {
    viewport()->update();
}

// ---- scrolling -----------------------------------------------------------

void TDrawGrid::UpdateScrollBars() {
    // The guard stops recursion. Changing a policy, range or value can resize the viewport or
    // scroll, which calls back into UpdateScrollBars and scrollContentsBy.
    if (m_updatingBars)
        return;
    m_updatingBars = true;
    bool v = false, h = false;
    BarsNeeded(v, h);
    const auto vPolicy = v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    const auto hPolicy = h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    // Policies are only set when they change, since setting one can relayout the scroll area.
    if (verticalScrollBarPolicy() != vPolicy)
        setVerticalScrollBarPolicy(vPolicy);
    if (horizontalScrollBarPolicy() != hPolicy)
        setHorizontalScrollBarPolicy(hPolicy);
    const int cw = ClientWidth();
    const int ch = ClientHeight();
    QScrollBar* vs = verticalScrollBar();
    // Bar values are row indices starting at the first scrollable row. Keeping m_topRow within the
    // maximum stops setValue from clamping the grid's own top row while it lies beyond MaxTopRow.
    vs->setRange(m_fixedRows, std::max(MaxTopRow(ch), m_topRow));
    // A page step of the visible row count makes one page click scroll one screen.
    vs->setPageStep(std::max(1, VisibleRowCount()));
    vs->setValue(m_topRow);
    QScrollBar* hs = horizontalScrollBar();
    hs->setRange(m_fixedCols, std::max(MaxLeftCol(cw), m_leftCol));
    hs->setPageStep(std::max(1, VisibleColCount()));
    hs->setValue(m_leftCol);
    m_updatingBars = false;
}

void TDrawGrid::scrollContentsBy(int, int) {
    // Pixel deltas are ignored; the bars' values are read back as the new top row and left column.
    if (m_updatingBars)
        return;
    const int top = verticalScrollBar()->value();
    const int left = horizontalScrollBar()->value();
    if (top != m_topRow)
        SetTopRow(top);
    if (left != m_leftCol)
        SetLeftCol(left);
}

void TDrawGrid::SetTopRow(int value) {
    // Values below the fixed rows or past the last row are clamped. An unchanged value returns
    // early and raises no TopLeftChanged.
    value = std::clamp(value, m_fixedRows, m_rowCount - 1);
    if (value == m_topRow)
        return;
    m_topRow = value;
    UpdateScrollBars();
    viewport()->update();
    TopLeftChanged();
}

void TDrawGrid::SetLeftCol(int value) {
    value = std::clamp(value, m_fixedCols, m_colCount - 1);
    if (value == m_leftCol)
        return;
    m_leftCol = value;
    UpdateScrollBars();
    viewport()->update();
    TopLeftChanged();
}

void TDrawGrid::TopLeftChanged() {
    if (OnTopLeftChanged)
        OnTopLeftChanged();
}

void TDrawGrid::ClampInView(int col, int row) {
    const int ch = ClientHeight();
    // Scrolls only as far as needed: a row above the view becomes the top row, and a row below it
    // becomes the last fully shown row.
    if (row < m_topRow) {
        SetTopRow(row);
    } else if (row > LastFullRow(m_topRow, ch)) {
        // The new top row makes row the last one fully shown.
        const int lw = RowLineWidth();
        int top = row;
        // Starts with the row's body only, matching LastFullRow, then adds earlier rows while they
        // fit. For example, with client height 100, fixed height 20 and rows of height 19 and
        // extent 20, used goes 39, 59, 79, 99, so three rows above the target are added and the
        // fourth (119) is not.
        int used = FixedHeight() + m_rowHeights[size_t(row)];
        while (top - 1 >= m_fixedRows && used + Extent(m_rowHeights[size_t(top - 1)], lw) <= ch) {
            --top;
            used += Extent(m_rowHeights[size_t(top)], lw);
        }
        SetTopRow(top);
    }
    // In row-select mode the column never drives horizontal scrolling.
    if (m_options & goRowSelect)
        return;
    const int cw = ClientWidth();
    if (col < m_leftCol) {
        SetLeftCol(col);
    } else if (col > LastFullCol(m_leftCol, cw)) {
        const int lw = ColLineWidth();
        int left = col;
        int used = FixedWidth() + m_colWidths[size_t(col)];
        while (left - 1 >= m_fixedCols && used + Extent(m_colWidths[size_t(left - 1)], lw) <= cw) {
            --left;
            used += Extent(m_colWidths[size_t(left)], lw);
        }
        SetLeftCol(left);
    }
}
