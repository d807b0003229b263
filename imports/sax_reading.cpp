/*
 * Fills the fixed-capacity work lists of a SaxSVS import from the loaded export tree SaxWurzel:
 * the current teachers, the classes of SaxSchuljahr with their student ids, and the students of
 * the classes the user chose. SaxSpeicherAnlegen must run first, because every reader checks the
 * storage and throws otherwise. SaxSchuljahr and SaxWurzel must be set before any reader runs.
 * Classes are read before the choice, and the choice before the students, because students are
 * kept through an id-to-class map built from the chosen classes. Texts cut to a field width are
 * remembered whole, so the writing can use the text the file held.
 */
#include "imports/sax_reading.h"

#include "coursedata/record_arrays.h"
#include "foundation/core/clock.h"
#include "foundation/core/error.h"
#include "foundation/text/german_format.h"
#include "foundation/text/string_list.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>

QString SaxSchuljahr;
TSaxsvs SaxWurzel;
std::unique_ptr<tSaxArrLehrer> SaxLehrer;
int SaxAnzLehrer = 0;
std::unique_ptr<tSaxArrKlasse> SaxKlassen;
int SaxAnzKlassen = 0;
std::unique_ptr<tSaxArrSchueler> SaxSchueler;
int SaxAnzSchueler = 0;
int SaxAnzVorhanden = 0;
std::unique_ptr<TStringList> SaxKlassenAuswahl;
std::unique_ptr<TClassSchueler> SaxSchuelerKopie;

namespace {

const QString Weiblich = QStringLiteral("weibl.");

// Student id -> short form of its chosen class, built once per reading of the
// students instead of walking every class's ids for each student.
QHash<QString, QString> KlasseVonId;
// False whenever the map may be stale or partial. The class reader and the choice reset it. A
// build restricted to some ids also leaves it false, so SaxKlasseVonSchueler builds the full map.
bool KlasseVonIdGueltig = false;

// The hashes of the first `anzahl` ids of a class, written with them by the class
// reader.
struct TIdHashes {
    int anzahl = 0;
    // Indexed 1 to SaxMaxKlassenSchueler like the ids; place 0 is never written.
    std::array<std::size_t, SaxMaxKlassenSchueler + 1> wert{};
};
// One entry per class place, parallel to SaxKlassen and indexed the same way.
std::unique_ptr<OneBased<TIdHashes, SaxMaxKlassen>> IdHashes;

// Every reader calls this first. It throws Fehler until SaxSpeicherAnlegen has run, and again
// after SaxSpeicherFreigeben.
void SpeicherPruefen() {
    if (!SaxLehrer || !SaxKlassen || !SaxSchueler || !SaxKlassenAuswahl || !SaxSchuelerKopie || !IdHashes)
        throw Fehler(QStringLiteral("Der Speicher des SaxSVS-Imports ist nicht angelegt."));
}

QString Feld(const TSaxElement& aWert) {
    return aWert.attribute(QStringLiteral("feld"));
}

QString Id(const TSaxElement& aElement) {
    return aElement.attribute(QStringLiteral("id"));
}

SaxKinder Werte(const TSaxElement& aElement) {
    return SaxKinder(aElement, QStringLiteral("wert"));
}

// Both must hold: no end, or an end after today; a start of today or earlier.
// Text that is no date excludes (end) or gives no currency (start).
bool GruppierungAktuell(const TSaxElement& aGruppierung, const QDate& aHeute) {
    QString start;
    QString ende;
    for (const TSaxElement& w : Werte(aGruppierung)) {
        const QString feld = Feld(w);
        if (feld == QLatin1String("212-031"))
            start = w.text();
        else if (feld == QLatin1String("212-032"))
            ende = w.text();
    }
    // An end of today already ends the grouping, while a start of today counts. Example with today
    // as 1.8.: an end of 1.8. gives false; a start of 1.8. with no end gives true.
    if (!ende.isEmpty()) {
        const QDate bis = GermanFormat::parseDate(ende);
        if (!bis.isValid() || bis <= aHeute)
            return false;
    }
    if (start.isEmpty())
        return false;
    const QDate von = GermanFormat::parseDate(start);
    return von.isValid() && von <= aHeute;
}

// A person is current when any grouping of any "zusammenstellung" is current; a person without
// groupings never is.
bool PersonAktuell(const TSaxElement& aPerson, const QDate& aHeute) {
    for (const TSaxElement& z : SaxKinder(aPerson, QStringLiteral("zusammenstellung"))) {
        for (const TSaxElement& g : SaxKinder(z, QStringLiteral("gruppierung"))) {
            if (GruppierungAktuell(g, aHeute))
                return true;
        }
    }
    return false;
}

// With aNur only those ids are entered: the students of the export are far fewer
// than the places of the classes.
void KlasseVonIdAufbauen(const QSet<QString>* aNur = nullptr) {
    KlasseVonId.clear();
    // A sorted copy finds with the same comparison in a few steps instead of a walk
    // through the choice for every class.
    TStringList gewaehlt = *SaxKlassenAuswahl;
    // The sorted copy leaves the user's order in SaxKlassenAuswahl untouched. The order that
    // decides which class wins is that of SaxKlassen, not of the choice.
    gewaehlt.SetSorted(true);
    // The hashes of the wanted ids: the ids' texts lie scattered in memory, their
    // hashes beside each other.
    QSet<std::size_t> gesucht;
    // The hash set is only a pre-filter. Two ids can share a hash, so the exact id is checked
    // against aNur below.
    if (aNur) {
        for (const QString& id : *aNur)
            gesucht.insert(qHash(id));
    }
    for (int k = 1; k <= SaxAnzKlassen; ++k) {
        const tSaxRecKlasse& klasse = (*SaxKlassen)[k];
        if (gewaehlt.IndexOf(klasse.saxKlKurzform) < 0)
            continue;
        const TIdHashes& hashes = (*IdHashes)[k];
        for (int i = 1; i <= SaxMaxKlassenSchueler; ++i) {
            const QString& id = klasse.saxKlSchueler[i];
            // Ids end at the first empty place. An assignment without an id therefore hides every
            // id listed after it in that class.
            if (id.isEmpty())
                break;
            // Places up to hashes.anzahl reuse the hash stored by KlasseLesen; any later place is
            // hashed here.
            if (aNur && !gesucht.contains(i <= hashes.anzahl ? hashes.wert[std::size_t(i)] : qHash(id)))
                continue;
            // The first chosen class in list order wins.
            if ((!aNur || aNur->contains(id)) && !KlasseVonId.contains(id))
                KlasseVonId.insert(id, klasse.saxKlKurzform);
        }
    }
    // A map built for aNur lacks every other student, so only the unfiltered build marks it valid.
    KlasseVonIdGueltig = aNur == nullptr;
}

// The promotion grouping of the school year in the first "Versetzung".
bool Hauptschulbildungsgang(const TSaxElement& aSchueler) {
    // Only the first "zusammenstellung" named "Versetzung" is examined, and within it only the
    // first grouping whose id equals SaxSchuljahr. The result is true when that grouping has field
    // 514-011 with the text 575, and false in every other case.
    for (const TSaxElement& z : SaxKinder(aSchueler, QStringLiteral("zusammenstellung"))) {
        if (z.attribute(QStringLiteral("name")) != QLatin1String("Versetzung"))
            continue;
        for (const TSaxElement& g : SaxKinder(z, QStringLiteral("gruppierung"))) {
            if (Id(g) != SaxSchuljahr)
                continue;
            for (const TSaxElement& w : Werte(g)) {
                if (Feld(w) == QLatin1String("514-011") && w.text() == QLatin1String("575"))
                    return true;
            }
            return false;
        }
        return false;
    }
    return false;
}

void AnschriftLesen(const TSaxElement& aSchueler, tSaxRecSchueler& aRec) {
    // Only the first "sorgeberechtigter" supplies the address. The PLZ is cut to 5 and remembered
    // whole, and the place loses a trailing ", Stadt". The telephone is cut to 30 without being
    // remembered.
    const TSaxElement erster =
        SaxKind(SaxKind(aSchueler, QStringLiteral("sorgeberechtigte")), QStringLiteral("sorgeberechtigter"));
    for (const TSaxElement& w : Werte(erster)) {
        const QString feld = Feld(w);
        if (feld == QLatin1String("521-023"))
            aRec.saxPLZ = SaxGekuerzt(aRec.saxId, "PLZ", w.text(), 5);
        else if (feld == QLatin1String("521-024"))
            aRec.saxWohnort = SaxOrtOhneStadt(w.text());
        else if (feld == QLatin1String("521-021"))
            aRec.saxStrasse = w.text();
        else if (feld == QLatin1String("521-022"))
            aRec.saxHausNr = w.text();
        else if (feld == QLatin1String("521-027"))
            aRec.saxTelefon = w.text().left(30);
    }
}

} // namespace

namespace {

// The texts the reading cut to their widths, whole, by record id and field: the
// writing names what the year group keeps of them.
QHash<QString, QString> g_saxUngekuerzt;

// A NUL character separates id and field, so pairs such as ("ab", "c") and ("a", "bc") give
// different keys as long as ids hold no NUL.
QString SaxUngekuerztSchluessel(const QString& aId, const char* aFeld) {
    return aId + QChar(0) + QLatin1String(aFeld);
}

} // namespace

QString SaxGekuerzt(const QString& aId, const char* aFeld, const QString& aText, int aBreite) {
    // Only a text longer than aBreite is remembered, and a later cut text under the same id and
    // field replaces it. Example: width 5 and "012345" store "012345" and return "01234".
    if (aText.size() <= aBreite)
        return aText;
    g_saxUngekuerzt.insert(SaxUngekuerztSchluessel(aId, aFeld), aText);
    return aText.left(aBreite);
}

QString SaxDateiText(const QString& aId, const char* aFeld, const QString& aGelesen) {
    // The remembered text is used only while it still starts with aGelesen, so a value changed
    // after reading is kept as given. Example: "01234" gives "012345" after the example above;
    // "99999" gives "99999".
    const auto it = g_saxUngekuerzt.constFind(SaxUngekuerztSchluessel(aId, aFeld));
    return it != g_saxUngekuerzt.constEnd() && it->startsWith(aGelesen) ? *it : aGelesen;
}

void SaxSpeicherAnlegen() {
    // Drops the cut texts of an earlier import and allocates every list afresh. SaxWurzel is left
    // as it is.
    g_saxUngekuerzt.clear();
    SaxKlassenAuswahl = std::make_unique<TStringList>();
    SaxSchuelerKopie = std::make_unique<TClassSchueler>();
    SaxLehrer = std::make_unique<tSaxArrLehrer>();
    SaxKlassen = std::make_unique<tSaxArrKlasse>();
    SaxSchueler = std::make_unique<tSaxArrSchueler>();
    IdHashes = std::make_unique<OneBased<TIdHashes, SaxMaxKlassen>>();
    SaxAnzLehrer = 0;
    SaxAnzKlassen = 0;
    SaxAnzSchueler = 0;
    SaxAnzVorhanden = 0;
    KlasseVonId.clear();
    KlasseVonIdGueltig = false;
}

void SaxSpeicherFreigeben() {
    g_saxUngekuerzt.clear();
    SaxLehrer.reset();
    SaxKlassen.reset();
    SaxSchueler.reset();
    SaxKlassenAuswahl.reset();
    SaxSchuelerKopie.reset();
    IdHashes.reset();
    // Unlike SaxSpeicherAnlegen, this also drops the loaded export.
    SaxWurzel = TSaxsvs{};
    SaxAnzLehrer = 0;
    SaxAnzKlassen = 0;
    SaxAnzSchueler = 0;
    SaxAnzVorhanden = 0;
    KlasseVonId.clear();
    KlasseVonIdGueltig = false;
}

void SaxLehrerLesen() {
    SpeicherPruefen();
    // All 255 places are reset, not only the ones used before. The sex starts as "weibl.", so a
    // person without field 200-010 keeps that value.
    for (int i = 1; i <= SaxMaxLehrer; ++i)
        (*SaxLehrer)[i] = tSaxRecLehrer{QString(), QString(), QString(), Weiblich};
    SaxAnzLehrer = 0;
    const QDate heute = Clock::instance().today();
    for (const TSaxElement& personal : SaxKinder(SaxWurzel.Wurzel, QStringLiteral("personal"))) {
        for (const TSaxElement& person : SaxKinder(personal, QStringLiteral("person"))) {
            // The return ends both loops once 255 teachers are kept.
            if (SaxAnzLehrer >= SaxMaxLehrer)
                return;
            // The id is cut to 50 without being remembered; it still keys the remembered short
            // form and name.
            tSaxRecLehrer rec{Id(person).left(50), QString(), QString(), Weiblich};
            for (const TSaxElement& w : Werte(person)) {
                const QString feld = Feld(w);
                if (feld == QLatin1String("200-009"))
                    rec.saxLeKurzform = SaxGekuerzt(rec.saxLeId, "Kurzform", w.text(), 5);
                else if (feld == QLatin1String("200-014"))
                    rec.saxLeName = SaxGekuerzt(rec.saxLeId, "Name", w.text(), 100);
                else if (feld == QLatin1String("200-010"))
                    rec.saxLeGeschlecht = w.text().left(10);
            }
            // A person needs both texts and a current grouping. The record is built locally and
            // copied in only when kept, so a dropped person leaves nothing in SaxLehrer.
            if (rec.saxLeKurzform.isEmpty() || rec.saxLeName.isEmpty() || !PersonAktuell(person, heute))
                continue;
            (*SaxLehrer)[++SaxAnzLehrer] = rec;
        }
    }
}

namespace {

// Empties the ids from place aAb on. Places beyond the count of written ids are
// empty already, so a reader touches only what the previous one wrote.
void KlassenIdsLeeren(int aKlasse, int aAb) {
    TIdHashes& hashes = (*IdHashes)[aKlasse];
    OneBased<QString, SaxMaxKlassenSchueler>& ids = (*SaxKlassen)[aKlasse].saxKlSchueler;
    // Example: with 30 ids before and aAb 21, places 21 to 30 are emptied and anzahl becomes 20.
    // With aAb 41, nothing is emptied and anzahl stays 30.
    for (int i = aAb; i <= hashes.anzahl; ++i)
        ids[i].clear();
    hashes.anzahl = std::min(hashes.anzahl, aAb - 1);
}

void KlasseLeeren(int aKlasse) {
    tSaxRecKlasse& klasse = (*SaxKlassen)[aKlasse];
    klasse.saxKlId.clear();
    klasse.saxKlKurzform.clear();
    klasse.saxKlStufe.clear();
    klasse.saxKlSchuljahr.clear();
    KlassenIdsLeeren(aKlasse, 1);
}

// The class element into entry aKlasse; false when it is dropped.
bool KlasseLesen(const TSaxElement& aElement, int aKlasse) {
    tSaxRecKlasse& rec = (*SaxKlassen)[aKlasse];
    // The id is cut to 100 without being remembered.
    rec.saxKlId = Id(aElement).left(100);
    rec.saxKlKurzform.clear();
    rec.saxKlStufe.clear();
    rec.saxKlSchuljahr.clear();
    for (const TSaxElement& w : Werte(aElement)) {
        const QString feld = Feld(w);
        // A class with another school year is dropped at once, wherever field 400-003 stands; a
        // class without that field is kept. A dropped entry keeps its old ids, but the next class
        // read reuses the place, and SaxKlassenLesen empties every place after the count.
        if (feld == QLatin1String("400-003") && w.text() != SaxSchuljahr)
            return false;
        if (feld == QLatin1String("400-012"))
            rec.saxKlKurzform = SaxGekuerzt(rec.saxKlId, "Kurzform", w.text(), 10);
        else if (feld == QLatin1String("400-013"))
            rec.saxKlStufe = w.text().left(10);
    }
    if (rec.saxKlKurzform.isEmpty())
        return false;
    // Every assignment takes a place, one without an id too; "von" and "bis" play no part.
    TIdHashes& hashes = (*IdHashes)[aKlasse];
    int n = 0;
    for (const TSaxElement& z :
         SaxKinder(SaxKind(aElement, QStringLiteral("schuelerzuordnungen")), QStringLiteral("schuelerzuordnung"))) {
        // Assignments beyond 500 are ignored.
        if (n >= SaxMaxKlassenSchueler)
            break;
        QString& id = rec.saxKlSchueler[++n];
        id = Id(z);
        hashes.wert[std::size_t(n)] = qHash(id);
    }
    // Must run before anzahl is set to n. It uses the old count to empty the places that the
    // previous class in this entry wrote beyond n.
    KlassenIdsLeeren(aKlasse, n + 1);
    hashes.anzahl = n;
    return true;
}

} // namespace

void SaxKlassenLesen(const QString& aDatei) {
    SpeicherPruefen();
    // The map rests on the classes, so any new reading makes it stale.
    KlasseVonIdGueltig = false;
    SaxAnzKlassen = 0;
    // The export is read from SaxWurzel; aDatei only decides whether anything is read at all.
    if (QFileInfo::exists(aDatei)) {
        for (const TSaxElement& klassen : SaxKinder(SaxWurzel.Wurzel, QStringLiteral("klassen"))) {
            for (const TSaxElement& element : SaxKinder(klassen, QStringLiteral("klasse"))) {
                // The break ends only the inner loop; any further "klassen" element breaks at once
                // as well.
                if (SaxAnzKlassen >= SaxMaxKlassen)
                    break;
                if (KlasseLesen(element, SaxAnzKlassen + 1))
                    ++SaxAnzKlassen;
            }
        }
    }
    // Emptying every later place up to 500 clears the classes that a longer earlier reading left
    // behind.
    for (int k = SaxAnzKlassen + 1; k <= SaxMaxKlassen; ++k)
        KlasseLeeren(k);
}

bool SaxKlassenAuswaehlen(const TSaxKlassenWahl& aWahl) {
    SpeicherPruefen();
    KlasseVonIdGueltig = false;
    // The earlier choice is discarded before asking.
    SaxKlassenAuswahl->Clear();
    TStringList klassen;
    for (int k = 1; k <= SaxAnzKlassen; ++k)
        klassen.Add((*SaxKlassen)[k].saxKlKurzform);
    // An empty aWahl counts as cancelled.
    const bool bestaetigt = aWahl && aWahl(klassen, *SaxKlassenAuswahl, QStringLiteral("Auswahl..."));
    return bestaetigt && SaxKlassenAuswahl->Count() > 0;
}

QString SaxKlasseVonSchueler(const QString& aId) {
    SpeicherPruefen();
    // An empty id never enters the map, because the building stops at the first empty id.
    if (aId.isEmpty())
        return {};
    if (!KlasseVonIdGueltig)
        KlasseVonIdAufbauen();
    return KlasseVonId.value(aId);
}

void SaxSchuelerLesen(const QString& aDatei) {
    SpeicherPruefen();
    // All 500 places and both counts are reset first, so a missing file leaves an empty list.
    for (int i = 1; i <= SaxMaxSchueler; ++i)
        (*SaxSchueler)[i] = tSaxRecSchueler{};
    SaxAnzSchueler = 0;
    SaxAnzVorhanden = 0;
    if (!QFileInfo::exists(aDatei))
        return;
    // First pass: collects the ids of the export, so the map is built only for them.
    QSet<QString> ids;
    for (const TSaxElement& index : SaxKinder(SaxWurzel.Wurzel, QStringLiteral("schuelerindex"))) {
        for (const TSaxElement& element : SaxKinder(index, QStringLiteral("schueler")))
            ids.insert(Id(element));
    }
    KlasseVonIdAufbauen(&ids);
    for (const TSaxElement& index : SaxKinder(SaxWurzel.Wurzel, QStringLiteral("schuelerindex"))) {
        for (const TSaxElement& element : SaxKinder(index, QStringLiteral("schueler"))) {
            // Stops at 500 kept students; any later "schuelerindex" element stops at once as well.
            if (SaxAnzSchueler >= SaxMaxSchueler)
                break;
            const QString id = Id(element);
            if (id.isEmpty())
                continue;
            const QString klasse = KlasseVonId.value(id);
            // Students whose id lies in no chosen class are skipped. An id listed twice gives two
            // records.
            if (klasse.isEmpty())
                continue;
            tSaxRecSchueler& rec = (*SaxSchueler)[++SaxAnzSchueler];
            // The cut id keys the remembered birth date and PLZ texts. Names and the place of
            // birth are taken uncut.
            rec.saxId = id.left(100);
            rec.saxKlasse = klasse;
            for (const TSaxElement& w : Werte(element)) {
                const QString feld = Feld(w);
                if (feld == QLatin1String("500-003"))
                    rec.saxVorname = w.text();
                else if (feld == QLatin1String("500-009"))
                    rec.saxNachname = w.text();
                else if (feld == QLatin1String("500-017"))
                    rec.saxGeburtsdatum = SaxGekuerzt(rec.saxId, "Geburtsdatum", w.text(), 10);
                else if (feld == QLatin1String("500-015"))
                    rec.saxGeschlecht = w.text().left(10);
                else if (feld == QLatin1String("500-019"))
                    rec.saxGeburtsort = w.text();
            }
            rec.saxHS = Hauptschulbildungsgang(element);
            AnschriftLesen(element, rec);
        }
    }
    for (int i = 1; i <= SaxAnzSchueler; ++i) {
        tSaxRecSchueler& rec = (*SaxSchueler)[i];
        // Matching uses only the text "Nachname, Vorname", not the birth date or the id; a
        // positive number counts as present.
        rec.saxQvNr = SaxSchuelerKopie->IndexName(rec.saxNachname + QStringLiteral(", ") + rec.saxVorname);
        if (rec.saxQvNr > 0)
            ++SaxAnzVorhanden;
    }
}

QString SaxOrtOhneStadt(const QString& aText) {
    static const QString stadt = QStringLiteral(", Stadt");
    // Example: "Dresden, Stadt" gives "Dresden". The text ", Stadt" alone is not longer than the
    // suffix, so it stays unchanged.
    if (aText.size() > stadt.size() && aText.endsWith(stadt))
        return aText.chopped(stadt.size());
    return aText;
}
