#pragma once

#include "foundation/data/mem_table.h"

#include <QString>
#include <QStringList>

// The lines of a table export: a header of the fields of aFelder that the table has,
// then one line per row with their values as text; every value is followed by
// aTrennzeichen. With an order list only rows whose first field is one of its keys
// are exported, in the order of the list, rows of one key ordered by their text and
// a line equal to an earlier one dropped; without one all rows in table order.
QStringList ExportZeilen(const MemTable& aTabelle, const QString& aTrennzeichen, const QStringList* aReihenfolge,
                         const QStringList& aFelder);

// Writes the export lines to aDatei as UTF-8 without byte-order mark, CR LF after
// every line; an empty aDatei puts them on the clipboard instead. False when the file
// could not be written.
bool DatenExportieren(const MemTable& aTabelle, const QString& aDatei, const QString& aTrennzeichen,
                      const QStringList* aReihenfolge, const QStringList& aFelder);
