#pragma once

#include "foundation/ui/cell_table.h"
#include "foundation/ui/string_grid.h"

// The examination plan's grid: like TUniGrid a background, text and frame colour
// per cell in a table built once (1001 x 1001 at most), texts of at most 255
// characters, and one mark per cell, drawn as a red triangle in the cell's
// bottom-right corner.
class TGridRj : public TStringGrid {
    Q_OBJECT
public:
    explicit TGridRj(QWidget* parent = nullptr);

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
    bool HatTabelle() const { return FZelle.Aufgebaut(); }

    TColor GetFarbe(int ACol, int ARow) const;
    TColor GetIFarbe(int ACol, int ARow) const { return GetFarbe(ACol, ARow); }
    TColor GetTFarbe(int ACol, int ARow) const;
    TColor GetRFarbe(int ACol, int ARow) const;
    bool GetMulSt(int ACol, int ARow) const;
    void SetFarbe(int ACol, int ARow, TColor Value);
    void SetIFarbe(int ACol, int ARow, TColor Value);
    void SetTFarbe(int ACol, int ARow, TColor Value);
    void SetRFarbe(int ACol, int ARow, TColor Value);
    void SetMulSt(int ACol, int ARow, bool Value);

    // The cell's text as the grid draws it, cut to MaxTextLaenge characters.
    QString GezeigterText(int ACol, int ARow) const { return Cells(ACol, ARow).left(MaxTextLaenge); }

    void BreiteAnpassen(int c);
    void HoeheAnpassen(int r);

    static constexpr int MaxZellen = 1001;
    static constexpr int MaxTextLaenge = 255;
    static constexpr bool MarkeAn = true;
    static constexpr TColor MarkeFarbe = clRed;

protected:
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;

private:
    struct Zelle {
        TColor Hintergrund;
        TColor Text;
        TColor Rahmen;
        bool MulSt;
    };
    QFont FTitleFont;
    TColor FTitleFontColor = clWindowText;
    TZellTabelle<Zelle, MaxZellen> FZelle;
    int FTextAbstand = 0;
    TAlignment FAlignment = taLeftJustify;
};
