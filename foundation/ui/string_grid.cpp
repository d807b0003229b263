/*
 * Keeps cell texts in a row-wise jagged vector that grows only when a non-empty text is written
 * beyond it; reads outside it return an empty string. Shrinking the grid trims the stored rows and
 * columns before the draw grid handles the new size.
 */
#include "foundation/ui/string_grid.h"

TStringGrid::TStringGrid(QWidget* parent) : TDrawGrid(parent) {}

QString TStringGrid::Cells(int col, int row) const {
    // A negative index, or one past the stored rows or that row's length, reads as empty.
    if (row < 0 || col < 0 || size_t(row) >= m_cells.size())
        return {};
    const auto& r = m_cells[size_t(row)];
    return size_t(col) < r.size() ? r[size_t(col)] : QString();
}

void TStringGrid::SetCells(int col, int row, const QString& text) {
    if (row < 0 || col < 0 || row >= MaxIndex || col >= MaxIndex)
        return;
    if (size_t(row) >= m_cells.size()) {
        // An empty text beyond the stored part already reads as empty, so the vector does not grow
        // for it.
        if (text.isEmpty())
            return;
        m_cells.resize(size_t(row) + 1);
    }
    auto& r = m_cells[size_t(row)];
    if (size_t(col) >= r.size()) {
        if (text.isEmpty())
            return;
        r.resize(size_t(col) + 1);
    }
    // An unchanged text causes no repaint.
    if (r[size_t(col)] == text)
        return;
    r[size_t(col)] = text;
    InvalidateCell(col, row);
}

QStringList TStringGrid::Rows(int row) const {
    QStringList texts;
    for (int c = 0; c < ColCount(); ++c)
        texts.append(Cells(c, row));
    return texts;
}

void TStringGrid::SetRows(int row, const QStringList& texts) {
    // Writes as many cells as there are texts, even past ColCount.
    for (int c = 0; c < texts.size(); ++c)
        SetCells(c, row, texts.at(c));
}

QStringList TStringGrid::Cols(int col) const {
    QStringList texts;
    for (int r = 0; r < RowCount(); ++r)
        texts.append(Cells(col, r));
    return texts;
}

void TStringGrid::SetCols(int col, const QStringList& texts) {
    for (int r = 0; r < texts.size(); ++r)
        SetCells(col, r, texts.at(r));
}

void TStringGrid::ClearCells() {
    m_cells.clear();
    InvalidateGrid();
}

void TStringGrid::SizeChanged(int oldColCount, int oldRowCount) {
    // Trimmed only when the count fell; growing leaves the storage as it is.
    if (RowCount() < oldRowCount && m_cells.size() > size_t(RowCount()))
        m_cells.resize(size_t(RowCount()));
    if (ColCount() < oldColCount) {
        for (auto& r : m_cells) {
            if (r.size() > size_t(ColCount()))
                r.resize(size_t(ColCount()));
        }
    }
    TDrawGrid::SizeChanged(oldColCount, oldRowCount);
}

void TStringGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
    if (DefaultDrawing())
        Canvas()->TextRect(ARect, ARect.Left + 2, ARect.Top + 2, Cells(ACol, ARow));
    TDrawGrid::DrawCell(ACol, ARow, ARect, AState);
}
