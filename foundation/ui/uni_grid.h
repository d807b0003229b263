#pragma once

#include "foundation/ui/cell_table.h"
#include "foundation/ui/string_grid.h"

// A string grid with a background, text and frame colour for every cell in a
// table built once for the grid's size (10001 x 10001 at most), a title font whose
// style the fixed cells use, a text inset with left or right alignment, and column
// widths and row heights scaled to the screen's density when the table is built.
// Unlike TSeGrid it has no "not set": every cell gets concrete colours.
class TUniGrid : public TStringGrid {
    Q_OBJECT
public:
    explicit TUniGrid(QWidget* parent = nullptr);

    QFont TitleFont() const { return FTitleFont; }
    void SetTitleFont(const QFont& font) { FTitleFont = font; }
    TColor TitleFontColor() const { return FTitleFontColor; }
    void SetTitleFontColor(TColor color) { FTitleFontColor = color; }
    QFont* TitleFontPtr() override { return &FTitleFont; }
    int TextAbstand() const { return FTextAbstand; }
    void SetTextAbstand(int Value) { FTextAbstand = Value; }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);

    void Initialisieren();
    void ZellenFreigeben();
    bool HatTabelle() const { return FZelle.Aufgebaut(); }

    TColor GetFarbe(int ACol, int ARow) const;
    TColor GetIFarbe(int ACol, int ARow) const { return GetFarbe(ACol, ARow); }
    TColor GetTFarbe(int ACol, int ARow) const;
    TColor GetRFarbe(int ACol, int ARow) const;
    void SetFarbe(int ACol, int ARow, TColor Value);
    void SetIFarbe(int ACol, int ARow, TColor Value);
    void SetTFarbe(int ACol, int ARow, TColor Value);
    void SetRFarbe(int ACol, int ARow, TColor Value);

    // The cell's text as the grid draws it, cut to MaxTextLaenge characters.
    QString GezeigterText(int ACol, int ARow) const { return Cells(ACol, ARow).left(MaxTextLaenge); }

    void BreiteAnpassen(int c);
    void HoeheAnpassen(int r);
    void LetzteSpalteAnpassen();

    static constexpr int MaxZellen = 10001;
    static constexpr int MaxTextLaenge = 500;

protected:
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;

private:
    struct Zelle {
        TColor Hintergrund;
        TColor Text;
        TColor Rahmen;
    };
    QFont FTitleFont;
    TColor FTitleFontColor = clWindowText;
    TZellTabelle<Zelle, MaxZellen> FZelle;
    int FTextAbstand = 0;
    TAlignment FAlignment = taLeftJustify;
};

// Widths and heights scaled as the cell-colour grids do when they build their
// table: by the screen's density over 96 when the grid's window is scaled and that
// factor is above 1, truncated.
void ZellenGroessenSkalieren(TDrawGrid& grid);
