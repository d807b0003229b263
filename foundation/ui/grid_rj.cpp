/*
 * A string grid that keeps a colour table and a mark flag per cell. Initialisieren scales cell
 * sizes and builds the table from the defaults. DrawCell draws the base cell, then its colours and
 * text, then a triangle on cells whose mark is set.
 */
#include "foundation/ui/grid_rj.h"

TGridRj::TGridRj(QWidget* parent) : TStringGrid(parent), TFarbGridBasis(this) {}

// Until this runs, DrawCell stops after the base cell and GetMulSt returns false.
void TGridRj::Initialisieren() {
    ZellenGroessenSkalieren(*this);
    FZelle.Aufbauen(ColCount(), RowCount(), [this](int c, int r) { return Zelle{Vorgabe(c, r), false}; });
    InvalidateGrid();
}

bool TGridRj::GetMulSt(int ACol, int ARow) const {
    const Zelle* z = FZelle.Zelle(ACol, ARow);
    return z && z->MulSt;
}

void TGridRj::SetMulSt(int ACol, int ARow, bool Value) {
    FeldSetzen(ACol, ARow, FZelle.Zelle(ACol, ARow), &Zelle::MulSt, Value);
}

void TGridRj::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
    TStringGrid::DrawCell(ACol, ARow, ARect, AState);
    if (!FZelle.Aufgebaut())
        return;
    // This grid knows no centred text.
    FarbZelleZeichnen(ACol, ARow, ARect, GezeigterText(ACol, ARow),
                      FAlignment == taRightJustify ? taRightJustify : taLeftJustify);
    if (MarkeAn && GetMulSt(ACol, ARow)) {
        // The triangle's size follows row 1's height: 24 pixels give h = 10. Its right angle sits
        // one pixel inside the bottom-right corner.
        const int h = RowHeights(1) / 2 - 2;
        const int r = ARect.Right;
        const int b = ARect.Bottom;
        Canvas()->Polygon({QPoint(r - 1, b - 1), QPoint(r - h, b - 1), QPoint(r - 1, b - h)}, ZuQColor(MarkeFarbe));
    }
}
