#pragma once

#include "foundation/ui/string_grid.h"

#include <vector>

// Mixes two colours channel by channel: (100 - aAnteil) percent of the first and
// aAnteil percent of the second. System colours resolve through the application's
// palette.
TColor FarbeMischen(TColor aFarbe1, TColor aFarbe2, int aAnteil);
// White on a dark colour, black on a light one.
TColor KontrastFarbe(TColor aFarbe);
// The active style's window colour is dark.
bool StilDunkel();

// The course module's string grid: a background, text and frame colour per cell
// (clNone: not set), a text inset and right alignment for all cells, a switch that
// draws selected cells like the others, a tint of the current row, light grid
// lines on dark styles, and fitting of the client area to columns and rows.
class TSeGrid : public TStringGrid {
    Q_OBJECT
public:
    explicit TSeGrid(QWidget* parent = nullptr);

    void Initialisieren();
    void ZellenFreigeben();

    TColor GetFarbe(int ACol, int ARow) const;
    void SetFarbe(int ACol, int ARow, TColor Value);
    void SetIFarbe(int ACol, int ARow, TColor Value);
    TColor GetTFarbe(int ACol, int ARow) const;
    void SetTFarbe(int ACol, int ARow, TColor Value);
    TColor GetRFarbe(int ACol, int ARow) const;
    void SetRFarbe(int ACol, int ARow, TColor Value);

    int TextAbstand() const { return FTextAbstand; }
    void SetTextAbstand(int Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    bool AuswahlZeigen() const { return FAuswahlZeigen; }
    void SetAuswahlZeigen(bool Value);
    bool ZeileHervorheben() const { return FZeileHervorheben; }
    void SetZeileHervorheben(bool Value);
    bool GitterHell() const { return FGitterHell; }
    void SetGitterHell(bool Value);

    void BreiteAnpassen(int c);
    void HoeheAnpassen(int r);
    void LetzteSpalteAnpassen();
    void LetzteSpalteFuellen(int aMinBreite);

protected:
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
    void DrawCellBackground(const TRect& ARect, TColor AColor, TGridDrawState AState, int ACol, int ARow) override;
    void DrawCellHighlight(const TRect& ARect, TGridDrawState AState, int ACol, int ARow) override;
    void SizeChanged(int oldColCount, int oldRowCount) override;

private:
    using Tabelle = std::vector<std::vector<TColor>>; // [column][row]
    void TabellenAnpassen();
    static bool Gueltig(const Tabelle& t, int c, int r);
    static TColor Wert(const Tabelle& t, int c, int r);

    Tabelle FFarbe;
    Tabelle FTFarbe;
    Tabelle FRFarbe;
    int FTextAbstand = 0;
    TAlignment FAlignment = taLeftJustify;
    bool FAuswahlZeigen = true;
    bool FZeileHervorheben = false;
    TColor FEigenerHintergrund = clNone;
    bool FGitterHell = false;
};
