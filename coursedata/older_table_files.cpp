/*
 * Reads the older table files from a folder (PfadTempSe when none is given) into the file objects'
 * one-based arrays. Each reader opens its table with TabelleOeffnen and fills records from 1 on
 * through ZeilenLesen, with a lambda that takes each field at its position in the Struktur
 * objects. It sorts only when every row fitted. The rails reader instead places rows by their
 * number, and the students' reader then rebuilds its memory table from the array. EinlesenTv takes
 * its field positions by name from the table itself and does not sort.
 */
#include "coursedata/older_table_files.h"

#include "coursedata/array_rebuild.h"
#include "coursedata/older_tables_check.h"
#include "foundation/data/turbodb_reader.h"
#include "foundation/files/paths.h"
#include "foundation/text/german_format.h"

namespace {

// An empty folder means PfadTempSe; the opened table is returned by value.
TTurboTabelle TabelleOeffnen(const QString& aOrdner, const QString& aName) {
    TTurboTabelle tabelle;
    tabelle.Oeffnen(aOrdner.isEmpty() ? PfadTempSe : aOrdner, aName);
    return tabelle;
}

// Runs over the rows and fills records 1..: false when the capacity stopped the
// reading (the warning has been shown; the array stays unsorted).
template <typename Rec, int Cap, typename Fill>
bool ZeilenLesen(const TTurboTabelle& aTabelle, OneBased<Rec, Cap>& aArr, int& aAnz, const QString& aGrenzText,
                 Fill&& aFuellen) {
    // The count is reset first, so an empty table gives a count of 0 and true.
    aAnz = 0;
    for (int z = 0; z < aTabelle.Zeilen(); ++z) {
        // The test comes before a row is taken: with Cap 255 and 300 rows, records 1..255 are
        // filled, the 256th row triggers KapazitaetMelden and the rest are not read.
        if (aAnz == Cap) {
            KapazitaetMelden(aGrenzText, Cap);
            return false;
        }
        ++aAnz;
        // The lambda gets the table row (from 0) and the record (from 1); aAnz is raised first, so
        // it always equals the number of filled records.
        aFuellen(z, aArr[aAnz]);
    }
    return true;
}

// The date of a birth-date field as "dd.mm.yyyy"; a text that is no date stays as it
// is (cut to the field).
QString GeburtsdatumText(const MemValue& aWert) {
    // A stored date is formatted directly; a text is tried first in the German form, then as ISO,
    // so "2001-03-15" becomes "15.03.2001".
    if (aWert.type() == MemValue::Type::Date)
        return GermanFormat::formatDate(aWert.toDate());
    const QString text = aWert.toText().trimmed();
    QDate datum = GermanFormat::parseDate(text);
    if (!datum.isValid())
        datum = QDate::fromString(text, Qt::ISODate);
    return datum.isValid() ? GermanFormat::formatDate(datum) : text;
}

template <typename Rec, int Cap, typename Key>
void NachKurzformSortieren(OneBased<Rec, Cap>& aArr, int aAnz, Key&& aKey) {
    // Every short-form sort hands RecordsSortieren the same greater-than comparison, as the class
    // and student sorts do with theirs.
    RecordsSortieren(aArr, aAnz, aKey, [](const auto& a, const auto& b) { return a > b; });
}

} // namespace

void xEinlesen(TFaecherDatei& aDatei) {
    const TTurboTabelle t = TabelleOeffnen(PfadTempSe, QStringLiteral("SeFach.dat"));
    const TStrukturSeFach& s = StrukturSeFach;
    tArrSeFach& arr = *aDatei.Arr.Faecher;
    const bool ganz = ZeilenLesen(t, arr, aDatei.Arr.AnzFaecher, QStringLiteral("Zu viele Fächer in Fachdatei (max. "),
                                  [&](int z, tRecSeFach& rec) {
                                      rec.fKurzform = t.Text(z, s.Kurzform);
                                      rec.fLangform = t.Text(z, s.Langform);
                                      rec.fArt = t.Zahl(z, s.Art);
                                      rec.fStunden = t.Zahl(z, s.Stunden);
                                      rec.fMinSchueler = t.Zahl(z, s.MinSchueler);
                                      rec.fMaxSchueler = t.Zahl(z, s.MaxSchueler);
                                      rec.fDiffSchueler = t.Zahl(z, s.DiffSchueler);
                                      rec.fMaxKursProSchiene = t.Zahl(z, s.MaxKursProSchiene);
                                  });
    // A table stopped at the capacity stays in row order, unsorted; ZeilenLesen has already shown
    // the warning.
    if (ganz)
        NachKurzformSortieren(arr, aDatei.Arr.AnzFaecher, [](const tRecSeFach& r) { return r.fKurzform; });
}

void xEinlesen(TKurseDatei& aDatei) {
    const TTurboTabelle t = TabelleOeffnen(PfadTempSe, QStringLiteral("SeKurs.dat"));
    const TStrukturSeKurs& s = StrukturSeKurs;
    tArrSeKurs& arr = *aDatei.Arr.Kurse;
    const bool ganz = ZeilenLesen(t, arr, aDatei.Arr.AnzKurse, QStringLiteral("Zu viele Kurse in Kursdatei (max. "),
                                  [&](int z, tRecSeKurs& rec) {
                                      rec.kKurzform = t.Text(z, s.Kurzform);
                                      rec.kLangform = t.Text(z, s.Langform);
                                      rec.kFach = t.Text(z, s.Fach);
                                      rec.kStunden = t.Zahl(z, s.Stunden);
                                      rec.kKursleiter = t.Text(z, s.Kursleiter);
                                      // Four features per course, each with its unconditional
                                      // switch, from Merkmal[1..4] and MerkmalUnbedingt[1..4].
                                      for (int i = 1; i <= 4; ++i) {
                                          rec.kMerkmal[i] = t.Text(z, s.Merkmal[i]);
                                          rec.kMerkmalUnbedingt[i] = t.Schalter(z, s.MerkmalUnbedingt[i]);
                                      }
                                  });
    if (ganz)
        NachKurzformSortieren(arr, aDatei.Arr.AnzKurse, [](const tRecSeKurs& r) { return r.kKurzform; });
}

void xEinlesen(TKlassenDatei& aDatei) {
    const TTurboTabelle t = TabelleOeffnen(PfadTempSe, QStringLiteral("SeKlasse.dat"));
    const TStrukturSeKlasse& s = StrukturSeKlasse;
    tArrSeKlasse& arr = *aDatei.Arr.Klassen;
    const bool ganz =
        ZeilenLesen(t, arr, aDatei.Arr.AnzKlassen, QStringLiteral("Zu viele Klassen in Klassendatei (max. "),
                    [&](int z, tRecSeKlasse& rec) {
                        rec.kKurzform = t.Text(z, s.Kurzform);
                        rec.kLangform = t.Text(z, s.Langform);
                        rec.kLehrer = t.Text(z, s.Lehrer);
                        rec.kLehrer2 = t.Text(z, s.Lehrer2);
                        rec.kStufe = t.Zahl(z, s.Stufe);
                        // Each class carries 20 subject slots, each with its subject teacher.
                        for (int i = 1; i <= 20; ++i) {
                            rec.kFach[i] = t.Text(z, s.Fach[i]);
                            rec.kFachlehrer[i] = t.Text(z, s.FachLehrer[i]);
                        }
                    });
    // Classes are ordered by level first, then by short form, both compared with >.
    if (ganz)
        RecordsSortieren(
            arr, aDatei.Arr.AnzKlassen, [](const tRecSeKlasse& r) { return std::make_pair(r.kStufe, r.kKurzform); },
            [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second > b.second; });
}

void xEinlesen(TLehrerDatei& aDatei) {
    const TTurboTabelle t = TabelleOeffnen(PfadTempSe, QStringLiteral("SeLehrer.dat"));
    const TStrukturSeLehrer& s = StrukturSeLehrer;
    tArrSeLehrer& arr = *aDatei.Arr.Lehrer;
    const bool ganz = ZeilenLesen(t, arr, aDatei.Arr.AnzLehrer, QStringLiteral("Zu viele Lehrer in Lehrerdatei (max. "),
                                  [&](int z, tRecSeLehrer& rec) {
                                      rec.lKurzform = t.Text(z, s.Kurzform);
                                      rec.lLangform = t.Text(z, s.Langform);
                                  });
    if (ganz)
        NachKurzformSortieren(arr, aDatei.Arr.AnzLehrer, [](const tRecSeLehrer& r) { return r.lKurzform; });
}

void xEinlesen(TSchienenDatei& aDatei) {
    const TTurboTabelle t = TabelleOeffnen(PfadTempSe, QStringLiteral("SeBlockung.dat"));
    const TStrukturSeBlockung& s = StrukturSeBlockung;
    tArrSeSchiene& arr = *aDatei.Arr.Schienen;
    // All MaxSchienen rails are cleared first, so a rail missing from the table stays empty.
    for (int i = 1; i <= MaxSchienen; ++i)
        arr[i] = tRecSeSchiene{};
    for (int z = 0; z < t.Zeilen(); ++z) {
        const int nr = t.Zahl(z, s.Nummer);
        // Rows whose number is outside 1..MaxSchienen are skipped. A number met twice lets the
        // later row overwrite all 20 course and hour slots of that rail.
        if (nr < 1 || nr > MaxSchienen)
            continue;
        tRecSeSchiene& schiene = arr[nr];
        for (int k = 1; k <= 20; ++k) {
            schiene.siKurs[k] = t.Text(z, s.Kurs[k]);
            schiene.siStunden[k] = t.Zahl(z, s.Stunden[k]);
        }
    }
}

void xEinlesen(TSchuelerDatei& aDatei, const QString& averz) {
    // averz may be empty; TabelleOeffnen then uses PfadTempSe.
    const TTurboTabelle t = TabelleOeffnen(averz, QStringLiteral("SeSchueler.dat"));
    const TStrukturSeSchueler& s = StrukturSeSchueler;
    tArrSeSchueler& arr = *aDatei.Arr.Schueler;
    const bool ganz =
        ZeilenLesen(t, arr, aDatei.Arr.AnzSchueler, QStringLiteral("Zu viele Schüler in Schülerdatei (max. "),
                    [&](int z, tRecSeSchueler& rec) {
                        rec.sNachname = t.Text(z, s.Nachname);
                        rec.sVorname = t.Text(z, s.Vorname);
                        const MemValue& geburt = t.Feld(z, s.Geburtsdatum);
                        // A field whose text is empty gives an empty birth date; any other goes
                        // through GeburtsdatumText.
                        rec.sGeburtsdatum = geburt.toText().isEmpty() ? QString() : GeburtsdatumText(geburt);
                        rec.sGeschlecht = t.Text(z, s.Geschlecht);
                        rec.sWohnort = t.Text(z, s.AdresseOrt);
                        rec.sPLZ = t.Text(z, s.AdressePlz);
                        rec.sStrasse = t.Text(z, s.AdresseStrasse);
                        rec.sKlasse = t.Text(z, s.Klasse);
                        rec.sBildungsgangHS = t.Schalter(z, s.BildungsgangHS);
                        rec.sKeinePruefung = t.Schalter(z, s.KeinePruefung);
                        rec.sAbschlussart = t.Text(z, s.Abschlussart);
                        for (int i = 1; i <= 3; ++i)
                            rec.sMerkmal[i] = t.Text(z, s.Merkmal[i]);
                        rec.sBemerkungen = t.Text(z, s.Bemerkungen);
                        // 15 subject and course pairs, then 5 examination subjects with grade and
                        // extra switch, then 4 more with two grades and the sPrSNachtermin switch.
                        for (int i = 1; i <= 15; ++i) {
                            rec.sFach[i] = t.Text(z, s.Fach[i]);
                            rec.sKurs[i] = t.Text(z, s.Kurs[i]);
                        }
                        for (int i = 1; i <= 5; ++i) {
                            rec.sPrFach[i] = t.Text(z, s.PrFach[i]);
                            rec.sPrNote[i] = t.Zahl(z, s.PrNote[i]);
                            rec.sPrZusatz[i] = t.Schalter(z, s.PrZusatz[i]);
                        }
                        for (int i = 1; i <= 4; ++i) {
                            rec.sPrSFach[i] = t.Text(z, s.PrSFach[i]);
                            rec.sPrSNote[i] = t.Zahl(z, s.PrSNote[i]);
                            rec.sPrSNoteJ[i] = t.Zahl(z, s.PrSNoteJ[i]);
                            rec.sPrSNachtermin[i] = t.Schalter(z, s.PrSNachtermin[i]);
                        }
                    });
    // Sorted by a collator key of surname and first name joined without a separator, with compare
    // > 0 as the comparison handed over.
    if (ganz)
        RecordsSortieren(
            arr, aDatei.Arr.AnzSchueler,
            [](const tRecSeSchueler& r) { return GermanFormat::nameSortKey(r.sNachname + r.sVorname); },
            [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) > 0; });
    // Runs whether or not all rows fitted, so the memory table always holds exactly the
    // AnzSchueler records of the array.
    aDatei.Data.WieGelesen([&] { aDatei.Data.FromArray(aDatei.Arr.Schueler, aDatei.Arr.AnzSchueler); });
}

void EinlesenTv(TLehrerDatei& aDatei, const QString& averz) {
    const TTurboTabelle t = TabelleOeffnen(averz, QStringLiteral("TvLehrer.dat"));
    // Positions are looked up by field name in this table, unlike the Struktur positions the other
    // readers use.
    const int kurz = t.FeldNummer(QStringLiteral("Kurzform"));
    const int geschlecht = t.FeldNummer(QStringLiteral("Geschlecht"));
    const int name = t.FeldNummer(QStringLiteral("Name"));
    // The capacity result is ignored: these teachers are never sorted, whether or not all fitted.
    ZeilenLesen(t, *aDatei.Arr.Lehrer, aDatei.Arr.AnzLehrer, QStringLiteral("Zu viele Lehrer in Lehrerdatei (max. "),
                [&](int z, tRecSeLehrer& rec) {
                    rec.lKurzform = t.Text(z, kurz);
                    // Only the exact text "w" gives "Frau "; anything else, an empty field
                    // included, gives "Herr ".
                    rec.lLangform = (t.Text(z, geschlecht) == QLatin1String("w") ? QStringLiteral("Frau ")
                                                                                 : QStringLiteral("Herr ")) +
                                    t.Text(z, name);
                });
}
