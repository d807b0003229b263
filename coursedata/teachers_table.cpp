/*
 * Keeps teacher records and the in-memory table "SeLehrer" in step, in the same way as the
 * subjects table. It has a short-form key column, a wide-text long form and ten subject columns,
 * copied field by field by FromRecord and ToRecord, with array import and export built on them.
 */
#include "coursedata/teachers_table.h"

#include "coursedata/array_rebuild.h"

TMemTableLehrer::TMemTableLehrer() : TMemTableBasis(QStringLiteral("SeLehrer")) {
    FeldAnlegen(QStringLiteral("Kurzform"), FieldKind::AnsiString, 10, true, FiSeLe_Kurzform, StrKurzLe::Capacity);
    Table.setColumnSoleKey(FiSeLe_Kurzform);
    // The long form is a wide-string column and, unlike the key, gets no capacity argument.
    FeldAnlegen(QStringLiteral("Langform"), FieldKind::WideString, FreitextBreite, false, FiSeLe_Langform);
    // Columns Fach1 to Fach10 hold subject short forms, so they take the subjects' short-form
    // capacity; the loop counts from 1 like the one-based FiSeLe_Fach.
    for (int i = 1; i <= 10; ++i)
        FeldAnlegen(QStringLiteral("Fach%1").arg(i), FieldKind::AnsiString, 10, false, FiSeLe_Fach[i],
                    StrKurzFa::Capacity);
}

void TMemTableLehrer::FromRecord(int aZeile, const tRecSeLehrer& rec) {
    Table.setText(aZeile, FiSeLe_Kurzform, rec.lKurzform.toString());
    Table.setText(aZeile, FiSeLe_Langform, rec.lLangform);
    for (int i = 1; i <= 10; ++i)
        Table.setText(aZeile, FiSeLe_Fach[i], rec.lFach[i].toString());
}

void TMemTableLehrer::ToRecord(int aZeile, tRecSeLehrer& rec) const {
    rec.lKurzform = Table.asText(aZeile, FiSeLe_Kurzform);
    rec.lLangform = Table.asText(aZeile, FiSeLe_Langform);
    for (int i = 1; i <= 10; ++i)
        rec.lFach[i] = Table.asText(aZeile, FiSeLe_Fach[i]);
}

void TMemTableLehrer::DatensatzSpeichern(const tRecSeLehrer& rec) {
    ZeileMitSchluesselSchreiben(rec.lKurzform.toString(), [&](int r) { FromRecord(r, rec); });
}

bool TMemTableLehrer::DatensatzNeu(const tRecSeLehrer& rec) {
    FromRecord(Table.appendRow(), rec);
    return true;
}

void TMemTableLehrer::DatensatzLoeschen(const QString& key) {
    ZeileMitSchluesselLoeschen(key);
}

void TMemTableLehrer::FromArray(const tArrSeLehrer* arr, int anz) {
    AusArraySchreiben(MaxLehrer, anz, [&](int aZeile, int i) { FromRecord(aZeile, (*arr)[i]); });
}

void TMemTableLehrer::IntoArray(pArrSeLehrer arr, int& anz) {
    // As with subjects, the array is sorted by short form only when all rows fit.
    const bool vollstaendig = ZeilenInArray(Table, *arr, anz, QStringLiteral("Zu viele Lehrer in Lehrerdatei (max. "),
                                            [this](int r, tRecSeLehrer& rec) { ToRecord(r, rec); });
    if (vollstaendig)
        RecordsSortieren(
            *arr, anz, [](const tRecSeLehrer& rec) { return rec.lKurzform; },
            [](const StrKurzLe& a, const StrKurzLe& b) { return a > b; });
}
