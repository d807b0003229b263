/*
 * Works out what a table of one import target keeps of given values by sending them through a
 * two-row probe. The input goes into row 0, is read into the target's record type, and is written
 * back into row 1 under WieGelesen; row 1's texts are the result. Texte probes a whole row of
 * another table, and Schluessel probes only a key text.
 */
#include "imports/import_kept_values.h"

#include "coursedata/classes_table.h"
#include "coursedata/students_table.h"
#include "coursedata/teachers_table.h"
#include "foundation/core/error.h"
#include "imports/import_targets.h"

namespace {

// Tabelle must be the concrete type that the constructor created for this kind, because the cast
// is static.
template <class Tabelle, class Rec> QStringList KeptRundreise(TMemTableBasis& aBasis) {
    auto& t = static_cast<Tabelle&>(aBasis);
    Rec rec;
    t.ToRecord(0, rec);
    // The probe's second row holds the first one's key.
    t.WieGelesen([&] { t.FromRecord(1, rec); });
    QStringList texte;
    for (int c = 0; c < t.Table.columnCount(); ++c)
        texte.append(t.Table.asText(1, c));
    return texte;
}

} // namespace

// Row 0 takes the input and row 1 takes the round-tripped result. Any kind other than classes,
// teachers or students throws, so m_art only ever holds those three.
TImportBehalten::TImportBehalten(int aArt) : m_art(aArt) {
    switch (aArt) {
    case ImportZielKlassen:
        m_tabelle = std::make_unique<TMemTableKlassen>();
        break;
    case ImportZielLehrer:
        m_tabelle = std::make_unique<TMemTableLehrer>();
        break;
    case ImportZielSchueler:
        m_tabelle = std::make_unique<TMemTableSchueler>();
        break;
    default:
        throw Fehler(QStringLiteral("Für diese Zieldatei gibt es keinen Textimport."));
    }
    m_tabelle->Table.appendRow();
    m_tabelle->Table.appendRow();
}

TImportBehalten::~TImportBehalten() = default;

QStringList TImportBehalten::Rundreise() {
    switch (m_art) {
    case ImportZielKlassen:
        return KeptRundreise<TMemTableKlassen, tRecSeKlasse>(*m_tabelle);
    case ImportZielLehrer:
        return KeptRundreise<TMemTableLehrer, tRecSeLehrer>(*m_tabelle);
    default:
        return KeptRundreise<TMemTableSchueler, tRecSeSchueler>(*m_tabelle);
    }
}

QStringList TImportBehalten::Texte(const MemTable& aTabelle, int aZeile) {
    MemTable& t = m_tabelle->Table;
    // Values are copied by column number, so aTabelle must have the probe table's column layout.
    for (int c = 0; c < t.columnCount(); ++c)
        t.setStoredValue(0, c, aTabelle.value(aZeile, c));
    return Rundreise();
}

QString TImportBehalten::Schluessel(const QString& aText) {
    MemTable& t = m_tabelle->Table;
    // All non-key columns are nulled so that no earlier row's values take part. The result is row
    // 1's column 0, or empty when the probe has no columns.
    for (int c = 1; c < t.columnCount(); ++c)
        t.setNull(0, c);
    t.setStoredValue(0, 0, MemValue::fromText(aText));
    return Rundreise().value(0);
}
