#pragma once

#include "foundation/ui/grid_canvas.h"

#include <QFont>
#include <QString>

#include <optional>
#include <type_traits>

class TDrawGrid;

// The three colours every cell record of the cell-colour grids carries.
struct TZellFarben {
    TColor Hintergrund;
    TColor Text;
    TColor Rahmen;
};

// What the cell-colour grids (TUniGrid, TGridRj, TStringGridExt, TPlanAnzeigeGrid)
// have beside their grid base: a title font whose style the fixed cells use, a text
// inset and alignment, the colours of a cell's record read and set, and the client
// size fitted to the columns and rows. A setter changes only a cell that has a
// record and repaints it only when the value changed; a getter of a cell without a
// record gives clWindow.
class TFarbGridBasis {
public:
    virtual ~TFarbGridBasis() = default;

    QFont TitleFont() const { return FTitleFont; }
    void SetTitleFont(const QFont& font) { FTitleFont = font; }
    TColor TitleFontColor() const { return FTitleFontColor; }
    void SetTitleFontColor(TColor color) { FTitleFontColor = color; }
    int TextAbstand() const { return FTextAbstand; }
    void SetTextAbstand(int Value) { FTextAbstand = Value; }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);

    TColor GetFarbe(int ACol, int ARow) const;
    TColor GetIFarbe(int ACol, int ARow) const { return GetFarbe(ACol, ARow); }
    TColor GetTFarbe(int ACol, int ARow) const;
    TColor GetRFarbe(int ACol, int ARow) const;
    // Background and frame together.
    void SetFarbe(int ACol, int ARow, TColor Value);
    void SetIFarbe(int ACol, int ARow, TColor Value);
    void SetTFarbe(int ACol, int ARow, TColor Value);
    void SetRFarbe(int ACol, int ARow, TColor Value);

    // The client width (height) fitted to the first c columns (r rows); to all of
    // them for c (r) of 0 or less or beyond the count.
    void BreiteAnpassen(int c);
    void HoeheAnpassen(int r);

protected:
    // Takes the grid's font and font colour as the title's; the grid base must be
    // constructed already, so this base comes after it.
    explicit TFarbGridBasis(TDrawGrid* grid);

    // The colours of the cell's record; nullptr for a cell without one.
    virtual TZellFarben* Farben(int ACol, int ARow) = 0;
    // The frame colour a getter gives for a cell without a record.
    virtual TColor RahmenOhneSatz() const { return clWindow; }

    // The colours a new record takes: those of the fixed cells or of the others, as
    // the grid has them now.
    TZellFarben Vorgabe(int ACol, int ARow) const;

    // One field of a cell's record set; the cell repainted when it changed. A cell
    // without a record (nullptr) is left alone.
    template <class Satz, class T>
    void FeldSetzen(int ACol, int ARow, std::type_identity_t<Satz>* z, T Satz::*feld, const T& Value) {
        if (!z || z->*feld == Value)
            return;
        z->*feld = Value;
        ZelleNeuZeichnen(ACol, ARow);
    }
    void ZelleNeuZeichnen(int ACol, int ARow);

    // Draws a cell from its record onto the running paint: filled with its
    // background, aText in its text colour at the text inset (right-aligned or
    // centred as aAusrichtung says), framed in its frame colour. Fixed cells take the
    // title font's style; aStil, when given, sets the font's styles instead. The
    // canvas's brush and font are as before afterwards.
    void FarbZelleZeichnen(int ACol, int ARow, const TRect& ARect, const QString& aText, TAlignment aAusrichtung,
                           std::optional<TFontStyles> aStil = std::nullopt);

    // At 144 ppi the client width (height) gains a pixel per column (row) line.
    bool FZuschlag144Breite = false;
    bool FZuschlag144Hoehe = false;

    QFont FTitleFont;
    TColor FTitleFontColor = clWindowText;
    int FTextAbstand = 0;
    TAlignment FAlignment = taLeftJustify;

private:
    TDrawGrid& m_grid;
};

// Widths and heights scaled as the cell-colour grids do when they build their
// table: by the screen's density over 96 when the grid's window is scaled and that
// factor is above 1, truncated.
void ZellenGroessenSkalieren(TDrawGrid& grid);
