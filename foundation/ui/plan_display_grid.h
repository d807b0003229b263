#pragma once

#include "foundation/ui/cell_table.h"
#include "foundation/ui/colour_grid_base.h"
#include "foundation/ui/draw_grid.h"

#include <QString>

#include <array>

// A draw grid for timetable-like displays: every cell carries up to four short
// texts (subject, teacher, class, room) drawn side by side at offsets chosen per
// layout, a background, text and frame colour, and five marks drawn as coloured
// corner shapes and bars. The header row can show day names, the first column
// lesson numbers. The table is built once for the grid's size (101 x 101 at most).
class TPlanAnzeigeGrid : public TDrawGrid, public TFarbGridBasis {
    Q_OBJECT
public:
    explicit TPlanAnzeigeGrid(QWidget* parent = nullptr);

    // Texts of a cell are single-byte short strings of at most this many characters.
    static constexpr int MaxKurztext = 30;
    static constexpr int MaxTagname = 20;
    static constexpr int MaxZellen = 101;

    // Mark colours; every mark is drawn.
    static constexpr TColor FarbeMulSt = clRed;
    static constexpr TColor FarbeTAng = clLime;
    static constexpr TColor FarbeKopp = clRed;
    static constexpr TColor FarbeMulKl = clBlue;
    static constexpr TColor FarbeT14 = clGreen;

    // Set by the grid's user after Initialisieren. position[layout][field], both
    // 1-based (layout 1 to 3; field 1 subject, 2 teacher, 3 class, 4 room): the
    // offset from the cell's left edge, -1 for a field not drawn.
    std::array<std::array<int, 5>, 4> position{};
    std::array<QString, 8> stag; // day names 1 to 7 of the header row
    int planart = 1;

    QFont* TitleFontPtr() override { return &FTitleFont; }

    void Initialisieren();
    bool HatTabelle() const { return FZelle.Aufgebaut(); }

    QString GetFach(int ACol, int ARow) const;
    QString GetLehrer(int ACol, int ARow) const;
    QString GetKlasse(int ACol, int ARow) const;
    QString GetRaum(int ACol, int ARow) const;
    void SetFach(int ACol, int ARow, const QString& Value);
    void SetLehrer(int ACol, int ARow, const QString& Value);
    void SetKlasse(int ACol, int ARow, const QString& Value);
    void SetRaum(int ACol, int ARow, const QString& Value);

    int GetTAng(int ACol, int ARow) const;
    int GetT14(int ACol, int ARow) const;
    bool GetKopp(int ACol, int ARow) const;
    bool GetMulKl(int ACol, int ARow) const;
    bool GetMulSt(int ACol, int ARow) const;
    void SetTAng(int ACol, int ARow, int Value);
    void SetT14(int ACol, int ARow, int Value);
    void SetKopp(int ACol, int ARow, bool Value);
    void SetMulKl(int ACol, int ARow, bool Value);
    void SetMulSt(int ACol, int ARow, bool Value);

    // One text of a cell as the grid draws it, its cell's top left at (x, y).
    struct TZellText {
        int x;
        int y;
        QString text;
        bool operator==(const TZellText&) const = default;
    };
    // The texts a cell shows in its rectangle: day name, lesson number and the
    // fields of the layout in use.
    QList<TZellText> GezeigteTexte(int ACol, int ARow, const TRect& ARect) const;

protected:
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
    TZellFarben* Farben(int ACol, int ARow) override { return FZelle.Zelle(ACol, ARow); }

private:
    struct Zelle : TZellFarben {
        QString Fach;
        QString Lehrer;
        QString Klasse;
        QString Raum;
        int TAng = 0;
        bool MulKl = false;
        bool MulSt = false;
        bool Kopp = false;
        int T14 = 0;
    };
    void TextSetzen(int ACol, int ARow, QString Zelle::*feld, const QString& Value);
    QString TextLesen(int ACol, int ARow, QString Zelle::*feld) const;
    void MarkenZeichnen(TGridCanvas& canvas, const Zelle& z, const TRect& ARect);

    TZellTabelle<Zelle, MaxZellen> FZelle;
};
