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

// A value of the file that its field cannot take (no number, no Boolean, no date):
// the field stays empty.
struct TImportWertLeer {
    int Zeile = 0;     // the line of the file, the header being line 1
    int Datensatz = 0; // the row of the import table
    QString Feld;
    QString Wert; // as the file holds it
    bool operator==(const TImportWertLeer&) const = default;
};
using TImportWerteLeer = std::vector<TImportWertLeer>;

// Empties the import table and fills it from the data lines: from the second line
// up to the first empty one, a row each; each link assigns its header field's value
// (the first header name equal to its import name, exact) to the table's field of
// its target name as text. A value the field cannot take, as the target's field
// judges it (a kind, a number's range, a birth date), leaves the field empty and is
// returned; it never stops the import. A birth date is kept in the form its field
// writes ("3.2.2010" as "03.02.2010"). At most the first 500 links are used.
TImportWerteLeer ImportTabelleFuellen(MemTable& aTabelle, const QStringList& aZeilen, const QStringList& aKopf,
                                      const TImportVerbindungen& aVerbindungen, const QString& aTrennzeichen);

// Those of aWerte whose import rows are among aDatensaetze (the rows taken over).
TImportWerteLeer ImportWerteDerDatensaetze(const TImportWerteLeer& aWerte, const std::vector<int>& aDatensaetze);
// 'Zeile 5, Feld "BildungsgangHS": "vielleicht"', as the list of such values names one.
QString ImportWertLeerText(const TImportWertLeer& aWert);
