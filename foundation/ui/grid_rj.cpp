#include "foundation/ui/grid_rj.h"

#include "foundation/ui/uni_grid.h"

TGridRj::TGridRj(QWidget* parent) : TStringGrid(parent) {
    FTitleFont = font();
    FTitleFontColor = FontColor();
}

void TGridRj::SetAlignment(TAlignment Value) {
    FAlignment = Value;
    InvalidateGrid();
}

void TGridRj::Initialisieren() {
    ZellenGroessenSkalieren(*this);
    FZelle.Aufbauen(ColCount(), RowCount(), [this](int c, int r) {
        if (IsFixed(c, r))
            return Zelle{FixedColor(), FTitleFontColor, FixedColor(), false};
        return Zelle{Color(), FontColor(), Color(), false};
    });
    InvalidateGrid();
}

TColor TGridRj::GetFarbe(int ACol, int ARow) const {
    const Zelle* z = FZelle.Zelle(ACol, ARow);
    return z ? z->Hintergrund : clWindow;
}

TColor TGridRj::GetTFarbe(int ACol, int ARow) const {
    const Zelle* z = FZelle.Zelle(ACol, ARow);
    return z ? z->Text : clWindow;
}

TColor TGridRj::GetRFarbe(int ACol, int ARow) const {
    const Zelle* z = FZelle.Zelle(ACol, ARow);
    return z ? z->Rahmen : clWindow;
}

bool TGridRj::GetMulSt(int ACol, int ARow) const {
    const Zelle* z = FZelle.Zelle(ACol, ARow);
    return z && z->MulSt;
}

void TGridRj::SetFarbe(int ACol, int ARow, TColor Value) {
    Zelle* z = FZelle.Zelle(ACol, ARow);
    if (!z || (z->Hintergrund == Value && z->Rahmen == Value))
        return;
    z->Hintergrund = Value;
    z->Rahmen = Value;
    InvalidateCell(ACol, ARow);
}

void TGridRj::SetIFarbe(int ACol, int ARow, TColor Value) {
    Zelle* z = FZelle.Zelle(ACol, ARow);
    if (!z || z->Hintergrund == Value)
        return;
    z->Hintergrund = Value;
    InvalidateCell(ACol, ARow);
}

void TGridRj::SetTFarbe(int ACol, int ARow, TColor Value) {
    Zelle* z = FZelle.Zelle(ACol, ARow);
    if (!z || z->Text == Value)
        return;
    z->Text = Value;
    InvalidateCell(ACol, ARow);
}

void TGridRj::SetRFarbe(int ACol, int ARow, TColor Value) {
    Zelle* z = FZelle.Zelle(ACol, ARow);
    if (!z || z->Rahmen == Value)
        return;
    z->Rahmen = Value;
    InvalidateCell(ACol, ARow);
}

void TGridRj::SetMulSt(int ACol, int ARow, bool Value) {
    Zelle* z = FZelle.Zelle(ACol, ARow);
    if (!z || z->MulSt == Value)
        return;
    z->MulSt = Value;
    InvalidateCell(ACol, ARow);
}

void TGridRj::BreiteAnpassen(int c) {
    if (c <= 0 || c > ColCount())
        c = ColCount();
    int w = -1;
    for (int i = 0; i < c; ++i)
        w += ColWidths(i) + GridLineWidth();
    SetClientWidth(w);
}

void TGridRj::HoeheAnpassen(int r) {
    if (r <= 0 || r > RowCount())
        r = RowCount();
    int h = -1;
    for (int i = 0; i < r; ++i)
        h += RowHeights(i) + GridLineWidth();
    SetClientHeight(h);
}

void TGridRj::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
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

    if (MarkeAn && GetMulSt(ACol, ARow)) {
        const int h = RowHeights(1) / 2 - 2;
        const int r = ARect.Right;
        const int b = ARect.Bottom;
        canvas.Polygon({QPoint(r - 1, b - 1), QPoint(r - h, b - 1), QPoint(r - 1, b - h)}, ZuQColor(MarkeFarbe));
    }

    canvas.BrushColor = pinsel;
    canvas.BrushClear = pinselKlar;
    canvas.Font = schrift;
    canvas.FontColor = schriftFarbe;
}
