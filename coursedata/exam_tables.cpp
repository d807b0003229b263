/*
 * Maps the examination boards, supervisions and examinations onto the tables SePpFpa,
 * SePpAufsichten and SePruefungen. Each constructor creates the columns and keeps their indices.
 * FromRecord and ToRecord copy one record through those indices. FromArray and IntoArray move
 * whole arrays with the shared helpers and sort only a complete result. The records keep TDateTime
 * doubles while the table keeps dates and millisecond times, so four local helpers convert between
 * them at the table boundary.
 */
#include "coursedata/exam_tables.h"

#include "coursedata/array_rebuild.h"

#include <utility>

namespace {

void DatumSchreiben(MemTable& t, int zeile, int spalte, TDateTime wert) {
    // Only the whole day survives: the value is truncated toward zero, so any time part is
    // dropped.
    t.setDate(zeile, spalte, DateTimeToDate(wert));
}

TDateTime DatumLesen(const MemTable& t, int zeile, int spalte) {
    // An invalid date from the table comes back as day number 0.
    return DateToDateTime(t.asDate(zeile, spalte));
}

void ZeitSchreiben(MemTable& t, int zeile, int spalte, TDateTime wert) {
    // Only the time of day is kept, rounded to whole ms and held in 0..MSecsPerDay-1. For example,
    // 0.5 gives 43,200,000 ms and 2.25 gives 21,600,000 ms, with the day dropped.
    t.setTimeMs(zeile, spalte, DateTimeToTimeMs(wert));
}

TDateTime ZeitLesen(const MemTable& t, int zeile, int spalte) {
    // Gives a pure fraction below 1, so a time read back has no day part.
    return TimeMsToDateTime(t.asTimeMs(zeile, spalte));
}

} // namespace

// ---- examination boards ------------------------------------------------------------

TMemTablePpFpa::TMemTablePpFpa() : TMemTableBasis(QStringLiteral("SePpFpa")) {
    FeldAnlegen(QStringLiteral("Fach"), FieldKind::AnsiString, 10, true, FiSePpFpa_Fach);
    FeldAnlegen(QStringLiteral("Klasse"), FieldKind::AnsiString, 10, false, FiSePpFpa_Klasse);
    // There are six teacher columns, each sized by the capacity of the record's teacher type.
    for (int i = 1; i <= 6; ++i)
        FeldAnlegen(QStringLiteral("Lehrer%1").arg(i), FieldKind::AnsiString, 10, false, FiSePpFpa_Lehrer[i],
                    StrKurzLe::Capacity);
}

// Subject and class are plain strings in this record; only the teachers need toString.
void TMemTablePpFpa::FromRecord(int aZeile, const tRecSePpFpa& rec) {
    Table.setText(aZeile, FiSePpFpa_Fach, rec.Fach);
    Table.setText(aZeile, FiSePpFpa_Klasse, rec.Klasse);
    for (int i = 1; i <= 6; ++i)
        Table.setText(aZeile, FiSePpFpa_Lehrer[i], rec.Lehrer[i].toString());
}

void TMemTablePpFpa::ToRecord(int aZeile, tRecSePpFpa& rec) const {
    rec.Fach = Table.asText(aZeile, FiSePpFpa_Fach);
    rec.Klasse = Table.asText(aZeile, FiSePpFpa_Klasse);
    for (int i = 1; i <= 6; ++i)
        rec.Lehrer[i] = Table.asText(aZeile, FiSePpFpa_Lehrer[i]);
}

void TMemTablePpFpa::FromArray(const tArrSePpFpa* arr, int anz) {
    AusArraySchreiben(MaxPpFpa, anz, [&](int aZeile, int i) { FromRecord(aZeile, (*arr)[i]); });
}

void TMemTablePpFpa::IntoArray(pArrSePpFpa arr, int& anz) {
    const bool vollstaendig = ZeilenInArray(Table, *arr, anz, QStringLiteral("Zu viele Fachprüfungsausschüsse (max. "),
                                            [this](int r, tRecSePpFpa& rec) { ToRecord(r, rec); });
    // Boards are sorted by subject with a case-sensitive comparison, and only when every row fit
    // into the array.
    if (vollstaendig)
        RecordsSortieren(
            *arr, anz, [](const tRecSePpFpa& rec) { return rec.Fach; },
            [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) > 0; });
}

// ---- supervisions ------------------------------------------------------------------

TMemTablePpAufsichten::TMemTablePpAufsichten() : TMemTableBasis(QStringLiteral("SePpAufsichten")) {
    // Nr, Datum and ZeitNr are created as key fields. The constraints below then use the indices
    // these calls filled in, so they must come after them.
    FeldAnlegen(QStringLiteral("Nr"), FieldKind::Int16, 0, true, FiSePpAuf_Nr);
    FeldAnlegen(QStringLiteral("Datum"), FieldKind::Date, 0, true, FiSePpAuf_Datum);
    FeldAnlegen(QStringLiteral("ZeitNr"), FieldKind::Int16, 0, true, FiSePpAuf_ZeitNr);
    // One record per time range of a supervision: number and range are its key, and
    // the planning reads ranges 1..AufsichtZeitraeume of numbers from 1 only.
    Table.setColumnUniqueKey(FiSePpAuf_Nr);
    Table.setColumnUniqueKey(FiSePpAuf_ZeitNr);
    // Numbers are limited to 1..32767 and range numbers to 1..AufsichtZeitraeume, so a row cannot
    // name a range that the planning does not read.
    AuswahlSetzen(FiSePpAuf_Nr, 1, 32767);
    AuswahlSetzen(FiSePpAuf_ZeitNr, 1, AufsichtZeitraeume);
    FeldAnlegen(QStringLiteral("Raum"), FieldKind::AnsiString, FreitextBreite, false, FiSePpAuf_Raum);
    FeldAnlegen(QStringLiteral("ZeitVon"), FieldKind::Time, 0, false, FiSePpAuf_ZeitVon);
    FeldAnlegen(QStringLiteral("ZeitBis"), FieldKind::Time, 0, false, FiSePpAuf_ZeitBis);
    for (int i = 1; i <= 3; ++i)
        FeldAnlegen(QStringLiteral("Lehrer%1").arg(i), FieldKind::AnsiString, 10, false, FiSePpAuf_Lehrer[i]);
}

void TMemTablePpAufsichten::FromRecord(int aZeile, const tRecSePpAufsicht& rec) {
    Table.setInt(aZeile, FiSePpAuf_Nr, rec.Nr);
    // Date and times go through the local helpers, so a stored supervision keeps only its day and
    // the two times of day.
    DatumSchreiben(Table, aZeile, FiSePpAuf_Datum, rec.Datum);
    Table.setInt(aZeile, FiSePpAuf_ZeitNr, rec.ZeitNr);
    Table.setText(aZeile, FiSePpAuf_Raum, rec.Raum);
    ZeitSchreiben(Table, aZeile, FiSePpAuf_ZeitVon, rec.ZeitVon);
    ZeitSchreiben(Table, aZeile, FiSePpAuf_ZeitBis, rec.ZeitBis);
    for (int i = 1; i <= 3; ++i)
        Table.setText(aZeile, FiSePpAuf_Lehrer[i], rec.Lehrer[i]);
}

void TMemTablePpAufsichten::ToRecord(int aZeile, tRecSePpAufsicht& rec) const {
    // Reading back through the helpers makes Datum a whole day number and the times pure
    // fractions. A record that is written and read again can therefore differ from the original in
    // those parts.
    rec.Nr = Table.asInt(aZeile, FiSePpAuf_Nr);
    rec.Datum = DatumLesen(Table, aZeile, FiSePpAuf_Datum);
    rec.ZeitNr = Table.asInt(aZeile, FiSePpAuf_ZeitNr);
    rec.Raum = Table.asText(aZeile, FiSePpAuf_Raum);
    rec.ZeitVon = ZeitLesen(Table, aZeile, FiSePpAuf_ZeitVon);
    rec.ZeitBis = ZeitLesen(Table, aZeile, FiSePpAuf_ZeitBis);
    for (int i = 1; i <= 3; ++i)
        rec.Lehrer[i] = Table.asText(aZeile, FiSePpAuf_Lehrer[i]);
}

void TMemTablePpAufsichten::FromArray(const tArrSePpAufsichten* arr, int anz) {
    AusArraySchreiben(MaxAufsichten, anz, [&](int aZeile, int i) { FromRecord(aZeile, (*arr)[i]); });
}

void TMemTablePpAufsichten::IntoArray(pArrSePpAufsichten arr, int& anz) {
    // The other tables name their limit; the supervisions do the same in their words.
    const bool vollstaendig = ZeilenInArray(Table, *arr, anz, QStringLiteral("Zu viele Aufsichten (max. "),
                                            [this](int r, tRecSePpAufsicht& rec) { ToRecord(r, rec); });
    // Pairs are compared lexicographically, number first. (2, 1) compares greater than (1, 3)
    // because 2 against 1 decides before the range is looked at.
    if (vollstaendig)
        RecordsSortieren(
            *arr, anz, [](const tRecSePpAufsicht& rec) { return std::pair(rec.Nr, rec.ZeitNr); },
            [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a > b; });
}

// ---- examinations ------------------------------------------------------------------

TMemTablePruefungen::TMemTablePruefungen() : TMemTableBasis(QStringLiteral("SePruefungen")) {
    const auto text = FieldKind::AnsiString;
    const auto klein = FieldKind::Int16;
    // The bar number goes into the column named Leiste through the index FiSePr_Nr.
    FeldAnlegen(QStringLiteral("Leiste"), klein, 0, true, FiSePr_Nr);
    FeldAnlegen(QStringLiteral("PrNr"), klein, 0, true, FiSePr_PrNr);
    FeldAnlegen(QStringLiteral("Datum"), FieldKind::Date, 0, true, FiSePr_Datum);
    // One record per slot: bar and slot number are its key, and the planning reads
    // only the slots that exist.
    Table.setColumnUniqueKey(FiSePr_Nr);
    Table.setColumnUniqueKey(FiSePr_PrNr);
    AuswahlSetzen(FiSePr_Nr, 1, MaxLeisten);
    AuswahlSetzen(FiSePr_PrNr, 1, MaxLeistenPruefungen);
    FeldAnlegen(QStringLiteral("Raum"), text, FreitextBreite, false, FiSePr_Raum);
    FeldAnlegen(QStringLiteral("VRaum"), text, FreitextBreite, false, FiSePr_VRaum);
    FeldAnlegen(QStringLiteral("Beginn"), FieldKind::Time, 0, false, FiSePr_Beginn);
    FeldAnlegen(QStringLiteral("DauerV"), klein, 0, false, FiSePr_DauerV);
    FeldAnlegen(QStringLiteral("DauerP"), klein, 0, false, FiSePr_DauerP);
    FeldAnlegen(QStringLiteral("DauerB"), klein, 0, false, FiSePr_DauerB);
    // Subject and teacher columns are sized by the capacity of the record's string types.
    FeldAnlegen(QStringLiteral("Fach"), text, 10, false, FiSePr_Fach, StrKurzFa::Capacity);
    FeldAnlegen(QStringLiteral("Zusatz"), klein, 0, false, FiSePr_Zusatz);
    // Students are kept as a wide string of width NamensSchluesselBreite, unlike the other text
    // columns.
    FeldAnlegen(QStringLiteral("Schueler"), FieldKind::WideString, NamensSchluesselBreite, false, FiSePr_Schueler);
    for (int i = 1; i <= 6; ++i)
        FeldAnlegen(QStringLiteral("Lehrer%1").arg(i), text, 10, false, FiSePr_Lehrer[i], StrKurzLe::Capacity);
    FeldAnlegen(QStringLiteral("Gruppe"), text, 10, false, FiSePr_Gruppe);
    FeldAnlegen(QStringLiteral("Zuhoerer"), klein, 0, false, FiSePr_Zuhoerer);
}

void TMemTablePruefungen::FromRecord(int aZeile, const tRecSePruefung& rec) {
    MemTable& t = Table;
    t.setInt(aZeile, FiSePr_Nr, rec.Leiste);
    t.setInt(aZeile, FiSePr_PrNr, rec.PrNr);
    // Datum keeps only its day and Beginn only its time of day, as the helpers above cut them.
    DatumSchreiben(t, aZeile, FiSePr_Datum, rec.Datum);
    t.setText(aZeile, FiSePr_Raum, rec.Raum);
    t.setText(aZeile, FiSePr_VRaum, rec.VRaum);
    ZeitSchreiben(t, aZeile, FiSePr_Beginn, rec.Beginn);
    t.setInt(aZeile, FiSePr_DauerV, rec.DauerV);
    t.setInt(aZeile, FiSePr_DauerP, rec.DauerP);
    t.setInt(aZeile, FiSePr_DauerB, rec.DauerB);
    t.setText(aZeile, FiSePr_Fach, rec.Fach.toString());
    t.setInt(aZeile, FiSePr_Zusatz, rec.Zusatz);
    t.setText(aZeile, FiSePr_Schueler, rec.Schueler);
    for (int i = 1; i <= 6; ++i)
        t.setText(aZeile, FiSePr_Lehrer[i], rec.Lehrer[i].toString());
    t.setText(aZeile, FiSePr_Gruppe, rec.Gruppe);
    t.setInt(aZeile, FiSePr_Zuhoerer, rec.Zuhoerer);
}

void TMemTablePruefungen::ToRecord(int aZeile, tRecSePruefung& rec) const {
    const MemTable& t = Table;
    rec.Leiste = t.asInt(aZeile, FiSePr_Nr);
    rec.PrNr = t.asInt(aZeile, FiSePr_PrNr);
    rec.Datum = DatumLesen(t, aZeile, FiSePr_Datum);
    rec.Raum = t.asText(aZeile, FiSePr_Raum);
    rec.VRaum = t.asText(aZeile, FiSePr_VRaum);
    rec.Beginn = ZeitLesen(t, aZeile, FiSePr_Beginn);
    rec.DauerV = t.asInt(aZeile, FiSePr_DauerV);
    rec.DauerP = t.asInt(aZeile, FiSePr_DauerP);
    rec.DauerB = t.asInt(aZeile, FiSePr_DauerB);
    rec.Fach = t.asText(aZeile, FiSePr_Fach);
    rec.Zusatz = t.asInt(aZeile, FiSePr_Zusatz);
    rec.Schueler = t.asText(aZeile, FiSePr_Schueler);
    for (int i = 1; i <= 6; ++i)
        rec.Lehrer[i] = t.asText(aZeile, FiSePr_Lehrer[i]);
    rec.Gruppe = t.asText(aZeile, FiSePr_Gruppe);
    rec.Zuhoerer = t.asInt(aZeile, FiSePr_Zuhoerer);
}

void TMemTablePruefungen::FromArray(const tArrSePruefungen* arr, int anz) {
    AusArraySchreiben(MaxPruefungen, anz, [&](int aZeile, int i) { FromRecord(aZeile, (*arr)[i]); });
}

void TMemTablePruefungen::IntoArray(pArrSePruefungen arr, int& anz) {
    const bool vollstaendig = ZeilenInArray(Table, *arr, anz, QStringLiteral("Zu viele Prüfungen (max. "),
                                            [this](int r, tRecSePruefung& rec) { ToRecord(r, rec); });
    if (vollstaendig)
        RecordsSortieren(
            *arr, anz, [](const tRecSePruefung& rec) { return std::pair(rec.Leiste, DateTimeToMs(rec.Beginn)); },
            [](const std::pair<int, std::int64_t>& a, const std::pair<int, std::int64_t>& b) { return a > b; });
}
