#pragma once

#include "foundation/data/mem_table.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The records of an import table as the record windows list them.
constexpr int ImportDatensaetzeHoechstzahl = 3000;
constexpr int ImportGezeigtHoechstzahl = 500; // shown rows of the class-filter window

struct TImportDatensatz {
    std::array<QString, 4> Texte; // fields 1 to 4, cut to 50 characters
    QString Klasse;               // field "Klasse", cut to 10 characters
    bool Gewaehlt = false;
};
using TImportDatensaetze = std::vector<TImportDatensatz>;

// One record per row, at most 3000.
TImportDatensaetze ImportDatensaetzeLesen(const MemTable& aImport);
// The names of fields 1 to 4 (fewer when the table has fewer fields).
QStringList ImportTitel(const MemTable& aImport);
// Each distinct class once (letter case ignored), in order of first occurrence.
QStringList ImportKlassen(const TImportDatensaetze& aDatensaetze);
// The record numbers (0-based) the class-filter window shows: every record, or with
// aNurGewaehlte (and a field "Klasse") those of the chosen classes; at most 500.
std::vector<int> ImportGezeigteDatensaetze(const MemTable& aImport, const TImportDatensaetze& aDatensaetze,
                                           const QStringList& aKlassen, bool aNurGewaehlte);
// The chosen classes of section "Importklassen" ("1".."100", up to the first
// missing key) that are among the file's classes.
class TMemIniFile;
QStringList ImportKlassenLesen(const TMemIniFile& aIni, const QStringList& aDateiKlassen);
void ImportKlassenSpeichern(TMemIniFile& aIni, const QStringList& aKlassen);
