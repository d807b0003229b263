/*
 * Places the visible items left to right in lines, wrapping when the next item would pass the
 * right edge, and reports the height this takes for a given width. Anordnen does both the
 * measuring for heightForWidth and the placing in setGeometry, so the two use one calculation. The
 * layout keeps its items in m_items and deletes them when it is destroyed.
 */
#include "foundation/ui/flow_layout.h"

#include <QWidget>

#include <algorithm>

TUmbruchLayout::TUmbruchLayout(QWidget* parent, Wunsch aWunsch) : QLayout(parent), m_wunsch(aWunsch) {}

TUmbruchLayout::~TUmbruchLayout() {
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TUmbruchLayout::addItem(QLayoutItem* item) {
    m_items.append(item);
}

int TUmbruchLayout::count() const {
    return int(m_items.size());
}

QLayoutItem* TUmbruchLayout::itemAt(int index) const {
    // QList::value returns nullptr for an index out of range.
    return m_items.value(index);
}

QLayoutItem* TUmbruchLayout::takeAt(int index) {
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations TUmbruchLayout::expandingDirections() const {
    // Asks for no extra room in either direction.
    return {};
}

bool TUmbruchLayout::hasHeightForWidth() const {
    return true;
}

int TUmbruchLayout::heightForWidth(int width) const {
    return Anordnen(QRect(0, 0, width, 0), false);
}

QSize TUmbruchLayout::minimumSize() const {
    // As narrow as the widest control: the others go on below it.
    QSize groesse;
    // Width and height are each the largest over all visible items, not necessarily taken from the
    // same item.
    for (const QLayoutItem* item : m_items) {
        if (!item->isEmpty())
            groesse = groesse.expandedTo(item->sizeHint());
    }
    const QMargins rand = contentsMargins();
    return groesse + QSize(rand.left() + rand.right(), rand.top() + rand.bottom());
}

QSize TUmbruchLayout::sizeHint() const {
    if (m_wunsch == Wunsch::Schmal)
        return minimumSize();
    int breite = 0;
    int hoehe = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        // Spacing only goes between items, not before the first.
        if (breite > 0)
            breite += spacing();
        breite += item->sizeHint().width();
        hoehe = std::max(hoehe, item->sizeHint().height());
    }
    const QMargins rand = contentsMargins();
    return QSize(breite + rand.left() + rand.right(), hoehe + rand.top() + rand.bottom());
}

void TUmbruchLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    Anordnen(rect, true);
}

int TUmbruchLayout::Anordnen(const QRect& aRect, bool aSetzen) const {
    const QRect innen = aRect.marginsRemoved(contentsMargins());
    const int abstand = std::max(0, spacing());
    int x = innen.x();
    int y = innen.y();
    int zeilenHoehe = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize groesse = item->sizeHint();
        // Wraps only when something is already on the line, so an item wider than the area gets a
        // line to itself. For example, with width 200, spacing 6 and items 80 wide, two items sit
        // at x 0 and 86, and the third, at 172, wraps.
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
    // The height runs from the rectangle's top through the last line plus the bottom margin. With
    // no margins and two lines of 30-high items and spacing 6, that is 36 + 30 = 66.
    return y + zeilenHoehe - aRect.y() + contentsMargins().bottom();
}
