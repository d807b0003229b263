#include "coursedata/master_data_field_limits.h"

#include "coursedata/classes_table.h"
#include "coursedata/courses_table.h"
#include "coursedata/record_field_limits.h"
#include "coursedata/records.h"
#include "coursedata/students_table.h"
#include "coursedata/subjects_table.h"
#include "coursedata/teachers_table.h"

namespace {

// One table of each kind, for its column definitions.
const TMemTableFaecher& Faecher() {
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

// The table's column of that name (the file's own column names).
const MemColumn& SpalteVon(const TMemTableBasis& aTabelle, const QString& aSpalte) {
    return aTabelle.Table.column(aTabelle.Table.indexOf(aSpalte));
}
template <typename S> TFeldGrenzen Kurz(const char* aName, const TMemTableBasis& aTabelle, const char* aSpalte) {
    return KurztextGrenzen<S::Capacity>(QString::fromUtf8(aName), SpalteVon(aTabelle, QLatin1String(aSpalte)));
}
TFeldGrenzen Spalte(const char* aName, const TMemTableBasis& aTabelle, const char* aSpalte) {
    return SpaltenGrenzen(QString::fromUtf8(aName), SpalteVon(aTabelle, QLatin1String(aSpalte)));
}

TFeldGrenzen Schmaler(TFeldGrenzen aGrenzen, int aBreite) {
    if (aGrenzen.Breite == 0 || aGrenzen.Breite > aBreite)
        aGrenzen.Breite = aBreite;
    return aGrenzen;
}

} // namespace

namespace Feldgrenzen {

TFeldGrenzen FachKurzform() {
    return Kurz<StrKurzFa>("Kurzform", Faecher(), "Kurzform");
}
TFeldGrenzen FachLangform() {
    return Kurz<StrLangFa>("Langform", Faecher(), "Langform");
}
TFeldGrenzen FachKurs() {
    return Kurz<StrKurzKu>("Kurs", Kurse(), "Kurzform");
}
TFeldGrenzen FachKursleiter() {
    return Kurz<StrKurzLe>("Lehrer", Kurse(), "Kursleiter");
}

TFeldGrenzen KursKurzform() {
    return Kurz<StrKurzKu>("Kurzform", Kurse(), "Kurzform");
}
TFeldGrenzen KursLangform() {
    return Kurz<StrLangKu>("Langform", Kurse(), "Langform");
}
TFeldGrenzen KursFach() {
    return Kurz<StrKurzFa>("Fach", Kurse(), "Fach");
}
TFeldGrenzen KursKursleiter() {
    return Kurz<StrKurzLe>("Kursleiter", Kurse(), "Kursleiter");
}
TFeldGrenzen KursMerkmal(int aNr) {
    const QString name =
        aNr == 1 ? QStringLiteral("nur Schüler aus Klasse") : QStringLiteral("nur Schüler mit Merkmal %1").arg(aNr - 1);
    using Merkmal = std::remove_cvref_t<decltype(tRecSeKurs{}.kMerkmal[1])>;
    return KurztextGrenzen<Merkmal::Capacity>(name, SpalteVon(Kurse(), QStringLiteral("Merkmal%1").arg(aNr)));
}

TFeldGrenzen KlasseKurzform() {
    // Typed five wide; only a rename gives a longer one.
    return Schmaler(KlasseKurzformGanz(), 5);
}
TFeldGrenzen KlasseKurzformGanz() {
    return Kurz<StrKurzKl>("Kurzform", Klassen(), "Kurzform");
}
TFeldGrenzen KlasseLangform() {
    return Kurz<StrLangKl>("Langform", Klassen(), "Langform");
}
TFeldGrenzen Klassenlehrer() {
    return Kurz<StrKurzLe>("Klassenlehrer", Klassen(), "Lehrer");
}
TFeldGrenzen Jahrgangsstufe() {
    return TFeldGrenzen::Ziffern(QStringLiteral("Jahrgangsstufe"), 2);
}

TFeldGrenzen LehrerKurzform() {
    return Kurz<StrKurzLe>("Kurzform", Lehrer(), "Kurzform");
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
    return Kurz<decltype(tRecSeSchueler::sPLZ)>("PLZ", Schueler(), "AdressePlz");
}
TFeldGrenzen SchuelerWohnort() {
    return Kurz<decltype(tRecSeSchueler::sWohnort)>("Wohnort", Schueler(), "AdresseOrt");
}
TFeldGrenzen SchuelerStrasse() {
    return Kurz<decltype(tRecSeSchueler::sStrasse)>("Straße", Schueler(), "AdresseStrasse");
}
TFeldGrenzen SchuelerKlasse() {
    return Kurz<decltype(tRecSeSchueler::sKlasse)>("Klasse", Schueler(), "Klasse");
}
TFeldGrenzen SchuelerAbschlussart() {
    return Kurz<decltype(tRecSeSchueler::sAbschlussart)>("Abschlussart", Schueler(), "Abschlussart");
}
TFeldGrenzen SchuelerMerkmal(int aNr) {
    using Merkmal = std::remove_cvref_t<decltype(tRecSeSchueler{}.sMerkmal[1])>;
    return KurztextGrenzen<Merkmal::Capacity>(QStringLiteral("Merkmal %1").arg(aNr),
                                              SpalteVon(Schueler(), QStringLiteral("Merkmal%1").arg(aNr)));
}
TFeldGrenzen SchuelerBemerkungen() {
    return Spalte("Bemerkungen", Schueler(), "Bemerkungen");
}
TFeldGrenzen SchuelerPruefungsfach() {
    using Fach = std::remove_cvref_t<decltype(tRecSeSchueler{}.sPrFach[1])>;
    return KurztextGrenzen<Fach::Capacity>(QStringLiteral("Fach"), SpalteVon(Schueler(), QStringLiteral("PrFach1")));
}
TFeldGrenzen SchuelerNote() {
    return TFeldGrenzen::Ziffern(QStringLiteral("Note"), 1);
}

} // namespace Feldgrenzen
