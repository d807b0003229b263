/*
 * Maps the classes table "SeKlassen" to and from tRecSeKlasse records and their one-based array.
 * The constructor lays out the columns, with Kurzform as the sole key, and FromRecord and ToRecord
 * copy every field between one row and one record. Single records are written by their short form,
 * appended or deleted through the base helpers. FromArray writes array records into rows;
 * IntoArray rebuilds the array from the rows and sorts it by grade, then short form, unless the
 * capacity stopped the rebuild.
 */
#include "coursedata/classes_table.h"

#include "coursedata/array_rebuild.h"

#include <utility>

TMemTableKlassen::TMemTableKlassen() : TMemTableBasis(QStringLiteral("SeKlassen")) {
    FeldAnlegen(QStringLiteral("Kurzform"), FieldKind::AnsiString, 10, true, FiKurzform, StrKurzKl::Capacity);
    // Kurzform alone keys the table; the keyed save and delete pass its text.
    Table.setColumnSoleKey(FiKurzform);
    FeldAnlegen(QStringLiteral("Langform"), FieldKind::AnsiString, 50, false, FiLangform, StrLangKl::Capacity);
    FeldAnlegen(QStringLiteral("Lehrer"), FieldKind::AnsiString, 10, false, FiLehrer, StrKurzLe::Capacity);
    FeldAnlegen(QStringLiteral("Lehrer2"), FieldKind::AnsiString, 10, false, FiLehrer2, StrKurzLe::Capacity);
    // Any integer, as the record keeps it: the imports store every digit of a grade
    // text ("10/1" gives 101); only the classes window takes two typed digits.
    FeldAnlegen(QStringLiteral("Stufe"), FieldKind::Int32, 0, false, FiStufe);
    // Columns Fach1 to Fach20 pair with Fachlehrer1 to Fachlehrer20, indexed from 1 as the
    // record's arrays.
    for (int i = 1; i <= 20; ++i)
        FeldAnlegen(QStringLiteral("Fach%1").arg(i), FieldKind::AnsiString, 10, false, FiFach[i], StrKurzFa::Capacity);
    for (int i = 1; i <= 20; ++i)
        FeldAnlegen(QStringLiteral("Fachlehrer%1").arg(i), FieldKind::AnsiString, 10, false, FiFachlehrer[i],
                    StrKurzLe::Capacity);
}

// Writes every column of row aZeile, which must already exist; DatensatzNeu appends it first.
void TMemTableKlassen::FromRecord(int aZeile, const tRecSeKlasse& rec) {
    Table.setText(aZeile, FiKurzform, rec.kKurzform.toString());
    Table.setText(aZeile, FiLangform, rec.kLangform.toString());
    Table.setText(aZeile, FiLehrer, rec.kLehrer.toString());
    Table.setText(aZeile, FiLehrer2, rec.kLehrer2.toString());
    Table.setInt(aZeile, FiStufe, rec.kStufe);
    for (int i = 1; i <= 20; ++i) {
        Table.setText(aZeile, FiFach[i], rec.kFach[i].toString());
        Table.setText(aZeile, FiFachlehrer[i], rec.kFachlehrer[i].toString());
    }
}

// Reads back exactly the columns FromRecord writes.
void TMemTableKlassen::ToRecord(int aZeile, tRecSeKlasse& rec) const {
    rec.kKurzform = Table.asText(aZeile, FiKurzform);
    rec.kLangform = Table.asText(aZeile, FiLangform);
    rec.kLehrer = Table.asText(aZeile, FiLehrer);
    rec.kLehrer2 = Table.asText(aZeile, FiLehrer2);
    rec.kStufe = Table.asInt(aZeile, FiStufe);
    for (int i = 1; i <= 20; ++i) {
        rec.kFach[i] = Table.asText(aZeile, FiFach[i]);
        rec.kFachlehrer[i] = Table.asText(aZeile, FiFachlehrer[i]);
    }
}

void TMemTableKlassen::DatensatzSpeichern(const tRecSeKlasse& rec) {
    ZeileMitSchluesselSchreiben(rec.kKurzform.toString(), [&](int r) { FromRecord(r, rec); });
}

// Appends without any key check and always reports success.
bool TMemTableKlassen::DatensatzNeu(const tRecSeKlasse& rec) {
    FromRecord(Table.appendRow(), rec);
    return true;
}

void TMemTableKlassen::DatensatzLoeschen(const QString& key) {
    ZeileMitSchluesselLoeschen(key);
}

// Hands MaxKlassen and anz to the base helper, which passes each row with its array index i.
void TMemTableKlassen::FromArray(const tArrSeKlasse* arr, int anz) {
    AusArraySchreiben(MaxKlassen, anz, [&](int aZeile, int i) { FromRecord(aZeile, (*arr)[i]); });
}

// With more rows than the array holds, the limit warning is shown and the array stays unsorted.
void TMemTableKlassen::IntoArray(pArrSeKlasse arr, int& anz) {
    const bool vollstaendig = ZeilenInArray(Table, *arr, anz, QStringLiteral("Zu viele Klassen in Klassendatei (max. "),
                                            [this](int r, tRecSeKlasse& rec) { ToRecord(r, rec); });
    // Ascending by grade first, e.g. (9, "9b") before (10, "10a"); equal grades fall back to the
    // short form.
    if (vollstaendig)
        RecordsSortieren(
            *arr, anz, [](const tRecSeKlasse& rec) { return std::pair(rec.kStufe, rec.kKurzform); },
            [](const std::pair<int, StrKurzKl>& a, const std::pair<int, StrKurzKl>& b) {
                // A strict greater-than on the pair, as RecordsSortieren needs: equal pairs give
                // false both ways.
                return a.first > b.first || (a.first == b.first && a.second > b.second);
            });
}
