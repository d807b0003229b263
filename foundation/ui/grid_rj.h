#pragma once

#include "foundation/ui/cell_table.h"
#include "foundation/ui/colour_grid_base.h"
#include "foundation/ui/string_grid.h"

// The examination plan's grid: like TUniGrid a background, text and frame colour
// per cell in a table built once (1001 x 1001 at most), texts of at most 255
// characters, and one mark per cell, drawn as a red triangle in the cell's
// bottom-right corner.
class TGridRj : public TStringGrid, public TFarbGridBasis {
    Q_OBJECT
public:
    explicit TGridRj(QWidget* parent = nullptr);

    QFont* TitleFontPtr() override { return &FTitleFont; }

    void Initialisieren();
    bool HatTabelle() const { return FZelle.Aufgebaut(); }

    bool GetMulSt(int ACol, int ARow) const;
    void SetMulSt(int ACol, int ARow, bool Value);

    // The cell's text as the grid draws it, cut to MaxTextLaenge characters.
    QString GezeigterText(int ACol, int ARow) const { return Cells(ACol, ARow).left(MaxTextLaenge); }

    static constexpr int MaxZellen = 1001;
    static constexpr int MaxTextLaenge = 255;
    static constexpr bool MarkeAn = true;
    static constexpr TColor MarkeFarbe = clRed;

protected:
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
    TZellFarben* Farben(int ACol, int ARow) override { return FZelle.Zelle(ACol, ARow); }

private:
    struct Zelle : TZellFarben {
        bool MulSt;
    };
    TZellTabelle<Zelle, MaxZellen> FZelle;
};
