/*
 * Builds a catalogue grid of print lists: each category row is followed by its list rows, and a
 * category opens or closes when its chevron in column 1 is clicked. The owner's records flow one
 * way. StrukturAufbauen collects the categories from gdListen, StrukturSortieren orders the lists
 * by category, and GridFuellen turns both into gdZeilen and the cells. DrawCell and MausBewegt
 * read gdZeilen back through ZeileZuKategorie and ZeileZuListe to draw category rows, hover links
 * and greyed hidden lists, and to place the information button. FHoverZeile is the hovered row
 * shared by mouse handling and drawing, and -1 means none.
 */
#include "foundation/ui/print_list_grid.h"

#include "foundation/text/exchange_sort.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr TColor FarbeVersteckt = 0xA4A0A0;
constexpr int ChevronHoehe = 23;
constexpr int ChevronBreite = 16;

// The pictures are drawn here rather than loaded: a chevron pointing right or down
// on a transparent ground, and an "i" in a blue disc for the information button.
QPixmap Chevron(bool unten) {
    // Both pictures are drawn on a ChevronBreite by ChevronHoehe canvas, with the stroke offsets
    // taken from its centre m.
    QPixmap bild(ChevronBreite, ChevronHoehe);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    const QPointF m(ChevronBreite / 2.0, ChevronHoehe / 2.0);
    if (unten)
        p.drawPolyline(QPolygonF{m + QPointF(-4, -2), m + QPointF(0, 2), m + QPointF(4, -2)});
    else
        p.drawPolyline(QPolygonF{m + QPointF(-2, -4), m + QPointF(2, 0), m + QPointF(-2, 4)});
    return bild;
}

QPixmap InfoBild() {
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1E, 0x6E, 0xC8));
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(7, 3.5, 2, 2));
    p.drawRect(QRectF(7, 7, 2, 6));
    return bild;
}

} // namespace

// Weighs the channels 299:587:114 to get a brightness from 0 to 255, reading red from the low
// byte. White gives (255*1000)/1000 = 255, which is at least 128 and returns the first colour;
// black gives 0 and returns the second.
TColor LinkFarbe(TColor aFarbe) {
    const int r = aFarbe & 0xFF;
    const int g = (aFarbe >> 8) & 0xFF;
    const int b = (aFarbe >> 16) & 0xFF;
    const int helligkeit = (r * 299 + g * 587 + b * 114) / 1000;
    return helligkeit >= 128 ? TColor(0xFF0000) : TColor(0xFFC864);
}

TStringGridDrucklisten::TStringGridDrucklisten(QWidget* parent) : TStringGridExt(parent) {
    // The look of the catalogue on the main window.
    SetColCount(3);
    SetFixedCols(0);
    SetFixedRows(0);
    SetRowCount(1);
    SetDefaultRowHeight(18);
    SetOptions(goRowSelect);

    BitmapAufklappen = Chevron(false);
    BitmapZuklappen = Chevron(true);
    BitmapInfo = InfoBild();

    // The button is a child of the viewport, so its coordinates are cell coordinates. Its Tag
    // property holds the grid row it currently belongs to.
    m_btnInfo = new QToolButton(viewport());
    m_btnInfo->setObjectName(QStringLiteral("BtnInfo"));
    m_btnInfo->setAutoRaise(true);
    m_btnInfo->setFocusPolicy(Qt::NoFocus);
    m_btnInfo->setIcon(QIcon(BitmapInfo));
    m_btnInfo->setFixedSize(20, 20);
    m_btnInfo->setProperty("Tag", 0);
    m_btnInfo->hide();
    const TRect r = CellRect(2, 0);
    m_btnInfo->move(r.Right - m_btnInfo->width(), r.Top);
    connect(m_btnInfo, &QToolButton::clicked, this, [this] { BtnInfoClick(); });
}

int TStringGridDrucklisten::AnzListen() const {
    // Clamps the owner's count so that every loop over gdListen stays inside the array, even when
    // gdAnzListen is negative or too large.
    return std::clamp(gdAnzListen, 0, MaxListen);
}

int TStringGridDrucklisten::IndexKategorie(const QString& akat) const {
    for (int k = 1; k <= gdAnzKategorien; ++k)
        if (gdKategorien[size_t(k)].dkText == akat)
            return k;
    return 0;
}

int TStringGridDrucklisten::ZeileZuKategorie(int azeile) const {
    // Grid rows are 0-based and gdZeilen is 1-based, so row 0 reads gdZeilen[1]. Rows outside the
    // table read as 0, which means no category.
    if (azeile < 0 || azeile >= MaxZeilen)
        return 0;
    return gdZeilen[size_t(azeile) + 1].dzIndexKategorie;
}

int TStringGridDrucklisten::ZeileZuListe(int azeile) const {
    if (azeile < 0 || azeile >= MaxZeilen)
        return 0;
    return gdZeilen[size_t(azeile) + 1].dzIndexListe;
}

bool TStringGridDrucklisten::ListePasstZuSuche(int l) const {
    // The match ignores case and surrounding blanks, and a blank search matches every list.
    const QString s = gdSuchtext.trimmed().toLower();
    if (s.isEmpty())
        return true;
    const tRecDruckliste& liste = gdListen[size_t(l)];
    return liste.dlTextBenutzer.toLower().contains(s) || liste.dlText.toLower().contains(s) ||
           liste.dlBeschreibung.toLower().contains(s);
}

void TStringGridDrucklisten::StrukturAufbauen() {
    // Each call reopens every category, because a new record starts with dkOffen true. Lists with
    // an empty category form no category, so GridFuellen never shows them.
    gdKategorien.fill(tRecKategorie{});
    gdAnzKategorien = 0;
    // Categories beyond the tenth are not formed; their lists are not shown.
    for (int l = 1; l <= AnzListen(); ++l) {
        const QString& kat = gdListen[size_t(l)].dlKategorie;
        if (kat.isEmpty() || IndexKategorie(kat) > 0 || gdAnzKategorien >= MaxKategorien)
            continue;
        ++gdAnzKategorien;
        gdKategorien[size_t(gdAnzKategorien)] = tRecKategorie{true, kat};
    }
}

void TStringGridDrucklisten::StrukturSortieren() {
    // IndexKategorie numbers categories by where they first appear in gdListen, so
    // StrukturAufbauen must run before this. Lists are compared by that number first and by
    // dlIndex second.
    auto schluesselGroesser = [this](const tRecDruckliste& a, const tRecDruckliste& b) {
        const int ka = IndexKategorie(a.dlKategorie);
        const int kb = IndexKategorie(b.dlKategorie);
        return ka != kb ? ka > kb : a.dlIndex > b.dlIndex;
    };
    ExchangeSortArray(gdListen, 1, AnzListen(), schluesselGroesser);
}

void TStringGridDrucklisten::ZeileAnhaengen(int kategorie, int liste) {
    // There is no bound check here. The rows can number at most MaxKategorien plus MaxListen,
    // which equals MaxZeilen.
    ++gdAnzZeilen;
    gdZeilen[size_t(gdAnzZeilen)] = tRecDruckzeile{kategorie, liste};
}

void TStringGridDrucklisten::GridFuellen() {
    const QString s = gdSuchtext.trimmed();
    gdAnzZeilen = 0;
    gdZeilen.fill(tRecDruckzeile{});
    for (int k = 1; k <= gdAnzKategorien; ++k) {
        const tRecKategorie& kat = gdKategorien[size_t(k)];
        ZeileAnhaengen(k, 0);
        // A closed category shows only its own row, but while a search is active every category is
        // searched as if it were open.
        if (s.isEmpty() && !kat.dkOffen)
            continue;
        const int vorher = gdAnzZeilen;
        for (int j = 1; j <= AnzListen(); ++j) {
            const tRecDruckliste& liste = gdListen[size_t(j)];
            if ((liste.dlVisible || gdAlleAnzeigen) && liste.dlKategorie == kat.dkText && ListePasstZuSuche(j))
                ZeileAnhaengen(0, j);
        }
        // During a search, a category with no matching list loses its row again. For example, with
        // gdAnzZeilen at 3 after the category row, no list is added, so the record is cleared and
        // the count returns to 2.
        if (!s.isEmpty() && gdAnzZeilen == vorher) {
            gdZeilen[size_t(gdAnzZeilen)] = tRecDruckzeile{};
            --gdAnzZeilen;
        }
    }

    // With nothing to show, one blank row stays. Its gdZeilen entry is all zero, and MausBewegt
    // takes that as the sign of an empty grid.
    if (gdAnzZeilen == 0) {
        SetRowCount(1);
        for (int c = 0; c < ColCount(); ++c) {
            SetCells(c, 0, QString());
            SetIFarbe(c, 0, Color());
        }
        SetFontStyles(0, 0, 0);
        SetFontStyles(2, 0, 0);
        return;
    }
    SetRowCount(gdAnzZeilen);
    for (int r = 0; r < gdAnzZeilen; ++r) {
        const tRecDruckzeile& zeile = gdZeilen[size_t(r) + 1];
        if (zeile.dzIndexKategorie > 0) {
            SetCells(2, r, gdKategorien[size_t(zeile.dzIndexKategorie)].dkText);
            SetFontStyles(0, r, fsBold);
            SetFontStyles(2, r, fsBold);
            for (int c = 1; c < ColCount(); ++c)
                SetIFarbe(c, r, gdFarbeKategorie);
            SetTFarbe(2, r, clBlack);
        } else {
            const tRecDruckliste& liste = gdListen[size_t(zeile.dzIndexListe)];
            // gdOriginalbezeichnungen forces dlText. Otherwise the user's name is shown, falling
            // back to dlText when it is empty.
            QString name = gdOriginalbezeichnungen ? QString() : liste.dlTextBenutzer;
            if (name.isEmpty())
                name = liste.dlText;
            SetCells(2, r, name);
            SetFontStyles(2, r, 0);
            for (int c = 0; c < ColCount(); ++c)
                SetIFarbe(c, r, Color());
            SetTFarbe(2, r, liste.dlVisible ? clBlack : FarbeVersteckt);
        }
    }
    NamenBreiteAnpassen();
    InvalidateGrid();
}

void TStringGridDrucklisten::NamenBreiteAnpassen() {
    QFont fett = font();
    fett.setBold(true);
    // The names are measured in bold because the category rows draw their text bold.
    const QFontMetrics fm(fett);
    int laengster = 0;
    for (int r = 0; r < RowCount(); ++r)
        laengster = std::max(laengster, fm.horizontalAdvance(Cells(2, r)));
    const int rest = viewport()->width() - ColWidths(0) - ColWidths(1);
    // For example, with a 300-pixel viewport, columns 0 and 1 at 20 pixels each, and a longest
    // name of 400 pixels plus twice an average width of 7, the column becomes max(260, 100, 414) =
    // 414.
    SetColWidths(2, std::max({rest, 100, laengster + 2 * fm.averageCharWidth()}));
}

void TStringGridDrucklisten::BtnInfoClick() {
    if (!OnMouseDown)
        return;
    m_mausSender = m_btnInfo;
    // The scope guard clears the sender however the handler returns, so later presses report the
    // grid again.
    const auto zurueck = qScopeGuard([this] { m_mausSender = nullptr; });
    // MausBewegt places the button at rect.Top - 2, so y + 3 reports the point rect.Top + 1, which
    // lies inside the row the button belongs to.
    OnMouseDown(Qt::LeftButton, Qt::NoModifier, m_btnInfo->x(), m_btnInfo->y() + 3);
}

void TStringGridDrucklisten::mousePressEvent(QMouseEvent* event) {
    // The base handles the press first, so selection has already moved when a category is toggled.
    TStringGridExt::mousePressEvent(event);
    const QPoint pos = event->position().toPoint();
    const TGridCoord zelle = MouseCoord(pos.x(), pos.y());
    // Only a left click on the chevron column toggles a category.
    if (event->button() != Qt::LeftButton || zelle.X != 1)
        return;
    const int k = ZeileZuKategorie(zelle.Y);
    if (k < 1 || k > gdAnzKategorien)
        return;
    gdKategorien[size_t(k)].dkOffen = !gdKategorien[size_t(k)].dkOffen;
    GridFuellen();
}

void TStringGridDrucklisten::mouseMoveEvent(QMouseEvent* event) {
    TStringGridExt::mouseMoveEvent(event);
    const QPoint pos = event->position().toPoint();
    MausBewegt(pos.x(), pos.y());
}

void TStringGridDrucklisten::MausBewegt(int X, int Y) {
    const TGridCoord zelle = MouseCoord(X, Y);
    const int ACol = zelle.X;
    const int ARow = zelle.Y;
    // Both the old and the new hover row are repainted, so the old highlight is removed and the
    // new one drawn.
    if (ARow != FHoverZeile) {
        if (FHoverZeile >= 0)
            InvalidateRow(FHoverZeile);
        if (ARow >= 0)
            InvalidateRow(ARow);
        FHoverZeile = ARow;
    }
    Qt::CursorShape zeiger =
        (ACol == 2 && ARow >= 0 && ZeileZuKategorie(ARow) == 0) ? Qt::PointingHandCursor : Qt::ArrowCursor;
    bool knopf = false;
    // Every row is walked. The button is shown only for the list row under the mouse in column 2,
    // and in every other case it is hidden after the loop.
    for (int r = 0; r < RowCount() && r < MaxZeilen; ++r) {
        const int k = ZeileZuKategorie(r);
        const int l = ZeileZuListe(r);
        if (k == 0 && l == 0)
            return; // the single row of an empty grid: cursor and button stay
        if (l > 0 && r == ARow && ACol == 2) {
            // At the right end of the name, or of the part of it in view where the
            // name is wider than the grid: the grid scrolls by whole columns, so the
            // end of a name wider than the grid could never be brought into view.
            const TRect rect = CellRect(2, r);
            // For example, with rect.Left 40, rect.Right 600, a viewport width of 300 and a button
            // width of 20, rechts is max(60, 300) = 300 and the button sits at x 280.
            const int rechts = std::max(rect.Left + m_btnInfo->width(), std::min(rect.Right, viewport()->width()));
            m_btnInfo->move(rechts - m_btnInfo->width(), rect.Top - 2);
            m_btnInfo->setProperty("Tag", r);
            m_btnInfo->show();
            m_btnInfo->raise();
            knopf = true;
            // Hidden lists are not drawn as links, so they also get no hand cursor.
            if (!gdListen[size_t(l)].dlVisible)
                zeiger = Qt::ArrowCursor;
        }
    }
    viewport()->setCursor(zeiger);
    if (!knopf)
        m_btnInfo->hide();
}

void TStringGridDrucklisten::TopLeftChanged() {
    TStringGridExt::TopLeftChanged();
    // After a scroll, different rows are under a mouse that has not moved, so the hover state is
    // recomputed.
    const QPoint pos = viewport()->mapFromGlobal(QCursor::pos());
    if (viewport()->rect().contains(pos))
        MausBewegt(pos.x(), pos.y());
}

void TStringGridDrucklisten::wheelEvent(QWheelEvent* event) {
    // A wheel notch is 120 units of angleDelta, so deltas below one notch scroll nothing. For
    // example, one notch up with 3 scroll lines gives a step of -3 rows.
    const int notches = event->angleDelta().y() / 120;
    if (notches != 0) {
        const int schritt = -notches * QApplication::wheelScrollLines();
        // The top row stops where the last rows fill the view, and never goes above the fixed
        // rows.
        const int grenze = std::max(FixedRows(), RowCount() - VisibleRowCount());
        const int neu = std::clamp(TopRow() + schritt, FixedRows(), grenze);
        if (neu != TopRow())
            SetTopRow(neu);
    }
    // The event is accepted even when nothing scrolls, so the wheel never passes on to a parent.
    event->accept();
}

bool TStringGridDrucklisten::viewportEvent(QEvent* event) {
    const bool ergebnis = TStringGridExt::viewportEvent(event);
    if (event->type() == QEvent::Leave) {
        // Over the information button the mouse is still inside the client area.
        const QPoint pos = viewport()->mapFromGlobal(QCursor::pos());
        // The hover is cleared only when the pointer has truly left the viewport. This keeps the
        // row highlighted while the mouse is over its information button.
        if (!viewport()->rect().contains(pos) && FHoverZeile >= 0) {
            const int alt = FHoverZeile;
            FHoverZeile = -1;
            InvalidateRow(alt);
        }
    }
    return ergebnis;
}

void TStringGridDrucklisten::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
    // The string grid's own drawing; the cell records are not drawn here.
    TStringGrid::DrawCell(ACol, ARow, ARect, AState);
    if (ACol < FixedCols())
        return;
    TGridCanvas& canvas = *Canvas();
    // A selected row keeps the selection look rather than the hover look.
    const bool hover = ARow == FHoverZeile && !(AState & gdSelected);
    const int k = ZeileZuKategorie(ARow);
    const int l = ZeileZuListe(ARow);
    if (k > 0 && k <= gdAnzKategorien) {
        // A category row is filled with the category colour in every column, including column 0,
        // which gets nothing else.
        canvas.BrushColor = FarbeAufloesen(gdFarbeKategorie);
        canvas.BrushClear = false;
        canvas.FillRect(ARect);
        const tRecKategorie& kat = gdKategorien[size_t(k)];
        if (ACol == 2) {
            canvas.Font.setBold(true);
            canvas.FontColor = hover ? ZuQColor(LinkFarbe(AusQColor(canvas.BrushColor))) : FarbeAufloesen(clBtnText);
            // The text is centred vertically. For example, a row 18 pixels high with text 14
            // pixels high starts at Top + 2.
            const int y = ARect.Top + (ARect.Height() - canvas.TextHeight(QStringLiteral("Xg"))) / 2;
            canvas.TextRect(ARect, ARect.Left + TextAbstand() + 2, y, kat.dkText);
        } else if (ACol == 1) {
            QPainter& p = canvas.Painter();
            p.save();
            // The chevron is clipped so that a picture taller than the row cannot paint into its
            // neighbours.
            p.setClipRect(ARect.ToQRect());
            p.drawPixmap(ARect.Left, ARect.Top, kat.dkOffen ? BitmapZuklappen : BitmapAufklappen);
            p.restore();
        }
    } else if (l > 0 && ACol == 2) {
        const tRecDruckliste& liste = gdListen[size_t(l)];
        QString name = gdOriginalbezeichnungen ? QString() : liste.dlTextBenutzer;
        if (name.isEmpty())
            name = liste.dlText;
        // Only visible lists get the link look. A list row that is neither hovered nor hidden
        // keeps the base drawing.
        if (hover && liste.dlVisible) {
            canvas.BrushColor = FarbeAufloesen(Color());
            canvas.BrushClear = false;
            canvas.FillRect(ARect);
            FontStylesSetzen(canvas.Font, 0);
            canvas.FontColor = ZuQColor(LinkFarbe(AusQColor(canvas.BrushColor)));
            canvas.TextRect(ARect, ARect.Left + 2, ARect.Top + 2, name);
        } else if (!liste.dlVisible && !(AState & gdSelected)) {
            // Hidden lists shown with "alle anzeigen" are greyed, as their records say.
            canvas.BrushColor = FarbeAufloesen(Color());
            canvas.BrushClear = false;
            canvas.FillRect(ARect);
            FontStylesSetzen(canvas.Font, 0);
            canvas.FontColor = ZuQColor(FarbeVersteckt);
            canvas.TextRect(ARect, ARect.Left + 2, ARect.Top + 2, name);
        }
    }
}
