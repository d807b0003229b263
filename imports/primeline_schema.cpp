/*
 * Holds the row schemas of two PrimeLine exports as constant tables, one for teachers and one for
 * students, and hands them out by reference. Each table is an array of TPrimelineElement made by
 * T, with a second member of false, or Z, with a second member of true. Each schema object pairs a
 * row element name, "personal" or "schueler", with its array. The two accessor functions return
 * references to these file-level objects, which live for the whole program.
 */
#include "imports/primeline_xml.h"

#include <array>

// The row types of the two PrimeLine exports, element by element in schema order,
// spelt as the exports spell them (several without their umlauts or "ß").

namespace {

// Builds an entry whose second member is false; the student table uses only this form.
constexpr TPrimelineElement T(const char* aName) {
    return {aName, false};
}
// Builds an entry whose second member is true; only the teacher table uses this form, for six of
// its entries.
constexpr TPrimelineElement Z(const char* aName) {
    return {aName, true};
}

// std::array deduces its size from the initializer count, so adding or removing an entry needs no
// other edit here. The table has 32 entries, and their order is the order kept for the export.
// "Lehrbefähigung1" to "Lehrbefähigung4" keep their umlaut while the other names here drop theirs.
const std::array PrimelineLehrerElemente{
    T("krzel"), T("Nachname"), T("Vorname"), T("Dienstbezeichnung"), T("Geschlecht"), Z("Postleitzahl"),
    T("Wohnort"), T("Strae"), Z("TelefonVorwahl"), Z("Telefonnummer"), Z("Abminderunggesamt"),
    T("AbminderungwhrendAbordnungengesamt"), T("Abordnungsstundengesamt"), T("EMail"), T("Lehramt1"),
    T("Lehramt2"), T("Lehramt3"), T("Lehramt4"), T("Lehrbefähigung1"), T("Lehrbefähigung2"), T("Lehrbefähigung3"),
    T("Lehrbefähigung4"), Z("Pflichtstunden"), T("Pflichtsundensoll"), T("Unterrichtserlaubnis1"),
    T("Unterrichtserlaubnis2"), T("Unterrichtserlaubnis3"), T("Unterrichtserlaubnis4"), T("Abteilung"),
    T("MobilTelefon"), T("MobilTelefonVorwahl"), Z("ArtderTeilzeit"),
};

// Numbered groups repeat a fixed pattern: each GAF subject has 11 entries, each EAF or KF subject
// 7, each OS_Kurs 5 and each Kurs 3. Examinations 4 and 5 have only Fach and Punktemndlich.
// "geschlecht" here is lower-case, while the teacher table writes "Geschlecht", and each entry
// stands as written.
const std::array PrimelineSchuelerElemente{
    // personal data
    T("Klasse"), T("Nachname"), T("Vorname"), T("geschlecht"), T("Geburtsdatum"), T("Geburtsort"), T("Postleitzahl"),
    T("Wohnort"), T("Strae"), T("EMail"), T("TelefonVorwahl"), T("Telefon"), T("MobilTelefonVorwahl"),
    T("MobilTelefon"),
    // foreign languages 1 to 5
    T("Fremdsprache1"), T("Fremdsprache1aktiv"), T("Fremdsprache1vonKlassenstufe"), T("Fremdsprache1bisKlassenstufe"),
    T("Fremdsprache1Status"), T("Fremdsprache2"), T("Fremdsprache2aktiv"), T("Fremdsprache2vonKlassenstufe"),
    T("Fremdsprache2bisKlassenstufe"), T("Fremdsprache2Status"), T("Fremdsprache3"), T("Fremdsprache3aktiv"),
    T("Fremdsprache3vonKlassenstufe"), T("Fremdsprache3bisKlassenstufe"), T("Fremdsprache3Status"),
    T("Fremdsprache4"), T("Fremdsprache4aktiv"), T("Fremdsprache4vonKlassenstufe"), T("Fremdsprache4bisKlassenstufe"),
    T("Fremdsprache4Status"), T("Fremdsprache5"), T("Fremdsprache5aktiv"), T("Fremdsprache5vonKlassenstufe"),
    T("Fremdsprache5bisKlassenstufe"), T("Fremdsprache5Status"),
    // final-examination result and remarks
    T("Abiturprfungbestanden"), T("BemAbiturIHalbjahr"), T("BemAbiturIEndjahr"), T("BemAbiturIIHalbjahr"),
    T("BemAbiturIIEndjahr"), T("BemAbschluzeugnis"), T("BemPunktekreditkarte"),
    // core subjects KF1 and KF2
    T("KF1Krzel"), T("KF1Kursnummer"), T("KF1PunkteI1"), T("KF1PunkteI2"), T("KF1PunkteII1"), T("KF1PunkteII2"),
    T("KF1AnzahlderWochenstunden"), T("KF2Krzel"), T("KF2Kursnummer"), T("KF2PunkteI1"), T("KF2PunkteI2"),
    T("KF2PunkteII1"), T("KF2PunkteII2"), T("KF2AnzahlderWochenstunden"),
    // subjects EAF1 to EAF3
    T("EAF1Krzel"), T("EAF1Kursnummer"), T("EAF1PunkteI1"), T("EAF1PunkteI2"), T("EAF1PunkteII1"), T("EAF1PunkteII2"),
    T("EAF1AnzahlderWochenstunden"), T("EAF2Krzel"), T("EAF2Kursnummer"), T("EAF2PunkteI1"), T("EAF2PunkteI2"),
    T("EAF2PunkteII1"), T("EAF2PunkteII2"), T("EAF2AnzahlderWochenstunden"), T("EAF3Krzel"), T("EAF3Kursnummer"),
    T("EAF3PunkteI1"), T("EAF3PunkteI2"), T("EAF3PunkteII1"), T("EAF3PunkteII2"), T("EAF3AnzahlderWochenstunden"),
    // subjects GAF1 to GAF8
    T("GAF1Krzel"), T("GAF1Kursnummer"), T("GAF1PunkteI1"), T("GAF1PunkteI2"), T("GAF1PunkteII1"), T("GAF1PunkteII2"),
    T("GAF1AnzahlderWochenstunden"), T("GAF1EinbringungI1"), T("GAF1EinbringungI2"), T("GAF1EinbringungII1"),
    T("GAF1EinbringungII2"), T("GAF2Krzel"), T("GAF2Kursnummer"), T("GAF2PunkteI1"), T("GAF2PunkteI2"),
    T("GAF2PunkteII1"), T("GAF2PunkteII2"), T("GAF2AnzahlderWochenstunden"), T("GAF2EinbringungI1"),
    T("GAF2EinbringungI2"), T("GAF2EinbringungII1"), T("GAF2EinbringungII2"), T("GAF3Krzel"), T("GAF3Kursnummer"),
    T("GAF3PunkteI1"), T("GAF3PunkteI2"), T("GAF3PunkteII1"), T("GAF3PunkteII2"), T("GAF3AnzahlderWochenstunden"),
    T("GAF3EinbringungI1"), T("GAF3EinbringungI2"), T("GAF3EinbringungII1"), T("GAF3EinbringungII2"), T("GAF4Krzel"),
    T("GAF4Kursnummer"), T("GAF4PunkteI1"), T("GAF4PunkteI2"), T("GAF4PunkteII1"), T("GAF4PunkteII2"),
    T("GAF4AnzahlderWochenstunden"), T("GAF4EinbringungI1"), T("GAF4EinbringungI2"), T("GAF4EinbringungII1"),
    T("GAF4EinbringungII2"), T("GAF5Krzel"), T("GAF5Kursnummer"), T("GAF5PunkteI1"), T("GAF5PunkteI2"),
    T("GAF5PunkteII1"), T("GAF5PunkteII2"), T("GAF5AnzahlderWochenstunden"), T("GAF5EinbringungI1"),
    T("GAF5EinbringungI2"), T("GAF5EinbringungII1"), T("GAF5EinbringungII2"), T("GAF6Krzel"), T("GAF6Kursnummer"),
    T("GAF6PunkteI1"), T("GAF6PunkteI2"), T("GAF6PunkteII1"), T("GAF6PunkteII2"), T("GAF6AnzahlderWochenstunden"),
    T("GAF6EinbringungI1"), T("GAF6EinbringungI2"), T("GAF6EinbringungII1"), T("GAF6EinbringungII2"), T("GAF7Krzel"),
    T("GAF7Kursnummer"), T("GAF7PunkteI1"), T("GAF7PunkteI2"), T("GAF7PunkteII1"), T("GAF7PunkteII2"),
    T("GAF7AnzahlderWochenstunden"), T("GAF7EinbringungI1"), T("GAF7EinbringungI2"), T("GAF7EinbringungII1"),
    T("GAF7EinbringungII2"), T("GAF8Krzel"), T("GAF8Kursnummer"), T("GAF8PunkteI1"), T("GAF8PunkteI2"),
    T("GAF8PunkteII1"), T("GAF8PunkteII2"), T("GAF8AnzahlderWochenstunden"), T("GAF8EinbringungI1"),
    T("GAF8EinbringungI2"), T("GAF8EinbringungII1"), T("GAF8EinbringungII2"),
    // examinations 1 to 5
    T("Prfung1Fach"), T("Prfung1mndlPrfung"), T("Prfung1Punkte"), T("Prfung1Punktemndlich"), T("Prfung2Fach"),
    T("Prfung2mndlPrfung"), T("Prfung2Punkte"), T("Prfung2Punktemndlich"), T("Prfung3Fach"), T("Prfung3mndlPrfung"),
    T("Prfung3Punkte"), T("Prfung3Punktemndlich"), T("Prfung4Fach"), T("Prfung4Punktemndlich"), T("Prfung5Fach"),
    T("Prfung5Punktemndlich"),
    // seminar subject
    T("SeminarfachEinbringung"), T("SeminarfachGesamtnote"), T("SeminarfachTeilnoteArbeit"),
    T("SeminarfachTeilnoteKolloqium"), T("SeminarfachTeilnoteProzess"), T("SeminarfachThema"),
    // absences
    T("FehlstundenentschuldigtI1"), T("FehlstundenentschuldigtI2"), T("FehlstundenentschuldigtII1"),
    T("FehlstundenentschuldigtII2"), T("FehlstundenunentschuldigtI1"), T("FehlstundenunentschuldigtI2"),
    T("FehlstundenunentschuldigtII1"), T("FehlstundenunentschuldigtII2"), T("FehltageentschuldigtI1"),
    T("FehltageentschuldigtI2"), T("FehltageentschuldigtII1"), T("FehltageentschuldigtII2"),
    T("FehltageunentschuldigtI1"), T("FehltageunentschuldigtI2"), T("FehltageunentschuldigtII1"),
    T("FehltageunentschuldigtII2"),
    // language certificates, sport exemption, admission
    T("Graecum"), T("KleinesLatinum"), T("Latinum"), T("SportbefreiungI1"), T("SportbefreiungI2"),
    T("SportbefreiungII1"), T("SportbefreiungII2"), T("ZumAbiturzugelassen"), T("VomAbiturzurckgetreten"),
    // upper-school courses 1 to 13
    T("OS_Kurs1"), T("OS_Kurs1Art"), T("OS_Kurs1Fach"), T("OS_Kurs1Leiter"), T("OS_Kurs1Nummer"), T("OS_Kurs2"),
    T("OS_Kurs2Art"), T("OS_Kurs2Fach"), T("OS_Kurs2Leiter"), T("OS_Kurs2Nummer"), T("OS_Kurs3"), T("OS_Kurs3Art"),
    T("OS_Kurs3Fach"), T("OS_Kurs3Leiter"), T("OS_Kurs3Nummer"), T("OS_Kurs4"), T("OS_Kurs4Art"), T("OS_Kurs4Fach"),
    T("OS_Kurs4Leiter"), T("OS_Kurs4Nummer"), T("OS_Kurs5"), T("OS_Kurs5Art"), T("OS_Kurs5Fach"), T("OS_Kurs5Leiter"),
    T("OS_Kurs5Nummer"), T("OS_Kurs6"), T("OS_Kurs6Art"), T("OS_Kurs6Fach"), T("OS_Kurs6Leiter"), T("OS_Kurs6Nummer"),
    T("OS_Kurs7"), T("OS_Kurs7Art"), T("OS_Kurs7Fach"), T("OS_Kurs7Leiter"), T("OS_Kurs7Nummer"), T("OS_Kurs8"),
    T("OS_Kurs8Art"), T("OS_Kurs8Fach"), T("OS_Kurs8Leiter"), T("OS_Kurs8Nummer"), T("OS_Kurs9"), T("OS_Kurs9Art"),
    T("OS_Kurs9Fach"), T("OS_Kurs9Leiter"), T("OS_Kurs9Nummer"), T("OS_Kurs10"), T("OS_Kurs10Art"),
    T("OS_Kurs10Fach"), T("OS_Kurs10Leiter"), T("OS_Kurs10Nummer"), T("OS_Kurs11"), T("OS_Kurs11Art"),
    T("OS_Kurs11Fach"), T("OS_Kurs11Leiter"), T("OS_Kurs11Nummer"), T("OS_Kurs12"), T("OS_Kurs12Art"),
    T("OS_Kurs12Fach"), T("OS_Kurs12Leiter"), T("OS_Kurs12Nummer"), T("OS_Kurs13"), T("OS_Kurs13Art"),
    T("OS_Kurs13Fach"), T("OS_Kurs13Leiter"), T("OS_Kurs13Nummer"),
    // repetition, contact persons, class teacher, religion
    T("Wiederholer"), T("Wiederholungsart"), T("AP1Art"), T("AP1Nachname"), T("AP1Vorname"), T("AP1Sorgeberechtigt"),
    T("AP2Art"), T("AP2Nachname"), T("AP2Vorname"), T("AP2Sorgeberechtigt"), T("Klassenlehrer"), T("Konfession"),
    T("ReligionEthikUnterricht"),
    // courses 1 to 25
    T("Kurs1"), T("Kurs1Fach"), T("Kurs1Gruppe"), T("Kurs2"), T("Kurs2Fach"), T("Kurs2Gruppe"), T("Kurs3"),
    T("Kurs3Fach"), T("Kurs3Gruppe"), T("Kurs4"), T("Kurs4Fach"), T("Kurs4Gruppe"), T("Kurs5"), T("Kurs5Fach"),
    T("Kurs5Gruppe"), T("Kurs6"), T("Kurs6Fach"), T("Kurs6Gruppe"), T("Kurs7"), T("Kurs7Fach"), T("Kurs7Gruppe"),
    T("Kurs8"), T("Kurs8Fach"), T("Kurs8Gruppe"), T("Kurs9"), T("Kurs9Fach"), T("Kurs9Gruppe"), T("Kurs10"),
    T("Kurs10Fach"), T("Kurs10Gruppe"), T("Kurs11"), T("Kurs11Fach"), T("Kurs11Gruppe"), T("Kurs12"), T("Kurs12Fach"),
    T("Kurs12Gruppe"), T("Kurs13"), T("Kurs13Fach"), T("Kurs13Gruppe"), T("Kurs14"), T("Kurs14Fach"),
    T("Kurs14Gruppe"), T("Kurs15"), T("Kurs15Fach"), T("Kurs15Gruppe"), T("Kurs16"), T("Kurs16Fach"),
    T("Kurs16Gruppe"), T("Kurs17"), T("Kurs17Fach"), T("Kurs17Gruppe"), T("Kurs18"), T("Kurs18Fach"),
    T("Kurs18Gruppe"), T("Kurs19"), T("Kurs19Fach"), T("Kurs19Gruppe"), T("Kurs20"), T("Kurs20Fach"),
    T("Kurs20Gruppe"), T("Kurs21"), T("Kurs21Fach"), T("Kurs21Gruppe"), T("Kurs22"), T("Kurs22Fach"),
    T("Kurs22Gruppe"), T("Kurs23"), T("Kurs23Fach"), T("Kurs23Gruppe"), T("Kurs24"), T("Kurs24Fach"),
    T("Kurs24Gruppe"), T("Kurs25"), T("Kurs25Fach"), T("Kurs25Gruppe"),
};

// These objects are defined after the arrays in the same file, so the arrays are already
// initialized when the schemas are built from them.
const TPrimelineSchema PrimelineLehrer{"personal", PrimelineLehrerElemente};
const TPrimelineSchema PrimelineSchueler{"schueler", PrimelineSchuelerElemente};

} // namespace

// Returns the teacher schema, whose row element is "personal".
const TPrimelineSchema& PrimelineLehrerSchema() {
    return PrimelineLehrer;
}

// Returns the student schema, whose row element is "schueler".
const TPrimelineSchema& PrimelineSchuelerSchema() {
    return PrimelineSchueler;
}
