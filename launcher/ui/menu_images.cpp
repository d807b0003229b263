/*
 * Paints the launcher's menu icons and the start emblem with QPainter at run time. Each icon is
 * drawn by its own function on a 24-unit grid. bild gives it a transparent pixmap of the
 * display-scaled size and a matching painter scale, so the drawing functions never deal with the
 * display factor.
 */
#include "launcher/ui/menu_images.h"

#include "launcher/ui/scale.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <initializer_list>

namespace {

// Draws on a 24 x 24 grid, scaled to the display.
QIcon bild(const std::function<void(QPainter&)>& aZeichnen) {
    // Example: if Skaliert(24) returns 36, the painter scales by 1.5, and a point at (12, 12)
    // lands at pixel (18, 18).
    const int g = Skaliert(24);
    QPixmap pixmap(g, g);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(g / 24.0, g / 24.0);
    aZeichnen(p);
    p.end();
    return QIcon(pixmap);
}

void modul(QPainter& p) {
    const QColor farben[] = {QColor(90, 150, 220), QColor(120, 190, 110), QColor(240, 170, 70), QColor(200, 100, 160)};
    for (int i = 0; i < 4; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(farben[i]);
        // i % 2 picks the column and i / 2 the row. For example, i = 3 gives the square at (13,
        // 13), and neighbouring squares are 2 units apart.
        p.drawRoundedRect(QRectF(3 + (i % 2) * 10, 3 + (i / 2) * 10, 8, 8), 2, 2);
    }
}

void projekt(QPainter& p) {
    p.setPen(QPen(QColor(70, 90, 120), 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3.5, 5.5, 17, 15), 1.5, 1.5);
    p.setBrush(QColor(90, 150, 220));
    p.drawRect(QRectF(3.5, 5.5, 17, 4));
    p.setPen(QPen(QColor(140, 160, 190), 1));
    for (int y = 12; y <= 18; y += 3)
        p.drawLine(QPointF(6, y), QPointF(18, y));
}

// The first point starts the path and each later point adds a line; closeSubpath joins the last
// point back to the first.
QPainterPath vieleck(std::initializer_list<QPointF> aPunkte) {
    QPainterPath pfad;
    for (const QPointF& punkt : aPunkte) {
        if (pfad.elementCount() == 0)
            pfad.moveTo(punkt);
        else
            pfad.lineTo(punkt);
    }
    pfad.closeSubpath();
    return pfad;
}

void oeffnen(QPainter& p) {
    p.setPen(QPen(QColor(160, 110, 20), 1.2));
    p.setBrush(QColor(250, 205, 90));
    // The folder's back with its tab is painted first, so the lighter front flap covers its lower
    // part.
    p.drawPath(vieleck({{2.5, 6.5}, {9, 6.5}, {11, 8.5}, {19.5, 8.5}, {19.5, 19.5}, {2.5, 19.5}}));
    p.setBrush(QColor(255, 225, 130));
    p.drawPath(vieleck({{2.5, 19.5}, {6, 11.5}, {22.5, 11.5}, {19.5, 19.5}}));
}

void neu(QPainter& p) {
    p.setPen(QPen(QColor(90, 100, 120), 1.2));
    p.setBrush(Qt::white);
    p.drawPath(vieleck({{5.5, 2.5}, {14, 2.5}, {18.5, 7}, {18.5, 21.5}, {5.5, 21.5}}));
    p.drawLine(QPointF(14, 2.5), QPointF(14, 7));
    p.drawLine(QPointF(14, 7), QPointF(18.5, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 160, 70));
    // The green circle with the white plus is drawn after the page, so it overlaps the page's
    // lower right corner.
    p.drawEllipse(QPointF(17, 17), 6, 6);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17, 14), QPointF(17, 20));
    p.drawLine(QPointF(14, 17), QPointF(20, 17));
}

void ende(QPainter& p) {
    p.setPen(QPen(QColor(90, 70, 50), 1.2));
    p.setBrush(QColor(170, 120, 70));
    p.drawRect(QRectF(4.5, 2.5, 10, 19));
    p.setBrush(QColor(230, 200, 80));
    p.drawEllipse(QPointF(12.5, 12), 1, 1);
    p.setPen(QPen(QColor(210, 40, 40), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(12, 12), QPointF(21.5, 12));
    p.drawLine(QPointF(18, 8.5), QPointF(21.5, 12));
    p.drawLine(QPointF(18, 15.5), QPointF(21.5, 12));
}

} // namespace

QList<QIcon> MenueBilder24() {
    // This order sets the image numbers the menu refers to, 0 for module through 4 for end.
    return {bild(modul), bild(projekt), bild(oeffnen), bild(neu), bild(ende)};
}

QPixmap StartEmblem(int aGroesse) {
    QPixmap pixmap(aGroesse, aGroesse);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(123, 104, 200));
    // The emblem is not display-scaled; its corners and font follow aGroesse. For example, 40
    // pixels give a corner radius of 8 and a 20-pixel bold font.
    p.drawRoundedRect(QRectF(0, 0, aGroesse, aGroesse), aGroesse / 5.0, aGroesse / 5.0);
    QFont schrift = p.font();
    schrift.setBold(true);
    schrift.setPixelSize(aGroesse / 2);
    p.setFont(schrift);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, aGroesse, aGroesse), Qt::AlignCenter, QStringLiteral("T7"));
    return pixmap;
}
