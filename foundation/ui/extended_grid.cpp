/*
 * Keeps per-cell records for an extended string grid, creating them on demand. Each cell is drawn
 * by the plain string grid first and then from its record.
 */
#include "foundation/ui/extended_grid.h"

TStringGridExt::TStringGridExt(QWidget* parent) : TStringGrid(parent), TFarbGridBasis(this) {
    FZuschlag144Hoehe = true;
}

TStringGridExt::Zelle* TStringGridExt::Datensatz(int ACol, int ARow) const {
    // Cells outside the grid, or at MaxZellen and beyond, have no record. Otherwise the column and
    // row vectors grow to reach the cell, and a new record takes Vorgabe's colours, the grid's
    // FAlignment and no font style.
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount() || ACol >= MaxZellen || ARow >= MaxZellen)
        return nullptr;
    if (FZelle.size() <= size_t(ACol))
        FZelle.resize(size_t(ACol) + 1);
    auto& spalte = FZelle[size_t(ACol)];
    if (spalte.size() <= size_t(ARow))
        spalte.resize(size_t(ARow) + 1);
    auto& z = spalte[size_t(ARow)];
    if (!z)
        z = Zelle{Vorgabe(ACol, ARow), FAlignment, 0};
    return &*z;
}

TAlignment TStringGridExt::GetCellAlignment(int ACol, int ARow) const {
    const Zelle* z = Datensatz(ACol, ARow);
    return z ? z->Ausrichtung : taLeftJustify;
}

TFontStyles TStringGridExt::GetFontStyles(int ACol, int ARow) const {
    const Zelle* z = Datensatz(ACol, ARow);
    return z ? z->Stil : 0;
}

void TStringGridExt::SetCellAlignment(int ACol, int ARow, TAlignment Value) {
    FeldSetzen(ACol, ARow, Datensatz(ACol, ARow), &Zelle::Ausrichtung, Value);
}

void TStringGridExt::SetFontStyles(int ACol, int ARow, TFontStyles Value) {
    FeldSetzen(ACol, ARow, Datensatz(ACol, ARow), &Zelle::Stil, Value);
}

void TStringGridExt::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
    TStringGrid::DrawCell(ACol, ARow, ARect, AState);
    // Records are drawn only once one exists, so an untouched grid paints like a plain string
    // grid.
    if (HatTabelle())
        ZellenZeichnen(ACol, ARow, ARect);
}

void TStringGridExt::ZellenZeichnen(int ACol, int ARow, const TRect& ARect) {
    FarbZelleZeichnen(ACol, ARow, ARect, GezeigterText(ACol, ARow), GetCellAlignment(ACol, ARow),
                      GetFontStyles(ACol, ARow));
}
