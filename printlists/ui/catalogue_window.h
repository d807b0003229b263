#pragma once

#include "foundation/ui/form_basis.h"

#include <QDialog>

class QTreeWidget;
class QTreeWidgetItem;

namespace drucklisten {

// "Übersicht aller Listen": the catalogue as a tree under "Listen", "Formulare" and
// "Prüfung"; a double click runs the list of that node and the window stays open.
class TFormDruckSe : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormDruckSe(QWidget* parent = nullptr);

    // Clears the tree and fills it from DrucklistenKatalog.
    void BaumFuellen();

    QTreeWidget* TreeView1;

private:
    void Doppelklick();
};

// Shows the catalogue window modally.
void DrucklistenUebersichtZeigen();

} // namespace drucklisten
