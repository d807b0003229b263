#include "foundation/ui/uni_grid.h"

#include "foundation/view/display_settings.h"
#include "foundation/ui/form_basis.h"

void ZellenGroessenSkalieren(TDrawGrid& grid) {
    if (!FormularSkaliert(&grid))
        return;
    const double faktor = BildschirmPpi() / 96.0;
    if (faktor <= 1.0)
        return;
    for (int c = 0; c < grid.ColCount(); ++c)
        grid.SetColWidths(c, int(faktor * grid.ColWidths(c)));
    for (int r = 0; r < grid.RowCount(); ++r)
        grid.SetRowHeights(r, int(faktor * grid.RowHeights(r)));
}

TUniGrid::TUniGrid(QWidget* parent) : TStringGrid(parent) {
    FTitleFont = font();
    FTitleFontColor = FontColor();
}

void TUniGrid::SetAlignment(TAlignment Value) {
    FAlignment = Value;
    InvalidateGrid();
}

void TUniGrid::Initialisieren() {
    ZellenGroessenSkalieren(*this);
    FZelle.Aufbauen(ColCount(), RowCount(), [this](int c, int r) {
        if (IsFixed(c, r))
            return Zelle{FixedColor(), FTitleFontColor, FixedColor()};
        return Zelle{Color(), FontColor(), Color()};
    });
    InvalidateGrid();
}

void TUniGrid::ZellenFreigeben() {
    FZelle.Freigeben();
    InvalidateGrid();
}

TColor TUniGrid::GetFarbe(int ACol, int ARow) const {
    const Zelle* z = FZelle.Zelle(ACol, ARow);
    return z ? z->Hintergrund : clWindow;
}

TColor TUniGrid::GetTFarbe(int ACol, int ARow) const {
    const Zelle* z = FZelle.Zelle(ACol, ARow);
    return z ? z->Text : clWindow;
}

TColor TUniGrid::GetRFarbe(int ACol, int ARow) const {
    const Zelle* z = FZelle.Zelle(ACol, ARow);
    return z ? z->Rahmen : clWindow;
}

void TUniGrid::SetFarbe(int ACol, int ARow, TColor Value) {
    Zelle* z = FZelle.Zelle(ACol, ARow);
    if (!z || (z->Hintergrund == Value && z->Rahmen == Value))
        return;
    z->Hintergrund = Value;
    z->Rahmen = Value;
    InvalidateCell(ACol, ARow);
}

void TUniGrid::SetIFarbe(int ACol, int ARow, TColor Value) {
    Zelle* z = FZelle.Zelle(ACol, ARow);
    if (!z || z->Hintergrund == Value)
        return;
    z->Hintergrund = Value;
    InvalidateCell(ACol, ARow);
}

void TUniGrid::SetRFarbe(int ACol, int ARow, TColor Value) {
    Zelle* z = FZelle.Zelle(ACol, ARow);
    if (!z || z->Rahmen == Value)
        return;
    z->Rahmen = Value;
    InvalidateCell(ACol, ARow);
}

void TUniGrid::SetTFarbe(int ACol, int ARow, TColor Value) {
    if (ACol >= ColCount() || ARow >= RowCount())
        return;
    Zelle* z = FZelle.Zelle(ACol, ARow);
    if (!z || z->Text == Value)
        return;
    z->Text = Value;
    InvalidateCell(ACol, ARow);
}

void TUniGrid::BreiteAnpassen(int c) {
    if (c <= 0 || c > ColCount())
        c = ColCount();
    int w = -1;
    for (int i = 0; i < c; ++i)
        w += ColWidths(i) + GridLineWidth();
    if (CurrentPPI() == 144)
        w += ColCount() - 1;
    SetClientWidth(w);
}

void TUniGrid::HoeheAnpassen(int r) {
    if (r <= 0 || r > RowCount())
        r = RowCount();
    int h = -1;
    for (int i = 0; i < r; ++i)
        h += RowHeights(i) + GridLineWidth();
    if (CurrentPPI() == 144)
        h += RowCount() - 1;
    SetClientHeight(h);
}

void TUniGrid::LetzteSpalteAnpassen() {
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
    TGridCanvas& canvas = *Canvas();
    const QColor pinsel = canvas.BrushColor;
    const bool pinselKlar = canvas.BrushClear;
    const QFont schrift = canvas.Font;
    const QColor schriftFarbe = canvas.FontColor;

    canvas.Font = font();
    if (IsFixed(ACol, ARow))
        FontStylesSetzen(canvas.Font, FontStylesVon(FTitleFont));
    canvas.BrushColor = FarbeAufloesen(GetFarbe(ACol, ARow));
    canvas.FillRect(ARect);
    canvas.FontColor = FarbeAufloesen(GetTFarbe(ACol, ARow));
    const QString text = GezeigterText(ACol, ARow);
    int x = ARect.Left + 2 + FTextAbstand;
    if (FAlignment == taRightJustify)
        x = ARect.Right - canvas.TextWidth(text) - FTextAbstand - 2;
    canvas.TextRect(ARect, x, ARect.Top + 1, text);
    canvas.FrameRect(ARect, FarbeAufloesen(GetRFarbe(ACol, ARow)));

    canvas.BrushColor = pinsel;
    canvas.BrushClear = pinselKlar;
    canvas.Font = schrift;
    canvas.FontColor = schriftFarbe;
}
