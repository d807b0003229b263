/*
 * Arranges layout items in rows that wrap at the available width. The layout owns the items added
 * to it and deletes them when it is destroyed. One routine, Anordnen, both measures and places:
 * heightForWidth runs it without moving anything, and setGeometry runs it to set each item's
 * rectangle, so the reported height and the real placement always agree.
 */
#include "launcher/ui/flow_layout.h"

#include <QWidget>

#include <algorithm>

TFlowLayout::TFlowLayout(QWidget* parent) : QLayout(parent) {}

TFlowLayout::~TFlowLayout() {
    // takeAt returns nullptr once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TFlowLayout::addItem(QLayoutItem* item) {
    FItems.append(item);
}

int TFlowLayout::count() const {
    return int(FItems.size());
}

QLayoutItem* TFlowLayout::itemAt(int index) const {
    return FItems.value(index);
}

QLayoutItem* TFlowLayout::takeAt(int index) {
    if (index < 0 || index >= FItems.size())
        return nullptr;
    return FItems.takeAt(index);
}

Qt::Orientations TFlowLayout::expandingDirections() const {
    return {};
}

bool TFlowLayout::hasHeightForWidth() const {
    return true;
}

int TFlowLayout::heightForWidth(int width) const {
    return Anordnen(QRect(0, 0, width, 0), false);
}

QSize TFlowLayout::minimumSize() const {
    QSize groesse;
    for (const QLayoutItem* item : FItems) {
        if (!item->isEmpty())
            groesse = groesse.expandedTo(item->minimumSize());
    }
    const QMargins r = contentsMargins();
    return groesse + QSize(r.left() + r.right(), r.top() + r.bottom());
}

QSize TFlowLayout::sizeHint() const {
    return minimumSize();
}

void TFlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    Anordnen(rect, true);
}

int TFlowLayout::Anordnen(const QRect& aRect, bool aSetzen) const {
    const QRect innen = aRect.marginsRemoved(contentsMargins());
    int x = innen.x();
    int y = innen.y();
    int zeilenHoehe = 0;
    // A negative spacing counts as 0.
    const int abstand = std::max(0, spacing());
    for (QLayoutItem* item : FItems) {
        if (item->isEmpty())
            continue;
        const QSize groesse = item->sizeHint();
        // A row wraps only when it already holds an item, so an item wider than the row gets a row
        // of its own. Example: width 100 and spacing 5, with items 40 wide. The second item starts
        // at 45 and ends at 85, so it stays. A third would end at 130, so it starts a new row at y
        // = row height + 5.
        if (x > innen.x() && x + groesse.width() > innen.right() + 1) {
            x = innen.x();
            y += zeilenHoehe + abstand;
            zeilenHoehe = 0;
        }
        if (aSetzen)
            item->setGeometry(QRect(QPoint(x, y), groesse));
        x += groesse.width() + abstand;
        zeilenHoehe = std::max(zeilenHoehe, groesse.height());
    }
    // The height counts from aRect's top, so the top margin is already included through y.
    return y + zeilenHoehe - aRect.y() + contentsMargins().bottom();
}
