/*
 * Implements the start window's menu as a one-column QTreeWidget that paints its own rows. Each
 * node stores an image number and an action number in item data roles. The actions live in a
 * vector on the tree, and a click looks up the node's number and runs a copy of its action. The
 * selection follows the mouse rather than clicks. Moving over a node selects it and leaving the
 * tree clears it. drawRow paints the selection as a rounded box across the row, and the delegate
 * then paints image and text on top.
 */
#include "launcher/ui/menu_tree.h"

#include "launcher/ui/scale.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// The item data roles hold the action number and the image number that MenuepunktHinzufuegen sets
// on each node.
constexpr int kAktionRolle = Qt::UserRole;
constexpr int kBildRolle = Qt::UserRole + 1;
constexpr int kBildGroesse = 24;
constexpr qreal kAuswahlEcke = 4;

// A node with children counts as a group. The delegate indents and bolds it, and InhaltRechteck
// applies the same indent.
bool istGruppe(const QModelIndex& aIndex) {
    return aIndex.model()->hasChildren(aIndex);
}

// Paints a node's image and text; the selection is painted by the tree's rows.
class TMenueDelegate : public QStyledItemDelegate {
public:
    explicit TMenueDelegate(TMyVirtualStringTree* aBaum) : QStyledItemDelegate(aBaum), m_baum(aBaum) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Every row gets the same scaled height whatever the font, which matches
        // setUniformRowHeights in the tree's constructor.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(),
                     Skaliert(TMyVirtualStringTree::kZeilenhoehe));
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        painter->save();
        QRect r = option.rect;
        if (istGruppe(index))
            r.setLeft(r.left() + Skaliert(TMyVirtualStringTree::kGruppenEinzug));
        const int bild = index.data(kBildRolle).toInt();
        if (bild >= 0) {
            const int g = Skaliert(kBildGroesse);
            // The image sits 2 units from the left and is centred vertically. With a 30-pixel row
            // and a 24-pixel image, that leaves 3 pixels above and below. The text starts 6 units
            // after the image.
            const QRect bildRect(r.left() + Skaliert(2), r.top() + (r.height() - g) / 2, g, g);
            m_baum->Bild(bild).paint(painter, bildRect);
            r.setLeft(bildRect.right() + Skaliert(6));
        } else {
            r.setLeft(r.left() + Skaliert(2));
        }
        QFont schrift = option.font;
        schrift.setBold(istGruppe(index));
        painter->setFont(schrift);
        const bool gewaehlt = option.state & QStyle::State_Selected;
        // The selection is light in every style, so its text stays dark.
        painter->setPen(gewaehlt ? QColor(Qt::black) : option.palette.color(QPalette::Text));
        painter->drawText(r, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, index.data().toString());
        painter->restore();
    }

private:
    TMyVirtualStringTree* m_baum;
};

} // namespace

TMyVirtualStringTree::TMyVirtualStringTree(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("MyVirtualStringTree1"));
    setFrameShape(QFrame::NoFrame);
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setExpandsOnDoubleClick(true);
    // With tracking on the viewport, mouse moves arrive without a pressed button, which the hover
    // selection relies on.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setItemDelegate(new TMenueDelegate(this));
    // The rows paint the selection themselves; the style's own stays invisible.
    QPalette p = palette();
    p.setColor(QPalette::Highlight, Qt::transparent);
    setPalette(p);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* knoten) { KnotenGeklickt(knoten); });
}

TMyVirtualStringTree::~TMyVirtualStringTree() = default;

QTreeWidgetItem* TMyVirtualStringTree::MenuepunktHinzufuegen(QTreeWidgetItem* aEltern, const QString& aText, int aBild,
                                                             Aktion aAktion) {
    auto* knoten = aEltern ? new QTreeWidgetItem(aEltern) : new QTreeWidgetItem(this);
    knoten->setText(0, aText);
    knoten->setData(0, kBildRolle, aBild);
    // Example: the third action added is stored at vector index 2 and the node gets 3. Nodes
    // without an action keep 0.
    int nr = 0;
    if (aAktion) {
        FAktionen.push_back(std::move(aAktion));
        nr = int(FAktionen.size());
    }
    knoten->setData(0, kAktionRolle, nr);
    return knoten;
}

QTreeWidgetItem* TMyVirtualStringTree::FindeKnoten(int aIndex) const {
    int nr = 0;
    // Counts nodes in pre-order, with children right after their parent, whether expanded or not.
    // In the filled menu, 0 is Stundenplan, 1 and 2 are its commands, and 3 is Vertretungsplan.
    // The const_cast is needed because the iterator takes a non-const tree.
    for (QTreeWidgetItemIterator it(const_cast<TMyVirtualStringTree*>(this)); *it; ++it) {
        if (nr++ == aIndex)
            return *it;
    }
    return nullptr;
}

void TMyVirtualStringTree::BilderSetzen(const QList<QIcon>& aBilder) {
    FBilder = aBilder;
    // The update repaints nodes that already exist with the new images.
    setIconSize(QSize(Skaliert(kBildGroesse), Skaliert(kBildGroesse)));
    viewport()->update();
}

bool TMyVirtualStringTree::HatAktion(const QTreeWidgetItem* aKnoten) const {
    return aKnoten && aKnoten->data(0, kAktionRolle).toInt() > 0;
}

int TMyVirtualStringTree::BildIndex(const QTreeWidgetItem* aKnoten) {
    return aKnoten ? aKnoten->data(0, kBildRolle).toInt() : -1;
}

QRect TMyVirtualStringTree::InhaltRechteck(const QTreeWidgetItem* aKnoten) const {
    QRect r = visualItemRect(aKnoten);
    // Applies the same group indent as the delegate, so the rectangle matches what is painted.
    if (aKnoten && aKnoten->childCount() > 0)
        r.setLeft(r.left() + Skaliert(kGruppenEinzug));
    return r;
}

void TMyVirtualStringTree::mouseMoveEvent(QMouseEvent* event) {
    QTreeWidget::mouseMoveEvent(event);
    // Pointing at empty space gives nullptr, which clears the selection.
    HeissSetzen(itemAt(event->position().toPoint()));
}

void TMyVirtualStringTree::leaveEvent(QEvent* event) {
    QTreeWidget::leaveEvent(event);
    HeissSetzen(nullptr);
}

void TMyVirtualStringTree::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    if (selectionModel()->isSelected(index)) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(QColor(242, 249, 255));
        // The box spans the viewport's full width from x 0, not only the cell. It is inset by 1.5
        // so the 1-pixel pen stays inside the row. Its border is red while the tree has focus and
        // dark blue otherwise.
        painter->setPen(QPen(hasFocus() ? QColor(255, 0, 0) : QColor(14, 74, 132), 1));
        const QRect zeile(0, option.rect.top(), viewport()->width(), option.rect.height());
        painter->drawRoundedRect(QRectF(zeile).adjusted(1.5, 1.5, -1.5, -1.5), kAuswahlEcke, kAuswahlEcke);
        painter->restore();
    }
    // The base class paints after the box, so the delegate's image and text appear on top of it.
    QTreeWidget::drawRow(painter, option, index);
}

void TMyVirtualStringTree::HeissSetzen(QTreeWidgetItem* aKnoten) {
    // Returning early on an unchanged node stops moves within one row from re-selecting it each
    // time.
    if (aKnoten == FHeiss)
        return;
    if (FHeiss)
        FHeiss->setSelected(false);
    FHeiss = aKnoten;
    if (aKnoten) {
        setCurrentItem(aKnoten);
        aKnoten->setSelected(true);
    }
}

void TMyVirtualStringTree::KnotenGeklickt(QTreeWidgetItem* aKnoten) {
    // Groups and a null item carry no action, so clicking them does nothing here.
    if (!HatAktion(aKnoten))
        return;
    // A copy: the action may refill the tree.
    const Aktion aktion = FAktionen[size_t(aKnoten->data(0, kAktionRolle).toInt() - 1)];
    aktion();
}

void MenuebaumFuellen(TMyVirtualStringTree* aBaum, const QList<QIcon>& aBilder, const TMenueAktionen& a) {
    aBaum->BilderSetzen(aBilder);
    // Groups get no image (-1) and no action. The commands' image numbers index into aBilder.
    const auto gruppe = [aBaum](const QString& text) { return aBaum->MenuepunktHinzufuegen(nullptr, text, -1, {}); };
    QTreeWidgetItem* g = gruppe(QStringLiteral("Stundenplan"));
    aBaum->MenuepunktHinzufuegen(g, QStringLiteral("Vorhandenes Projekt"), 2, a.TvProjekt);
    aBaum->MenuepunktHinzufuegen(g, QStringLiteral("Neues Projekt"), 3, a.TvNeu);
    g = gruppe(QStringLiteral("Vertretungsplan"));
    aBaum->MenuepunktHinzufuegen(g, QStringLiteral("Vorhandenes Projekt"), 2, a.WzProjekt);
    g = gruppe(QStringLiteral("Oberstufenverwaltung"));
    aBaum->MenuepunktHinzufuegen(g, QStringLiteral("Vorhandener Jahrgang"), 2, a.OtJahrgang);
    aBaum->MenuepunktHinzufuegen(g, QStringLiteral("Neuer Jahrgang"), 3, a.OtNeu);
    g = gruppe(QStringLiteral("Prüfungsplanung Sek. I"));
    aBaum->MenuepunktHinzufuegen(g, QStringLiteral("Vorhandener Jahrgang"), 2, a.SeJahrgang);
    aBaum->MenuepunktHinzufuegen(g, QStringLiteral("Neuer Jahrgang"), 3, a.SeNeu);
    g = gruppe(QStringLiteral("Programm"));
    aBaum->MenuepunktHinzufuegen(g, QStringLiteral("Ende"), 4, a.Ende);
    // All groups are opened, so every command is visible and clickable at once.
    aBaum->expandAll();
    aBaum->setIndentation(Skaliert(10));
}
