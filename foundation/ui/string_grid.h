#pragma once

#include "foundation/ui/draw_grid.h"

#include <QString>
#include <QStringList>

#include <vector>

// The platform's string grid: a draw grid that holds a text per cell and draws it
// at 2 pixels from the cell's left and top. Texts may be stored beyond the row and
// column counts; they are kept but not drawn. Shrinking the grid drops the texts
// of the rows and columns that go.
class TStringGrid : public TDrawGrid {
    Q_OBJECT
public:
    explicit TStringGrid(QWidget* parent = nullptr);

    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);
    // All texts of one row or column, as many as the grid has columns or rows.
    QStringList Rows(int row) const;
    void SetRows(int row, const QStringList& texts);
    QStringList Cols(int col) const;
    void SetCols(int col, const QStringList& texts);
    // Empties every cell.
    void ClearCells();

protected:
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
    void SizeChanged(int oldColCount, int oldRowCount) override;

private:
    // Row-wise, each row only as long as its last written column; reaching beyond
    // this many rows or columns is ignored.
    static constexpr int MaxIndex = 1000000;
    std::vector<std::vector<QString>> m_cells;
};
