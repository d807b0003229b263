#pragma once

#include "foundation/data/mem_table.h"

#include <QString>
#include <QStringList>

#include <memory>

class TMemTableBasis;

// What the target of a delimited-text import keeps of a row: each column's text once
// the row has gone into the target's record and back, as the array rebuild after the
// import and every later save do (a teacher's short form 5 characters, a class's
// teachers 5, a student's courses 8).
class TImportBehalten {
public:
    explicit TImportBehalten(int aArt); // throws Fehler for a kind other than 2, 4 or 5
    ~TImportBehalten();
    TImportBehalten(const TImportBehalten&) = delete;
    TImportBehalten& operator=(const TImportBehalten&) = delete;

    // The texts of every column of row aZeile of aTabelle (the target's layout).
    QStringList Texte(const MemTable& aTabelle, int aZeile);
    // The key (first column) as the record keeps aText.
    QString Schluessel(const QString& aText);

private:
    QStringList Rundreise();

    int m_art;
    std::unique_ptr<TMemTableBasis> m_tabelle;
};
