/*
 * Keeps subject records and the in-memory table "SeFaecher" in step. The constructor lays out
 * eight columns and makes the short form the sole key. FromRecord and ToRecord copy every field
 * between one row and one record, and the save, new and delete methods use them through the base
 * class's keyed row helpers. FromArray fills the table from a record array. IntoArray copies the
 * rows back and sorts the array by short form only when every row fit.
 */
#include "coursedata/subjects_table.h"

#include "coursedata/array_rebuild.h"
#include "coursedata/subject_kinds.h"

TMemTableFaecher::TMemTableFaecher() : TMemTableBasis(QStringLiteral("SeFaecher")) {
    FeldAnlegen(QStringLiteral("Kurzform"), FieldKind::AnsiString, 10, true, FiSeFa_Kurzform, StrKurzFa::Capacity);
    Table.setColumnSoleKey(FiSeFa_Kurzform);
    // As wide as the record's long form: a narrower column would cut it on every save.
    FeldAnlegen(QStringLiteral("Langform"), FieldKind::AnsiString, StrLangFa::Capacity, false, FiSeFa_Langform,
                StrLangFa::Capacity);
    FeldAnlegen(QStringLiteral("Art"), FieldKind::Int16, 0, false, FiSeFa_Art);
    // Only a kind the state takes: in state 13 the ones the subjects window offers,
    // elsewhere those the examination subjects take.
    Table.setColumnLimits(FiSeFa_Art, Table.column(FiSeFa_Art).limits.MitAuswahl(0, FachartMaxJetzt));
    FeldAnlegen(QStringLiteral("Stunden"), FieldKind::Int16, 0, false, FiSeFa_Stunden);
    FeldAnlegen(QStringLiteral("MinSchueler"), FieldKind::Int16, 0, false, FiSeFa_MinSchueler);
    FeldAnlegen(QStringLiteral("MaxSchueler"), FieldKind::Int16, 0, false, FiSeFa_MaxSchueler);
    FeldAnlegen(QStringLiteral("DiffSchueler"), FieldKind::Int16, 0, false, FiSeFa_DiffSchueler);
    FeldAnlegen(QStringLiteral("MaxKursProSchiene"), FieldKind::Int16, 0, false, FiSeFa_MaxKursProSchiene);
}

void TMemTableFaecher::FromRecord(int aZeile, const tRecSeFach& rec) {
    Table.setText(aZeile, FiSeFa_Kurzform, rec.fKurzform.toString());
    Table.setText(aZeile, FiSeFa_Langform, rec.fLangform.toString());
    Table.setInt(aZeile, FiSeFa_Art, rec.fArt);
    Table.setInt(aZeile, FiSeFa_Stunden, rec.fStunden);
    Table.setInt(aZeile, FiSeFa_MinSchueler, rec.fMinSchueler);
    Table.setInt(aZeile, FiSeFa_MaxSchueler, rec.fMaxSchueler);
    Table.setInt(aZeile, FiSeFa_DiffSchueler, rec.fDiffSchueler);
    Table.setInt(aZeile, FiSeFa_MaxKursProSchiene, rec.fMaxKursProSchiene);
}

void TMemTableFaecher::ToRecord(int aZeile, tRecSeFach& rec) const {
    rec.fKurzform = Table.asText(aZeile, FiSeFa_Kurzform);
    rec.fLangform = Table.asText(aZeile, FiSeFa_Langform);
    rec.fArt = Table.asInt(aZeile, FiSeFa_Art);
    rec.fStunden = Table.asInt(aZeile, FiSeFa_Stunden);
    rec.fMinSchueler = Table.asInt(aZeile, FiSeFa_MinSchueler);
    rec.fMaxSchueler = Table.asInt(aZeile, FiSeFa_MaxSchueler);
    rec.fDiffSchueler = Table.asInt(aZeile, FiSeFa_DiffSchueler);
    rec.fMaxKursProSchiene = Table.asInt(aZeile, FiSeFa_MaxKursProSchiene);
}

void TMemTableFaecher::DatensatzSpeichern(const tRecSeFach& rec) {
    // The row is found by the record's short form as stored, so the key must match the row's key
    // text; FromRecord then overwrites every column of that row.
    ZeileMitSchluesselSchreiben(rec.fKurzform.toString(), [&](int r) { FromRecord(r, rec); });
}

bool TMemTableFaecher::DatensatzNeu(const tRecSeFach& rec) {
    // Appends a row without looking the key up, so it does not stop a second row with a key
    // already held; it reports true in every case.
    FromRecord(Table.appendRow(), rec);
    return true;
}

void TMemTableFaecher::DatensatzLoeschen(const QString& key) {
    ZeileMitSchluesselLoeschen(key);
}

void TMemTableFaecher::FromArray(const tArrSeFach* arr, int anz) {
    // Row aZeile takes record i of the array; MaxFaecher is the bound handed to the base helper.
    AusArraySchreiben(MaxFaecher, anz, [&](int aZeile, int i) { FromRecord(aZeile, (*arr)[i]); });
}

void TMemTableFaecher::IntoArray(pArrSeFach arr, int& anz) {
    // ZeilenInArray reports whether every row fit into the array; the text begins its message for
    // a table with more rows than the array holds.
    const bool vollstaendig = ZeilenInArray(Table, *arr, anz, QStringLiteral("Zu viele Fächer in Fachdatei (max. "),
                                            [this](int r, tRecSeFach& rec) { ToRecord(r, rec); });
    // A cut-off array is left in table order; only a complete one is sorted by short form, with
    // the comparison given here.
    if (vollstaendig)
        RecordsSortieren(
            *arr, anz, [](const tRecSeFach& rec) { return rec.fKurzform; },
            [](const StrKurzFa& a, const StrKurzFa& b) { return a > b; });
}
