/*
 * Edits key/value pairs in a two-column table. Each cell keeps its last accepted text under
 * VleAlterSchluessel. ZelleGeaendert checks each user edit against the column's limits, and for
 * keys against every other key ignoring letter case. It then either restores the kept text or
 * stores the new one as accepted. m_fuellen is set around each change the code makes itself, so
 * the itemChanged handler ignores those changes.
 */
#include "imports/ui/value_list_editor.h"

#include "foundation/core/dialogs.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace {

// The text as it stood before an edit, to go back to when the edit is refused.
constexpr int VleAlterSchluessel = Qt::UserRole + 1;

// The starting text is also the accepted text that a refused edit falls back to.
QTableWidgetItem* VleZelle(const QString& aText) {
    auto* z = new QTableWidgetItem(aText);
    z->setData(VleAlterSchluessel, aText);
    return z;
}

} // namespace

TValueListEditor::TValueListEditor(const QString& aSchluesselTitel, const QString& aWertTitel, QWidget* parent)
    : TZellenTabAnsicht<QTableWidget>(0, 2, parent) {
    setHorizontalHeaderLabels({aSchluesselTitel, aWertTitel});
    horizontalHeader()->setStretchLastSection(true);
    // Column 0 stretches and the last section fills the rest, so both columns share the width.
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    connect(this, &QTableWidget::itemChanged, this, &TValueListEditor::ZelleGeaendert);
}

// Clears all rows first. An empty list still gets one empty row, so there is always a row to type
// into.
void TValueListEditor::ZeilenSetzen(const TPaare& aPaare) {
    m_fuellen = true;
    setRowCount(0);
    for (const auto& [schluessel, wert] : aPaare) {
        const int r = rowCount();
        insertRow(r);
        setItem(r, 0, VleZelle(schluessel));
        setItem(r, 1, VleZelle(wert));
    }
    if (aPaare.isEmpty()) {
        insertRow(0);
        setItem(0, 0, VleZelle(QString()));
        setItem(0, 1, VleZelle(QString()));
    }
    m_fuellen = false;
}

// A missing item reads as an empty string, so the count equals rowCount.
TValueListEditor::TPaare TValueListEditor::Zeilen() const {
    TPaare paare;
    for (int r = 0; r < rowCount(); ++r) {
        const QTableWidgetItem* s = item(r, 0);
        const QTableWidgetItem* w = item(r, 1);
        paare.append({s ? s->text() : QString(), w ? w->text() : QString()});
    }
    return paare;
}

void TValueListEditor::ZeileEinfuegen() {
    // Inserts below the current row, or at the end when there is none, then puts the cursor on the
    // new key cell.
    const int r = currentRow() < 0 ? rowCount() : currentRow() + 1;
    m_fuellen = true;
    insertRow(r);
    setItem(r, 0, VleZelle(QString()));
    setItem(r, 1, VleZelle(QString()));
    m_fuellen = false;
    setCurrentCell(r, 0);
}

// Does nothing without a current row.
void TValueListEditor::ZeileLoeschen() {
    if (currentRow() >= 0)
        removeRow(currentRow());
}

void TValueListEditor::keyPressEvent(QKeyEvent* aEreignis) {
    if (aEreignis->key() == Qt::Key_Insert) {
        ZeileEinfuegen();
        return;
    }
    if (aEreignis->key() == Qt::Key_Delete && aEreignis->modifiers() & Qt::ControlModifier) {
        ZeileLoeschen();
        return;
    }
    // Down adds a row only on the last row and only when its key is filled. A last key "A" gets a
    // new row below it; an empty key gets the usual Down.
    if (aEreignis->key() == Qt::Key_Down && currentRow() == rowCount() - 1 && currentRow() >= 0) {
        const QTableWidgetItem* s = item(currentRow(), 0);
        if (s && !s->text().isEmpty()) {
            ZeileEinfuegen();
            return;
        }
    }
    TZellenTabAnsicht<QTableWidget>::keyPressEvent(aEreignis);
}

// Fills both optional slots; no shown call empties them again.
void TValueListEditor::GrenzenSetzen(const TFeldGrenzen& aSchluessel, const TFeldGrenzen& aWert) {
    m_grenzen[0] = aSchluessel;
    m_grenzen[1] = aWert;
}

void TValueListEditor::ZelleZuruecksetzen(QTableWidgetItem* aItem) {
    m_fuellen = true;
    // Setting the text under m_fuellen keeps the restore from being checked again.
    aItem->setText(aItem->data(VleAlterSchluessel).toString());
    m_fuellen = false;
}

void TValueListEditor::ZelleGeaendert(QTableWidgetItem* aItem) {
    // Returns for changes the code makes itself and for any column other than 0 or 1.
    if (m_fuellen || aItem->column() < 0 || aItem->column() > 1)
        return;
    // A column without limits skips this check.
    if (const auto& grenzen = m_grenzen[aItem->column()]) {
        if (const QString fehler = FeldEingabeFehler(*grenzen, aItem->text()); !fehler.isEmpty()) {
            DialogFacility::instance().message(MessageKind::Error, fehler, mbOK);
            ZelleZuruecksetzen(aItem);
            return;
        }
    }
    // The value column needs only the limit check before its text is kept as accepted.
    if (aItem->column() != 0) {
        m_fuellen = true;
        aItem->setData(VleAlterSchluessel, aItem->text());
        m_fuellen = false;
        return;
    }
    const QString schluessel = aItem->text();
    // An empty key ends the loop at once, so several rows may have empty keys. "abc" against an
    // existing "ABC" counts as a duplicate.
    for (int r = 0; r < rowCount() && !schluessel.isEmpty(); ++r) {
        const QTableWidgetItem* s = item(r, 0);
        if (r == aItem->row() || !s || s->text().compare(schluessel, Qt::CaseInsensitive) != 0)
            continue;
        DialogFacility::instance().message(
            MessageKind::Error, QStringLiteral("Doppelter Schlüssel: „%1“ ist bereits vorhanden.").arg(schluessel),
            mbOK);
        ZelleZuruecksetzen(aItem);
        return;
    }
    m_fuellen = true;
    aItem->setData(VleAlterSchluessel, schluessel);
    m_fuellen = false;
}
