/*
 * Copies the fixed array of 20 rails into the in-memory table "SeSchienen" and back. Each row
 * holds a rail number plus twenty course and twenty hour columns. FromArray rebuilds all rows from
 * the array, and IntoArray writes them back by number.
 */
#include "coursedata/rails_table.h"

TMemTableBlockung::TMemTableBlockung() : TMemTableBasis(QStringLiteral("SeSchienen")) {
    FeldAnlegen(QStringLiteral("Nummer"), FieldKind::Int16, 0, true, FiNummer);
    // A rail's number is its place in the rail array; a row of another is never read.
    Table.setColumnUniqueKey(FiNummer);
    AuswahlSetzen(FiNummer, 1, MaxSchienen);
    for (int i = 1; i <= 20; ++i)
        FeldAnlegen(QStringLiteral("Kurs%1").arg(i), FieldKind::AnsiString, 10, false, FiKurs[i], StrKurzKu::Capacity);
    for (int i = 1; i <= 20; ++i)
        FeldAnlegen(QStringLiteral("Stunden%1").arg(i), FieldKind::Int16, 0, false, FiStunden[i]);
}

void TMemTableBlockung::FromRecord(int aZeile, int aNummer, const tRecSeSchiene& rec) {
    Table.setInt(aZeile, FiNummer, aNummer);
    for (int i = 1; i <= 20; ++i) {
        Table.setText(aZeile, FiKurs[i], rec.siKurs[i].toString());
        // An hour count of 0 is stored as null rather than as 0.
        if (rec.siStunden[i] == 0)
            Table.setNull(aZeile, FiStunden[i]);
        else
            Table.setInt(aZeile, FiStunden[i], rec.siStunden[i]);
    }
}

void TMemTableBlockung::FromArray(const tArrSeSchiene* arr) {
    const TGehalteneWerte gehalten = GehalteneMerken(0, Table.rowCount());
    MitGetragenen(gehalten, [&] {
        Table.clear();
        // After the clear, rows are appended in rail order, so row r holds rail r + 1.
        for (int nr = 1; nr <= MaxSchienen; ++nr)
            FromRecord(Table.appendRow(), nr, (*arr)[nr]);
    });
    GehalteneZurueck(gehalten, 0, MaxSchienen);
}

void TMemTableBlockung::IntoArray(pArrSeSchiene arr) {
    for (int nr = 1; nr <= MaxSchienen; ++nr) {
        // Every rail is emptied first, so a rail with no row in the table comes back with empty
        // courses and 0 hours.
        for (int i = 1; i <= 20; ++i) {
            (*arr)[nr].siKurs[i].clear();
            (*arr)[nr].siStunden[i] = 0;
        }
    }
    for (int r = 0; r < Table.rowCount(); ++r) {
        const int nr = Table.asInt(r, FiNummer);
        // Numbers outside 1..MaxSchienen name no rail and are skipped.
        if (nr < 1 || nr > MaxSchienen)
            continue;
        tRecSeSchiene& schiene = (*arr)[nr];
        for (int i = 1; i <= 20; ++i) {
            schiene.siKurs[i] = Table.asText(r, FiKurs[i]);
            schiene.siStunden[i] = Table.asInt(r, FiStunden[i]);
        }
    }
}
