/*
 * Gives the course program's input fields their limits by reading them from the column definitions
 * of one default-built table of each kind, so a field follows its column's width and kind. Each
 * public function pairs the caption the window shows with a column looked up by name through
 * Spalte and SpaltenFeld. The class short form is narrowed further, and the year-group level and
 * the mark are plain digit fields with no column behind them.
 */
#include "coursedata/master_data_field_limits.h"

#include "coursedata/classes_table.h"
#include "coursedata/courses_table.h"
#include "coursedata/record_field_limits.h"
#include "coursedata/students_table.h"
#include "coursedata/subjects_table.h"
#include "coursedata/teachers_table.h"

namespace {

// One table of each kind, for its column definitions.
const TMemTableFaecher& Faecher() {
    // Built on first use and kept for the rest of the run; here only its column definitions are
    // read, never its rows.
    static const TMemTableFaecher t;
    return t;
}
const TMemTableKurse& Kurse() {
    static const TMemTableKurse t;
    return t;
}
const TMemTableKlassen& Klassen() {
    static const TMemTableKlassen t;
    return t;
}
const TMemTableLehrer& Lehrer() {
    static const TMemTableLehrer t;
    return t;
}
const TMemTableSchueler& Schueler() {
    static const TMemTableSchueler t;
    return t;
}

// Finds the column by name in the table's fixed column set and lets SpaltenFeld turn that column's
// definition into limits under the caption aName.
TFeldGrenzen Spalte(const QString& aName, const TMemTableBasis& aTabelle, const QString& aSpalte) {
    return SpaltenFeld(aName, aTabelle.Table.column(aTabelle.Table.indexOf(aSpalte)));
}
// For literals: the caption may hold umlauts ("Straße") and is read as UTF-8, while the column
// name is read as Latin-1.
TFeldGrenzen Spalte(const char* aName, const TMemTableBasis& aTabelle, const char* aSpalte) {
    return Spalte(QString::fromUtf8(aName), aTabelle, QLatin1String(aSpalte));
}

} // namespace

namespace Feldgrenzen {

TFeldGrenzen FachKurzform() {
    return Spalte("Kurzform", Faecher(), "Kurzform");
}
TFeldGrenzen FachLangform() {
    return Spalte("Langform", Faecher(), "Langform");
}
// The subjects window lists course rows, so its course field takes the short-form column of the
// course table under the caption "Kurs".
TFeldGrenzen FachKurs() {
    return Spalte("Kurs", Kurse(), "Kurzform");
}
TFeldGrenzen FachKursleiter() {
    return Spalte("Lehrer", Kurse(), "Kursleiter");
}

TFeldGrenzen KursKurzform() {
    return Spalte("Kurzform", Kurse(), "Kurzform");
}
TFeldGrenzen KursLangform() {
    return Spalte("Langform", Kurse(), "Langform");
}
TFeldGrenzen KursFach() {
    return Spalte("Fach", Kurse(), "Fach");
}
TFeldGrenzen KursKursleiter() {
    return Spalte("Kursleiter", Kurse(), "Kursleiter");
}
TFeldGrenzen KursMerkmal(int aNr) {
    // aNr picks both the caption and the column: aNr 1 gives "nur Schüler aus Klasse" on
    // "Merkmal1", and aNr 3 gives "nur Schüler mit Merkmal 2" on "Merkmal3".
    const QString name =
        aNr == 1 ? QStringLiteral("nur Schüler aus Klasse") : QStringLiteral("nur Schüler mit Merkmal %1").arg(aNr - 1);
    return Spalte(name, Kurse(), QStringLiteral("Merkmal%1").arg(aNr));
}

TFeldGrenzen KlasseKurzform() {
    // Typed five wide; only a rename gives a longer one.
    return Schmaler(KlasseKurzformGanz(), 5);
}
TFeldGrenzen KlasseKurzformGanz() {
    return Spalte("Kurzform", Klassen(), "Kurzform");
}
TFeldGrenzen KlasseLangform() {
    return Spalte("Langform", Klassen(), "Langform");
}
TFeldGrenzen Klassenlehrer() {
    return Spalte("Klassenlehrer", Klassen(), "Lehrer");
}
TFeldGrenzen Jahrgangsstufe() {
    // Limited to two digits by TFeldGrenzen::Ziffern rather than by any table column.
    return TFeldGrenzen::Ziffern(QStringLiteral("Jahrgangsstufe"), 2);
}

TFeldGrenzen LehrerKurzform() {
    return Spalte("Kurzform", Lehrer(), "Kurzform");
}
TFeldGrenzen LehrerLangform() {
    return Spalte("Langform", Lehrer(), "Langform");
}

TFeldGrenzen SchuelerNachname() {
    return Spalte("Nachname", Schueler(), "Nachname");
}
TFeldGrenzen SchuelerVorname() {
    return Spalte("Vorname", Schueler(), "Vorname");
}
TFeldGrenzen SchuelerPlz() {
    return Spalte("PLZ", Schueler(), "AdressePlz");
}
TFeldGrenzen SchuelerWohnort() {
    return Spalte("Wohnort", Schueler(), "AdresseOrt");
}
TFeldGrenzen SchuelerStrasse() {
    return Spalte("Straße", Schueler(), "AdresseStrasse");
}
TFeldGrenzen SchuelerKlasse() {
    return Spalte("Klasse", Schueler(), "Klasse");
}
TFeldGrenzen SchuelerAbschlussart() {
    return Spalte("Abschlussart", Schueler(), "Abschlussart");
}
TFeldGrenzen SchuelerMerkmal(int aNr) {
    // The caption and the column share the number: aNr 2 gives the caption "Merkmal 2" on the
    // column "Merkmal2".
    return Spalte(QStringLiteral("Merkmal %1").arg(aNr), Schueler(), QStringLiteral("Merkmal%1").arg(aNr));
}
TFeldGrenzen SchuelerBemerkungen() {
    return Spalte("Bemerkungen", Schueler(), "Bemerkungen");
}
TFeldGrenzen SchuelerPruefungsfach() {
    // An examination subject's field takes the limits of the first examination column, PrFach1.
    return Spalte("Fach", Schueler(), "PrFach1");
}
TFeldGrenzen SchuelerNote() {
    // A single digit, from TFeldGrenzen::Ziffern rather than from a column.
    return TFeldGrenzen::Ziffern(QStringLiteral("Note"), 1);
}

} // namespace Feldgrenzen
