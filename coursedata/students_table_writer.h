#pragma once

#include "coursedata/students_table.h"

#include <QList>

#include <vector>

// Writing a students array back into the students' table without losing students.
// The table is rewritten whole from the array (FromArray) only when that loses
// nothing; when it holds more rows than the array can, or values that the record
// fields would cut, only the given columns are written.

// Whether every row of the table reads into a record and writes back to the same
// values, and all rows fit the array: only then may the table be rewritten whole.
bool SchuelerTabelleGanzSchreibbar(const TMemTableSchueler& aTabelle);

// The table row of each record 1..aAnzahl (index 0 unused, -1 for none): a record
// takes the next row of its "Id" each time.
std::vector<int> SchuelerZeilenJeSatz(const TMemTableSchueler& aTabelle, const tArrSeSchueler& aSchueler, int aAnzahl);

// Writes only the columns aSpalten (column positions) of the rows whose "Id" is a
// record's, a record taking the next row of its Id each time; every other cell stays.
void SchuelerSpaltenSchreiben(TMemTableSchueler& aTabelle, const tArrSeSchueler& aSchueler, int aAnzahl,
                              const QList<int>& aSpalten);

// FromArray when the table may be rewritten whole, else SchuelerSpaltenSchreiben.
void SchuelerTabelleSchreiben(TMemTableSchueler& aTabelle, const tArrSeSchueler& aSchueler, int aAnzahl,
                              const QList<int>& aSpalten);
