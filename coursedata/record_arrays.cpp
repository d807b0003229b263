/*
 * Implements the record-array holders. Each owns one heap array, created in its constructor and
 * deleted in its destructor, and offers look-ups over records 1 to its count. Short-form look-ups
 * share IndexVon. It encodes the search text once into code-page bytes and compares them with each
 * record's short string, upper-casing a to z on both sides when the case switch is off. Student
 * look-ups instead compare built name keys as text.
 */
#include "coursedata/record_arrays.h"

#include "foundation/text/ansi_codec.h"

#include <QByteArray>

#include <utility>

namespace {

// Only a to z are raised, and bytes of other letters stay as they are. With the case switch off,
// "ä" therefore still differs from "Ä".
char Gross(char b, bool cs) {
    return (!cs && b >= 'a' && b <= 'z') ? char(b - 'a' + 'A') : b;
}

// The text as the bytes a short string holds, a to z upper-cased when the case switch
// is off. False when the text holds a character no short string can hold: then no
// record can equal it. Comparing bytes spares decoding every record of a look-up.
bool SchluesselBytes(const QString& s, bool cs, QByteArray& out) {
    out.resize(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        const char b = Ansi::encodeChar(c);
        // A character the code page cannot hold does not survive encoding and decoding unchanged.
        // The text then cannot equal any stored short string, so this returns false and the search
        // returns 0.
        if (Ansi::decodeByte(static_cast<unsigned char>(b)) != c)
            return false;
        out[i] = Gross(b, cs);
    }
    return true;
}

template <int N> bool GleicherSchluessel(const ShortString<N>& feld, const QByteArray& schluessel, bool cs) {
    // Lengths are compared first, since a short string holds one byte per character, as the key
    // does.
    if (feld.length() != schluessel.size())
        return false;
    for (int i = 0; i < feld.length(); ++i) {
        // Record bytes get the same raising as the key. With the switch off, key "de" becomes "DE"
        // and matches a record "De" byte by byte.
        if (Gross(feld.data()[i], cs) != schluessel.at(i))
            return false;
    }
    return true;
}

// The number (1..anz) of the first record whose key field equals s; 0 when s is
// empty or none does.
template <typename Rec, int Cap, typename Feld>
int IndexVon(const OneBased<Rec, Cap>& arr, int anz, const QString& s, bool cs, Feld feld) {
    QByteArray schluessel;
    // An empty text finds nothing, even when a record's short form is empty.
    if (s.isEmpty() || !SchluesselBytes(s, cs, schluessel))
        return 0;
    for (int i = 1; i <= anz; ++i) {
        if (GleicherSchluessel(feld(arr[i]), schluessel, cs))
            return i;
    }
    return 0;
}

template <typename Rec, int Cap, typename Feld>
QString KurzformVon(const OneBased<Rec, Cap>& arr, int anz, int anr, Feld feld) {
    // The bound is the count, not the capacity, so records beyond the count are never read.
    if (anr < 1 || anr > anz)
        return {};
    return feld(arr[anr]).toString();
}

} // namespace

// ---- subjects

TClassFaecher::TClassFaecher() : Faecher(new tArrSeFach()) {}
TClassFaecher::~TClassFaecher() {
    // The holder owns the array it allocated, and the class deletes copying, so this is the only
    // release.
    delete Faecher;
}

QString TClassFaecher::Kurzform(int anr) const {
    return KurzformVon(
        *Faecher, AnzFaecher, anr, [](const tRecSeFach& r) -> const auto& { return r.fKurzform; });
}

int TClassFaecher::Index(const QString& s, bool cs) const {
    return IndexVon(
        *Faecher, AnzFaecher, s, cs, [](const tRecSeFach& r) -> const auto& { return r.fKurzform; });
}

void TClassFaecher::InStringList(QStringList& aliste) const {
    aliste.clear();
    for (int i = 1; i <= AnzFaecher; ++i)
        aliste.append((*Faecher)[i].fKurzform.toString());
}

// ---- classes

TClassKlassen::TClassKlassen() : Klassen(new tArrSeKlasse()) {}
TClassKlassen::~TClassKlassen() {
    delete Klassen;
}

QString TClassKlassen::Kurzform(int anr) const {
    return KurzformVon(
        *Klassen, AnzKlassen, anr, [](const tRecSeKlasse& r) -> const auto& { return r.kKurzform; });
}

int TClassKlassen::Index(const QString& s, bool cs) const {
    return IndexVon(
        *Klassen, AnzKlassen, s, cs, [](const tRecSeKlasse& r) -> const auto& { return r.kKurzform; });
}

// ---- courses

TClassKurse::TClassKurse() : Kurse(new tArrSeKurs()) {}
TClassKurse::~TClassKurse() {
    delete Kurse;
}

QString TClassKurse::Kurzform(int anr) const {
    return KurzformVon(
        *Kurse, AnzKurse, anr, [](const tRecSeKurs& r) -> const auto& { return r.kKurzform; });
}

int TClassKurse::Index(const QString& s, bool cs) const {
    return IndexVon(
        *Kurse, AnzKurse, s, cs, [](const tRecSeKurs& r) -> const auto& { return r.kKurzform; });
}

QString TClassKurse::KursKurzformZuKursleiter(const QString& s) const {
    // Always case-sensitive, so "d1" does not find the course "D1".
    const int i = Index(s, true);
    return i > 0 ? (*Kurse)[i].kKursleiter.toString() : QString();
}

// ---- teachers

TClassLehrer::TClassLehrer() : Lehrer(new tArrSeLehrer()) {}
TClassLehrer::~TClassLehrer() {
    delete Lehrer;
}

QString TClassLehrer::Kurzform(int anr) const {
    return KurzformVon(
        *Lehrer, AnzLehrer, anr, [](const tRecSeLehrer& r) -> const auto& { return r.lKurzform; });
}

int TClassLehrer::Index(const QString& s, bool cs) const {
    return IndexVon(
        *Lehrer, AnzLehrer, s, cs, [](const tRecSeLehrer& r) -> const auto& { return r.lKurzform; });
}

QString TClassLehrer::KurzformZuLangform(const QString& s) const {
    const int i = Index(s, true);
    return i > 0 ? (*Lehrer)[i].lLangform : QString();
}

void TClassLehrer::InStringList(QStringList& aliste) const {
    aliste.clear();
    for (int i = 1; i <= AnzLehrer; ++i)
        aliste.append((*Lehrer)[i].lKurzform.toString());
}

// ---- rails

TClassSchienen::TClassSchienen() : Schienen(new tArrSeSchiene()) {}
TClassSchienen::~TClassSchienen() {
    delete Schienen;
}

// ---- students

TClassSchueler::TClassSchueler() : Schueler(new tArrSeSchueler()) {}
TClassSchueler::~TClassSchueler() {
    delete Schueler;
}

void TClassSchueler::RecInitialisieren(tRecSeSchueler& arec) {
    tRecSeSchueler leer;
    leer.sId = arec.sId;
    leer.sGeschlecht = "m";
    // A fresh default record keeps only the id and the gender "m". Moving it in replaces every
    // other field, arrays included.
    arec = std::move(leer);
}

QString TClassSchueler::Name(int anr) const {
    // Beyond the count the storage holds no student; beyond the capacity there is none.
    if (anr < 1 || anr > AnzSchueler)
        return {};
    const tRecSeSchueler& s = (*Schueler)[anr];
    return s.sNachname + QStringLiteral(", ") + s.sVorname;
}

QString TClassSchueler::NameKlasse(int anr) const {
    if (anr < 1 || anr > AnzSchueler)
        return {};
    // Name repeats the range check, and the class is read from the same record.
    return (*Schueler)[anr].sKlasse.toString() + QStringLiteral(", ") + Name(anr);
}

int TClassSchueler::IndexName(const QString& s) const {
    if (s.isEmpty())
        return 0;
    for (int i = 1; i <= AnzSchueler; ++i) {
        // Each candidate name key is built and compared exactly. When two students share a name,
        // the lower number wins.
        if (Name(i) == s)
            return i;
    }
    return 0;
}

int TClassSchueler::IndexNameKlasse(const QString& s) const {
    if (s.isEmpty())
        return 0;
    for (int i = 1; i <= AnzSchueler; ++i) {
        if (NameKlasse(i) == s)
            return i;
    }
    return 0;
}

void TClassSchueler::KlassenLesen(QStringList& aListe, Qt::CaseSensitivity aVergleich) const {
    // The list is not cleared, so classes it already holds under the chosen comparison are not
    // added again.
    for (int i = 1; i <= AnzSchueler; ++i) {
        const QString klasse = (*Schueler)[i].sKlasse.toString();
        if (!aListe.contains(klasse, aVergleich))
            aListe.append(klasse);
    }
}

// ---- examination boards, supervisions, examinations

TClassPpFpa::TClassPpFpa() : PpFpa(new tArrSePpFpa()) {}
TClassPpFpa::~TClassPpFpa() {
    delete PpFpa;
}

void TClassPpFpa::Initialisieren() {
    AnzPpFpa = 0;
    // Every slot up to the capacity is reset, not only those below the old count.
    for (int i = 1; i <= MaxPpFpa; ++i)
        (*PpFpa)[i] = tRecSePpFpa();
}

TClassPpAufsichten::TClassPpAufsichten() : Aufsichten(new tArrSePpAufsichten()) {}
TClassPpAufsichten::~TClassPpAufsichten() {
    delete Aufsichten;
}

void TClassPpAufsichten::Initialisieren() {
    AnzAufsichten = 0;
    for (int i = 1; i <= MaxAufsichten; ++i)
        (*Aufsichten)[i] = tRecSePpAufsicht();
}

TClassPruefungen::TClassPruefungen() : Pruefungen(new tArrSePruefungen()) {}
TClassPruefungen::~TClassPruefungen() {
    delete Pruefungen;
}

void TClassPruefungen::Initialisieren(TDateTime aDatum, int aDauerV, int aDauerP, int aDauerB, TDateTime aBeginn) {
    AnzPruefungen = 0;
    tRecSePruefung vorgabe;
    vorgabe.Datum = aDatum;
    vorgabe.DauerV = aDauerV;
    vorgabe.DauerP = aDauerP;
    vorgabe.DauerB = aDauerB;
    vorgabe.Beginn = aBeginn;
    // Each of the MaxPruefungen slots receives a copy of the same preset record.
    for (int i = 1; i <= MaxPruefungen; ++i)
        (*Pruefungen)[i] = vorgabe;
}
