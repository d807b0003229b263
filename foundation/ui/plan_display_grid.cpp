/*
 * Draws a timetable grid whose cells each hold four short texts, two int markers and three flags,
 * kept in the FZelle table that Initialisieren builds to the grid's size at that moment. Getters
 * return empty, 0 or false for a cell outside the table; setters pass through FeldSetzen, texts
 * first cut to what a single-byte short string keeps. DrawCell paints the base cell, fills it in
 * the cell's colours, writes the texts GezeigteTexte places for the plan kind planart, then adds
 * the marks. Until Initialisieren has built the table, DrawCell draws only the base cell.
 */
#include "foundation/ui/plan_display_grid.h"

#include "foundation/text/ansi_codec.h"

#include <QFontMetrics>

namespace {

// What a single-byte short string of n characters keeps of a text.
QString Kurztext(const QString& text, int n) {
    // Encoding and decoding again makes the cell hold exactly what the single-byte form keeps;
    // with n 3, "Mathe" becomes "Mat".
    return Ansi::decode(Ansi::encode(text.left(n)));
}

} // namespace

TPlanAnzeigeGrid::TPlanAnzeigeGrid(QWidget* parent) : TDrawGrid(parent), TFarbGridBasis(this) {
    // -1 means the field is not shown for that plan kind; GezeigteTexte skips it.
    for (auto& layout : position)
        layout.fill(-1);
}

void TPlanAnzeigeGrid::Initialisieren() {
    ZellenGroessenSkalieren(*this);
    // With stag[1] empty, column 0 shows no row numbers.
    stag.fill(QString());
    for (auto& layout : position)
        layout.fill(-1);
    // Each cell's colours start from Vorgabe for its position; the other fields take their
    // defaults.
    FZelle.Aufbauen(ColCount(), RowCount(), [this](int c, int r) {
        Zelle z;
        static_cast<TZellFarben&>(z) = Vorgabe(c, r);
        return z;
    });
    InvalidateGrid();
}

// The member pointer picks the field, so the four text getters share this one lookup.
QString TPlanAnzeigeGrid::TextLesen(int ACol, int ARow, QString Zelle::*feld) const {
    const Zelle* z = FZelle.Zelle(ACol, ARow);
    return z ? z->*feld : QString();
}

void TPlanAnzeigeGrid::TextSetzen(int ACol, int ARow, QString Zelle::*feld, const QString& Value) {
    // Texts are cut to MaxKurztext before FeldSetzen stores them.
    FeldSetzen(ACol, ARow, FZelle.Zelle(ACol, ARow), feld, Kurztext(Value, MaxKurztext));
}

QString TPlanAnzeigeGrid::GetFach(int ACol, int ARow) const {
    return TextLesen(ACol, ARow, &Zelle::Fach);
}
QString TPlanAnzeigeGrid::GetLehrer(int ACol, int ARow) const {
    return TextLesen(ACol, ARow, &Zelle::Lehrer);
}
QString TPlanAnzeigeGrid::GetKlasse(int ACol, int ARow) const {
    return TextLesen(ACol, ARow, &Zelle::Klasse);
}
QString TPlanAnzeigeGrid::GetRaum(int ACol, int ARow) const {
    return TextLesen(ACol, ARow, &Zelle::Raum);
}
void TPlanAnzeigeGrid::SetFach(int ACol, int ARow, const QString& Value) {
    TextSetzen(ACol, ARow, &Zelle::Fach, Value);
}
void TPlanAnzeigeGrid::SetLehrer(int ACol, int ARow, const QString& Value) {
    TextSetzen(ACol, ARow, &Zelle::Lehrer, Value);
}
void TPlanAnzeigeGrid::SetKlasse(int ACol, int ARow, const QString& Value) {
    TextSetzen(ACol, ARow, &Zelle::Klasse, Value);
}
void TPlanAnzeigeGrid::SetRaum(int ACol, int ARow, const QString& Value) {
    TextSetzen(ACol, ARow, &Zelle::Raum, Value);
}

int TPlanAnzeigeGrid::GetTAng(int ACol, int ARow) const {
    const Zelle* z = FZelle.Zelle(ACol, ARow);
    return z ? z->TAng : 0;
}

int TPlanAnzeigeGrid::GetT14(int ACol, int ARow) const {
    const Zelle* z = FZelle.Zelle(ACol, ARow);
    return z ? z->T14 : 0;
}

bool TPlanAnzeigeGrid::GetKopp(int ACol, int ARow) const {
    const Zelle* z = FZelle.Zelle(ACol, ARow);
    return z && z->Kopp;
}

bool TPlanAnzeigeGrid::GetMulKl(int ACol, int ARow) const {
    const Zelle* z = FZelle.Zelle(ACol, ARow);
    return z && z->MulKl;
}

bool TPlanAnzeigeGrid::GetMulSt(int ACol, int ARow) const {
    const Zelle* z = FZelle.Zelle(ACol, ARow);
    return z && z->MulSt;
}

void TPlanAnzeigeGrid::SetTAng(int ACol, int ARow, int Value) {
    FeldSetzen(ACol, ARow, FZelle.Zelle(ACol, ARow), &Zelle::TAng, Value);
}
void TPlanAnzeigeGrid::SetT14(int ACol, int ARow, int Value) {
    FeldSetzen(ACol, ARow, FZelle.Zelle(ACol, ARow), &Zelle::T14, Value);
}
void TPlanAnzeigeGrid::SetKopp(int ACol, int ARow, bool Value) {
    FeldSetzen(ACol, ARow, FZelle.Zelle(ACol, ARow), &Zelle::Kopp, Value);
}
void TPlanAnzeigeGrid::SetMulKl(int ACol, int ARow, bool Value) {
    FeldSetzen(ACol, ARow, FZelle.Zelle(ACol, ARow), &Zelle::MulKl, Value);
}
void TPlanAnzeigeGrid::SetMulSt(int ACol, int ARow, bool Value) {
    FeldSetzen(ACol, ARow, FZelle.Zelle(ACol, ARow), &Zelle::MulSt, Value);
}

void TPlanAnzeigeGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
    // The base drawing comes first, so a cell that returns early below still shows it.
    TDrawGrid::DrawCell(ACol, ARow, ARect, AState);
    if (!FZelle.Aufgebaut())
        return;
    // A cell the table was not built for keeps the base drawing.
    const Zelle* z = FZelle.Zelle(ACol, ARow);
    if (!z)
        return;
    TGridCanvas& canvas = *Canvas();
    // The saved canvas state comes back at the end of scope, so these settings do not reach the
    // next cell.
    const TCanvasSicherung sicherung(canvas);

    canvas.Font = IsFixed(ACol, ARow) ? FTitleFont : font();
    canvas.BrushColor = FarbeAufloesen(GetFarbe(ACol, ARow));
    canvas.BrushClear = false;
    canvas.FontColor = FarbeAufloesen(GetTFarbe(ACol, ARow));
    // The fill uses the brush colour set above; BrushClear false makes FillRect paint it.
    canvas.FillRect(ARect);
    // Texts go onto the filled cell without filling behind them again, so that
    // the fields drawn side by side do not wipe each other out.
    canvas.BrushClear = true;

    for (const TZellText& t : GezeigteTexte(ACol, ARow, ARect))
        canvas.TextRect(ARect, t.x, t.y, t.text);
    MarkenZeichnen(canvas, *z, ARect);
}

QList<TPlanAnzeigeGrid::TZellText> TPlanAnzeigeGrid::GezeigteTexte(int ACol, int ARow, const TRect& ARect) const {
    QList<TZellText> texte;
    const Zelle* z = FZelle.Zelle(ACol, ARow);
    if (!z)
        return texte;
    // Row 0, columns 1 to 5 show the day names from stag, cut to MaxTagname, 2 pixels in from the
    // corner.
    if (ARow == 0 && ACol >= 1 && ACol <= 5 && !stag[size_t(ACol)].isEmpty())
        texte.append({ARect.Left + 2, ARect.Top + 2, stag[size_t(ACol)].left(MaxTagname)});
    // Column 0 from row 1 on shows ARow - 1, right-aligned 2 pixels before the column's right
    // edge: row 3 shows "2".
    if (ACol == 0 && ARow >= 1 && !stag[1].isEmpty()) {
        const QString nummer = QString::number(ARow - 1);
        const QFontMetrics fm(IsFixed(ACol, ARow) ? FTitleFont : font());
        texte.append({ARect.Left + ColWidths(0) - fm.horizontalAdvance(nummer) - 2, ARect.Top + 1, nummer});
    }
    // For planart 1 to 3, k from 1 to 4 picks Fach, Lehrer, Klasse, Raum and their offsets in
    // position[planart]; position[2][3] = 40 puts the Klasse text 40 pixels right of the cell's
    // left edge.
    if (planart >= 1 && planart <= 3) {
        const QString* felder[] = {&z->Fach, &z->Lehrer, &z->Klasse, &z->Raum};
        for (int k = 1; k <= 4; ++k) {
            const int versatz = position[size_t(planart)][size_t(k)];
            if (versatz != -1 && !felder[k - 1]->isEmpty())
                texte.append({ARect.Left + versatz, ARect.Top + 1, *felder[k - 1]});
        }
    }
    return texte;
}

void TPlanAnzeigeGrid::MarkenZeichnen(TGridCanvas& canvas, const Zelle& z, const TRect& ARect) {
    // Marks are sized from row 1's height, not the cell's: with height 18, h is 9 and d is 6.
    const int h = RowHeights(1) / 2;
    const int d = RowHeights(1) / 3;
    const int l = ARect.Left;
    const int t = ARect.Top;
    const int r = ARect.Right;
    const int b = ARect.Bottom;
    // Fills a rectangle as a four-corner polygon in the given colour.
    auto balken = [&](int x1, int y1, int x2, int y2, TColor farbe) {
        canvas.Polygon({QPoint(x1, y1), QPoint(x2, y1), QPoint(x2, y2), QPoint(x1, y2)}, ZuQColor(farbe));
    };
    // MulSt: a triangle in the lower left corner with legs h long.
    if (z.MulSt)
        canvas.Polygon({QPoint(l, b - 1), QPoint(l + h - 1, b - 1), QPoint(l, b - h)}, ZuQColor(FarbeMulSt));
    // TAng 1 draws a triangle in the upper left corner, 2 a square of side h there.
    if (z.TAng == 1)
        canvas.Polygon({QPoint(l, t), QPoint(l + h - 1, t), QPoint(l, t + h - 1)}, ZuQColor(FarbeTAng));
    else if (z.TAng == 2)
        balken(l, t, l + h - 1, t + h - 1, FarbeTAng);
    // With d 6 the Kopp bar spans from r - 6 to r - 1, the MulKl bar from r - 12 to r - 7, the T14
    // bar from r - 18 to r - 13.
    if (z.Kopp)
        balken(r - d, t, r - 1, b - 1, FarbeKopp);
    if (z.MulKl)
        balken(r - 2 * d, t, r - d - 1, b - 1, FarbeMulKl);
    // T14 1 draws its bar from the top down to b - h, 2 from t + h - 1 down to the bottom.
    if (z.T14 == 1)
        balken(r - 3 * d, t, r - 2 * d - 1, b - h, FarbeT14);
    else if (z.T14 == 2)
        balken(r - 3 * d, t + h - 1, r - 2 * d - 1, b - 1, FarbeT14);
}
