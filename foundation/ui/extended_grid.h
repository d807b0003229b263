#pragma once

#include "foundation/ui/colour_grid_base.h"
#include "foundation/ui/string_grid.h"

#include <memory>
#include <optional>
#include <vector>

// A string grid with a record per cell (background, text and frame colour,
// alignment, font styles) that is created the first time the cell is touched,
// with the colours the grid has at that moment. Cells outside the grid's current
// size (or beyond 10001 columns or rows) have no record.
class TStringGridExt : public TStringGrid, public TFarbGridBasis {
    Q_OBJECT
public:
    explicit TStringGridExt(QWidget* parent = nullptr);

    QFont* TitleFontPtr() override { return &FTitleFont; }

    // Getters create the record of a cell inside the grid, as every access does.
    TAlignment GetCellAlignment(int ACol, int ARow) const;
    TFontStyles GetFontStyles(int ACol, int ARow) const;
    void SetCellAlignment(int ACol, int ARow, TAlignment Value);
    void SetFontStyles(int ACol, int ARow, TFontStyles Value);

    // Whether any cell record exists yet.
    bool HatTabelle() const { return !FZelle.empty(); }

    // The cell's text as the grid draws it, cut to MaxTextLaenge characters.
    QString GezeigterText(int ACol, int ARow) const { return Cells(ACol, ARow).left(MaxTextLaenge); }

    void Initialisieren() { InvalidateGrid(); }

    static constexpr int MaxZellen = 10001;
    static constexpr int MaxTextLaenge = 500;

protected:
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
    // The drawing of the cell records, for grids that call it themselves.
    void ZellenZeichnen(int ACol, int ARow, const TRect& ARect);
    TZellFarben* Farben(int ACol, int ARow) override { return Datensatz(ACol, ARow); }
    TColor RahmenOhneSatz() const override { return Color(); }

private:
    struct Zelle : TZellFarben {
        TAlignment Ausrichtung;
        TFontStyles Stil;
    };
    Zelle* Datensatz(int ACol, int ARow) const;

    // [column][row]; columns and rows grow on first access.
    mutable std::vector<std::vector<std::optional<Zelle>>> FZelle;
};
