// The navigation tree: the groups and their command rows, which run the same
// commands as the menu items they stand for.
#include "courseapp/ui/main_window.h"

#include "foundation/core/tcolor.h"
#include "foundation/ui/display_style.h"
#include "foundation/view/display_settings.h"

#include <QAction>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// The rows in order: a group row (no command) or a command row with the menu item it
// runs; a row without caption ends the table.
struct TBaumZeile {
    const char* Text;
    const char* Aktion; // null: a group row
};

const TBaumZeile BaumZeilen[] = {
    {"Fächer", nullptr},
    {"Fächer", "MenuFaecher"},
    {"Lehrer", nullptr},
    {"Lehrer", "MenuLehrer"},
    {"Klassen", nullptr},
    {"Klassen", "MenuKlassen"},
    {"Schüler", nullptr},
    {"Schüler", "MenuSchueler"},
    {"Schüler Stundenplan", "MenuSchuelerStundenplan"},
    {"Kurse", nullptr},
    {"Kurse", "MenuKurse"},
    {"Kurse blocken", "MenuKurseBlocken"},
    {"Prüfungen BLF", nullptr},
    {"BLF Prüfungsfächer (schr.) zuteilen", "MenuBlfSchriftlich"},
    {"BLF Prüfungsfächer (mdl.) zuteilen", "MenuBlfMuendlich"},
    {"BLF Mündliche Prüfung planen", "MenuBlfPlanung"},
    {"Prüfungen Klasse 10", nullptr},
    {"Prüfungsfächer (schr.) zuteilen", "MenuSchriftlich"},
    {"Prüfungsfächer (mdl.) zuteilen", "MenuMuendlich"},
    {"Mündliche Prüfung planen", "MenuPlanung"},
    {"Programm", nullptr},
    {"Modulverwaltung", "MenuModulverwaltung"},
    {"Ende", "MenuBeenden"},
};

constexpr int RolleAktion = Qt::UserRole;

} // namespace

// Draws the rows as the tree shows them: group rows bold with their text 20 pixels in,
// the selection in the colours BaumFarbenSetzen chose.
class TBaumDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    int Hoehe = 26;
    bool Explorer = false; // the "Windows" look
    QColor Auswahl;
    QColor AuswahlRahmen;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize groesse = QStyledItemDelegate::sizeHint(option, index);
        groesse.setHeight(Hoehe);
        return groesse;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool gruppe = !index.parent().isValid();
        const bool gewaehlt = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        painter->save();
        if (gewaehlt) {
            painter->fillRect(option.rect, Auswahl);
            if (Explorer) {
                painter->setPen(AuswahlRahmen);
                painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
            }
        }
        QFont schrift = option.font;
        schrift.setBold(gruppe);
        painter->setFont(schrift);
        const bool aktiv = index.flags() & Qt::ItemIsEnabled;
        QColor text = palette.color(aktiv ? QPalette::Active : QPalette::Disabled, QPalette::Text);
        if (gewaehlt && !Explorer && aktiv)
            text = palette.color(QPalette::HighlightedText);
        painter->setPen(text);
        const QRect rahmen = option.rect.adjusted(gruppe ? 20 : 4, 0, 0, 0);
        painter->drawText(rahmen, Qt::AlignVCenter | Qt::AlignLeft, index.data(Qt::DisplayRole).toString());
        painter->restore();
    }
};

void THauptForm::NavigationsbaumAufbauen() {
    QTreeWidget* baum = VirtualStringTree1;
    if (!m_baumDelegate) {
        m_baumDelegate = new TBaumDelegate(baum);
        baum->setItemDelegate(m_baumDelegate);
        baum->setHeaderHidden(true);
        baum->setRootIsDecorated(false);
        baum->setIndentation(20);
        baum->setMouseTracking(true);
        baum->setSelectionMode(QAbstractItemView::SingleSelection);
        baum->setUniformRowHeights(true);
        baum->setExpandsOnDoubleClick(false);
        baum->viewport()->installEventFilter(this);
        BaumFarbenSetzen();
    }
    baum->clear();
    QTreeWidgetItem* gruppe = nullptr;
    for (const TBaumZeile& zeile : BaumZeilen) {
        if (!zeile.Text || !*zeile.Text)
            break;
        const QString text = QString::fromUtf8(zeile.Text);
        if (!zeile.Aktion) {
            gruppe = new QTreeWidgetItem(baum, {text});
            gruppe->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            continue;
        }
        auto* eintrag = new QTreeWidgetItem(gruppe, {text});
        const QString aktion = QString::fromLatin1(zeile.Aktion);
        eintrag->setData(0, RolleAktion, aktion);
        // Read before the view switches hide items (a hidden item counts as disabled).
        const QAction* a = Aktion(aktion);
        eintrag->setFlags(a && a->isEnabled() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags);
    }
    baum->expandAll();
}

QTreeWidgetItem* THauptForm::BaumKnotenSuchen(int aNr) const {
    if (aNr < 0)
        return nullptr;
    int nr = 0;
    for (QTreeWidgetItemIterator it(VirtualStringTree1); *it; ++it, ++nr) {
        if (nr == aNr)
            return *it;
    }
    return nullptr;
}

// Rows of 26 pixels (scaled); when the tree is too short for all shown rows, as low as
// their text allows, so that "Modulverwaltung" and "Ende" stay in view.
void THauptForm::BaumZeilenhoeheAnpassen() {
    if (!m_baumDelegate)
        return;
    QTreeWidget* baum = VirtualStringTree1;
    const int ppi = AnzeigeDpi > 0 ? AnzeigeDpi : 96;
    int hoehe = 26 * ppi / 96;
    int zeilen = 0;
    for (QTreeWidgetItemIterator it(baum); *it; ++it) {
        bool sichtbar = true;
        for (const QTreeWidgetItem* z = *it; z; z = z->parent())
            sichtbar = sichtbar && !z->isHidden();
        zeilen += sichtbar ? 1 : 0;
    }
    const int platz = baum->viewport()->height();
    if (zeilen > 0 && platz > 0 && platz < zeilen * hoehe) {
        QFont fett = baum->font();
        fett.setBold(true);
        const int mindestens = QFontMetrics(fett).height() + 2;
        hoehe = std::max(mindestens, platz / zeilen);
    }
    // Long entries scroll sideways where the panel is narrow instead of being cut: the
    // column is at least as wide as the delegate draws the longest one.
    QFont fett = baum->font();
    fett.setBold(true);
    int breite = 0;
    for (QTreeWidgetItemIterator it(baum); *it; ++it) {
        const bool gruppe = (*it)->parent() == nullptr;
        const int text = QFontMetrics(gruppe ? fett : baum->font()).horizontalAdvance((*it)->text(0));
        breite = std::max(breite, (gruppe ? 20 : baum->indentation() + 4) + text + 4);
    }
    baum->header()->setMinimumSectionSize(breite);
    if (hoehe == m_baumDelegate->Hoehe)
        return;
    m_baumDelegate->Hoehe = hoehe;
    baum->doItemsLayout();
    baum->viewport()->update();
}

void THauptForm::BaumFarbenSetzen() {
    if (!m_baumDelegate)
        return;
    BaumZeilenhoeheAnpassen();
    m_baumDelegate->Explorer = AktiverStilName() == QStringLiteral("Windows");
    if (m_baumDelegate->Explorer) {
        m_baumDelegate->Auswahl = ZuQColor(TColor(0xFFF9F2));
        m_baumDelegate->AuswahlRahmen = ZuQColor(TColor(0xA36215));
    } else {
        m_baumDelegate->Auswahl = palette().color(QPalette::Highlight);
        m_baumDelegate->AuswahlRahmen = m_baumDelegate->Auswahl;
    }
    // The row height is asked once per layout.
    VirtualStringTree1->doItemsLayout();
    VirtualStringTree1->viewport()->update();
}

void THauptForm::BaumKlick(QTreeWidgetItem* aItem) {
    if (!aItem || aItem != VirtualStringTree1->currentItem() || !(aItem->flags() & Qt::ItemIsEnabled))
        return;
    QAction* aktion = Aktion(aItem->data(0, RolleAktion).toString());
    if (aktion && aktion->isEnabled())
        aktion->trigger();
}

void THauptForm::BaumUeber(QTreeWidgetItem* aItem) {
    if (aItem && aItem->flags() & Qt::ItemIsEnabled)
        VirtualStringTree1->setCurrentItem(aItem);
}
