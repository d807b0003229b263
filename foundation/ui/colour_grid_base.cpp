/*
 * Implements the shared part of the cell-colour grids on top of a referenced TDrawGrid. Every
 * colour getter and setter goes through the subclass's Farben look-up of a cell record, and the
 * setters repaint only the changed cell. FarbZelleZeichnen paints a cell using those same getters.
 * BreiteAnpassen and HoeheAnpassen add up column widths or row heights, plus one grid line each,
 * into the client size. ZellenGroessenSkalieren multiplies the grid's current widths and heights
 * in place.
 */
#include "foundation/ui/colour_grid_base.h"

#include "foundation/ui/draw_grid.h"
#include "foundation/ui/form_basis.h"
#include "foundation/view/display_settings.h"

void ZellenGroessenSkalieren(TDrawGrid& grid) {
    if (!FormularSkaliert(&grid))
        return;
    // Example: at 144 ppi the factor is 1.5, so a 64-pixel column becomes 96 and a 17-pixel row
    // becomes 25 after truncation. Each call multiplies the sizes as they stand, so a second call
    // on the same table scales them again.
    const double faktor = BildschirmPpi() / 96.0;
    // At 96 ppi or below the sizes are left as they are, so they never shrink.
    if (faktor <= 1.0)
        return;
    for (int c = 0; c < grid.ColCount(); ++c)
        grid.SetColWidths(c, int(faktor * grid.ColWidths(c)));
    for (int r = 0; r < grid.RowCount(); ++r)
        grid.SetRowHeights(r, int(faktor * grid.RowHeights(r)));
}

TFarbGridBasis::TFarbGridBasis(TDrawGrid* grid)
    : FTitleFont(grid->font()), FTitleFontColor(grid->FontColor()), m_grid(*grid) {}

void TFarbGridBasis::SetAlignment(TAlignment Value) {
    FAlignment = Value;
    m_grid.InvalidateGrid();
}

// The frame takes the background colour, so a new record draws its frame in the same colour as its
// fill.
TZellFarben TFarbGridBasis::Vorgabe(int ACol, int ARow) const {
    if (m_grid.IsFixed(ACol, ARow))
        return {m_grid.FixedColor(), FTitleFontColor, m_grid.FixedColor()};
    return {m_grid.Color(), m_grid.FontColor(), m_grid.Color()};
}

void TFarbGridBasis::ZelleNeuZeichnen(int ACol, int ARow) {
    m_grid.InvalidateCell(ACol, ARow);
}

// Getters go through the same look-up as setters: a grid that makes its records on
// first use makes them on reading as well.
TColor TFarbGridBasis::GetFarbe(int ACol, int ARow) const {
    const TZellFarben* z = const_cast<TFarbGridBasis*>(this)->Farben(ACol, ARow);
    return z ? z->Hintergrund : clWindow;
}

TColor TFarbGridBasis::GetTFarbe(int ACol, int ARow) const {
    const TZellFarben* z = const_cast<TFarbGridBasis*>(this)->Farben(ACol, ARow);
    return z ? z->Text : clWindow;
}

TColor TFarbGridBasis::GetRFarbe(int ACol, int ARow) const {
    const TZellFarben* z = const_cast<TFarbGridBasis*>(this)->Farben(ACol, ARow);
    // Subclasses can override RahmenOhneSatz, so a cell without a record need not give clWindow
    // for its frame.
    return z ? z->Rahmen : RahmenOhneSatz();
}

void TFarbGridBasis::SetFarbe(int ACol, int ARow, TColor Value) {
    TZellFarben* z = Farben(ACol, ARow);
    // The setter skips only when background and frame both already hold Value; otherwise it sets
    // both and repaints once.
    if (!z || (z->Hintergrund == Value && z->Rahmen == Value))
        return;
    z->Hintergrund = Value;
    z->Rahmen = Value;
    ZelleNeuZeichnen(ACol, ARow);
}

void TFarbGridBasis::SetIFarbe(int ACol, int ARow, TColor Value) {
    FeldSetzen(ACol, ARow, Farben(ACol, ARow), &TZellFarben::Hintergrund, Value);
}

void TFarbGridBasis::SetTFarbe(int ACol, int ARow, TColor Value) {
    FeldSetzen(ACol, ARow, Farben(ACol, ARow), &TZellFarben::Text, Value);
}

void TFarbGridBasis::SetRFarbe(int ACol, int ARow, TColor Value) {
    FeldSetzen(ACol, ARow, Farben(ACol, ARow), &TZellFarben::Rahmen, Value);
}

void TFarbGridBasis::BreiteAnpassen(int c) {
    if (c <= 0 || c > m_grid.ColCount())
        c = m_grid.ColCount();
    // Starting at -1 drops the last line. Example: three 64-pixel columns with a line width of 1
    // give -1 + 3 × 65 = 194.
    int w = -1;
    for (int i = 0; i < c; ++i)
        w += m_grid.ColWidths(i) + m_grid.GridLineWidth();
    // The allowance is ColCount() - 1 pixels whatever c is, for example 2 for a grid of three
    // columns.
    if (FZuschlag144Breite && m_grid.CurrentPPI() == 144)
        w += m_grid.ColCount() - 1;
    m_grid.SetClientWidth(w);
}

void TFarbGridBasis::HoeheAnpassen(int r) {
    if (r <= 0 || r > m_grid.RowCount())
        r = m_grid.RowCount();
    int h = -1;
    for (int i = 0; i < r; ++i)
        h += m_grid.RowHeights(i) + m_grid.GridLineWidth();
    if (FZuschlag144Hoehe && m_grid.CurrentPPI() == 144)
        h += m_grid.RowCount() - 1;
    m_grid.SetClientHeight(h);
}

void TFarbGridBasis::FarbZelleZeichnen(int ACol, int ARow, const TRect& ARect, const QString& aText,
                                       TAlignment aAusrichtung, std::optional<TFontStyles> aStil) {
    TGridCanvas& canvas = *m_grid.Canvas();
    const TCanvasSicherung sicherung(canvas);
    // The grid's font is restored first, so styles from an earlier cell do not carry over. The
    // title style is applied before aStil, so aStil wins for fixed cells.
    canvas.Font = m_grid.font();
    if (m_grid.IsFixed(ACol, ARow))
        FontStylesSetzen(canvas.Font, FontStylesVon(FTitleFont));
    canvas.BrushColor = m_grid.FarbeAufloesen(GetFarbe(ACol, ARow));
    canvas.FillRect(ARect);
    canvas.FontColor = m_grid.FarbeAufloesen(GetTFarbe(ACol, ARow));
    if (aStil)
        FontStylesSetzen(canvas.Font, *aStil);
    // The left inset is FTextAbstand + 2 pixels. The right-aligned case keeps the same inset from
    // the right edge, while centring ignores the inset.
    int x = ARect.Left + FTextAbstand + 2;
    switch (aAusrichtung) {
    case taRightJustify:
        x = ARect.Right - canvas.TextWidth(aText) - FTextAbstand - 2;
        break;
    case taCenter:
        x = ARect.Left + (ARect.Width() - canvas.TextWidth(aText)) / 2;
        break;
    default:
        break;
    }
    // TextRect clips the text to the cell. The frame is drawn afterwards so that overhanging text
    // cannot cover it.
    canvas.TextRect(ARect, x, ARect.Top + 1, aText);
    canvas.FrameRect(ARect, m_grid.FarbeAufloesen(GetRFarbe(ACol, ARow)));
}
