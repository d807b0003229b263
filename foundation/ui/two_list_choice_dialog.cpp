/*
 * Builds a choice dialog with two multi-select list boxes and four move buttons, and copies
 * entries with their objects between the lists. ListenSetzen fills the boxes and fixes once
 * whether each box keeps sorted order, and every later insertion through Hinzufuegen follows that
 * choice. ListenHolen copies the boxes back into string lists. The two subclasses differ only in
 * that they move selections last-first and leave the boxes unsorted, or move them in order and
 * keep them sorted.
 */
#include "foundation/ui/two_list_choice_dialog.h"

#include "foundation/core/dialogs.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/ok_cancel_row.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

// A sorted list box orders its entries as the platform does: regional order without
// regard to letter case (never by code points).
int Vergleichen(const QString& a, const QString& b) {
    // Built once and shared by every call; it serves only for its comparison, so insertion follows
    // the same order a sorted TStringList would use.
    static const TStringList vergleich;
    return vergleich.CompareStrings(a, b);
}

void ListeErsetzen(TStringList& aListe, const QListWidget* aBox) {
    // Unsorted while refilling, so that every entry of the dialog arrives, also one
    // that a sorted list would ignore as a duplicate; sorting again keeps them all.
    const bool sortiert = aListe.Sorted();
    aListe.SetSorted(false);
    aListe.Clear();
    for (int i = 0; i < aBox->count(); ++i)
        aListe.AddObject(aBox->item(i)->text(), aBox->item(i)->data(Qt::UserRole));
    aListe.SetSorted(sortiert);
}

} // namespace

TZweiListenAuswahl::TZweiListenAuswahl(bool aRueckwaerts, bool aSortierteListen, QWidget* parent)
    : TFormBasis<QDialog>(parent), m_rueckwaerts(aRueckwaerts), m_sortierteListen(aSortierteListen) {
    setWindowTitle(QStringLiteral("Auswählen..."));

    SrcLabel = new QLabel(QStringLiteral("nicht gewählt"), this);
    DstLabel = new QLabel(QStringLiteral("gewählt"), this);
    SrcList = MehrfachListe(QStringLiteral("SrcList"), this);
    DstList = MehrfachListe(QStringLiteral("DstList"), this);
    SrcLabel->setBuddy(SrcList);
    DstLabel->setBuddy(DstList);
    IncludeBtn = BenannterKnopf(QStringLiteral(">"), QStringLiteral("IncludeBtn"), this);
    IncAllBtn = BenannterKnopf(QStringLiteral(">>"), QStringLiteral("IncAllBtn"), this);
    ExcludeBtn = BenannterKnopf(QStringLiteral("<"), QStringLiteral("ExcludeBtn"), this);
    ExAllBtn = BenannterKnopf(QStringLiteral("<<"), QStringLiteral("ExAllBtn"), this);
    for (QPushButton* b : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn})
        b->setFixedWidth(32);

    auto* mitte = new QVBoxLayout;
    mitte->addStretch();
    for (QPushButton* b : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn})
        mitte->addWidget(b);
    mitte->addStretch();

    auto* listen = new QGridLayout;
    listen->addWidget(SrcLabel, 0, 0);
    listen->addWidget(DstLabel, 0, 2);
    listen->addWidget(SrcList, 1, 0);
    listen->addLayout(mitte, 1, 1);
    listen->addWidget(DstList, 1, 2);

    QHBoxLayout* unten = OkAbbrechenZeile(
        this, OKBtn, CancelBtn, {.OkName = QStringLiteral("OKBtn"), .AbbrechenName = QStringLiteral("CancelBtn")});
    HelpBtn = BenannterKnopf(QStringLiteral("Hilfe"), QStringLiteral("HelpBtn"), this);
    unten->addWidget(HelpBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(listen, 1);
    layout->addLayout(unten);

    // A double click ignores which item was clicked and moves the whole current selection, just as
    // the button does.
    connect(IncludeBtn, &QPushButton::clicked, this, [this] { Verschieben(SrcList, DstList); });
    connect(ExcludeBtn, &QPushButton::clicked, this, [this] { Verschieben(DstList, SrcList); });
    connect(IncAllBtn, &QPushButton::clicked, this, [this] { AlleVerschieben(SrcList, DstList); });
    connect(ExAllBtn, &QPushButton::clicked, this, [this] { AlleVerschieben(DstList, SrcList); });
    connect(SrcList, &QListWidget::itemDoubleClicked, this, [this] { Verschieben(SrcList, DstList); });
    connect(DstList, &QListWidget::itemDoubleClicked, this, [this] { Verschieben(DstList, SrcList); });
    // Ok goes through OkGeklickt rather than straight to accept, so that an empty choice can be
    // questioned first.
    connect(OKBtn, &QPushButton::clicked, this, &TZweiListenAuswahl::OkGeklickt);
    // The help of the original has no counterpart here; the button stays for the
    // familiar layout.
    KnoepfeSetzen();
}

void TZweiListenAuswahl::ListenSetzen(const TStringList& aLinks, const TStringList& aRechts) {
    // Both conditions are needed: TAuswahl_Dlg passes false for aSortierteListen, so its boxes
    // stay unsorted even when the given lists are sorted.
    m_linksSortiert = m_sortierteListen && aLinks.Sorted();
    m_rechtsSortiert = m_sortierteListen && aRechts.Sorted();
    SrcList->clear();
    DstList->clear();
    for (int i = 0; i < aLinks.Count(); ++i)
        Hinzufuegen(SrcList, aLinks.Strings(i), aLinks.Objects(i));
    for (int i = 0; i < aRechts.Count(); ++i)
        Hinzufuegen(DstList, aRechts.Strings(i), aRechts.Objects(i));
    KnoepfeSetzen();
}

void TZweiListenAuswahl::ListenHolen(TStringList& aLinks, TStringList& aRechts) const {
    ListeErsetzen(aLinks, SrcList);
    ListeErsetzen(aRechts, DstList);
}

// Inserts at the end of an unsorted box, or at the upper bound of the text in a sorted box.
// Example: in "a","b","b","c", adding "b" gives lo=0, pos=4, then mitte=2 ("b" <= "b") sets lo=3,
// then mitte=3 ("c" > "b") sets pos=3, so the new "b" goes to row 3.
void TZweiListenAuswahl::Hinzufuegen(QListWidget* aZiel, const QString& aText, const QVariant& aObjekt) {
    auto* item = new QListWidgetItem(aText);
    item->setData(Qt::UserRole, aObjekt);
    const bool sortiert = aZiel == SrcList ? m_linksSortiert : m_rechtsSortiert;
    int pos = aZiel->count();
    if (sortiert) {
        // After the entries equal to it, so equal entries keep their arrival order.
        int lo = 0;
        while (lo < pos) {
            const int mitte = lo + (pos - lo) / 2;
            if (Vergleichen(aZiel->item(mitte)->text(), aText) <= 0)
                lo = mitte + 1;
            else
                pos = mitte;
        }
    }
    aZiel->insertItem(pos, item);
}

void TZweiListenAuswahl::Verschieben(QListWidget* aQuelle, QListWidget* aZiel) {
    QList<int> markiert;
    for (int i = 0; i < aQuelle->count(); ++i) {
        if (aQuelle->item(i)->isSelected())
            markiert.append(i);
    }
    // Taken before any reversal, so the source keeps its focus near the first moved row.
    const int erster = markiert.isEmpty() ? -1 : markiert.first();
    // With an unsorted target, selected rows 1, 3 and 4 arrive there as 4, 3, 1.
    if (m_rueckwaerts)
        std::reverse(markiert.begin(), markiert.end());
    for (int i : markiert) {
        const QListWidgetItem* item = aQuelle->item(i);
        Hinzufuegen(aZiel, item->text(), item->data(Qt::UserRole));
    }
    // Removal runs from the highest row down so the lower indexes stay valid; taking row 1 first
    // would shift rows 3 and 4 to 2 and 3.
    std::sort(markiert.begin(), markiert.end(), std::greater<int>());
    for (int i : markiert)
        delete aQuelle->takeItem(i);
    // Example: with five entries and rows 3 and 4 moved, erster is 3, but only rows 0 to 2 remain,
    // so row 2 is selected.
    EintragWaehlen(aQuelle, erster);
}

// Copies in source order whatever m_rueckwaerts says, then empties the source; on the now empty
// source, EintragWaehlen only sets the focus and the buttons.
void TZweiListenAuswahl::AlleVerschieben(QListWidget* aQuelle, QListWidget* aZiel) {
    for (int i = 0; i < aQuelle->count(); ++i)
        Hinzufuegen(aZiel, aQuelle->item(i)->text(), aQuelle->item(i)->data(Qt::UserRole));
    aQuelle->clear();
    EintragWaehlen(aQuelle, 0);
}

// Clamps aIndex into the list's range. With an empty list and aIndex 0, it becomes -1 and nothing
// is selected.
void TZweiListenAuswahl::EintragWaehlen(QListWidget* aListe, int aIndex) {
    aListe->setFocus();
    const int letzter = aListe->count() - 1;
    if (aIndex < 0)
        aIndex = 0;
    else if (aIndex > letzter)
        aIndex = letzter;
    if (aIndex >= 0)
        aListe->setCurrentRow(aIndex, QItemSelectionModel::ClearAndSelect);
    KnoepfeSetzen();
}

// The buttons depend only on whether a list has entries, not on its selection; ">" with nothing
// selected moves nothing.
void TZweiListenAuswahl::KnoepfeSetzen() {
    const bool linksLeer = SrcList->count() == 0;
    const bool rechtsLeer = DstList->count() == 0;
    IncludeBtn->setEnabled(!linksLeer);
    IncAllBtn->setEnabled(!linksLeer);
    ExcludeBtn->setEnabled(!rechtsLeer);
    ExAllBtn->setEnabled(!rechtsLeer);
}

// An empty right list needs the warning's Ok to close. Any other answer keeps the dialog open.
void TZweiListenAuswahl::OkGeklickt() {
    if (DstList->count() == 0 &&
        DialogFacility::instance().message(MessageKind::Warning, QStringLiteral("Es wurde nichts ausgewählt."),
                                           mbOKCancel) != mrOk)
        return;
    accept();
}

// Moves in list order and keeps boxes sorted where their lists were.
TFormAuswahlSort::TFormAuswahlSort(QWidget* parent) : TZweiListenAuswahl(false, true, parent) {
    setObjectName(QStringLiteral("FormAuswahlSort"));
    FormularEinrichten(330, 420);
}

// Moves last-first into unsorted boxes and starts at a plain 420×330 size.
TAuswahl_Dlg::TAuswahl_Dlg(QWidget* parent) : TZweiListenAuswahl(true, false, parent) {
    setObjectName(QStringLiteral("Auswahl_Dlg"));
    resize(420, 330);
}
