#pragma once

#include "foundation/ui/string_grid.h"

#include <memory>
#include <optional>
#include <vector>

// A string grid with a record per cell (background, text and frame colour,
// alignment, font styles) that is created the first time the cell is touched,
// with the colours the grid has at that moment. Cells outside the grid's current
// size (or beyond 10001 columns or rows) have no record.
class TStringGridExt : public TStringGrid {
    Q_OBJECT
public:
    explicit TStringGridExt(QWidget* parent = nullptr);

    QFont TitleFont() const { return FTitleFont; }
    void SetTitleFont(const QFont& font) { FTitleFont = font; }
    TColor TitleFontColor() const { return FTitleFontColor; }
    void SetTitleFontColor(TColor color) { FTitleFontColor = color; }
    QFont* TitleFontPtr() override { return &FTitleFont; }
    int TextAbstand() const { return FTextAbstand; }
    void SetTextAbstand(int Value) { FTextAbstand = Value; }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);

    // Getters create the record of a cell inside the grid, as every access does.
    TColor GetFarbe(int ACol, int ARow) const;
    TColor GetIFarbe(int ACol, int ARow) const { return GetFarbe(ACol, ARow); }
    TColor GetTFarbe(int ACol, int ARow) const;
    TColor GetRFarbe(int ACol, int ARow) const;
    TAlignment GetCellAlignment(int ACol, int ARow) const;
    TFontStyles GetFontStyles(int ACol, int ARow) const;
    void SetFarbe(int ACol, int ARow, TColor Value);
    void SetIFarbe(int ACol, int ARow, TColor Value);
    void SetTFarbe(int ACol, int ARow, TColor Value);
    void SetRFarbe(int ACol, int ARow, TColor Value);
    void SetCellAlignment(int ACol, int ARow, TAlignment Value);
    void SetFontStyles(int ACol, int ARow, TFontStyles Value);

    // Whether any cell record exists yet.
    bool HatTabelle() const { return !FZelle.empty(); }

    // The cell's text as the grid draws it, cut to MaxTextLaenge characters.
    QString GezeigterText(int ACol, int ARow) const { return Cells(ACol, ARow).left(MaxTextLaenge); }

    void Initialisieren() { InvalidateGrid(); }
    void BreiteAnpassen(int c);
    void HoeheAnpassen(int r);

    static constexpr int MaxZellen = 10001;
    static constexpr int MaxTextLaenge = 500;

protected:
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
    // The drawing of the cell records, for grids that call it themselves.
    void ZellenZeichnen(int ACol, int ARow, const TRect& ARect);

private:
    struct Zelle {
        TColor Hintergrund;
        TColor Text;
        TColor Rahmen;
        TAlignment Ausrichtung;
        TFontStyles Stil;
    };
    Zelle* Datensatz(int ACol, int ARow) const;

    QFont FTitleFont;
    TColor FTitleFontColor = clWindowText;
    int FTextAbstand = 0;
    TAlignment FAlignment = taLeftJustify;
    // [column][row]; columns and rows grow on first access.
    mutable std::vector<std::vector<std::optional<Zelle>>> FZelle;
};
