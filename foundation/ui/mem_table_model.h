#pragma once

#include "foundation/data/mem_table.h"

#include <QAbstractTableModel>

// A memory table as an editable item model: one column per field, cells edited as
// text and set as the table takes them. A value the table's judgement of typed values
// refuses (MemTable::typedValueError) is refused with an error box naming the field,
// and the cell keeps its value.
class TMemTableModell : public QAbstractTableModel {
    Q_OBJECT
public:
    // The table is referred to, not copied; it must outlive the model.
    explicit TMemTableModell(MemTable& aTabelle, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // A row of empty fields before aVor (rowCount() appends); its index.
    int ZeileEinfuegen(int aVor);
    void ZeileLoeschen(int aZeile);
    // The table := a copy of aTabelle, structure and rows.
    void Laden(const MemTable& aTabelle);
    // Deletes every row; the fields stay.
    void Leeren();

    // Whether a value was refused since the last AblehnungVergessen.
    bool Abgelehnt() const { return m_abgelehnt; }
    void AblehnungVergessen() { m_abgelehnt = false; }

private:
    MemTable& m_tabelle;
    bool m_abgelehnt = false;
};
