#pragma once

#include "foundation/core/error.h"

#include <QString>

#include <functional>

// A value a table refused (MemTable::setValue): the field's message as text, and
// which table and record it was meant for, so that a command that fails on it can
// name the record to the user.
class TabellenFehler : public Fehler {
public:
    TabellenFehler(const QString& aText, const QString& aTabelle, const QString& aSchluessel)
        : Fehler(aText), m_tabelle(aTabelle), m_schluessel(aSchluessel) {}
    const QString& Tabelle() const { return m_tabelle; }
    // The record's key as the row held it; empty for a row whose key was not yet set.
    const QString& Schluessel() const { return m_schluessel; }

private:
    QString m_tabelle;
    QString m_schluessel;
};

class MemTable;

// A seam for tests: asked before every cell a table takes (MemTable::setValue and the
// readers' setStoredValue); a text it answers is refused as the table refuses a value
// it cannot keep, so a test can make any command's last write fail. It may also throw,
// as an allocation that fails would. Empty in the programs.
using TabellenSchreibVeto = std::function<QString(const MemTable& aTabelle, int aZeile, int aSpalte)>;
extern TabellenSchreibVeto TabellenSchreibVetoFuerTests;
