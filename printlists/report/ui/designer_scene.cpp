/*
 * Shows one template page of a Report as a QGraphicsScene and turns mouse and key gestures into
 * signals, without changing the report itself. aufbauen clears the scene and stacks, for each
 * band, a caption, a BandItem and one ObjektItem per object; each ObjektItem keeps a reference to
 * its report object, and lookups go by name only. Dragging an object moves it through Qt's movable
 * flag, and the scene then reports its offset from where it was placed. Dragging the corner handle
 * of a selected object grows groesseDelta, and the item reports that. The receiver is expected to
 * change the report and call aufbauen again, which replaces every item.
 */
#include "printlists/report/ui/designer_scene.h"

#include "printlists/report/painter.h"
#include "printlists/report/report.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace report {

namespace {

// Side of the square resize handle, in scene units. boundingRect grows by it on all sides, so the
// handle, centred on the corner, lies inside the repainted area.
constexpr double kGriff = 6;

QString BandBeschriftung(const Band& b) {
    // Indexed by the BandKind value, so this order must follow the enum, as the band combo of the
    // designer window does.
    static const char* const arten[] = {"Berichtstitel", "Seitenkopf", "Seitenfuß", "Spaltenkopf",
                                        "Spaltenfuß",    "Daten",      "Kind"};
    // A hidden data band "Daten1" with parent "Kopf" is captioned "Daten1 (Daten von Kopf,
    // unsichtbar)".
    QString text = b.name + QStringLiteral(" (") + QString::fromUtf8(arten[int(b.bandKind)]);
    if (!b.parentName.isEmpty())
        text += QStringLiteral(" von ") + b.parentName;
    if (!b.visible)
        text += QStringLiteral(", unsichtbar");
    return text + QLatin1Char(')');
}

} // namespace

BandItem::BandItem(const Band& aBand, double aBreite) : name(aBand.name) {
    // A band of height zero still gets a strip one unit high, so it can be seen and clicked.
    setRect(0, 0, aBreite, std::max(1.0, aBand.height));
    setBrush(QColor(250, 250, 244));
    setPen(QPen(QColor(150, 150, 150), 0));
    setFlag(ItemIsSelectable);
    // Kept below the objects, so a click on an object hits the object rather than its band.
    setZValue(-1);
}

ObjektItem::ObjektItem(const ReportObject& aObjekt, const QPointF& aUrsprung)
    : name(aObjekt.name), ursprung(aUrsprung), m_objekt(aObjekt) {
    // The item stands at the band's origin and the object paints at its own rect inside it, so a
    // pos that differs from ursprung means the user dragged it.
    setPos(aUrsprung);
    setFlags(ItemIsSelectable | ItemIsMovable | ItemSendsGeometryChanges);
}

QRectF ObjektItem::griff() const {
    // Example: a rect at (10,10) of 30×5 with no resize has its corner at (40,15) and the handle
    // at (37,12) of 6×6.
    const QRectF r = m_objekt.rect().normalized();
    return QRectF(r.right() + groesseDelta.width() - kGriff / 2, r.bottom() + groesseDelta.height() - kGriff / 2,
                  kGriff, kGriff);
}

QRectF ObjektItem::boundingRect() const {
    QRectF r = m_objekt.rect().normalized();
    // A handle dragged past the left or top edge clamps the size at zero instead of letting it go
    // negative.
    r.setWidth(std::max(0.0, r.width() + groesseDelta.width()));
    r.setHeight(std::max(0.0, r.height() + groesseDelta.height()));
    return r.adjusted(-kGriff, -kGriff, kGriff, kGriff);
}

void ObjektItem::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    // The object itself is painted at its stored size; during a resize only the dashed outline and
    // the handle follow groesseDelta.
    ObjektMalen(*p, m_objekt, 0, 0);
    // Every object shows its outline, so that empty and hidden ones can be found.
    QRectF r = m_objekt.rect().normalized();
    r.setWidth(r.width() + groesseDelta.width());
    r.setHeight(r.height() + groesseDelta.height());
    p->setPen(QPen(isSelected() ? QColor(0, 90, 200) : QColor(190, 190, 190), 0, Qt::DashLine));
    p->setBrush(Qt::NoBrush);
    p->drawRect(r);
    if (isSelected())
        p->fillRect(griff(), QColor(0, 90, 200));
}

void ObjektItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // The handle counts only on an item that is already selected, so the first click selects and a
    // later drag on the corner resizes.
    m_ziehtGriff = isSelected() && griff().contains(event->pos());
    m_start = event->pos();
    if (m_ziehtGriff) {
        // Not passing the press to the base class keeps Qt from starting a move, while accepting
        // it still sends the following moves and the release here.
        event->accept();
        return;
    }
    QGraphicsItem::mousePressEvent(event);
}

void ObjektItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (!m_ziehtGriff) {
        QGraphicsItem::mouseMoveEvent(event);
        return;
    }
    // Changing groesseDelta changes boundingRect, so the scene must be told before it happens.
    prepareGeometryChange();
    // The delta runs from the press point: pressing at (40,15) and moving to (45,20) gives +5/+5,
    // and a 30×5 rect then shows 35×10.
    const QPointF d = event->pos() - m_start;
    groesseDelta = QSizeF(d.x(), d.y());
    update();
}

void ObjektItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (!m_ziehtGriff) {
        QGraphicsItem::mouseReleaseEvent(event);
        return;
    }
    m_ziehtGriff = false;
    const QSizeF d = groesseDelta;
    // Only this item's name is reported, and only when the size changed; groesseDelta stays as it
    // is until the rebuild discards the item.
    if (!d.isNull())
        emit static_cast<DesignerSzene*>(scene())->groesseGeaendert({name}, d.width(), d.height());
}

DesignerSzene::DesignerSzene(QObject* parent) : QGraphicsScene(parent) {}

void DesignerSzene::aufbauen(Report& aReport, int aSeite, const QStringList& aAuswahl) {
    // clear deletes the previous items; a page index out of range leaves the canvas empty.
    clear();
    if (aSeite < 0 || aSeite >= int(aReport.pages.size()))
        return;
    const Page& seite = *aReport.pages[size_t(aSeite)];
    // Example: bands of height 20 and 0 put caption 1 at 6 and band 1 at 24, then caption 2 at
    // 24+20+6=50 and band 2 at 68 as a one-unit strip.
    double y = kAbstand;
    for (const auto& b : seite.bands) {
        // Data, child and column bands span one column; all other bands span the whole printable
        // width.
        const bool spalte = b->bandKind == BandKind::Data || b->bandKind == BandKind::Child ||
                            b->bandKind == BandKind::ColumnHeader || b->bandKind == BandKind::ColumnFooter;
        const double breite = spalte ? seite.columnWidth() : seite.printableWidth();
        auto* titel = addSimpleText(BandBeschriftung(*b));
        titel->setPos(0, y);
        y += kBeschriftung;
        auto* band = new BandItem(*b, breite);
        band->setPos(0, y);
        addItem(band);
        band->setSelected(aAuswahl.contains(b->name, Qt::CaseInsensitive));
        for (const auto& o : b->objects) {
            auto* item = new ObjektItem(*o, QPointF(0, y));
            addItem(item);
            item->setSelected(aAuswahl.contains(o->name, Qt::CaseInsensitive));
        }
        y += std::max(1.0, b->height) + kAbstand;
    }
    setSceneRect(itemsBoundingRect().adjusted(-20, -20, 40, 40));
}

QStringList DesignerSzene::gewaehlteObjekte() const {
    QStringList namen;
    // Ascending stacking order, which for these equal-z siblings is the order aufbauen added them
    // in: by band, then by object.
    for (QGraphicsItem* i : items(Qt::AscendingOrder)) {
        if (i->isSelected() && i->type() == ObjektItem::Type)
            namen << static_cast<ObjektItem*>(i)->name;
    }
    return namen;
}

QString DesignerSzene::gewaehltesBand() const {
    // Only band items count. With several bands selected, the first one selectedItems lists is
    // returned; with none, the name is empty.
    for (QGraphicsItem* i : selectedItems()) {
        if (i->type() == BandItem::Type)
            return static_cast<BandItem*>(i)->name;
    }
    return {};
}

QPointF DesignerSzene::bandUrsprung(const QString& aBand) const {
    for (QGraphicsItem* i : items()) {
        if (i->type() == BandItem::Type && static_cast<BandItem*>(i)->name.compare(aBand, Qt::CaseInsensitive) == 0)
            return i->pos();
    }
    // An unknown band gives (0,0).
    return {};
}

void DesignerSzene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    // The base class runs first, so the drag has ended and the positions are final before they are
    // compared.
    QGraphicsScene::mouseReleaseEvent(event);
    QStringList namen;
    QPointF d;
    for (QGraphicsItem* i : items()) {
        if (i->type() != ObjektItem::Type)
            continue;
        auto* o = static_cast<ObjektItem*>(i);
        // Every object away from its origin counts as moved. One offset is emitted for all of
        // them, that of the last one found, because Qt moves a dragged selection together.
        if (o->pos() != o->ursprung) {
            namen << o->name;
            d = o->pos() - o->ursprung;
        }
    }
    if (!namen.isEmpty())
        emit verschoben(namen, d.x(), d.y());
}

DesignerAnsicht::DesignerAnsicht(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent) {
    // Dragging on empty canvas draws a rubber band that selects several items.
    setDragMode(QGraphicsView::RubberBandDrag);
    setRenderHint(QPainter::Antialiasing);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackgroundBrush(QColor(200, 200, 200));
}

void DesignerAnsicht::keyPressEvent(QKeyEvent* event) {
    // With Shift, the arrow keys resize instead of move, by one unit per press.
    const bool groesse = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Left:
        emit tasteBewegen(-1, 0, groesse);
        return;
    case Qt::Key_Right:
        emit tasteBewegen(1, 0, groesse);
        return;
    case Qt::Key_Up:
        emit tasteBewegen(0, -1, groesse);
        return;
    case Qt::Key_Down:
        emit tasteBewegen(0, 1, groesse);
        return;
    case Qt::Key_Delete:
        emit loeschen();
        return;
    default:
        // Other keys keep the view's own handling.
        QGraphicsView::keyPressEvent(event);
    }
}

} // namespace report
