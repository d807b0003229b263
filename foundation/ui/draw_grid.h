#pragma once

#include "foundation/core/tcolor.h"
#include "foundation/ui/drag_controller.h"
#include "foundation/ui/grid_canvas.h"

#include <QAbstractScrollArea>

#include <algorithm>
#include <functional>
#include <vector>

// Options of a grid, combinable.
enum TGridOption : unsigned {
    goFixedVertLine = 1u << 0,
    goFixedHorzLine = 1u << 1,
    goVertLine = 1u << 2,
    goHorzLine = 1u << 3,
    goRangeSelect = 1u << 4,
    goDrawFocusSelected = 1u << 5,
    goRowSelect = 1u << 6,
    goThumbTracking = 1u << 7,
};
using TGridOptions = unsigned;
constexpr TGridOptions DefaultGridOptions = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;

enum class TGridDrawingStyle { gdsClassic, gdsThemed, gdsGradient };
enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum class TDragMode { dmManual, dmAutomatic };

struct TGridCoord {
    int X = -1;
    int Y = -1;
    bool operator==(const TGridCoord&) const = default;
};

// Selected cells, inclusive on all sides.
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool Contains(int c, int r) const { return c >= Left && c <= Right && r >= Top && r <= Bottom; }
    bool operator==(const TGridRect&) const = default;
};

// The platform's draw grid, which every grid of the suite stands on. It keeps the
// cell model the windows rely on: fixed rows and columns inside the cell index
// space that never scroll away, Row/Col, cell rectangles in client coordinates
// with the grid line right and below outside the cell, a veto on selecting a
// cell, scrolling by whole rows and columns, and draw, select, mouse and drag
// events. Cells are painted one by one through DrawCellBackground or
// DrawCellHighlight and then DrawCell; nothing is kept per cell here.
class TDrawGrid : public QAbstractScrollArea, public TDragZiel, public TDragQuelle {
    Q_OBJECT
public:
    explicit TDrawGrid(QWidget* parent = nullptr);
    ~TDrawGrid() override;

    // Size. Counts are at least 1; fixed counts stay below them.
    int ColCount() const { return m_colCount; }
    void SetColCount(int value);
    int RowCount() const { return m_rowCount; }
    void SetRowCount(int value);
    int FixedCols() const { return m_fixedCols; }
    void SetFixedCols(int value);
    int FixedRows() const { return m_fixedRows; }
    void SetFixedRows(int value);
    int DefaultColWidth() const { return m_defaultColWidth; }
    void SetDefaultColWidth(int value); // every column takes it
    int DefaultRowHeight() const { return m_defaultRowHeight; }
    void SetDefaultRowHeight(int value); // every row takes it
    int ColWidths(int col) const;
    void SetColWidths(int col, int width);
    int RowHeights(int row) const;
    void SetRowHeights(int row, int height);
    int GridLineWidth() const { return m_gridLineWidth; }
    void SetGridLineWidth(int value);
    // The widths the lines are really drawn with: 0 where the lines are off.
    int ColLineWidth() const { return (m_options & goVertLine) ? m_gridLineWidth : 0; }
    int RowLineWidth() const { return (m_options & goHorzLine) ? m_gridLineWidth : 0; }
    TGridOptions Options() const { return m_options; }
    void SetOptions(TGridOptions value);

    // The current cell. Setting it asks SelectCell and then fires OnClick, as a
    // click would; indexes outside the scrolling cells are ignored.
    int Col() const { return m_col; }
    void SetCol(int value);
    int Row() const { return m_row; }
    void SetRow(int value);
    void FocusCell(int col, int row, bool moveAnchor = true);
    TGridRect Selection() const;
    void SetSelection(const TGridRect& value);

    // Scrolling by whole rows and columns.
    int TopRow() const { return m_topRow; }
    void SetTopRow(int value);
    int LeftCol() const { return m_leftCol; }
    void SetLeftCol(int value);
    int VisibleColCount() const;
    int VisibleRowCount() const;

    // Look.
    TColor Color() const { return m_color; }
    void SetColor(TColor value);
    TColor FixedColor() const { return m_fixedColor; }
    void SetFixedColor(TColor value);
    TColor FontColor() const { return m_fontColor; } // the font's colour
    void SetFontColor(TColor value);
    TGridDrawingStyle DrawingStyle() const { return m_drawingStyle; }
    void SetDrawingStyle(TGridDrawingStyle value);
    bool DefaultDrawing() const { return m_defaultDrawing; }
    void SetDefaultDrawing(bool value);
    TScrollStyle ScrollBars() const { return m_scrollBars; }
    void SetScrollBars(TScrollStyle value);
    bool RightToLeft() const { return layoutDirection() == Qt::RightToLeft; }
    // The display scale the grid's sizes stand at (96, 120, 144); set by the
    // window's scaling.
    int CurrentPPI() const { return m_currentPPI; }
    void SetCurrentPPI(int value) { m_currentPPI = value; }
    // A title font whose style the fixed cells use; grids without one give nullptr.
    virtual QFont* TitleFontPtr() { return nullptr; }

    // The client area: the cells' space inside frame and scroll bars. Setting it
    // fixes the grid's size where a layout places it without stretching it.
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int value);
    void SetClientHeight(int value);

    // Cell geometry in client coordinates; an empty rectangle for a cell that is
    // not visible.
    TRect CellRect(int col, int row) const;
    TGridCoord MouseCoord(int x, int y) const;
    void MouseToCell(int x, int y, int& col, int& row) const;
    bool IsFixed(int col, int row) const { return col < m_fixedCols || row < m_fixedRows; }

    void InvalidateCell(int col, int row);
    void InvalidateRow(int row);
    void InvalidateGrid();

    // A system colour or clNone resolved through the grid's palette.
    QColor FarbeAufloesen(TColor color) const;
    // The canvas of the paint that is running; nullptr outside painting.
    TGridCanvas* Canvas() const { return m_canvas; }

    // Dragging through TDragController.
    TDragMode DragMode() const { return m_dragMode; }
    void SetDragMode(TDragMode value) { m_dragMode = value; }
    // Starts a drag now, or once the pointer has moved threshold pixels (-1: the
    // usual 5) with the button held.
    void BeginDrag(bool immediate, int threshold = -1);
    bool Dragging() const;

    // Events, named as the windows know them. Coordinates are client coordinates.
    std::function<void(int ACol, int ARow, const TRect& ARect, TGridDrawState AState)> OnDrawCell;
    std::function<bool(int ACol, int ARow)> OnSelectCell; // false refuses the cell
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void()> OnTopLeftChanged;
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y)> OnMouseDown;
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y)> OnMouseUp;
    std::function<void(Qt::KeyboardModifiers shift, int X, int Y)> OnMouseMove;
    std::function<void(int& key, Qt::KeyboardModifiers shift)> OnKeyDown; // key 0: handled
    std::function<void(QChar& key)> OnKeyPress;                           // key 0: handled
    std::function<bool(QObject* source, int X, int Y, TDragState state)> OnDragOver;
    std::function<void(QObject* source, int X, int Y)> OnDragDrop;
    std::function<void()> OnStartDrag;
    std::function<void(QObject* target, int X, int Y)> OnEndDrag;

    // TDragZiel, TDragQuelle
    bool ZielDragUeber(QObject* quelle, const QPoint& global, TDragState zustand) override;
    void ZielDragAblegen(QObject* quelle, const QPoint& global) override;
    void QuelleDragBeginnt() override;
    void QuelleDragEndet(QObject* ziel, const QPoint& global) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // The drawing steps of one cell.
    virtual void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState);
    virtual void DrawCellBackground(const TRect& ARect, TColor AColor, TGridDrawState AState, int ACol, int ARow);
    virtual void DrawCellHighlight(const TRect& ARect, TGridDrawState AState, int ACol, int ARow);
    virtual bool SelectCell(int ACol, int ARow);
    // After ColCount or RowCount changed.
    virtual void SizeChanged(int oldColCount, int oldRowCount);
    virtual void TopLeftChanged();
    virtual void Click();
    virtual void DblClick();
    // Line colours of the style.
    QColor GridLinienFarbe(bool fixed) const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A column's (row's) extent is its size plus the line after it; a hidden one
    // (width -1 with line width 1) has none.
    static int Extent(int size, int line) { return std::max(0, size + line); }
    bool MoveCurrent(int col, int row, bool moveAnchor, bool show);
    void ClampInView(int col, int row);
    void CountsChanged(int oldCols, int oldRows);
    void UpdateScrollBars();
    bool IsActiveControl() const;
    void DrawOneCell(int col, int row, const TRect& rect);
    void DrawCellLines(TGridCanvas& canvas, int col, int row, const TRect& rect);
    // Space the scroll bars take from the client area, from the counts alone.
    void BarsNeeded(bool& vertical, bool& horizontal) const;
    int FixedWidth() const;
    int FixedHeight() const;
    int MaxTopRow(int clientHeight) const;
    int MaxLeftCol(int clientWidth) const;
    int LastFullRow(int top, int clientHeight) const;
    int LastFullCol(int left, int clientWidth) const;
    int ColumnX(int col) const; // -1 when scrolled away
    int RowY(int row) const;

    int m_colCount = 5;
    int m_rowCount = 5;
    int m_fixedCols = 1;
    int m_fixedRows = 1;
    int m_defaultColWidth = 64;
    int m_defaultRowHeight = 24;
    int m_gridLineWidth = 1;
    std::vector<int> m_colWidths;
    std::vector<int> m_rowHeights;
    TGridOptions m_options = DefaultGridOptions;
    int m_col = 1;
    int m_row = 1;
    TGridCoord m_anchor{1, 1};
    int m_topRow = 1;
    int m_leftCol = 1;
    TColor m_color = clWindow;
    TColor m_fixedColor = clBtnFace;
    TColor m_fontColor = clWindowText;
    TGridDrawingStyle m_drawingStyle = TGridDrawingStyle::gdsThemed;
    bool m_defaultDrawing = true;
    TScrollStyle m_scrollBars = TScrollStyle::ssBoth;
    int m_currentPPI = 96;
    TGridCanvas* m_canvas = nullptr;
    bool m_selecting = false;
    bool m_updatingBars = false;
    TDragMode m_dragMode = TDragMode::dmManual;
    bool m_dragArmed = false;
    int m_dragThreshold = 5;
    QPoint m_dragStart;
    int m_wheelRest = 0;
};
