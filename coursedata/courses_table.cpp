/*
 * Maps course records of type tRecSeKurs onto the table "SeKurse" and back. The constructor
 * creates each column and stores its index in a Fi field. FromRecord and ToRecord copy one record
 * field by field through those indices. Saving by key, appending, loading from an array and
 * rebuilding an array all reuse them through shared helpers, each of which is given a lambda that
 * handles one row.
 */
#include "coursedata/courses_table.h"

#include "coursedata/array_rebuild.h"

#include <type_traits>

TMemTableKurse::TMemTableKurse() : TMemTableBasis(QStringLiteral("SeKurse")) {
    FeldAnlegen(QStringLiteral("Kurzform"), FieldKind::AnsiString, 10, true, FiKurzform, StrKurzKu::Capacity);
    // The short form is the only key column. This must follow the FeldAnlegen call above, because
    // the key call uses the FiKurzform index that FeldAnlegen set.
    Table.setColumnSoleKey(FiKurzform);
    FeldAnlegen(QStringLiteral("Langform"), FieldKind::AnsiString, 50, false, FiLangform, StrLangKu::Capacity);
    FeldAnlegen(QStringLiteral("Fach"), FieldKind::AnsiString, 10, false, FiFach, StrKurzFa::Capacity);
    FeldAnlegen(QStringLiteral("Stunden"), FieldKind::Int16, 0, false, FiStunden);
    FeldAnlegen(QStringLiteral("Kursleiter"), FieldKind::AnsiString, 10, false, FiKursleiter, StrKurzLe::Capacity);
    // Each feature column takes its capacity from the record's own kMerkmal string type, so the
    // column cannot hold more text than the record field can take.
    for (int i = 1; i <= 4; ++i)
        FeldAnlegen(QStringLiteral("Merkmal%1").arg(i), FieldKind::AnsiString, 5, false, FiMerkmal[i],
                    std::remove_cvref_t<decltype(tRecSeKurs{}.kMerkmal[1])>::Capacity);
    for (int i = 1; i <= 4; ++i)
        FeldAnlegen(QStringLiteral("MerkmalUnbedingt%1").arg(i), FieldKind::Boolean, 0, false, FiMerkmalUnbedingt[i]);
}

void TMemTableKurse::FromRecord(int aZeile, const tRecSeKurs& rec) {
    Table.setText(aZeile, FiKurzform, rec.kKurzform.toString());
    Table.setText(aZeile, FiLangform, rec.kLangform.toString());
    Table.setText(aZeile, FiFach, rec.kFach.toString());
    Table.setInt(aZeile, FiStunden, rec.kStunden);
    Table.setText(aZeile, FiKursleiter, rec.kKursleiter.toString());
    for (int i = 1; i <= 4; ++i) {
        Table.setText(aZeile, FiMerkmal[i], rec.kMerkmal[i].toString());
        Table.setBool(aZeile, FiMerkmalUnbedingt[i], rec.kMerkmalUnbedingt[i]);
    }
}

void TMemTableKurse::ToRecord(int aZeile, tRecSeKurs& rec) const {
    rec.kKurzform = Table.asText(aZeile, FiKurzform);
    rec.kLangform = Table.asText(aZeile, FiLangform);
    rec.kFach = Table.asText(aZeile, FiFach);
    rec.kStunden = Table.asInt(aZeile, FiStunden);
    rec.kKursleiter = Table.asText(aZeile, FiKursleiter);
    for (int i = 1; i <= 4; ++i) {
        rec.kMerkmal[i] = Table.asText(aZeile, FiMerkmal[i]);
        rec.kMerkmalUnbedingt[i] = Table.asBool(aZeile, FiMerkmalUnbedingt[i]);
    }
}

void TMemTableKurse::DatensatzSpeichern(const tRecSeKurs& rec) {
    // The short form is the key that locates the row. The whole record is then written into that
    // row through FromRecord.
    ZeileMitSchluesselSchreiben(rec.kKurzform.toString(), [&](int r) { FromRecord(r, rec); });
}

bool TMemTableKurse::DatensatzNeu(const tRecSeKurs& rec) {
    // Appends a row without checking the key, so a duplicate short form is not refused here. The
    // result is always true.
    FromRecord(Table.appendRow(), rec);
    return true;
}

void TMemTableKurse::DatensatzLoeschen(const QString& key) {
    ZeileMitSchluesselLoeschen(key);
}

void TMemTableKurse::FromArray(const tArrSeKurs* arr, int anz) {
    // MaxKurse bounds the row count. The lambda copies array entry i into table row aZeile.
    AusArraySchreiben(MaxKurse, anz, [&](int aZeile, int i) { FromRecord(aZeile, (*arr)[i]); });
}

void TMemTableKurse::IntoArray(pArrSeKurs arr, int& anz) {
    const bool vollstaendig = ZeilenInArray(Table, *arr, anz, QStringLiteral("Zu viele Kurse in Kursdatei (max. "),
                                            [this](int r, tRecSeKurs& rec) { ToRecord(r, rec); });
    // The array is sorted by short form only when every row fit into it. After an overflow the
    // partial array stays as it was copied.
    if (vollstaendig)
        RecordsSortieren(
            *arr, anz, [](const tRecSeKurs& rec) { return rec.kKurzform; },
            [](const StrKurzKu& a, const StrKurzKu& b) { return a > b; });
}
