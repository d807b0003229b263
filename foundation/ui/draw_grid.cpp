/*
 * Keeps a grid's counts, per-column widths, per-row heights, fixed area, current cell, selection
 * anchor and scroll position consistent whenever a size or option changes. After each such change
 * it recomputes the scroll bars and repaints. Painting lists the visible columns and rows by
 * taking the fixed ones and then jumping to LeftCol or TopRow. It draws grid lines for all visible
 * cells, then paints each cell touching the dirty rectangle as a background or highlight step
 * followed by DrawCell. The canvas pointer is set only for the duration of a paintEvent.
 */
#include "foundation/ui/draw_grid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

// The vectors start from the member defaults, five columns of 64 and five rows of 24.
// WA_OpaquePaintEvent fits paintEvent, which fills the whole dirty rectangle itself.
TDrawGrid::TDrawGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    m_colWidths.assign(m_colCount, m_defaultColWidth);
    m_rowHeights.assign(m_rowCount, m_defaultRowHeight);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(1);
    UpdateScrollBars();
}

TDrawGrid::~TDrawGrid() {
    // A drag reported by Dragging() is cancelled while the widget still exists, so the controller
    // releases its filter and override cursor.
    if (Dragging())
        TDragController::instance().Abbrechen();
}

// ---- size ----------------------------------------------------------------

void TDrawGrid::SetColCount(int value) {
    // Counts below 1 become 1, and an unchanged count does no work.
    value = std::max(1, value);
    if (value == m_colCount)
        return;
    const int old = m_colCount;
    m_colCount = value;
    CountsChanged(old, m_rowCount);
}

void TDrawGrid::SetRowCount(int value) {
    value = std::max(1, value);
    if (value == m_rowCount)
        return;
    const int old = m_rowCount;
    m_rowCount = value;
    CountsChanged(m_colCount, old);
}

void TDrawGrid::CountsChanged(int oldCols, int oldRows) {
    // resize keeps existing sizes and gives new columns or rows the default size.
    m_colWidths.resize(m_colCount, m_defaultColWidth);
    m_rowHeights.resize(m_rowCount, m_defaultRowHeight);
    // Fixed counts stay at most count minus one, so at least one scrolling column and row remain.
    m_fixedCols = std::min(m_fixedCols, m_colCount - 1);
    m_fixedRows = std::min(m_fixedRows, m_rowCount - 1);
    // With 10 rows, 1 fixed and row 8 current, SetRowCount(4) clamps the current row to 3 and
    // TopRow to at most 3.
    m_col = std::clamp(m_col, m_fixedCols, m_colCount - 1);
    m_row = std::clamp(m_row, m_fixedRows, m_rowCount - 1);
    m_anchor.X = std::clamp(m_anchor.X, m_fixedCols, m_colCount - 1);
    m_anchor.Y = std::clamp(m_anchor.Y, m_fixedRows, m_rowCount - 1);
    m_topRow = std::clamp(m_topRow, m_fixedRows, m_rowCount - 1);
    m_leftCol = std::clamp(m_leftCol, m_fixedCols, m_colCount - 1);
    // A shrinking grid scrolls back so that no empty space stays below its rows.
    if (m_rowCount < oldRows)
        m_topRow = std::min(m_topRow, MaxTopRow(ClientHeight()));
    if (m_colCount < oldCols)
        m_leftCol = std::min(m_leftCol, MaxLeftCol(ClientWidth()));
    // Subclasses see the already clamped state before the scroll bars are recomputed.
    SizeChanged(oldCols, oldRows);
    UpdateScrollBars();
    viewport()->update();
}

void TDrawGrid::SetFixedCols(int value) {
    value = std::clamp(value, 0, m_colCount - 1);
    if (value == m_fixedCols)
        return;
    m_fixedCols = value;
    // A new fixed count scrolls back to the first scrolling column and moves the current column
    // out of the fixed area. For example, going from 1 to 3 fixed columns with column 2 current
    // makes both Col and LeftCol 3. The selection anchor collapses onto the current cell.
    m_leftCol = value;
    m_col = std::max(m_col, value);
    m_anchor = {m_col, m_row};
    UpdateScrollBars();
    viewport()->update();
}

void TDrawGrid::SetFixedRows(int value) {
    value = std::clamp(value, 0, m_rowCount - 1);
    if (value == m_fixedRows)
        return;
    m_fixedRows = value;
    m_topRow = value;
    m_row = std::max(m_row, value);
    m_anchor = {m_col, m_row};
    UpdateScrollBars();
    viewport()->update();
}

void TDrawGrid::SetDefaultColWidth(int value) {
    m_defaultColWidth = value;
    // Discards every individual column width.
    m_colWidths.assign(m_colCount, value);
    UpdateScrollBars();
    viewport()->update();
}

void TDrawGrid::SetDefaultRowHeight(int value) {
    m_defaultRowHeight = value;
    m_rowHeights.assign(m_rowCount, value);
    UpdateScrollBars();
    viewport()->update();
}

int TDrawGrid::ColWidths(int col) const {
    // An index outside the grid gives the default width instead of failing.
    return col >= 0 && col < m_colCount ? m_colWidths[size_t(col)] : m_defaultColWidth;
}

void TDrawGrid::SetColWidths(int col, int width) {
    if (col < 0 || col >= m_colCount || m_colWidths[size_t(col)] == width)
        return;
    m_colWidths[size_t(col)] = width;
    UpdateScrollBars();
    viewport()->update();
}

int TDrawGrid::RowHeights(int row) const {
    return row >= 0 && row < m_rowCount ? m_rowHeights[size_t(row)] : m_defaultRowHeight;
}

void TDrawGrid::SetRowHeights(int row, int height) {
    if (row < 0 || row >= m_rowCount || m_rowHeights[size_t(row)] == height)
        return;
    m_rowHeights[size_t(row)] = height;
    UpdateScrollBars();
    viewport()->update();
}

void TDrawGrid::SetGridLineWidth(int value) {
    // Negative widths become 0.
    value = std::max(0, value);
    if (value == m_gridLineWidth)
        return;
    m_gridLineWidth = value;
    UpdateScrollBars();
    viewport()->update();
}

void TDrawGrid::SetOptions(TGridOptions value) {
    if (value == m_options)
        return;
    m_options = value;
    // Without goRangeSelect, the anchor is moved onto the current cell.
    if (!(m_options & goRangeSelect))
        m_anchor = {m_col, m_row};
    UpdateScrollBars();
    viewport()->update();
}

// ---- look ----------------------------------------------------------------

void TDrawGrid::SetColor(TColor value) {
    m_color = value;
    viewport()->update();
}

void TDrawGrid::SetFixedColor(TColor value) {
    m_fixedColor = value;
    viewport()->update();
}

void TDrawGrid::SetFontColor(TColor value) {
    m_fontColor = value;
    viewport()->update();
}

void TDrawGrid::SetDrawingStyle(TGridDrawingStyle value) {
    m_drawingStyle = value;
    viewport()->update();
}

void TDrawGrid::SetDefaultDrawing(bool value) {
    m_defaultDrawing = value;
    viewport()->update();
}

void TDrawGrid::SetScrollBars(TScrollStyle value) {
    m_scrollBars = value;
    UpdateScrollBars();
    viewport()->update();
}

QColor TDrawGrid::FarbeAufloesen(TColor color) const {
    QPalette pal = palette();
    // A disabled grid resolves its colours from the disabled colour group. clNone and clDefault
    // both give the palette's Base colour.
    pal.setCurrentColorGroup(isEnabled() ? QPalette::Active : QPalette::Disabled);
    if (color == clNone || color == clDefault)
        return pal.color(QPalette::Base);
    return ZuQColor(color, pal);
}

QColor TDrawGrid::GridLinienFarbe(bool fixed) const {
    // Line colour mixes window and window-text colours, with weight 30 for fixed cells and 16 for
    // the rest.
    return FarbeMischenQ(FarbeAufloesen(clWindow), FarbeAufloesen(clWindowText), fixed ? 30 : 16);
}

QSize TDrawGrid::sizeHint() const {
    int w = 0;
    // The summing stops once the hint caps are reached, so a huge grid does no long loop. Five
    // 64-wide columns with 1-pixel lines give 325, plus the frame on both sides.
    for (int c = 0; c < m_colCount && w < 800; ++c)
        w += Extent(m_colWidths[size_t(c)], ColLineWidth());
    int h = 0;
    for (int r = 0; r < m_rowCount && h < 600; ++r)
        h += Extent(m_rowHeights[size_t(r)], RowLineWidth());
    const int f = 2 * frameWidth();
    return QSize(std::min(w, 800) + f, std::min(h, 600) + f);
}

QSize TDrawGrid::minimumSizeHint() const {
    return QSize(40, 30);
}

// ---- painting ------------------------------------------------------------

void TDrawGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    TGridCanvas canvas(painter);
    // Points to a canvas on the stack and is reset at the end of the paint, so Canvas() is only
    // valid while painting.
    m_canvas = &canvas;
    painter.fillRect(event->rect(), FarbeAufloesen(m_color));

    const int cw = ClientWidth();
    const int ch = ClientHeight();
    std::vector<std::pair<int, int>> cols; // column, x
    std::vector<std::pair<int, int>> rows; // row, y
    int x = 0;
    // When c reaches the fixed count, the loop jumps to LeftCol. With 1 fixed column, LeftCol 4
    // and widths of 64 plus a line of 1, columns 0, 4 and 5 start at x 0, 65 and 130. The last
    // column in the list may be partly cut off.
    for (int c = 0; c < m_colCount && x < cw; ++c) {
        if (c == m_fixedCols)
            c = m_leftCol;
        if (c >= m_colCount)
            break;
        if (m_colWidths[size_t(c)] > 0)
            cols.emplace_back(c, x);
        x += Extent(m_colWidths[size_t(c)], ColLineWidth());
    }
    int y = 0;
    for (int r = 0; r < m_rowCount && y < ch; ++r) {
        if (r == m_fixedRows)
            r = m_topRow;
        if (r >= m_rowCount)
            break;
        if (m_rowHeights[size_t(r)] > 0)
            rows.emplace_back(r, y);
        y += Extent(m_rowHeights[size_t(r)], RowLineWidth());
    }

    const QRect dirty = event->rect();
    // Lines are drawn for every visible cell without the dirty-rectangle test.
    for (const auto& [r, ry] : rows) {
        for (const auto& [c, cx] : cols) {
            const TRect rect{cx, ry, cx + m_colWidths[size_t(c)], ry + m_rowHeights[size_t(r)]};
            DrawCellLines(canvas, c, r, rect);
        }
    }
    for (const auto& [r, ry] : rows) {
        for (const auto& [c, cx] : cols) {
            const TRect rect{cx, ry, cx + m_colWidths[size_t(c)], ry + m_rowHeights[size_t(r)]};
            // A cell counts as dirty when its right or bottom grid-line area touches the dirty
            // rectangle too.
            if (!rect.ToQRect().adjusted(0, 0, m_gridLineWidth, m_gridLineWidth).intersects(dirty))
                continue;
            DrawOneCell(c, r, rect);
        }
    }
    m_canvas = nullptr;
}

void TDrawGrid::DrawCellLines(TGridCanvas& canvas, int col, int row, const TRect& rect) {
    const bool fixed = IsFixed(col, row);
    const QColor color = GridLinienFarbe(fixed);
    const int wv = ColLineWidth();
    const int wh = RowLineWidth();
    QPainter& p = canvas.Painter();
    // Each vertical line lies right of the cell and spans the horizontal line's height, which
    // fills the corner. Widths come from ColLineWidth and RowLineWidth, so without goVertLine or
    // goHorzLine no such lines are drawn, even for fixed cells.
    if (wv > 0 && (m_options & (fixed ? goFixedVertLine : goVertLine)))
        p.fillRect(QRect(rect.Right, rect.Top, wv, rect.Height() + wh), color);
    if (wh > 0 && (m_options & (fixed ? goFixedHorzLine : goHorzLine)))
        p.fillRect(QRect(rect.Left, rect.Bottom, rect.Width() + wv, wh), color);
}

bool TDrawGrid::IsActiveControl() const {
    // The grid also counts as active when its window is not, because the window's focusWidget
    // stays on the grid.
    return hasFocus() || (window() && window()->focusWidget() == this);
}

void TDrawGrid::DrawOneCell(int col, int row, const TRect& rect) {
    TGridCanvas& canvas = *m_canvas;
    TGridDrawState state = 0;
    const bool fixed = IsFixed(col, row);
    // Fixed cells only ever carry gdFixed, so they are never focused or selected.
    if (fixed) {
        state |= gdFixed;
    } else {
        if (col == m_col && row == m_row && IsActiveControl())
            state |= gdFocused;
        if (Selection().Contains(col, row))
            state |= gdSelected;
        if ((m_options & goRowSelect) && row == m_row)
            state |= gdRowSelected;
    }
    canvas.Font = font();
    canvas.FontColor = FarbeAufloesen(m_fontColor);
    canvas.BrushColor = FarbeAufloesen(fixed ? m_fixedColor : m_color);
    canvas.BrushClear = false;

    // A selected cell gets the highlight. The focused cell gets it only with goDrawFocusSelected
    // or goRowSelect; otherwise it takes the normal background and, below, the dotted rectangle.
    if (fixed)
        DrawCellBackground(rect, m_fixedColor, state, col, row);
    else if ((state & gdSelected) && (!(state & gdFocused) || (m_options & (goDrawFocusSelected | goRowSelect))))
        DrawCellHighlight(rect, state, col, row);
    else
        DrawCellBackground(rect, m_color, state, col, row);

    DrawCell(col, row, rect, state);

    // The dotted rectangle comes after DrawCell so it lies on top. It is inset by one pixel to
    // stay inside the cell.
    if (m_defaultDrawing && (state & gdFocused) && !(m_options & goRowSelect)) {
        QPainter& p = canvas.Painter();
        p.save();
        QPen pen(FarbeAufloesen(clWindowText));
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1));
        p.restore();
    }
}

void TDrawGrid::DrawCellBackground(const TRect& ARect, TColor AColor, TGridDrawState AState, int, int) {
    TGridCanvas& canvas = *m_canvas;
    const QColor base = FarbeAufloesen(AColor);
    if ((AState & gdFixed) && m_drawingStyle == TGridDrawingStyle::gdsGradient) {
        // A gradient header runs from a lighter top to the base colour. The lighter colour mixes
        // in white with weight 12 on a dark base (brightness under 128) and 40 on a light one.
        const int anteil = Helligkeit(base) < 128 ? 12 : 40;
        canvas.GradientFill(ARect, FarbeMischenQ(base, Qt::white, anteil), base);
    } else {
        canvas.BrushColor = base;
        canvas.FillRect(ARect);
    }
    // BrushColor ends as the base colour, also after a gradient, for whatever DrawCell paints.
    canvas.BrushColor = base;
}

void TDrawGrid::DrawCellHighlight(const TRect& ARect, TGridDrawState, int, int) {
    TGridCanvas& canvas = *m_canvas;
    const QColor h = FarbeAufloesen(clHighlight);
    if (m_drawingStyle == TGridDrawingStyle::gdsGradient)
        canvas.GradientFill(ARect, FarbeMischenQ(h, Qt::white, 25), h);
    else {
        canvas.BrushColor = h;
        canvas.FillRect(ARect);
    }
    canvas.BrushColor = h;
    // Font colour switches to highlight text, so DrawCell's text stands out against the highlight.
    canvas.FontColor = FarbeAufloesen(clHighlightText);
}

void TDrawGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
    // The default drawing only forwards to OnDrawCell; without a handler the cell keeps just its
    // background.
    if (OnDrawCell)
        OnDrawCell(ACol, ARow, ARect, AState);
}
