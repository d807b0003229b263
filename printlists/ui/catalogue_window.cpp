/*
 * Shows the print list catalogue as a tree under three fixed categories. BaumFuellen rebuilds the
 * tree from DrucklistenKatalog, and a double click on a selected node runs the list named by the
 * node's text with empty texts. DrucklistenUebersichtZeigen creates, fills and runs the window
 * modally, keeping a DeutscheDruckdialoge alive for that time.
 */
#include "printlists/ui/catalogue_window.h"

#include "foundation/ui/modal_exec.h"
#include "printlists/catalogue.h"
#include "printlists/report/german_dialogs.h"
#include "printlists/ui/print_list_hooks.h"

#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace drucklisten {

TFormDruckSe::TFormDruckSe(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormDruckSe"));
    setWindowTitle(QStringLiteral("Übersicht aller Listen"));
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    // A double click only triggers Doppelklick and never toggles a category open or closed.
    TreeView1->setExpandsOnDoubleClick(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TreeView1);
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, &TFormDruckSe::Doppelklick);
    FormularEinrichten(520, 480);
}

void TFormDruckSe::BaumFuellen() {
    TreeView1->clear();
    // Capped at MaxListen so the 1-based index stays within Listen.
    const int anzahl = std::min(DrucklistenKatalog.Anzahl, tRecDrucklistenKatalog::MaxListen);
    for (const char* kategorie : {"Listen", "Formulare", "Prüfung"}) {
        auto* wurzel = new QTreeWidgetItem(TreeView1, {QString::fromUtf8(kategorie)});
        for (int i = 1; i <= anzahl; ++i) {
            const tRecDrucklistenEintrag& e = DrucklistenKatalog.Listen[size_t(i)];
            // An entry appears only under the category whose text equals its own; any other
            // category text is not shown.
            if (e.Kategorie == wurzel->text(0))
                new QTreeWidgetItem(wurzel, {e.Name});
        }
        wurzel->setExpanded(true);
    }
}

void TFormDruckSe::Doppelklick() {
    const QTreeWidgetItem* knoten = TreeView1->currentItem();
    // Nothing runs unless the current item is also selected.
    if (!knoten || !knoten->isSelected())
        return;
    DrucklisteAusfuehren(knoten->text(0), TDruckTexte{});
}

void DrucklistenUebersichtZeigen() {
    DeutscheDruckdialoge deutsch;
    TFormDruckSe fenster(DrucklistenHauptfenster());
    fenster.BaumFuellen();
    FensterAusfuehren(fenster);
}

} // namespace drucklisten
