/*
 * Puts a MemTable behind Qt views as a flat, editable table. Reads and writes go straight to the
 * referenced table as text. Structural changes are wrapped in the matching begin/end
 * notifications, so attached views stay in step with the rows. setData records each refused value
 * in m_abgelehnt until AblehnungVergessen clears it.
 */
#include "foundation/ui/mem_table_model.h"

#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"

#include <algorithm>

TMemTableModell::TMemTableModell(MemTable& aTabelle, QObject* parent)
    : QAbstractTableModel(parent), m_tabelle(aTabelle) {}

int TMemTableModell::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows and columns.
    return parent.isValid() ? 0 : m_tabelle.rowCount();
}

int TMemTableModell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_tabelle.columnCount();
}

QVariant TMemTableModell::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // Display and edit show the same text, so the editor opens with the shown value.
    return m_tabelle.asText(index.row(), index.column());
}

QVariant TMemTableModell::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < m_tabelle.columnCount() ? m_tabelle.column(section).name : QString();
    return section + 1;
}

Qt::ItemFlags TMemTableModell::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool TMemTableModell::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const QString text = value.toString();
    // Unchanged text returns false without touching the table or emitting dataChanged.
    if (text == m_tabelle.asText(index.row(), index.column()))
        return false;
    try {
        if (const QString fehler = m_tabelle.typedValueError(index.row(), index.column(), text); !fehler.isEmpty())
            throw Fehler(fehler);
        // setText's own Fehler is caught in the same way as a refusal found by typedValueError.
        m_tabelle.setText(index.row(), index.column(), text);
    } catch (const Fehler& f) {
        // The flag stays set until AblehnungVergessen, so a caller can tell that a refusal
        // happened during an edit.
        m_abgelehnt = true;
        DialogFacility::instance().message(MessageKind::Error, f.text(), mbOK);
        return false;
    }
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

int TMemTableModell::ZeileEinfuegen(int aVor) {
    // Out-of-range positions are clamped: -5 inserts at the top, and anything past rowCount
    // appends.
    aVor = std::clamp(aVor, 0, m_tabelle.rowCount());
    beginInsertRows({}, aVor, aVor);
    m_tabelle.insertRow(aVor);
    endInsertRows();
    return aVor;
}

void TMemTableModell::ZeileLoeschen(int aZeile) {
    if (aZeile < 0 || aZeile >= m_tabelle.rowCount())
        return;
    // Views are told about the removal before the row leaves the table, as the model contract
    // requires.
    beginRemoveRows({}, aZeile, aZeile);
    m_tabelle.deleteRow(aZeile);
    endRemoveRows();
}

void TMemTableModell::Leeren() {
    beginResetModel();
    m_tabelle.clear();
    endResetModel();
}

void TMemTableModell::Laden(const MemTable& aTabelle) {
    beginResetModel();
    // The table is replaced by copy assignment inside a reset, since its columns may change too.
    m_tabelle = aTabelle;
    endResetModel();
}
