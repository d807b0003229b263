#include "coursedata/students_table_writer.h"

#include <QHash>
#include <QVector>

bool SchuelerTabelleGanzSchreibbar(const TMemTableSchueler& aTabelle) {
    const MemTable& t = aTabelle.Table;
    if (t.rowCount() > MaxSchueler)
        return false;
    // The records hold what the rows hold, refused by today's limits or not.
    const MemCarriedValues getragen = aTabelle.GetrageneWerte();
    TMemTableSchueler probe;
    probe.Table.setCarried(&getragen);
    probe.Table.appendRow();
    tRecSeSchueler rec;
    for (int r = 0; r < t.rowCount(); ++r) {
        aTabelle.ToRecord(r, rec);
        probe.FromRecord(0, rec);
        for (int c = 0; c < t.columnCount(); ++c) {
            if (probe.Table.value(0, c) != t.value(r, c))
                return false;
        }
    }
    return true;
}

void SchuelerSpaltenSchreiben(TMemTableSchueler& aTabelle, const tArrSeSchueler& aSchueler, int aAnzahl,
                              const QList<int>& aSpalten) {
    MemTable& t = aTabelle.Table;
    QHash<QString, QVector<int>> zeilenJeId;
    for (int r = 0; r < t.rowCount(); ++r)
        zeilenJeId[t.asText(r, aTabelle.FiSeSu_Id)].append(r);
    QHash<QString, int> naechste;
    // The record's values as the table would hold them, what the rows hold carried.
    const MemCarriedValues getragen = aTabelle.GetrageneWerte();
    TMemTableSchueler probe;
    probe.Table.setCarried(&getragen);
    probe.Table.appendRow();
    for (int i = 1; i <= aAnzahl; ++i) {
        const tRecSeSchueler& rec = aSchueler[i];
        const auto zeilen = zeilenJeId.constFind(rec.sId);
        if (zeilen == zeilenJeId.constEnd())
            continue;
        int& n = naechste[rec.sId];
        if (n >= zeilen->size())
            continue;
        const int r = zeilen->at(n++);
        probe.FromRecord(0, rec);
        for (int c : aSpalten) {
            // An empty text and a null cell are the same value to every reader; a
            // stored value wider than the record stays where the record kept its cut.
            if (t.asText(r, c) != probe.Table.asText(0, c) &&
                !columnKeepsStored(t.column(c), t.value(r, c), probe.Table.value(0, c)))
                t.setValue(r, c, probe.Table.value(0, c));
        }
    }
}

void SchuelerTabelleSchreiben(TMemTableSchueler& aTabelle, const tArrSeSchueler& aSchueler, int aAnzahl,
                              const QList<int>& aSpalten) {
    if (SchuelerTabelleGanzSchreibbar(aTabelle))
        aTabelle.FromArray(&aSchueler, aAnzahl);
    else
        SchuelerSpaltenSchreiben(aTabelle, aSchueler, aAnzahl, aSpalten);
}
