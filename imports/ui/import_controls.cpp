/*
 * Builds the push buttons and string grids that the import windows share, so these controls look
 * and are named alike.
 */
#include "imports/ui/import_controls.h"

#include "foundation/ui/named_widgets.h"
#include "foundation/ui/string_grid.h"

#include <QPushButton>

QPushButton* ImportKnopf(QWidget* aEltern, const QString& aName, const QString& aText) {
    return BenannterKnopf(aText, aName, aEltern);
}

// Sets only the column count, the fixed parts and the first width. Each window sets its own titles
// and other widths.
void ImportGitterEinrichten(TStringGrid* aGrid, const QString& aName) {
    aGrid->setObjectName(aName);
    aGrid->SetColCount(5);
    aGrid->SetFixedCols(1);
    aGrid->SetFixedRows(1);
    aGrid->SetColWidths(0, 40);
}
