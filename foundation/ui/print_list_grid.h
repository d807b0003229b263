#pragma once

#include "foundation/ui/extended_grid.h"
#include "foundation/view/print_list_record.h"

#include <QPixmap>
#include <QString>

#include <array>

class QToolButton;

// What grid row r (0-based) shows: a category (dzIndexKategorie, 1-based) or a
// list (dzIndexListe, 1-based); both 0 for the single row of an empty grid.
struct tRecDruckzeile {
    int dzIndexKategorie = 0;
    int dzIndexListe = 0;
};

struct tRecKategorie {
    bool dkOffen = true;
    QString dkText;
};

// Link colour on a background: blue on light, light blue on dark.
TColor LinkFarbe(TColor aFarbe);

// The print-list catalogue of the main window: lists grouped under category rows
// that open and close with a click on their chevron, a search filter over names and
// descriptions, a hover effect with a hand cursor and an information button in the
// hovered list row. The owner fills gdListen (1-based) and gdAnzListen, then calls
// StrukturAufbauen, StrukturSortieren and GridFuellen; after changing the search
// text or the switches, StrukturSortieren and GridFuellen.
class TStringGridDrucklisten : public TStringGridExt {
    Q_OBJECT
public:
    explicit TStringGridDrucklisten(QWidget* parent = nullptr);

    static constexpr int MaxKategorien = 10;
    static constexpr int MaxListen = 1000;
    static constexpr int MaxZeilen = MaxKategorien + MaxListen;

    int FHoverZeile = -1;
    TColor gdFarbeKategorie = clBtnFace;
    int gdAnzZeilen = 0;
    std::array<tRecDruckzeile, MaxZeilen + 1> gdZeilen{};
    int gdAnzKategorien = 0;
    std::array<tRecKategorie, MaxKategorien + 1> gdKategorien{};
    int gdAnzListen = 0;
    std::array<tRecDruckliste, MaxListen + 1> gdListen{};
    bool gdAlleAnzeigen = false;
    bool gdOriginalbezeichnungen = false;
    QString gdSuchtext;

    QToolButton* BtnInfo() const { return m_btnInfo; }
    // The sender of the press OnMouseDown is handling: the information button while
    // its click passes the press on, the grid itself otherwise.
    QObject* MausSender() const { return m_mausSender ? m_mausSender : const_cast<TStringGridDrucklisten*>(this); }

    int IndexKategorie(const QString& akat) const;
    int ZeileZuKategorie(int azeile) const;
    int ZeileZuListe(int azeile) const;
    bool ListePasstZuSuche(int l) const;
    void StrukturAufbauen();
    void StrukturSortieren();
    void GridFuellen();
    // The names take the width the chevron leaves, and at least that of the longest
    // name: where the grid is narrow it scrolls sideways instead of cutting names.
    void NamenBreiteAnpassen();
    void BtnInfoClick();

protected:
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
    void TopLeftChanged() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // The lists the tables can hold of what the owner counted.
    int AnzListen() const;
    void MausBewegt(int X, int Y);
    void ZeileAnhaengen(int kategorie, int liste);

    QPixmap BitmapAufklappen; // closed category: chevron pointing right
    QPixmap BitmapZuklappen;  // open category: chevron pointing down
    QPixmap BitmapInfo;
    QToolButton* m_btnInfo = nullptr;
    QObject* m_mausSender = nullptr;
};
