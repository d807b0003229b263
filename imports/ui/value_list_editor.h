#pragma once

#include "foundation/text/field_limits.h"
#include "foundation/ui/cell_tab_view.h"

#include <QPair>
#include <QString>
#include <QTableWidget>
#include <QVector>

#include <optional>

// The platform's value list editor: an editable table of key and value with a title
// row, whose keys are unique (letter case ignored). Insert adds a row below the
// current one, Ctrl+Delete deletes the current row, Down on the last filled row
// adds an empty one. Tab leads from cell to cell and out after the last.
class TValueListEditor : public TZellenTabAnsicht<QTableWidget> {
    Q_OBJECT
public:
    using TPaare = QVector<QPair<QString, QString>>;

    TValueListEditor(const QString& aSchluesselTitel, const QString& aWertTitel, QWidget* parent = nullptr);

    void ZeilenSetzen(const TPaare& aPaare);
    // Every row in order, as it stands (also rows with an empty side).
    TPaare Zeilen() const;
    void ZeileEinfuegen();
    void ZeileLoeschen();
    // What a key and a value may hold: an edit beyond them is refused with the
    // field's message and the cell keeps what it held.
    void GrenzenSetzen(const TFeldGrenzen& aSchluessel, const TFeldGrenzen& aWert);

protected:
    void keyPressEvent(QKeyEvent* aEreignis) override;

private:
    void ZelleGeaendert(QTableWidgetItem* aItem);
    void ZelleZuruecksetzen(QTableWidgetItem* aItem);
    bool m_fuellen = false;
    std::optional<TFeldGrenzen> m_grenzen[2];
};
