/*
 * Reads the timetable module's data for the plan import. Lessons come from a table file or a JSON
 * table into TUnterrichtListe, and they must be read first, because plan slots name their lesson
 * by number and slots whose number is not in the list are dropped. The text store of version 5 is
 * read line by line: PlanablageLesen lists the plans with their header fields and a count of "PE"
 * lines, PlanablagePlanLesen reads one named plan's slots, and PlanEintraegeBilden joins those
 * slots with their lessons. The JSON store is walked by PlanablageDurchlaufen: PlanablageJsonLesen
 * collects the plan names, and StundenplanJsonLesen reads the entries of the plan at a given
 * position in that list.
 */
#include "courseapp/core/timetable_plan_readers.h"

#include "foundation/core/clock.h"
#include "foundation/core/error.h"
#include "foundation/data/json_cursor.h"
#include "foundation/data/mem_table_json.h"
#include "foundation/data/turbodb_reader.h"
#include "foundation/text/german_format.h"
#include "foundation/text/text_helpers.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Class names are cut to 10 characters. A school year counts only from 2010 up to ten years after
// the current year.
constexpr int KlassenLaenge = 10;
constexpr int ErstesSchuljahr = 2010;
constexpr int SchuljahreVoraus = 10;

bool TagUndStundeGueltig(int aTag, int aStunde) {
    // Accepts days 1..7. The window's own check, Annehmen, later narrows the entries to its plan
    // places.
    return aTag >= 1 && aTag <= 7 && aStunde >= 1 && aStunde <= PlanStunden;
}

int WocheGueltig(int aWoche) {
    // Week values 0..2 are kept, and any other becomes 0.
    return aWoche >= 0 && aWoche <= 2 ? aWoche : 0;
}

// Whole days of a date as the platform counts them; 0 when unreadable.
int Tage(const QString& aText) {
    const QDate d = GermanFormat::parseDate(aText);
    // Days are counted from 30 December 1899, so 1 January 1900 gives 2. An unreadable date also
    // gives 0.
    return d.isValid() ? int(QDate(1899, 12, 30).daysTo(d)) : 0;
}

QStringList Zeilen(const QString& aText) {
    // A trailing CR is dropped from each line, so CRLF and LF texts read alike.
    QStringList zeilen = aText.split(QLatin1Char('\n'));
    for (QString& z : zeilen)
        if (z.endsWith(QLatin1Char('\r')))
            z.chop(1);
    return zeilen;
}

bool Kopf(const QString& aZeile) {
    return aZeile.startsWith(QLatin1Char('['));
}

QString KopfName(const QString& aZeile) {
    // Drops the first and the last character: "[Plan A]" gives "Plan A".
    return aZeile.mid(1, aZeile.size() - 2);
}

// A key line of a plan header; false when the line is none.
bool KopfFeldLesen(const QString& z, tV5RecPlanablage& p) {
    // Gives the text after the key, for example "5" from "Schuljahr=5".
    const auto wert = [&](const char* schluessel) { return z.mid(qsizetype(qstrlen(schluessel))); };
    if (z.startsWith(QLatin1String("GueltigAb="))) {
        p.paGueltigAb = Tage(wert("GueltigAb="));
    } else if (z.startsWith(QLatin1String("GueltigBis="))) {
        p.paGueltigBis = Tage(wert("GueltigBis="));
    } else if (z.startsWith(QLatin1String("Schuljahr="))) {
        const int jahr = PlanZahl(wert("Schuljahr="));
        const int grenze = Clock::instance().today().year() + SchuljahreVoraus;
        p.paSchuljahr = jahr < ErstesSchuljahr || jahr > grenze ? 0 : jahr;
    } else if (z.startsWith(QLatin1String("FarbeHintergrund="))) {
        bool ok = false;
        const int farbe = wert("FarbeHintergrund=").trimmed().toInt(&ok);
        // An unreadable colour falls back to clBtnFace.
        p.paFarbeHintergrund = ok ? TColor(farbe) : clBtnFace;
    } else if (z.startsWith(QLatin1String("LetzteAenderung="))) {
        p.paAenderung = wert("LetzteAenderung=");
    } else {
        return false;
    }
    return true;
}

tV5RecDbPlan PlanEintragLesen(QString z) {
    const qsizetype gleich = z.indexOf(QLatin1Char('='));
    // Turning the first '=' into ';' lets the key and the values split alike. Field 1 is the key,
    // and fields 2..9 are number, day, lesson, two rooms, two set flags and week. Missing fields
    // read empty. "PE3=12;2;4;R1;;1;0;1" gives number 12, day 2, lesson 4, room "R1", an empty
    // second room, pGesetztS true, pGesetztR false and week 1.
    if (gleich >= 0)
        z[gleich] = QLatin1Char(';');
    const QStringList f = z.split(QLatin1Char(';'));
    const auto feld = [&](int nr) { return nr <= f.size() ? f.at(nr - 1) : QString(); };
    tV5RecDbPlan e;
    e.pNummer = PlanZahl(feld(2));
    e.pTag = PlanZahl(feld(3));
    e.pStunde = PlanZahl(feld(4));
    e.pRaum[0] = feld(5).left(PlanKurzLaenge);
    e.pRaum[1] = feld(6).left(PlanKurzLaenge);
    e.pGesetztS = feld(7) == QLatin1String("1");
    e.pGesetztR = feld(8) == QLatin1String("1");
    e.pWoche = PlanZahl(feld(9));
    return e;
}

tV5RecPlanablage NeuerPlan(const QString& aKopf, int aZeile) {
    tV5RecPlanablage p;
    p.paBezeichnung = KopfName(aKopf);
    // paIndexListe holds the 0-based line index of the plan's header.
    p.paIndexListe = aZeile;
    return p;
}

} // namespace

void TUnterrichtListe::Leeren() {
    Stunden.clear();
    Klassen.clear();
    m_index.clear();
}

bool TUnterrichtListe::Hinzufuegen(tRecUnterricht aStunde) {
    // Refuses once MaxUnterricht lessons are held. Classes are collected in first-seen order
    // without repeats. Only the first lesson with a given number is indexed, and number 0 never
    // is, so Suchen(0) gives null.
    if (int(Stunden.size()) >= MaxUnterricht)
        return false;
    for (const QString& k : aStunde.Klassen)
        if (!Klassen.contains(k))
            Klassen.append(k);
    if (aStunde.Nummer != 0 && !m_index.contains(aStunde.Nummer))
        m_index.insert(aStunde.Nummer, int(Stunden.size()));
    Stunden.push_back(std::move(aStunde));
    return true;
}

const tRecUnterricht* TUnterrichtListe::Suchen(int aNummer) const {
    const auto it = m_index.constFind(aNummer);
    // The pointer points into Stunden, so it is only valid until the list changes through
    // Hinzufuegen or Leeren.
    return it == m_index.cend() ? nullptr : &Stunden[std::size_t(*it)];
}

tRecPlanEintrag PlanEintragAusUnterricht(const tRecUnterricht& u, int aTag, int aStunde, int aWoche,
                                         const QString& aRaum) {
    tRecPlanEintrag e;
    e.Nummer = u.Nummer;
    e.Tag = aTag;
    e.Stunde = aStunde;
    e.Woche = aWoche;
    e.Raum = aRaum.left(PlanKurzLaenge);
    e.Lehrer = u.Lehrer;
    e.Klassen = u.Klassen;
    // The entry's course is the lesson's group, which is how the window later matches it to a
    // course by short form.
    e.Kurs = u.Gruppe;
    e.Fach = u.Fach;
    return e;
}

namespace {

// One lesson from fields by name; aFeld gives a field's text.
template <class F> tRecUnterricht Unterricht(const F& aFeld, const QString& aLehrerFeld) {
    // Empty class fields Klasse1..MaxUnterrichtKlassen are skipped. The teacher field's name is
    // passed in because the table and JSON sources name it differently.
    tRecUnterricht u;
    u.Nummer = PlanZahl(aFeld(QStringLiteral("Nummer")));
    u.Lehrer = aFeld(aLehrerFeld).left(PlanKurzLaenge);
    u.Fach = aFeld(QStringLiteral("Fach")).left(PlanKurzLaenge);
    for (int n = 1; n <= MaxUnterrichtKlassen; ++n) {
        const QString k = aFeld(QStringLiteral("Klasse%1").arg(n)).left(KlassenLaenge);
        if (!k.isEmpty())
            u.Klassen.append(k);
    }
    u.Gruppe = aFeld(QStringLiteral("Gruppe")).left(PlanKursLaenge);
    return u;
}

} // namespace

void UnterrichtLesen(const QString& aOrdner, TUnterrichtListe& aListe) {
    aListe.Leeren();
    TTurboTabelle t;
    t.Oeffnen(aOrdner, QStringLiteral("TvUnterricht.dat"));
    // Reads every row until the list refuses one at its cap.
    for (int r = 0; r < t.Zeilen(); ++r) {
        const auto feld = [&](const QString& name) { return t.Text(r, t.FeldNummer(name)); };
        if (!aListe.Hinzufuegen(Unterricht(feld, QStringLiteral("Lehrer"))))
            break;
    }
}

bool UnterrichtJsonLesen(const QByteArray* aDaten, TUnterrichtListe& aListe) {
    aListe.Leeren();
    // Without data the list is left empty and false is returned. Otherwise the result is true,
    // even when no row was read.
    if (!aDaten)
        return false;
    const MemTable t = MemTableJson::LoadFromStream(*aDaten);
    const int inaktiv = t.indexOf(QStringLiteral("Inaktiv"));
    for (int r = 0; r < t.rowCount(); ++r) {
        const auto feld = [&](const QString& name) {
            const int c = t.indexOf(name);
            // A column missing from the table reads as empty text.
            return c < 0 ? QString() : TextBeschneiden(t.asText(r, c));
        };
        // Rows whose "Inaktiv" is "true", in any case and after trimming, are skipped.
        if (inaktiv >= 0 &&
            TextBeschneiden(t.asText(r, inaktiv)).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            continue;
        if (!aListe.Hinzufuegen(Unterricht(feld, QStringLiteral("Lehrer1"))))
            break;
    }
    return true;
}

std::vector<tV5RecPlanablage> PlanablageLesen(const QString& aText) {
    std::vector<tV5RecPlanablage> plaene;
    const QStringList zeilen = Zeilen(aText);
    // Lines before the first header are ignored. Headers past MaxPlanablagen stop the reading.
    // Plans are listed with header fields only, and their "PE" lines are counted but not read.
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString& z = zeilen.at(i);
        if (Kopf(z)) {
            if (int(plaene.size()) >= MaxPlanablagen)
                break;
            plaene.push_back(NeuerPlan(z, i));
        } else if (!plaene.empty()) {
            if (!KopfFeldLesen(z, plaene.back()) && z.startsWith(QLatin1String("PE")))
                ++plaene.back().paAnzPlan;
        }
    }
    return plaene;
}

tV5RecPlanablage PlanablagePlanLesen(const QString& aText, const QString& aName, bool aNurKopf) {
    const QStringList zeilen = Zeilen(aText);
    int i = 0;
    // Finds the first header whose name equals aName exactly. When none does, a default plan is
    // returned.
    while (i < zeilen.size() && !(Kopf(zeilen.at(i)) && KopfName(zeilen.at(i)) == aName))
        ++i;
    if (i >= zeilen.size())
        return {};
    tV5RecPlanablage p = NeuerPlan(zeilen.at(i), i);
    for (++i; i < zeilen.size() && !Kopf(zeilen.at(i)); ++i) {
        const QString& z = zeilen.at(i);
        // Every "PE" line counts towards paAnzPlan, even one that aNurKopf, the entry cap or an
        // invalid day or lesson keeps out of paPlan.
        if (KopfFeldLesen(z, p) || !z.startsWith(QLatin1String("PE")))
            continue;
        ++p.paAnzPlan;
        if (aNurKopf || int(p.paPlan.size()) >= MaxPlanEintraege)
            continue;
        tV5RecDbPlan e = PlanEintragLesen(z);
        if (!TagUndStundeGueltig(e.pTag, e.pStunde))
            continue;
        e.pWoche = WocheGueltig(e.pWoche);
        p.paPlan.push_back(e);
    }
    return p;
}

std::vector<tRecPlanEintrag> PlanEintraegeBilden(const tV5RecPlanablage& aPlan, const TUnterrichtListe& aListe) {
    std::vector<tRecPlanEintrag> eintraege;
    eintraege.reserve(aPlan.paPlan.size());
    // Slots whose lesson number is not in the list are dropped, and only the first room is used.
    for (const tV5RecDbPlan& p : aPlan.paPlan)
        if (const tRecUnterricht* u = aListe.Suchen(p.pNummer))
            eintraege.push_back(PlanEintragAusUnterricht(*u, p.pTag, p.pStunde, p.pWoche, p.pRaum[0]));
    return eintraege;
}

namespace {

// A number field of the JSON plan, read through its text; a number without a
// fraction within the integers counts, any other gives 0.
int JsonZahl(JsonCursor& c) {
    // A string goes through PlanZahl. A number counts only when it is whole and fits an int, so
    // 3.0 gives 3 and 3.5 gives 0. Any other value is skipped so the cursor stays in step.
    switch (c.peek()) {
    case JsonCursor::Token::String:
        return PlanZahl(c.readString());
    case JsonCursor::Token::Number: {
        const JsonCursor::Number n = c.readNumber();
        const double wert = n.integer ? double(n.whole) : n.real;
        return wert == std::trunc(wert) && wert >= std::numeric_limits<int>::min() &&
                       wert <= std::numeric_limits<int>::max()
                   ? int(wert)
                   : 0;
    }
    default:
        c.skipValue();
        return 0;
    }
}

// The first text of "Raeume"; empty when it is none.
QString ErsterRaum(JsonCursor& c) {
    if (c.peek() != JsonCursor::Token::Array) {
        c.skipValue();
        return {};
    }
    QString raum;
    c.beginArray();
    // Only the first element counts, and only when it is a string, so [null, "R2"] gives an empty
    // room. The remaining elements are skipped so the array is consumed.
    for (bool erster = true; c.nextElement(); erster = false) {
        if (erster && c.peek() == JsonCursor::Token::String)
            raum = c.readString();
        else
            c.skipValue();
    }
    return raum;
}

// One object of "Stundenplan"; false when its lesson is unknown or day or lesson
// are out of range.
bool EintragLesen(JsonCursor& c, const TUnterrichtListe& aListe, tRecPlanEintrag& aEintrag) {
    if (c.peek() != JsonCursor::Token::Object) {
        c.skipValue();
        return false;
    }
    int nummer = 0;
    int tag = 0;
    int stunde = 0;
    int woche = 0;
    QString raum;
    c.beginObject();
    while (c.nextMember()) {
        if (c.nameIs("Nummer"))
            nummer = JsonZahl(c);
        else if (c.nameIs("Tag"))
            tag = JsonZahl(c);
        else if (c.nameIs("Stunde"))
            stunde = JsonZahl(c);
        else if (c.nameIs("Woche"))
            woche = JsonZahl(c);
        else if (c.nameIs("Raeume"))
            raum = ErsterRaum(c);
        else
            c.skipValue();
    }
    // Members that are missing stay 0. A lesson number of 0 is never found, so an object without
    // "Nummer" is refused.
    const tRecUnterricht* u = aListe.Suchen(nummer);
    if (!u || !TagUndStundeGueltig(tag, stunde))
        return false;
    aEintrag = PlanEintragAusUnterricht(*u, tag, stunde, WocheGueltig(woche), raum);
    return true;
}

std::vector<tRecPlanEintrag> StundenplanLesen(JsonCursor& c, const TUnterrichtListe& aListe) {
    std::vector<tRecPlanEintrag> eintraege;
    if (c.peek() != JsonCursor::Token::Array) {
        c.skipValue();
        return eintraege;
    }
    c.beginArray();
    tRecPlanEintrag e;
    while (c.nextElement()) {
        // Elements past the cap are still skipped rather than leaving the loop, so the cursor
        // reaches the end of the array.
        if (int(eintraege.size()) >= MaxPlanEintraege)
            c.skipValue();
        else if (EintragLesen(c, aListe, e))
            eintraege.push_back(std::move(e));
    }
    return eintraege;
}

// Walks the store and calls aPlan for every plan object of the last "Planablage"
// (aNeu at the start of each "Planablage"); Fehler when the text is no JSON.
bool PlanablageDurchlaufen(const QByteArray& aDaten, const std::function<void()>& aNeu,
                           const std::function<void(JsonCursor&, int)>& aPlan) {
    // The byte limit bounds the size of the store the cursor accepts.
    JsonValue::Limits grenzen;
    grenzen.maxBytes = PlanablageHoechstgroesse;
    JsonCursor c(aDaten, grenzen);
    c.beginDocument();
    if (c.peek() != JsonCursor::Token::Object)
        return false;
    c.beginObject();
    // Each "Planablage" member calls aNeu first, so callers reset what they collected and only the
    // last member's plans remain. aPlan must consume exactly one value per element, or the walk
    // falls out of step. Errors of the cursor reach the caller as Fehler.
    while (c.nextMember()) {
        if (!c.nameIs("Planablage")) {
            c.skipValue();
            continue;
        }
        aNeu();
        if (c.peek() != JsonCursor::Token::Array) {
            c.skipValue();
            continue;
        }
        c.beginArray();
        for (int i = 0; c.nextElement(); ++i)
            aPlan(c, i);
    }
    c.endDocument();
    return true;
}

// "Bezeichnung" of a plan object; empty when it is no text.
QString PlanName(JsonCursor& c) {
    QString name;
    if (c.peek() != JsonCursor::Token::Object) {
        c.skipValue();
        return name;
    }
    c.beginObject();
    while (c.nextMember()) {
        // A later "Bezeichnung" replaces an earlier one, and one that is not text clears the name.
        if (c.nameIs("Bezeichnung") && c.peek() == JsonCursor::Token::String) {
            name = c.readString();
        } else {
            if (c.nameIs("Bezeichnung"))
                name.clear();
            c.skipValue();
        }
    }
    return name;
}

} // namespace

bool PlanablageJsonLesen(const QByteArray& aDaten, QStringList& aPlaene) {
    // Names that are empty still take their place in the list, so a name's position matches the
    // plan index StundenplanJsonLesen expects. False when there are no plans, when the root is no
    // object, or when the text is no JSON.
    aPlaene.clear();
    QStringList namen;
    try {
        const bool objekt = PlanablageDurchlaufen(
            aDaten, [&] { namen.clear(); }, [&](JsonCursor& c, int) { namen.append(PlanName(c)); });
        if (!objekt)
            return false;
    } catch (const Fehler&) {
        return false; // no JSON: as a store without plans
    }
    aPlaene = namen;
    return !aPlaene.isEmpty();
}

// aPlan is the 0-based position in the last "Planablage". An unknown position, a root that is no
// object, or a JSON error gives no entries. When a plan holds several "Stundenplan" members, the
// last one wins.
std::vector<tRecPlanEintrag> StundenplanJsonLesen(const QByteArray& aDaten, int aPlan, const TUnterrichtListe& aListe) {
    std::vector<tRecPlanEintrag> eintraege;
    try {
        PlanablageDurchlaufen(
            aDaten, [&] { eintraege.clear(); },
            [&](JsonCursor& c, int aIndex) {
                if (aIndex != aPlan || c.peek() != JsonCursor::Token::Object) {
                    c.skipValue();
                    return;
                }
                c.beginObject();
                while (c.nextMember()) {
                    if (c.nameIs("Stundenplan"))
                        eintraege = StundenplanLesen(c, aListe);
                    else
                        c.skipValue();
                }
            });
    } catch (const Fehler&) {
        return {};
    }
    return eintraege;
}
