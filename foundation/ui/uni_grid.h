#pragma once

#include "foundation/ui/cell_table.h"
#include "foundation/ui/colour_grid_base.h"
#include "foundation/ui/string_grid.h"

// A string grid with a background, text and frame colour for every cell in a
// table built once for the grid's size (10001 x 10001 at most), a title font whose
// style the fixed cells use, a text inset with left or right alignment, and column
// widths and row heights scaled to the screen's density when the table is built.
// Unlike TSeGrid it has no "not set": every cell gets concrete colours.
class TUniGrid : public TStringGrid, public TFarbGridBasis {
    Q_OBJECT
public:
    explicit TUniGrid(QWidget* parent = nullptr);

    QFont* TitleFontPtr() override { return &FTitleFont; }

    void Initialisieren();
    void ZellenFreigeben();
    bool HatTabelle() const { return FZelle.Aufgebaut(); }

    // Unlike the other colours, the text colour is set only inside the grid's
    // current size.
    void SetTFarbe(int ACol, int ARow, TColor Value);

    // The cell's text as the grid draws it, cut to MaxTextLaenge characters.
    QString GezeigterText(int ACol, int ARow) const { return Cells(ACol, ARow).left(MaxTextLaenge); }

    void LetzteSpalteAnpassen();

    static constexpr int MaxZellen = 10001;
    static constexpr int MaxTextLaenge = 500;

protected:
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
    TZellFarben* Farben(int ACol, int ARow) override { return FZelle.Zelle(ACol, ARow); }

private:
    TZellTabelle<TZellFarben, MaxZellen> FZelle;
};
