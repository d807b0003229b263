/*
 * Implements the record edits, copies and counts of the nine file objects, and the globals that
 * hold them. Single-record edits of subjects, classes, courses, teachers and students go through
 * DatensatzGanz. It runs the table write inside DatensatzBenannt, rebuilds into a spare array, and
 * only then updates the live array and its count; on failure it restores the table and refuses the
 * year-group change. InClassKopieren and VonClassKopieren move the count and the records up to it
 * between arrays without touching the table. The globals are null until TabellenDateienErzeugen
 * creates them.
 */
#include "coursedata/file_objects.h"

#include "coursedata/array_spares.h"
#include "coursedata/year_group_change.h"
#include "foundation/data/table_refusal.h"

#include <QSet>

#include <memory>

namespace {

// One record written, changed or deleted is one change of the year group: a failure of
// any kind at any of its cells or in the rebuild of its array leaves the table and the
// array as before and is passed on (a refusal naming the record). Its cost follows what
// it writes, alone or inside a command that keeps a copy of its own: the table's copy
// shares its rows (it costs the columns), and the array is rebuilt into a spare one,
// of which the array takes only the records that differ, once the rebuild is complete.
template <typename Datei, typename A>
void DatensatzGanz(Datei& aDatei, A& aArray, int& aAnzahl, const QString& aName,
                   const std::function<void()>& aSchreiben) {
    // The copy is taken before any write so that the catch can put back every cell aSchreiben
    // changed, including rows it added or removed.
    MemTable tabelle = aDatei.Data.Table;
    try {
        // Rebuilding into a spare array, not into aArray, means a failure inside IntoArray leaves
        // the live array and its count untouched.
        const typename TArrayVorrat<A>::Ersatz neu = TArrayVorrat<A>::Nehmen();
        // IntoArray sets anzahl; aAnzahl itself is written only once every record has been taken.
        int anzahl = 0;
        // Both the write and the rebuild run inside DatensatzBenannt, so a key-less table refusal
        // from either is relabelled with aName before the catch below sees it.
        DatensatzBenannt(aName, [&] {
            aSchreiben();
            aDatei.Data.IntoArray(neu.get(), anzahl);
        });
        // Nothing below can fail: a record's texts are shared, the rest plain values.
        for (int i = 1; i <= anzahl; ++i) {
            // Only records 1..anzahl are visited, and each is assigned only when it differs. If
            // the rebuild yields 4 where there were 5, record 5 keeps its old contents but lies
            // outside the new count.
            if (!(aArray[i] == (*neu)[i]))
                aArray[i] = (*neu)[i];
        }
        // The count is written last, after every record it covers has been taken.
        aAnzahl = anzahl;
    } catch (...) {
        // The table is restored before the year-group change is refused and the error leaves, so
        // both the table and the array are as they were before the write.
        aDatei.Data.Table = std::move(tabelle);
        TJahrgangAenderung::AlleAblehnen();
        // The nested rethrow turns a Fehler into a refused year-group change with the original as
        // its cause; any other exception type leaves unchanged.
        try {
            throw;
        } catch (const Fehler& f) {
            throw Fehler(JahrgangAenderungAbgelehnt(f));
        }
    }
}

// Count and records 1..anz into the other array; its records beyond stay.
template <typename Arr> void RecordsKopieren(const Arr& von, int anz, Arr& nach) {
    // With anz 0 nothing is copied and nach keeps every record it held.
    for (int i = 1; i <= anz; ++i)
        nach[i] = von[i];
}

} // namespace

QString SchuelerAnzeigename(const tRecSeSchueler& aRec) {
    return aRec.sNachname + QStringLiteral(", ") + aRec.sVorname;
}

// Only TabellenFehler is handled here; every other exception passes through untouched.
void DatensatzBenannt(const QString& aName, const std::function<void()>& aSchreiben) {
    try {
        aSchreiben();
    } catch (const TabellenFehler& f) {
        // An error that already names a key keeps that key, and an empty aName has nothing to add,
        // so both cases are rethrown as they are. Otherwise the same text and table are thrown
        // again with aName as the key.
        if (!f.Schluessel().isEmpty() || aName.isEmpty())
            throw;
        throw TabellenFehler(f.text(), f.Tabelle(), aName);
    }
}

// ---- subjects

void TFaecherDatei::TableIntoArray() {
    Data.IntoArray(Arr.Faecher, Arr.AnzFaecher);
}

void TFaecherDatei::DatensatzSpeichern(const tRecSeFach& rec) {
    DatensatzGanz(*this, *Arr.Faecher, Arr.AnzFaecher, rec.fKurzform.toString(), [&] { Data.DatensatzSpeichern(rec); });
}

void TFaecherDatei::DatensatzNeu(const tRecSeFach& rec) {
    DatensatzGanz(*this, *Arr.Faecher, Arr.AnzFaecher, rec.fKurzform.toString(), [&] { Data.DatensatzNeu(rec); });
}

void TFaecherDatei::DatensatzLoeschen(const QString& key) {
    // On delete there is no record, so the key passed in names it if the table refuses.
    DatensatzGanz(*this, *Arr.Faecher, Arr.AnzFaecher, key, [&] { Data.DatensatzLoeschen(key); });
}

// Unlike the other DateiLeeren methods, no TableIntoArray follows: the count is set to 0 directly,
// and the array's records stay but lie outside that count.
void TFaecherDatei::DateiLeeren(const QString& /*apfad*/) {
    // Emptying means every row: a rewrite from the empty array would keep the rows
    // beyond the capacity, which the whole-array rewrites never drop.
    Arr.AnzFaecher = 0;
    Data.Leeren();
}

void TFaecherDatei::Initialisieren() {
    // The table is emptied first so that the rebuild that follows yields an empty array and a
    // count of 0.
    Data.Leeren();
    TableIntoArray();
}

void TFaecherDatei::InClassKopieren(TClassFaecher& aNach) const {
    // The count is set before the records are copied; target records beyond that count keep what
    // they held.
    aNach.AnzFaecher = Arr.AnzFaecher;
    RecordsKopieren(*Arr.Faecher, Arr.AnzFaecher, *aNach.Faecher);
}

void TFaecherDatei::ExportTabelle(const QString& apfad, const QString& adatei) {
    Data.ExportTabelle(apfad, adatei);
}

// ---- classes

void TKlassenDatei::TableIntoArray() {
    Data.IntoArray(Arr.Klassen, Arr.AnzKlassen);
}

void TKlassenDatei::DatensatzSpeichern(const tRecSeKlasse& rec) {
    DatensatzGanz(*this, *Arr.Klassen, Arr.AnzKlassen, rec.kKurzform.toString(), [&] { Data.DatensatzSpeichern(rec); });
}

void TKlassenDatei::DatensatzNeu(const tRecSeKlasse& rec) {
    DatensatzGanz(*this, *Arr.Klassen, Arr.AnzKlassen, rec.kKurzform.toString(), [&] { Data.DatensatzNeu(rec); });
}

void TKlassenDatei::DatensatzLoeschen(const QString& key) {
    DatensatzGanz(*this, *Arr.Klassen, Arr.AnzKlassen, key, [&] { Data.DatensatzLoeschen(key); });
}

void TKlassenDatei::DateiLeeren(const QString& /*apfad*/) {
    // Here emptying is the table's Leeren followed by a rebuild, so the array's count comes from
    // the now empty table.
    Data.Leeren();
    TableIntoArray();
}

void TKlassenDatei::Initialisieren() {
    Data.Leeren();
    TableIntoArray();
}

void TKlassenDatei::InClassKopieren(TClassKlassen& aNach) const {
    aNach.AnzKlassen = Arr.AnzKlassen;
    RecordsKopieren(*Arr.Klassen, Arr.AnzKlassen, *aNach.Klassen);
}

void TKlassenDatei::ExportTabelle(const QString& apfad, const QString& adatei) {
    Data.ExportTabelle(apfad, adatei);
}

void TKlassenDatei::FeldnamenInListe(QStringList& aliste) const {
    Data.FeldnamenInListe(aliste);
}

// ---- courses

void TKurseDatei::TableIntoArray() {
    Data.IntoArray(Arr.Kurse, Arr.AnzKurse);
}

void TKurseDatei::DatensatzSpeichern(const tRecSeKurs& rec) {
    DatensatzGanz(*this, *Arr.Kurse, Arr.AnzKurse, rec.kKurzform.toString(), [&] { Data.DatensatzSpeichern(rec); });
}

void TKurseDatei::DatensatzNeu(const tRecSeKurs& rec) {
    DatensatzGanz(*this, *Arr.Kurse, Arr.AnzKurse, rec.kKurzform.toString(), [&] { Data.DatensatzNeu(rec); });
}

void TKurseDatei::DatensatzLoeschen(const QString& key) {
    DatensatzGanz(*this, *Arr.Kurse, Arr.AnzKurse, key, [&] { Data.DatensatzLoeschen(key); });
}

void TKurseDatei::Initialisieren() {
    Data.Leeren();
    TableIntoArray();
}

void TKurseDatei::InClassKopieren(TClassKurse& aNach) const {
    aNach.AnzKurse = Arr.AnzKurse;
    RecordsKopieren(*Arr.Kurse, Arr.AnzKurse, *aNach.Kurse);
}

void TKurseDatei::ExportTabelle(const QString& apfad, const QString& adatei) {
    Data.ExportTabelle(apfad, adatei);
}

void TKurseDatei::BestimmeKurszahlen(int& anzku, int& anzst) const {
    // Sums kStunden over records 1..AnzKurse. For example, three courses of 2, 3 and 5 hours give
    // anzku 3 and anzst 10, and no courses give 0 and 0.
    anzku = Arr.AnzKurse;
    anzst = 0;
    for (int i = 1; i <= Arr.AnzKurse; ++i)
        anzst += (*Arr.Kurse)[i].kStunden;
}

// ---- teachers

void TLehrerDatei::TableIntoArray() {
    Data.IntoArray(Arr.Lehrer, Arr.AnzLehrer);
}

void TLehrerDatei::DatensatzSpeichern(const tRecSeLehrer& rec) {
    DatensatzGanz(*this, *Arr.Lehrer, Arr.AnzLehrer, rec.lKurzform.toString(), [&] { Data.DatensatzSpeichern(rec); });
}

void TLehrerDatei::DatensatzNeu(const tRecSeLehrer& rec) {
    DatensatzGanz(*this, *Arr.Lehrer, Arr.AnzLehrer, rec.lKurzform.toString(), [&] { Data.DatensatzNeu(rec); });
}

void TLehrerDatei::DatensatzLoeschen(const QString& key) {
    DatensatzGanz(*this, *Arr.Lehrer, Arr.AnzLehrer, key, [&] { Data.DatensatzLoeschen(key); });
}

void TLehrerDatei::DateiLeeren(const QString& /*apfad*/) {
    Data.Leeren();
    TableIntoArray();
}

void TLehrerDatei::Initialisieren() {
    Data.Leeren();
    TableIntoArray();
}

void TLehrerDatei::InClassKopieren(TClassLehrer& aNach) const {
    aNach.AnzLehrer = Arr.AnzLehrer;
    RecordsKopieren(*Arr.Lehrer, Arr.AnzLehrer, *aNach.Lehrer);
}

void TLehrerDatei::ExportTabelle(const QString& apfad, const QString& adatei) {
    Data.ExportTabelle(apfad, adatei);
}

void TLehrerDatei::FeldnamenInListe(QStringList& aliste) const {
    Data.FeldnamenInListe(aliste);
}

// ---- rails

void TSchienenDatei::TableIntoArray() {
    // The rails array has no count: IntoArray takes only the array.
    Data.IntoArray(Arr.Schienen);
}

void TSchienenDatei::Initialisieren() {
    Data.Leeren();
    TableIntoArray();
}

void TSchienenDatei::InClassKopieren(TClassSchienen& aNach) const {
    // No count is involved: all MaxSchienen records are copied whatever they hold.
    RecordsKopieren(*Arr.Schienen, MaxSchienen, *aNach.Schienen);
}

void TSchienenDatei::VonClassKopieren(const TClassSchienen& aVon) {
    RecordsKopieren(*aVon.Schienen, MaxSchienen, *Arr.Schienen);
}

// ---- students

void TSchuelerDatei::TableIntoArray() {
    Data.IntoArray(Arr.Schueler, Arr.AnzSchueler);
}

void TSchuelerDatei::DatensatzSpeichern(const tRecSeSchueler& rec) {
    DatensatzGanz(*this, *Arr.Schueler, Arr.AnzSchueler, SchuelerAnzeigename(rec),
                  [&] { Data.DatensatzSpeichern(rec); });
}

void TSchuelerDatei::DatensatzNeu(const QString& id, const QString& sn, const QString& sv, const QString& sg) {
    tRecSeSchueler rec;
    // The record starts from RecInitialisieren's defaults, so every field except the four set
    // below comes from there.
    TClassSchueler::RecInitialisieren(rec);
    rec.sId = id;
    rec.sNachname = sn;
    rec.sVorname = sv;
    // The birth date keeps at most its first 10 characters; a shorter text stays whole.
    rec.sGeburtsdatum = sg.left(10);
    // The refusal name is built from the finished rec, so it shows the new student's own names.
    DatensatzGanz(*this, *Arr.Schueler, Arr.AnzSchueler, SchuelerAnzeigename(rec), [&] { Data.DatensatzNeu(rec); });
}

void TSchuelerDatei::DatensatzLoeschen(const tRecSeSchueler& rec) {
    DatensatzGanz(*this, *Arr.Schueler, Arr.AnzSchueler, SchuelerAnzeigename(rec),
                  [&] { Data.DatensatzLoeschen(rec); });
}

void TSchuelerDatei::Initialisieren() {
    Data.Leeren();
    TableIntoArray();
}

void TSchuelerDatei::InClassKopieren(TClassSchueler& aNach) const {
    aNach.AnzSchueler = Arr.AnzSchueler;
    RecordsKopieren(*Arr.Schueler, Arr.AnzSchueler, *aNach.Schueler);
}

void TSchuelerDatei::VonClassKopieren(const TClassSchueler& aVon) {
    // The count is taken first, then records 1..count from aVon; own records beyond that count
    // keep their contents.
    Arr.AnzSchueler = aVon.AnzSchueler;
    RecordsKopieren(*aVon.Schueler, aVon.AnzSchueler, *Arr.Schueler);
}

void TSchuelerDatei::ExportTabelle(const QString& apfad, const QString& adatei) {
    Data.ExportTabelle(apfad, adatei);
}

void TSchuelerDatei::FeldnamenInListe(QStringList& aliste) const {
    Data.FeldnamenInListe(aliste);
}

void TSchuelerDatei::EinlesenSchuelerzahl(int& aanz) const {
    aanz = Arr.AnzSchueler;
}

QString TSchuelerDatei::ErzeugeSchuelerId() const {
    // Ids are drawn from the run's one generator and never repeat a student's Id. A draw
    // is looked up where it could stand instead of gathering every Id for each new
    // student: an import of hundreds would spend most of its time on that.
    const MemTable& t = Data.Table;
    // The predicate reports whether a drawn Id is already in use. It scans the Id column of every
    // table row and then the array's records 1..AnzSchueler, because the array can change apart
    // from the table (VonClassKopieren) and the table apart from the array
    // (FachAusFachwahlenEntfernen).
    return SchuelerIdZiehen([&](const QString& id) {
        for (int r = 0; r < t.rowCount(); ++r) {
            if (t.asText(r, Data.FiSeSu_Id) == id)
                return true;
        }
        for (int i = 1; i <= Arr.AnzSchueler; ++i) {
            if ((*Arr.Schueler)[i].sId == id)
                return true;
        }
        return false;
    });
}

void TSchuelerDatei::DatenfeldSpeichern(int anr, int afeldnr, const MemValue& aValue) {
    // Outside the students there is no record to find the row by.
    if (anr < 1 || anr > Arr.AnzSchueler)
        return;
    // anr is 1-based; the table receives the student's array record together with the column
    // position and the value.
    Data.DatenfeldSpeichern(anr, afeldnr, (*Arr.Schueler)[anr], aValue);
}

int TSchuelerDatei::FachAusFachwahlenEntfernen(const QString& aFa) {
    MemTable& t = Data.Table;
    int entfernt = 0;
    // Rows are 0-based and subject slots run from 1 to 15. Each slot whose subject equals aFa
    // exactly has both its subject and its course cleared, so a student with aFa in slots 2 and 7
    // adds 2 to the result. An empty aFa matches every empty slot.
    for (int r = 0; r < t.rowCount(); ++r) {
        for (int i = 1; i <= 15; ++i) {
            if (t.asText(r, Data.FiSeSu_Fach[i]) != aFa)
                continue;
            t.setText(r, Data.FiSeSu_Fach[i], QString());
            t.setText(r, Data.FiSeSu_Kurs[i], QString());
            ++entfernt;
        }
    }
    return entfernt;
}

// ---- examination boards, supervisions, examinations

void TPpFpaDatei::TableIntoArray() {
    Data.IntoArray(Arr.PpFpa, Arr.AnzPpFpa);
}

void TPpAufsichtenDatei::TableIntoArray() {
    Data.IntoArray(Arr.Aufsichten, Arr.AnzAufsichten);
}

void TPruefungenDatei::TableIntoArray() {
    Data.IntoArray(Arr.Pruefungen, Arr.AnzPruefungen);
}

// ---- the year group's file objects

TFaecherDatei* FaecherDatei = nullptr;
TKlassenDatei* KlassenDatei = nullptr;
TKurseDatei* KurseDatei = nullptr;
TLehrerDatei* LehrerDatei = nullptr;
TSchienenDatei* SchienenDatei = nullptr;
TSchuelerDatei* SchuelerDatei = nullptr;
TPpFpaDatei* PpFpaDatei = nullptr;
TPpAufsichtenDatei* PpAufsichtenDatei = nullptr;
TPruefungenDatei* PruefungenDatei = nullptr;

namespace {

// Deleting a null pointer does nothing, and the pointer is reset afterwards, so freeing twice is
// harmless.
template <typename T> void Freigeben(T*& datei) {
    delete datei;
    datei = nullptr;
}

} // namespace

void TabellenDateienErzeugen() {
    // Freeing first lets a second call replace the old objects instead of leaking them.
    TabellenDateienFreigeben();
    FaecherDatei = new TFaecherDatei();
    LehrerDatei = new TLehrerDatei();
    KurseDatei = new TKurseDatei();
    KlassenDatei = new TKlassenDatei();
    SchienenDatei = new TSchienenDatei();
    SchuelerDatei = new TSchuelerDatei();
    PpFpaDatei = new TPpFpaDatei();
    PpAufsichtenDatei = new TPpAufsichtenDatei();
    PruefungenDatei = new TPruefungenDatei();
}

void TabellenDateienFreigeben() {
    Freigeben(PruefungenDatei);
    Freigeben(PpAufsichtenDatei);
    Freigeben(PpFpaDatei);
    Freigeben(SchuelerDatei);
    Freigeben(SchienenDatei);
    Freigeben(KlassenDatei);
    Freigeben(KurseDatei);
    Freigeben(LehrerDatei);
    Freigeben(FaecherDatei);
}

QList<TBasisDatei*> TabellenDateien() {
    // FaecherDatei stands for all nine, since it is created first and freed last.
    if (!FaecherDatei)
        return {};
    return {FaecherDatei,  KlassenDatei, KurseDatei,        LehrerDatei,    SchienenDatei,
            SchuelerDatei, PpFpaDatei,   PpAufsichtenDatei, PruefungenDatei};
}
