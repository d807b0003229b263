/*
 * Builds and frees the per-cell colour table for the grid's current size, and draws each cell
 * through the colour base over the string grid's own drawing. Before Initialisieren or after
 * ZellenFreigeben, only the plain drawing runs.
 */
#include "foundation/ui/uni_grid.h"

TUniGrid::TUniGrid(QWidget* parent) : TStringGrid(parent), TFarbGridBasis(this) {
    FZuschlag144Breite = true;
    FZuschlag144Hoehe = true;
}

void TUniGrid::Initialisieren() {
    ZellenGroessenSkalieren(*this);
    FZelle.Aufbauen(ColCount(), RowCount(), [this](int c, int r) { return Vorgabe(c, r); });
    InvalidateGrid();
}

void TUniGrid::ZellenFreigeben() {
    FZelle.Freigeben();
    InvalidateGrid();
}

void TUniGrid::SetTFarbe(int ACol, int ARow, TColor Value) {
    if (ACol < ColCount() && ARow < RowCount())
        TFarbGridBasis::SetTFarbe(ACol, ARow, Value);
}

void TUniGrid::LetzteSpalteAnpassen() {
    // The last column gets what the others leave. With 3 columns of 50 the deduction is 21 + 51 +
    // 51 = 123, plus 2 at 144 ppi, giving 125; a width of 400 then makes the last column 275.
    int abzug = 21;
    for (int i = 0; i < ColCount() - 1; ++i)
        abzug += ColWidths(i) + 1;
    if (CurrentPPI() == 144)
        abzug += ColCount() - 1;
    SetColWidths(ColCount() - 1, width() - abzug);
}

void TUniGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
    TStringGrid::DrawCell(ACol, ARow, ARect, AState);
    if (!FZelle.Aufgebaut())
        return;
    // This grid knows no centred text.
    FarbZelleZeichnen(ACol, ARow, ARect, GezeigterText(ACol, ARow),
                      FAlignment == taRightJustify ? taRightJustify : taLeftJustify);
}
