/*
 * Opens a table by folder and file name, loads the whole file into an in-memory table, and serves
 * its fields by row and position. Oeffnen resolves the file name's letter case before loading.
 * Feld turns any position outside the table into a shared null value.
 */
#include "foundation/data/turbodb_reader.h"

#include "foundation/core/error.h"
#include "foundation/data/mem_table_json.h"

#include <QDir>
#include <QFileInfo>

QString DateiImOrdner(const QString& aOrdner, const QString& aName) {
    const QDir ordner(aOrdner);
    const QString genau = ordner.filePath(aName);
    if (QFileInfo::exists(genau))
        return genau;
    const QStringList namen = ordner.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : namen) {
        if (name.compare(aName, Qt::CaseInsensitive) == 0)
            return ordner.filePath(name);
    }
    return genau;
}

void TTurboTabelle::Oeffnen(const QString& aDatenbank, const QString& aTabelle) {
    // Cleared before loading, so a throwing load leaves the object closed and empty, with only
    // m_datei naming the failed file.
    m_offen = false;
    m_tabelle = MemTable();
    m_datei = DateiImOrdner(aDatenbank, aTabelle);
    try {
        m_tabelle = MemTableJson::LoadFromFile(m_datei);
    } catch (const Fehler& f) {
        // The reason alone does not say which of the tables is damaged.
        throw Fehler(QFileInfo(m_datei).fileName() + QStringLiteral(": ") + f.text());
    }
    m_offen = true;
}

const MemValue& TTurboTabelle::Feld(int aZeile, int aFeld) const {
    // A static value, so the reference returned for an out-of-range position stays valid after the
    // call.
    static const MemValue leer;
    if (aFeld < 0 || aFeld >= m_tabelle.columnCount() || aZeile < 0 || aZeile >= m_tabelle.rowCount())
        return leer;
    return m_tabelle.value(aZeile, aFeld);
}

void DatenbankOrdnerFreigeben(const QString& /*aPfad*/) {}
