#pragma once

#include "foundation/data/mem_table.h"

#include <QString>

// Read-only access to the table files of the older database engine (the module's
// older tables, the tables of other programs). The real engine's file layout is
// not known, so a table file here holds the memory-table JSON text under its ".dat"
// name; what callers see is what they rely on of the engine: a table opened by
// folder (the "database") and file name, its rows in table order, its fields by
// name or position, and a Fehler for a missing or damaged file.
class TTurboTabelle {
public:
    TTurboTabelle() = default;

    // Opens aTabelle in the folder aDatenbank. On a case-sensitive file system the
    // name is also found in another letter case, as the engine's own system did.
    // Throws Fehler when the file is missing, too large or not a table; its text
    // begins with the table's file name ("SeSchueler.dat: ...").
    void Oeffnen(const QString& aDatenbank, const QString& aTabelle);
    bool Offen() const { return m_offen; }
    const QString& Datei() const { return m_datei; }

    int Zeilen() const { return m_tabelle.rowCount(); }
    int FeldAnzahl() const { return m_tabelle.columnCount(); }
    // The field's position, -1 when the table has no field of that name (letter
    // case ignored).
    int FeldNummer(const QString& aName) const { return m_tabelle.indexOf(aName); }

    // A field of a row by position. A position the table does not have (-1 for a
    // field the structure list lacks) reads as null: empty text, 0, false.
    const MemValue& Feld(int aZeile, int aFeld) const;
    QString Text(int aZeile, int aFeld) const { return Feld(aZeile, aFeld).toText(); }
    // The field's integer value; a text that is no number gives 0.
    int Zahl(int aZeile, int aFeld) const { return Feld(aZeile, aFeld).toInt(); }
    bool Schalter(int aZeile, int aFeld) const { return Feld(aZeile, aFeld).toBool(); }

private:
    MemTable m_tabelle;
    QString m_datei;
    bool m_offen = false;
};

// The path of aName in aOrdner: the exact name when that file exists, otherwise
// the first file of the folder whose name equals it ignoring letter case, otherwise
// the exact name (which then does not exist).
QString DateiImOrdner(const QString& aOrdner, const QString& aName);

// Makes the engine release the folder. Tables here are read whole when opened and
// hold no file open, so nothing is left to release; the call stays so that the
// callers keep the order in which the engine expects it.
void DatenbankOrdnerFreigeben(const QString& aPfad);
