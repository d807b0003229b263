#pragma once

#include "imports/import_changes.h"
#include "imports/import_kept_values.h"
#include "imports/import_records.h"

#include "foundation/data/mem_table.h"

#include <QSet>
#include <QStringList>

#include <vector>

// Writing the marked records of an import table into the target table.

// The plain window: every marked row (r counted from 1, r at most the number of
// records) in order; students found by name are updated, rows whose key the target
// holds (as the records keep keys) are skipped, the others appended (an empty first
// field becomes r). Stops at a Cancel of an error warning, or at the target's capacity
// with one message. Then names the records whose fields keep other values than the file.
// Returns the import rows taken over (appended or updated), in order.
std::vector<int> TextImportDatensaetzeSchreiben(int aArt, const MemTable& aImport,
                                                const TImportDatensaetze& aDatensaetze);

// The class-filter window (students): every row whose first shown record with the
// same texts of fields 2 to 4 is marked is updated or appended as text; a new row
// whose "Id" is empty or held by another row gets a new Id. Then the subjects named
// in "Fach1".."Fach15" that the year group lacks are created. Returns the import rows
// taken over, in order.
std::vector<int> TextImportKlassenSchreiben(const MemTable& aImport, const TImportDatensaetze& aDatensaetze,
                                            const std::vector<int>& aGezeigt);

// The student of the import row (surname and first name trimmed, letter case
// ignored, as the table keeps them) updated from the row's non-empty fields, "Id"
// never; true when found. The fields the record keeps otherwise than the file brought
// them are noted in aAenderungen.
bool TextImportSchuelerAktualisieren(const MemTable& aImport, int aZeile, MemTable& aSchueler,
                                     TImportAenderungen* aAenderungen = nullptr, TImportBehalten* aBehalten = nullptr);
// The keys of the target table as its records keep them.
QSet<QString> TextImportSchluessel(const MemTable& aZiel, TImportBehalten& aBehalten);
// The row's first field, as the record keeps it, is among those keys (exact).
bool TextImportSchluesselVorhanden(const MemTable& aImport, int aZeile, const QSet<QString>& aSchluessel,
                                   TImportBehalten& aBehalten);
// Creates the collected subjects that the year group lacks, after asking.
void TextImportFaecherAnlegen(const QStringList& aFaecher);
// The text of the question naming the new subjects.
QString NeueFaecherText(const QStringList& aNeu);
