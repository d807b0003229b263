/*
 * Adds per-cell background, text and frame colours to a string grid, plus colour helpers and
 * functions that fit the grid to its columns and rows. The three colour tables are stored column
 * by column; TabellenAnpassen keeps each one ColCount by RowCount, and clNone marks an unset cell.
 * The setters store clNone for a value equal to the current default, so a table holds only real
 * deviations, and the getters fall back to the grid's colours. While painting, DrawCellBackground
 * records a cell's own background in FEigenerHintergrund. DrawCell reads that field to pick a
 * contrasting text colour, then draws the text, the frame and light grid lines, and clears the
 * field.
 */
#include "foundation/ui/se_grid.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace {
constexpr TColor GitterHellFarbe = 0x707070;

int HelligkeitVon(TColor farbe) {
    return Helligkeit(ZuQColor(farbe));
}
} // namespace

TColor FarbeMischen(TColor aFarbe1, TColor aFarbe2, int aAnteil) {
    return AusQColor(FarbeMischenQ(ZuQColor(aFarbe1), ZuQColor(aFarbe2), aAnteil));
}

TColor KontrastFarbe(TColor aFarbe) {
    // Brightness below 128 counts as dark and gets white text; 128 and above gets black.
    return HelligkeitVon(aFarbe) < 128 ? clWhite : clBlack;
}

bool StilDunkel() {
    // Darkness of the style is judged by the brightness of clWindow alone.
    return HelligkeitVon(clWindow) < 128;
}

TSeGrid::TSeGrid(QWidget* parent) : TStringGrid(parent) {
    TabellenAnpassen();
}

bool TSeGrid::Gueltig(const Tabelle& t, int c, int r) {
    // The column is checked before indexing into it, since the tables are [column][row].
    return c >= 0 && size_t(c) < t.size() && r >= 0 && size_t(r) < t[size_t(c)].size();
}

TColor TSeGrid::Wert(const Tabelle& t, int c, int r) {
    // A cell outside the table reads as clNone, the same as a cell that was never set.
    return Gueltig(t, c, r) ? t[size_t(c)][size_t(r)] : clNone;
}

void TSeGrid::TabellenAnpassen() {
    for (Tabelle* t : {&FFarbe, &FTFarbe, &FRFarbe}) {
        // resize keeps the entries of cells that remain; new columns and new rows start as clNone.
        t->resize(size_t(ColCount()));
        for (auto& spalte : *t)
            spalte.resize(size_t(RowCount()), clNone);
    }
}

void TSeGrid::SizeChanged(int oldColCount, int oldRowCount) {
    // The base goes first so that ColCount and RowCount already hold the new size.
    TStringGrid::SizeChanged(oldColCount, oldRowCount);
    TabellenAnpassen();
}

void TSeGrid::Initialisieren() {
    SetDrawingStyle(TGridDrawingStyle::gdsGradient);
    TabellenAnpassen();
    for (Tabelle* t : {&FFarbe, &FTFarbe, &FRFarbe}) {
        // Every cell loses its own background, text and frame colour.
        for (auto& spalte : *t)
            std::fill(spalte.begin(), spalte.end(), clNone);
    }
    InvalidateGrid();
}

void TSeGrid::ZellenFreigeben() {
    Initialisieren();
}

TColor TSeGrid::GetFarbe(int ACol, int ARow) const {
    const TColor f = Wert(FFarbe, ACol, ARow);
    if (f != clNone)
        return f;
    // Unset cells report the fixed colour for fixed cells and Color() for the rest.
    return IsFixed(ACol, ARow) ? FixedColor() : Color();
}

void TSeGrid::SetIFarbe(int ACol, int ARow, TColor Value) {
    if (!Gueltig(FFarbe, ACol, ARow))
        return;
    if (IsFixed(ACol, ARow)) {
        // A default value is stored as clNone, so the cell keeps following later changes of
        // FixedColor() or Color().
        if (Value == FixedColor() || Value == clBtnFace)
            Value = clNone;
    } else if (Value == Color() || Value == clWindow) {
        Value = clNone;
    }
    TColor& f = FFarbe[size_t(ACol)][size_t(ARow)];
    if (f != Value) {
        f = Value;
        // Repainted only when the stored value actually changes.
        InvalidateCell(ACol, ARow);
    }
}

void TSeGrid::SetFarbe(int ACol, int ARow, TColor Value) {
    // A plain colour change also drops the frame colour; SetIFarbe changes the background and
    // leaves the frame alone.
    if (Gueltig(FRFarbe, ACol, ARow)) {
        TColor& r = FRFarbe[size_t(ACol)][size_t(ARow)];
        if (r != clNone) {
            r = clNone;
            InvalidateCell(ACol, ARow);
        }
    }
    SetIFarbe(ACol, ARow, Value);
}

TColor TSeGrid::GetTFarbe(int ACol, int ARow) const {
    const TColor f = Wert(FTFarbe, ACol, ARow);
    return f != clNone ? f : FontColor();
}

void TSeGrid::SetTFarbe(int ACol, int ARow, TColor Value) {
    if (!Gueltig(FTFarbe, ACol, ARow))
        return;
    // A value equal to the font colour, clBlack or clWindowText is stored as clNone and reads back
    // as FontColor().
    if (Value == FontColor() || Value == clBlack || Value == clWindowText)
        Value = clNone;
    TColor& f = FTFarbe[size_t(ACol)][size_t(ARow)];
    if (f != Value) {
        f = Value;
        InvalidateCell(ACol, ARow);
    }
}

TColor TSeGrid::GetRFarbe(int ACol, int ARow) const {
    const TColor f = Wert(FRFarbe, ACol, ARow);
    // An unset frame reads as the cell's background colour.
    return f != clNone ? f : GetFarbe(ACol, ARow);
}

void TSeGrid::SetRFarbe(int ACol, int ARow, TColor Value) {
    if (!Gueltig(FRFarbe, ACol, ARow))
        return;
    // A frame equal to the current background is stored as unset, since it would not show.
    if (Value == GetFarbe(ACol, ARow))
        Value = clNone;
    TColor& f = FRFarbe[size_t(ACol)][size_t(ARow)];
    if (f != Value) {
        f = Value;
        InvalidateCell(ACol, ARow);
    }
}

void TSeGrid::SetTextAbstand(int Value) {
    FTextAbstand = Value;
    InvalidateGrid();
}

void TSeGrid::SetAlignment(TAlignment Value) {
    FAlignment = Value;
    InvalidateGrid();
}

void TSeGrid::SetAuswahlZeigen(bool Value) {
    if (FAuswahlZeigen == Value)
        return;
    FAuswahlZeigen = Value;
    InvalidateGrid();
}

void TSeGrid::SetZeileHervorheben(bool Value) {
    if (FZeileHervorheben == Value)
        return;
    FZeileHervorheben = Value;
    InvalidateGrid();
}

void TSeGrid::SetGitterHell(bool Value) {
    if (FGitterHell == Value)
        return;
    FGitterHell = Value;
    InvalidateGrid();
}

void TSeGrid::BreiteAnpassen(int c) {
    if (c <= 0 || c > ColCount())
        c = ColCount();
    int w = 0;
    for (int i = 0; i < c; ++i)
        w += ColWidths(i);
    // Adds the lines between the columns: widths 50, 60 and 70 with a line width of 1 give 180 + 2
    // = 182.
    SetClientWidth(w + (c - 1) * ColLineWidth());
}

void TSeGrid::HoeheAnpassen(int r) {
    if (r <= 0 || r > RowCount())
        r = RowCount();
    int h = 0;
    for (int i = 0; i < r; ++i)
        h += RowHeights(i);
    // Row heights plus the r - 1 lines between the rows, the same way as BreiteAnpassen.
    SetClientHeight(h + (r - 1) * RowLineWidth());
}

void TSeGrid::LetzteSpalteAnpassen() {
    int w = width() - 21;
    for (int i = 0; i < ColCount() - 1; ++i)
        w -= ColWidths(i) + ColLineWidth();
    SetColWidths(ColCount() - 1, w);
}

void TSeGrid::LetzteSpalteFuellen(int aMinBreite) {
    if (ColCount() == 0)
        return;
    const int lw = ColLineWidth();
    int w = ClientWidth() - lw;
    for (int i = 0; i < ColCount() - 1; ++i)
        w -= ColWidths(i) + lw;
    w = std::max(w, aMinBreite);
    // The width is set only when it changes, so a repeated call does no layout work.
    if (ColWidths(ColCount() - 1) != w)
        SetColWidths(ColCount() - 1, w);
}

void TSeGrid::DrawCellBackground(const TRect& ARect, TColor AColor, TGridDrawState AState, int ACol, int ARow) {
    TStringGrid::DrawCellBackground(ARect, AColor, AState, ACol, ARow);
    TGridCanvas& canvas = *Canvas();
    // Cleared first, so only a cell with its own background passes one on to DrawCell.
    FEigenerHintergrund = clNone;
    const TColor eigen = Wert(FFarbe, ACol, ARow);
    if (eigen != clNone) {
        canvas.BrushColor = FarbeAufloesen(eigen);
        canvas.FillRect(ARect);
        FEigenerHintergrund = eigen;
    } else if (FZeileHervorheben && ARow == Row() && !IsFixed(ACol, ARow)) {
        canvas.BrushColor = ZuQColor(FarbeMischen(AusQColor(canvas.BrushColor), clHighlight, 20));
        canvas.FillRect(ARect);
    }
}

void TSeGrid::DrawCellHighlight(const TRect& ARect, TGridDrawState AState, int ACol, int ARow) {
    if (FAuswahlZeigen) {
        // Cleared before the base highlight, so a selected cell does not pick its text colour to
        // contrast with a background it no longer shows.
        FEigenerHintergrund = clNone;
        TStringGrid::DrawCellHighlight(ARect, AState, ACol, ARow);
        return;
    }
    const TColor stilFarbe = AusQColor(FarbeAufloesen(Color()));
    // Selection hidden: the cell is painted as an ordinary one, without the selected and focus
    // flags, so its own colour and the row tint still apply.
    DrawCellBackground(ARect, stilFarbe, AState & ~(gdSelected | gdFocused | gdRowSelected), ACol, ARow);
}

void TSeGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
    TGridCanvas& canvas = *Canvas();
    // A cell is drawn as selected when it is selected and selection is shown, and it either lacks
    // the focus or the options draw a focused selection too. In that case the selection's text
    // colour is kept.
    const bool alsAuswahl = (AState & gdSelected) && FAuswahlZeigen &&
                            (!(AState & gdFocused) || (Options() & (goDrawFocusSelected | goRowSelect)));
    if (!alsAuswahl) {
        const TColor t = Wert(FTFarbe, ACol, ARow);
        if (t != clNone)
            canvas.FontColor = FarbeAufloesen(t);
        else if (FEigenerHintergrund != clNone)
            canvas.FontColor = FarbeAufloesen(KontrastFarbe(FEigenerHintergrund));
    }

    if (FTextAbstand == 0 && FAlignment == taLeftJustify) {
        TStringGrid::DrawCell(ACol, ARow, ARect, AState);
    } else {
        const QString text = Cells(ACol, ARow);
        const TRect innen{ARect.Left + 1, ARect.Top + 1, ARect.Right - 1, ARect.Bottom - 1};
        // Right aligned, with innen.Right 99, a text 40 wide and TextAbstand 3, the text starts at
        // 99 - 40 - 3 - 2 = 54.
        const int x = FAlignment == taRightJustify ? innen.Right - canvas.TextWidth(text) - FTextAbstand - 2
                                                   : innen.Left + FTextAbstand + 2;
        // Vertically centred within the inner rectangle.
        const int y = innen.Top + (innen.Height() - canvas.TextHeight(text)) / 2;
        canvas.BrushClear = true;
        canvas.TextRect(innen, x, y, text);
        TDrawGrid::DrawCell(ACol, ARow, ARect, AState);
    }

    const TColor rahmen = Wert(FRFarbe, ACol, ARow);
    if (rahmen != clNone)
        canvas.FrameRect(ARect, FarbeAufloesen(rahmen));

    const int wv = ColLineWidth();
    const int wh = RowLineWidth();
    if (FGitterHell && !RightToLeft() && StilDunkel() && (wv > 0 || wh > 0)) {
        const bool fixed = IsFixed(ACol, ARow);
        const QColor hell = ZuQColor(GitterHellFarbe);
        QPainter& p = canvas.Painter();
        if (wv > 0 && (Options() & (fixed ? goFixedVertLine : goVertLine)))
            p.fillRect(QRect(ARect.Right, ARect.Top, wv, ARect.Height() + wh), hell);
        if (wh > 0 && (Options() & (fixed ? goFixedHorzLine : goHorzLine)))
            p.fillRect(QRect(ARect.Left, ARect.Bottom, ARect.Width() + wv, wh), hell);
        canvas.BrushColor = hell;
    }
    // Reset so the next cell does not inherit this cell's background.
    FEigenerHintergrund = clNone;
}
