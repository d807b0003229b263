#include "foundation/ui/extended_grid.h"

TStringGridExt::TStringGridExt(QWidget* parent) : TStringGrid(parent) {
    FTitleFont = font();
    FTitleFontColor = FontColor();
}

void TStringGridExt::SetAlignment(TAlignment Value) {
    FAlignment = Value;
    InvalidateGrid();
}

TStringGridExt::Zelle* TStringGridExt::Datensatz(int ACol, int ARow) const {
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount() || ACol >= MaxZellen || ARow >= MaxZellen)
        return nullptr;
    if (FZelle.size() <= size_t(ACol))
        FZelle.resize(size_t(ACol) + 1);
    auto& spalte = FZelle[size_t(ACol)];
    if (spalte.size() <= size_t(ARow))
        spalte.resize(size_t(ARow) + 1);
    auto& z = spalte[size_t(ARow)];
    if (!z) {
        if (IsFixed(ACol, ARow))
            z = Zelle{FixedColor(), FTitleFontColor, FixedColor(), FAlignment, 0};
        else
            z = Zelle{Color(), FontColor(), Color(), FAlignment, 0};
    }
    return &*z;
}

TColor TStringGridExt::GetFarbe(int ACol, int ARow) const {
    const Zelle* z = Datensatz(ACol, ARow);
    return z ? z->Hintergrund : clWindow;
}

TColor TStringGridExt::GetTFarbe(int ACol, int ARow) const {
    const Zelle* z = Datensatz(ACol, ARow);
    return z ? z->Text : clWindow;
}

TColor TStringGridExt::GetRFarbe(int ACol, int ARow) const {
    const Zelle* z = Datensatz(ACol, ARow);
    return z ? z->Rahmen : Color();
}

TAlignment TStringGridExt::GetCellAlignment(int ACol, int ARow) const {
    const Zelle* z = Datensatz(ACol, ARow);
    return z ? z->Ausrichtung : taLeftJustify;
}

TFontStyles TStringGridExt::GetFontStyles(int ACol, int ARow) const {
    const Zelle* z = Datensatz(ACol, ARow);
    return z ? z->Stil : 0;
}

void TStringGridExt::SetFarbe(int ACol, int ARow, TColor Value) {
    Zelle* z = Datensatz(ACol, ARow);
    if (!z || (z->Hintergrund == Value && z->Rahmen == Value))
        return;
    z->Hintergrund = Value;
    z->Rahmen = Value;
    InvalidateCell(ACol, ARow);
}

void TStringGridExt::SetIFarbe(int ACol, int ARow, TColor Value) {
    Zelle* z = Datensatz(ACol, ARow);
    if (!z || z->Hintergrund == Value)
        return;
    z->Hintergrund = Value;
    InvalidateCell(ACol, ARow);
}

void TStringGridExt::SetTFarbe(int ACol, int ARow, TColor Value) {
    Zelle* z = Datensatz(ACol, ARow);
    if (!z || z->Text == Value)
        return;
    z->Text = Value;
    InvalidateCell(ACol, ARow);
}

void TStringGridExt::SetRFarbe(int ACol, int ARow, TColor Value) {
    Zelle* z = Datensatz(ACol, ARow);
    if (!z || z->Rahmen == Value)
        return;
    z->Rahmen = Value;
    InvalidateCell(ACol, ARow);
}

void TStringGridExt::SetCellAlignment(int ACol, int ARow, TAlignment Value) {
    Zelle* z = Datensatz(ACol, ARow);
    if (!z || z->Ausrichtung == Value)
        return;
    z->Ausrichtung = Value;
    InvalidateCell(ACol, ARow);
}

void TStringGridExt::SetFontStyles(int ACol, int ARow, TFontStyles Value) {
    Zelle* z = Datensatz(ACol, ARow);
    if (!z || z->Stil == Value)
        return;
    z->Stil = Value;
    InvalidateCell(ACol, ARow);
}

void TStringGridExt::BreiteAnpassen(int c) {
    if (c <= 0 || c > ColCount())
        c = ColCount();
    int w = -1;
    for (int i = 0; i < c; ++i)
        w += ColWidths(i) + GridLineWidth();
    SetClientWidth(w);
}

void TStringGridExt::HoeheAnpassen(int r) {
    if (r <= 0 || r > RowCount())
        r = RowCount();
    int h = -1;
    for (int i = 0; i < r; ++i)
        h += RowHeights(i) + GridLineWidth();
    if (CurrentPPI() == 144)
        h += RowCount() - 1;
    SetClientHeight(h);
}

void TStringGridExt::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
    TStringGrid::DrawCell(ACol, ARow, ARect, AState);
    if (HatTabelle())
        ZellenZeichnen(ACol, ARow, ARect);
}

void TStringGridExt::ZellenZeichnen(int ACol, int ARow, const TRect& ARect) {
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
    FontStylesSetzen(canvas.Font, GetFontStyles(ACol, ARow));
    const QString text = GezeigterText(ACol, ARow);
    int x = ARect.Left + FTextAbstand + 2;
    switch (GetCellAlignment(ACol, ARow)) {
    case taRightJustify:
        x = ARect.Right - canvas.TextWidth(text) - FTextAbstand - 2;
        break;
    case taCenter:
        x = ARect.Left + (ARect.Width() - canvas.TextWidth(text)) / 2;
        break;
    default:
        break;
    }
    canvas.TextRect(ARect, x, ARect.Top + 1, text);
    canvas.FrameRect(ARect, FarbeAufloesen(GetRFarbe(ACol, ARow)));

    canvas.BrushColor = pinsel;
    canvas.BrushClear = pinselKlar;
    canvas.Font = schrift;
    canvas.FontColor = schriftFarbe;
}
