/*
 * Writes a students array back into the students' table without dropping rows the array cannot
 * represent. SchuelerTabelleSchreiben first asks SchuelerTabelleGanzSchreibbar whether every row
 * survives a round trip through a record. If so, FromArray rewrites the table whole. Otherwise
 * only the given columns of rows matched to records by Id are written. Both paths test values on a
 * one-row probe table that carries the original table's values from GetrageneWerte.
 */
#include "coursedata/students_table_writer.h"

#include <QHash>
#include <QVector>

#include <algorithm>

bool SchuelerTabelleGanzSchreibbar(const TMemTableSchueler& aTabelle) {
    const MemTable& t = aTabelle.Table;
    // More rows than MaxSchueler cannot fit the array, so a whole rewrite would drop some.
    if (t.rowCount() > MaxSchueler)
        return false;
    // The records hold what the rows hold, refused by today's limits or not.
    const MemCarriedValues getragen = aTabelle.GetrageneWerte();
    // One probe row is reused for every table row. Each row is read into a record, written back
    // into the probe and compared column by column, and the first difference gives false. A value
    // the probe refuses is raised, named by the row's student, rather than turned into false.
    TMemTableSchueler probe;
    probe.Table.setCarried(&getragen);
    probe.Table.appendRow();
    tRecSeSchueler rec;
    for (int r = 0; r < t.rowCount(); ++r) {
        aTabelle.ToRecord(r, rec);
        SchuelerRefusalNamed(t, r, rec, [&] { probe.FromRecord(0, rec); });
        for (int c = 0; c < t.columnCount(); ++c) {
            if (probe.Table.value(0, c) != t.value(r, c))
                return false;
        }
    }
    return true;
}

// Ids are matched in order: with rows "A", "B", "A" and records "A", "A", "A", "C", the result is
// [-1, 0, 2, -1, -1]. The third "A" and the "C" find no row.
std::vector<int> SchuelerZeilenJeSatz(const TMemTableSchueler& aTabelle, const tArrSeSchueler& aSchueler, int aAnzahl) {
    const MemTable& t = aTabelle.Table;
    QHash<QString, QVector<int>> zeilenJeId;
    for (int r = 0; r < t.rowCount(); ++r)
        zeilenJeId[t.asText(r, aTabelle.FiSeSu_Id)].append(r);
    QHash<QString, int> naechste;
    // The vector always has at least one element, index 0, even for a zero or negative count.
    std::vector<int> zeilen(std::size_t(std::max(aAnzahl, 0) + 1), -1);
    for (int i = 1; i <= aAnzahl; ++i) {
        const QString& id = aSchueler[i].sId;
        const auto gefunden = zeilenJeId.constFind(id);
        if (gefunden == zeilenJeId.constEnd())
            continue;
        int& n = naechste[id];
        if (n < gefunden->size())
            zeilen[std::size_t(i)] = gefunden->at(n++);
    }
    return zeilen;
}

void SchuelerSpaltenSchreiben(TMemTableSchueler& aTabelle, const tArrSeSchueler& aSchueler, int aAnzahl,
                              const QList<int>& aSpalten) {
    MemTable& t = aTabelle.Table;
    const std::vector<int> zeilen = SchuelerZeilenJeSatz(aTabelle, aSchueler, aAnzahl);
    // The record's values as the table would hold them, what the rows hold carried.
    const MemCarriedValues getragen = aTabelle.GetrageneWerte();
    TMemTableSchueler probe;
    probe.Table.setCarried(&getragen);
    probe.Table.appendRow();
    for (int i = 1; i <= aAnzahl; ++i) {
        const int r = zeilen[std::size_t(i)];
        // A record without a matching row is skipped; the writer adds no rows.
        if (r < 0)
            continue;
        SchuelerRefusalNamed(t, r, aSchueler[i], [&] {
            probe.FromRecord(0, aSchueler[i]);
            for (int c : aSpalten) {
                // An empty text and a null cell are the same value to every reader; a
                // stored value wider than the record stays where the record kept its cut.
                if (t.asText(r, c) != probe.Table.asText(0, c) &&
                    !columnKeepsStored(t.column(c), t.value(r, c), probe.Table.value(0, c)))
                    t.setValue(r, c, probe.Table.value(0, c));
            }
        });
    }
}

void SchuelerTabelleSchreiben(TMemTableSchueler& aTabelle, const tArrSeSchueler& aSchueler, int aAnzahl,
                              const QList<int>& aSpalten) {
    // The test runs on the table as it stands before any change.
    if (SchuelerTabelleGanzSchreibbar(aTabelle))
        aTabelle.FromArray(&aSchueler, aAnzahl);
    else
        SchuelerSpaltenSchreiben(aTabelle, aSchueler, aAnzahl, aSpalten);
}
