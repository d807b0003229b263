/*
 * Maps student records to rows of the "SeSchueler" table and back. The constructor lays out the
 * columns, and FromRecord and ToRecord copy every field in one direction or the other. The
 * Datensatz methods find a row by the student's Id. FromArray rewrites the table from an array,
 * and IntoArray fills an array from the rows, first giving any row with an Id of the wrong length
 * a new one. Both use SchuelerRefusalNamed, so a TabellenFehler raised while a record is written
 * names the student as the rows held him before. Marks of 0 are kept as null cells.
 */
#include "coursedata/students_table.h"

#include "coursedata/array_rebuild.h"
#include "coursedata/file_objects.h"
#include "foundation/core/random_generator.h"
#include "foundation/data/table_refusal.h"
#include "foundation/text/german_format.h"

#include <type_traits>

namespace {

constexpr int kIdLaenge = SchuelerIdLaenge;

// The string starts as kIdLaenge zeros and each position is overwritten with '0' plus a draw below
// 10, so every character is a decimal digit.
QString ZifferntextErzeugen() {
    QString id(kIdLaenge, QLatin1Char('0'));
    RandomGenerator& zufall = RandomGenerator::global();
    for (int i = 0; i < kIdLaenge; ++i)
        id[i] = QLatin1Char(char('0' + zufall.below(10)));
    return id;
}

// A mark of 0 means no mark, so the cell is set null rather than holding the number 0.
void NoteSchreiben(MemTable& table, int zeile, int spalte, int note) {
    if (note == 0)
        table.setNull(zeile, spalte);
    else
        table.setInt(zeile, spalte, note);
}

// A mark read as text and converted; anything that is no number gives 0.
int NoteLesen(const MemTable& table, int zeile, int spalte) {
    bool ok = false;
    const int note = table.value(zeile, spalte).toInt(&ok);
    return ok ? note : 0;
}

} // namespace

// There is no limit on attempts: the loop returns only once aVergeben reports the drawn Id as
// free, and 20 digits give 10^20 possible Ids.
QString SchuelerIdZiehen(const std::function<bool(const QString&)>& aVergeben) {
    QString id;
    do {
        id = ZifferntextErzeugen();
    } while (aVergeben(id));
    return id;
}

// The set is captured by reference and not updated here, so a caller drawing several Ids must
// insert each result before the next draw, as IntoArray does.
QString SchuelerIdErzeugen(const QSet<QString>& aVorhandene) {
    return SchuelerIdZiehen([&](const QString& id) { return aVorhandene.contains(id); });
}

// The width of a record's short string, or of each of an array of them.
template <typename S> constexpr int SatzBreite() {
    // decltype of a subscript such as tRecSeSchueler{}.sMerkmal[1] yields a reference type, so
    // const and reference are stripped before Capacity is read.
    return std::remove_cvref_t<S>::Capacity;
}

// The FiSeSu_ members passed to FeldAnlegen are the column positions every other method uses, and
// the last argument, where present, is the width of the matching record field.
TMemTableSchueler::TMemTableSchueler() : TMemTableBasis(QStringLiteral("SeSchueler")) {
    const auto text = FieldKind::AnsiString;
    FeldAnlegen(QStringLiteral("Id"), text, 50, true, FiSeSu_Id);
    // Id is the only key column, and the Datensatz methods look rows up by it.
    Table.setColumnSoleKey(FiSeSu_Id);
    // The program makes an Id of another form anew, so only its own form is typed.
    TFeldGrenzen id = Table.column(FiSeSu_Id).limits;
    id.GenauZiffern = kIdLaenge;
    Table.setColumnLimits(FiSeSu_Id, id);
    FeldAnlegen(QStringLiteral("Nachname"), FieldKind::WideString, FreitextBreite, false, FiSeSu_Nachname);
    FeldAnlegen(QStringLiteral("Vorname"), FieldKind::WideString, FreitextBreite, false, FiSeSu_Vorname);
    FeldAnlegen(QStringLiteral("Geburtsdatum"), text, 10, false, FiSeSu_Geburtsdatum,
                SatzBreite<decltype(tRecSeSchueler::sGeburtsdatum)>());
    TFeldGrenzen geburt = Table.column(FiSeSu_Geburtsdatum).limits;
    geburt.Geburtsdatum = true;
    Table.setColumnLimits(FiSeSu_Geburtsdatum, geburt);
    FeldAnlegen(QStringLiteral("Geschlecht"), text, 1, false, FiSeSu_Geschlecht,
                SatzBreite<decltype(tRecSeSchueler::sGeschlecht)>());
    FeldAnlegen(QStringLiteral("AdresseOrt"), text, 50, false, FiSeSu_AdresseOrt,
                SatzBreite<decltype(tRecSeSchueler::sWohnort)>());
    FeldAnlegen(QStringLiteral("AdressePlz"), text, 5, false, FiSeSu_AdressePlz,
                SatzBreite<decltype(tRecSeSchueler::sPLZ)>());
    FeldAnlegen(QStringLiteral("AdresseStrasse"), text, 50, false, FiSeSu_AdresseStrasse,
                SatzBreite<decltype(tRecSeSchueler::sStrasse)>());
    FeldAnlegen(QStringLiteral("Klasse"), text, 10, false, FiSeSu_Klasse,
                SatzBreite<decltype(tRecSeSchueler::sKlasse)>());
    FeldAnlegen(QStringLiteral("BildungsgangHS"), FieldKind::Boolean, 0, false, FiSeSu_BildungsgangHS);
    FeldAnlegen(QStringLiteral("KeinePruefung"), FieldKind::Boolean, 0, false, FiSeSu_KeinePruefung);
    FeldAnlegen(QStringLiteral("Abschlussart"), text, 2, false, FiSeSu_Abschlussart,
                SatzBreite<decltype(tRecSeSchueler::sAbschlussart)>());
    // The record arrays are one-based, so each loop runs from 1 to the bound of its OneBased
    // member in the header (3, 15, 5 or 4).
    for (int i = 1; i <= 3; ++i)
        FeldAnlegen(QStringLiteral("Merkmal%1").arg(i), text, 10, false, FiSeSu_Merkmal[i],
                    SatzBreite<decltype(tRecSeSchueler{}.sMerkmal[1])>());
    for (int i = 1; i <= 15; ++i)
        FeldAnlegen(QStringLiteral("Fach%1").arg(i), text, 10, false, FiSeSu_Fach[i],
                    SatzBreite<decltype(tRecSeSchueler{}.sFach[1])>());
    for (int i = 1; i <= 15; ++i)
        FeldAnlegen(QStringLiteral("Kurs%1").arg(i), text, 10, false, FiSeSu_Kurs[i],
                    SatzBreite<decltype(tRecSeSchueler{}.sKurs[1])>());
    // Like the name columns, Bemerkungen gets no record width, and FromRecord and ToRecord copy it
    // without toString.
    FeldAnlegen(QStringLiteral("Bemerkungen"), text, 100, false, FiSeSu_Bemerkungen);
    for (int i = 1; i <= 5; ++i)
        FeldAnlegen(QStringLiteral("PrFach%1").arg(i), text, 10, false, FiSeSu_PrFach[i],
                    SatzBreite<decltype(tRecSeSchueler{}.sPrFach[1])>());
    for (int i = 1; i <= 5; ++i)
        FeldAnlegen(QStringLiteral("PrZusatz%1").arg(i), FieldKind::Boolean, 0, false, FiSeSu_PrZusatz[i]);
    for (int i = 1; i <= 5; ++i)
        FeldAnlegen(QStringLiteral("PrNote%1").arg(i), FieldKind::Int32, 0, false, FiSeSu_PrNote[i]);
    for (int i = 1; i <= 4; ++i)
        FeldAnlegen(QStringLiteral("PrSFach%1").arg(i), text, 10, false, FiSeSu_PrSFach[i],
                    SatzBreite<decltype(tRecSeSchueler{}.sPrSFach[1])>());
    for (int i = 1; i <= 4; ++i)
        FeldAnlegen(QStringLiteral("PrSNote%1").arg(i), FieldKind::Int32, 0, false, FiSeSu_PrSNote[i]);
    for (int i = 1; i <= 4; ++i)
        FeldAnlegen(QStringLiteral("PrSNoteJ%1").arg(i), FieldKind::Int32, 0, false, FiSeSu_PrSNoteJ[i]);
    for (int i = 1; i <= 4; ++i)
        FeldAnlegen(QStringLiteral("PrSNachtermin%1").arg(i), FieldKind::Boolean, 0, false, FiSeSu_PrSNachtermin[i]);
    for (int i = 1; i <= 5; ++i)
        FeldAnlegen(QStringLiteral("PrZuhoerer%1").arg(i), FieldKind::Int32, 0, false, FiSeSu_PrZuhoerer[i]);
    for (int i = 1; i <= 5; ++i)
        FeldAnlegen(QStringLiteral("PrGruppe%1").arg(i), text, 10, false, FiSeSu_PrGruppe[i],
                    SatzBreite<decltype(tRecSeSchueler{}.sPrGruppe[1])>());
    for (int i = 1; i <= 5; ++i)
        FeldAnlegen(QStringLiteral("PrGruppeInd%1").arg(i), FieldKind::Int32, 0, false, FiSeSu_PrGruppeInd[i]);
}

// A setter that refuses a value stops the copy part way through the row, with the earlier columns
// already written; FromArray and the writer wrap the call in SchuelerRefusalNamed for that reason.
void TMemTableSchueler::FromRecord(int aZeile, const tRecSeSchueler& rec) {
    MemTable& t = Table;
    const int z = aZeile;
    t.setText(z, FiSeSu_Id, rec.sId);
    t.setText(z, FiSeSu_Nachname, rec.sNachname);
    t.setText(z, FiSeSu_Vorname, rec.sVorname);
    t.setText(z, FiSeSu_Geburtsdatum, rec.sGeburtsdatum.toString());
    t.setText(z, FiSeSu_Geschlecht, rec.sGeschlecht.toString());
    t.setText(z, FiSeSu_AdresseOrt, rec.sWohnort.toString());
    t.setText(z, FiSeSu_AdressePlz, rec.sPLZ.toString());
    t.setText(z, FiSeSu_AdresseStrasse, rec.sStrasse.toString());
    t.setText(z, FiSeSu_Klasse, rec.sKlasse.toString());
    t.setBool(z, FiSeSu_BildungsgangHS, rec.sBildungsgangHS);
    t.setBool(z, FiSeSu_KeinePruefung, rec.sKeinePruefung);
    t.setText(z, FiSeSu_Abschlussart, rec.sAbschlussart.toString());
    for (int i = 1; i <= 3; ++i)
        t.setText(z, FiSeSu_Merkmal[i], rec.sMerkmal[i].toString());
    for (int i = 1; i <= 15; ++i) {
        t.setText(z, FiSeSu_Fach[i], rec.sFach[i].toString());
        t.setText(z, FiSeSu_Kurs[i], rec.sKurs[i].toString());
    }
    t.setText(z, FiSeSu_Bemerkungen, rec.sBemerkungen);
    for (int i = 1; i <= 5; ++i) {
        t.setText(z, FiSeSu_PrFach[i], rec.sPrFach[i].toString());
        t.setBool(z, FiSeSu_PrZusatz[i], rec.sPrZusatz[i]);
        NoteSchreiben(t, z, FiSeSu_PrNote[i], rec.sPrNote[i]);
        // PrZuhoerer and PrGruppeInd go through setInt, so unlike the marks a 0 here is stored as
        // 0.
        t.setInt(z, FiSeSu_PrZuhoerer[i], rec.sPrZuhoerer[i]);
        t.setText(z, FiSeSu_PrGruppe[i], rec.sPrGruppe[i].toString());
        t.setInt(z, FiSeSu_PrGruppeInd[i], rec.sPrGruppeInd[i]);
    }
    for (int i = 1; i <= 4; ++i) {
        t.setText(z, FiSeSu_PrSFach[i], rec.sPrSFach[i].toString());
        NoteSchreiben(t, z, FiSeSu_PrSNote[i], rec.sPrSNote[i]);
        NoteSchreiben(t, z, FiSeSu_PrSNoteJ[i], rec.sPrSNoteJ[i]);
        t.setBool(z, FiSeSu_PrSNachtermin[i], rec.sPrSNachtermin[i]);
    }
}

void TMemTableSchueler::ToRecord(int aZeile, tRecSeSchueler& rec) const {
    const MemTable& t = Table;
    const int z = aZeile;
    rec.sId = t.asText(z, FiSeSu_Id);
    rec.sNachname = t.asText(z, FiSeSu_Nachname);
    rec.sVorname = t.asText(z, FiSeSu_Vorname);
    // A birth date is written as "dd.mm.yyyy". A text that is no date stays as it is:
    // refusing it would make the whole year group unopenable, and emptying it would
    // lose it at the next save of the record.
    rec.sGeburtsdatum = t.asText(z, FiSeSu_Geburtsdatum);
    // An empty birth date skips parsing and stays empty.
    if (!rec.sGeburtsdatum.isEmpty()) {
        const QDate datum = GermanFormat::parseDate(rec.sGeburtsdatum.toString());
        if (datum.isValid())
            rec.sGeburtsdatum = GermanFormat::formatDate(datum);
    }
    rec.sGeschlecht = t.asText(z, FiSeSu_Geschlecht);
    rec.sWohnort = t.asText(z, FiSeSu_AdresseOrt);
    rec.sPLZ = t.asText(z, FiSeSu_AdressePlz);
    rec.sStrasse = t.asText(z, FiSeSu_AdresseStrasse);
    rec.sKlasse = t.asText(z, FiSeSu_Klasse);
    rec.sBildungsgangHS = t.asBool(z, FiSeSu_BildungsgangHS);
    rec.sKeinePruefung = t.asBool(z, FiSeSu_KeinePruefung);
    rec.sAbschlussart = t.asText(z, FiSeSu_Abschlussart);
    for (int i = 1; i <= 3; ++i)
        rec.sMerkmal[i] = t.asText(z, FiSeSu_Merkmal[i]);
    for (int i = 1; i <= 15; ++i) {
        rec.sFach[i] = t.asText(z, FiSeSu_Fach[i]);
        rec.sKurs[i] = t.asText(z, FiSeSu_Kurs[i]);
    }
    rec.sBemerkungen = t.asText(z, FiSeSu_Bemerkungen);
    for (int i = 1; i <= 5; ++i) {
        rec.sPrFach[i] = t.asText(z, FiSeSu_PrFach[i]);
        rec.sPrZusatz[i] = t.asBool(z, FiSeSu_PrZusatz[i]);
        rec.sPrNote[i] = NoteLesen(t, z, FiSeSu_PrNote[i]);
        // Only the mark columns go through NoteLesen; the other integer columns are read with
        // asInt.
        rec.sPrZuhoerer[i] = t.asInt(z, FiSeSu_PrZuhoerer[i]);
        rec.sPrGruppe[i] = t.asText(z, FiSeSu_PrGruppe[i]);
        rec.sPrGruppeInd[i] = t.asInt(z, FiSeSu_PrGruppeInd[i]);
    }
    for (int i = 1; i <= 4; ++i) {
        rec.sPrSFach[i] = t.asText(z, FiSeSu_PrSFach[i]);
        rec.sPrSNote[i] = NoteLesen(t, z, FiSeSu_PrSNote[i]);
        rec.sPrSNoteJ[i] = NoteLesen(t, z, FiSeSu_PrSNoteJ[i]);
        rec.sPrSNachtermin[i] = t.asBool(z, FiSeSu_PrSNachtermin[i]);
    }
}

// The row lookup by rec.sId is left to ZeilenMitSchluesselSchreiben, which runs the lambda for the
// row it finds; the display name goes along with the key.
void TMemTableSchueler::DatensatzSpeichern(const tRecSeSchueler& rec) {
    ZeileMitSchluesselSchreiben(
        rec.sId, [&](int r) { FromRecord(r, rec); }, SchuelerAnzeigename(rec));
}

// The row is appended and filled; the result is true whenever FromRecord returns rather than
// throws.
bool TMemTableSchueler::DatensatzNeu(const tRecSeSchueler& rec) {
    FromRecord(Table.appendRow(), rec);
    return true;
}

void TMemTableSchueler::DatensatzLoeschen(const tRecSeSchueler& rec) {
    ZeileMitSchluesselLoeschen(rec.sId, SchuelerAnzeigename(rec));
}

// The cell is compared with aValue converted to the column's kind, so a value that converts to
// what the cell already holds writes nothing. Only a real change reaches setValue, and it stores
// aValue unconverted.
void TMemTableSchueler::DatenfeldSpeichern(int /*nr*/, int feldnr, const tRecSeSchueler& rec, const MemValue& aValue) {
    const int r = ZeileMitSchluessel(rec.sId, SchuelerAnzeigename(rec));
    const MemColumn& spalte = Table.column(feldnr);
    if (Table.value(r, feldnr) != aValue.convertedTo(spalte.kind))
        Table.setValue(r, feldnr, aValue);
}

// Record i (one-based) is written into row aZeile. i - 1 is the zero-based row of the old copy at
// the same position, the fallback name source when the record's Id no longer matches any old row.
void TMemTableSchueler::FromArray(const tArrSeSchueler* arr, int anz) {
    // The rows as they were (a copy shares them): the students as the user knows them.
    const MemTable vorher = Table;
    AusArraySchreiben(MaxSchueler, anz, [&](int aZeile, int i) {
        SchuelerRefusalNamed(vorher, i - 1, (*arr)[i], [&] { FromRecord(aZeile, (*arr)[i]); });
    });
}

namespace {

// "Nachname, Vorname" of row aZeile; empty when the row holds neither.
QString ZeilenName(const MemTable& aTabelle, int aZeile) {
    // Columns are looked up by name because the function takes a bare MemTable. A missing column
    // or a row out of range gives an empty name.
    const int nachname = aTabelle.indexOf(QStringLiteral("Nachname"));
    const int vorname = aTabelle.indexOf(QStringLiteral("Vorname"));
    if (aZeile < 0 || aZeile >= aTabelle.rowCount() || nachname < 0 || vorname < 0)
        return {};
    const QString n = aTabelle.asText(aZeile, nachname);
    const QString v = aTabelle.asText(aZeile, vorname);
    // A surname with no first name still gives the surname followed by ", ", and only both empty
    // gives the empty string.
    return n.isEmpty() && v.isEmpty() ? QString() : n + QStringLiteral(", ") + v;
}

} // namespace

void SchuelerRefusalNamed(const MemTable& aVorher, int aZeile, const tRecSeSchueler& aRec,
                          const std::function<void()>& aSchreiben) {
    try {
        aSchreiben();
    } catch (const TabellenFehler& f) {
        QString name;
        const int id = aVorher.indexOf(QStringLiteral("Id"));
        // The search stops at the first row whose Id matches and yields a non-empty name. An empty
        // record Id skips it entirely, so a row whose key is still empty is never taken for the
        // student.
        for (int r = 0; r < aVorher.rowCount() && name.isEmpty() && id >= 0 && !aRec.sId.isEmpty(); ++r) {
            if (aVorher.asText(r, id) == aRec.sId)
                name = ZeilenName(aVorher, r);
        }
        if (name.isEmpty())
            name = ZeilenName(aVorher, aZeile);
        if (name.isEmpty() && !(aRec.sNachname.isEmpty() && aRec.sVorname.isEmpty()))
            name = aRec.sNachname + QStringLiteral(", ") + aRec.sVorname;
        // The last fallback is the record's Id, or, when that is empty too, the key the refusal
        // itself carried.
        if (name.isEmpty())
            name = aRec.sId.isEmpty() ? f.Schluessel() : aRec.sId;
        // The new error keeps the original text and table and replaces only the name.
        throw TabellenFehler(f.text(), f.Tabelle(), name);
    }
}

void TMemTableSchueler::IntoArray(pArrSeSchueler arr, int& anz) {
    // A new Id must not repeat one that any row holds.
    QSet<QString> vorhandeneIds;
    vorhandeneIds.reserve(Table.rowCount());
    for (int r = 0; r < Table.rowCount(); ++r)
        vorhandeneIds.insert(Table.asText(r, FiSeSu_Id));

    const bool vollstaendig = ZeilenInArray(
        Table, *arr, anz, QStringLiteral("Zu viele Schueler in Schülerdatei (max. "), [&](int r, tRecSeSchueler& rec) {
            // Only the length is checked, so an empty Id gets a new one while a 20-character Id of
            // any content is kept. The new Id is written into the table before ToRecord so that
            // the record carries it, and it is added to the set so two new Ids in one pass differ.
            if (Table.asText(r, FiSeSu_Id).size() != kIdLaenge) {
                const QString id = SchuelerIdErzeugen(vorhandeneIds);
                vorhandeneIds.insert(id);
                Table.setText(r, FiSeSu_Id, id);
            }
            ToRecord(r, rec);
        });
    // Sorting happens only when ZeilenInArray took every row. The key is built from surname and
    // first name joined without a separator and compared through collation sort keys.
    if (vollstaendig)
        RecordsSortieren(
            *arr, anz,
            [](const tRecSeSchueler& rec) { return GermanFormat::nameSortKey(rec.sNachname + rec.sVorname); },
            [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) > 0; });
}
