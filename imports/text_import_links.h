#pragma once

#include "foundation/data/mem_table.h"
#include "foundation/files/mem_ini.h"

#include <QString>
#include <QStringList>

#include <vector>

// The links of a delimited-text import: pairs of a header name of the file and a
// field name of the target table, kept as pairs (never parsed back from the text
// shown, so a name holding "<" or ">" stays whole).
struct TImportVerbindung {
    QString Import;
    QString Ziel;
    bool operator==(const TImportVerbindung&) const = default;
};
using TImportVerbindungen = std::vector<TImportVerbindung>;

constexpr int ImportVerbindungenHoechstzahl = 500;

// "Import <---> Ziel", as the link list shows a link.
QString VerbindungText(const TImportVerbindung& aVerbindung);

// The stored links of the header names aKopf (entry 0 unused) from section
// "Importverbindungen", kept only where the target name is one of aZielfelder
// (letter case ignored).
TImportVerbindungen VerbindungenLesen(const TMemIniFile& aIni, const QStringList& aKopf,
                                      const QStringList& aZielfelder);
// Replaces the section by one key per link in order. A header name that cannot be
// a key (holding "=", beginning with "[" or ";") is used in
// this run but not stored.
void VerbindungenSpeichern(TMemIniFile& aIni, const TImportVerbindungen& aVerbindungen);

// "alle gleichen Namen verbinden": every pair of equal names (letter case ignored),
// import names in list order, within each the target names in list order, added at
// the end of aVerbindungen.
void GleicheNamenVerbinden(const QStringList& aImportNamen, const QStringList& aZielNamen,
                           TImportVerbindungen& aVerbindungen);

// Empties the import table and fills it from the data lines: from the second line
// up to the first empty one, a row each; each link assigns its header field's value
// (the first header name equal to its import name, exact) to the table's field of
// its target name as text. A text the field cannot take (no date, no number) throws
// a Fehler naming the line and the field. At most the first 500 links are used.
void ImportTabelleFuellen(MemTable& aTabelle, const QStringList& aZeilen, const QStringList& aKopf,
                          const TImportVerbindungen& aVerbindungen, const QString& aTrennzeichen);
