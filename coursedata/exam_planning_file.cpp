/*
 * Reads the examination-planning XML file into the planning arrays and settings. Each reader loads
 * the file through DateiLaden, finds its section under the root with Wurzel and Kind, and walks
 * the matching children with FuerKinder. The FuerKinder callback stops the walk by returning false
 * once a count limit is reached. Every new record starts as a copy of the array's first entry, so
 * fields the file does not give keep that entry's values. A root of another name yields a null
 * element, every lookup below it then finds nothing, and the arrays stay as they were initialised.
 */
#include "coursedata/exam_planning_file.h"

#include "foundation/core/clock.h"
#include "foundation/data/safe_xml.h"
#include "foundation/data/turbodb_reader.h"
#include "foundation/files/paths.h"
#include "foundation/text/german_format.h"

namespace {

// Only this many boards are read; the rest are passed over.
constexpr int kMaxKommissionen = 300;

QDomElement Wurzel(const QDomDocument& aDok) {
    const QDomElement wurzel = aDok.documentElement();
    return wurzel.tagName() == QLatin1String("pruefungsplanung") ? wurzel : QDomElement();
}

// The direct children of aEltern named aName, in document order.
template <typename F> void FuerKinder(const QDomElement& aEltern, const QString& aName, F&& f) {
    for (QDomElement e = aEltern.firstChildElement(aName); !e.isNull(); e = e.nextSiblingElement(aName)) {
        // The callback returns false to stop the walk, for example when an array is full; the
        // remaining siblings are then not visited.
        if (!f(e))
            return;
    }
}

QDomElement Kind(const QDomElement& aEltern, const QString& aName) {
    return aEltern.firstChildElement(aName);
}

// An element whose content is text (not further elements).
bool IstTextelement(const QDomElement& e) {
    if (e.isNull())
        return false;
    // An element with no children has a null first child and is not counted as text. So an empty
    // fach element leaves the field as it was, unlike WennDa, which sets even empty text.
    const QDomNode erstes = e.firstChild();
    return erstes.isText() || erstes.isCDATASection();
}

// Integers of the file: 0 when not a number.
int Zahl(const QDomElement& e) {
    bool ok = false;
    // The text is trimmed first, so surrounding spaces still give a number. A failed parse and an
    // empty text both give 0.
    const int n = e.text().trimmed().toInt(&ok);
    return ok ? n : 0;
}

// A time of day "h:mm" or "h:mm:ss"; 0 when not a time.
TDateTime Zeit(const QString& aText) {
    const QTime zeit = GermanFormat::parseTime(aText.trimmed());
    return zeit.isValid() ? TimeMsToDateTime(zeit.msecsSinceStartOfDay()) : 0;
}

// Sets aFeld from the child aName when there is one.
template <typename Setter> void WennDa(const QDomElement& aEltern, const QString& aName, Setter&& setzen) {
    const QDomElement e = Kind(aEltern, aName);
    if (!e.isNull())
        setzen(e);
}

QDomDocument DateiLaden() {
    // An examination planning of a large school is a few hundred KB.
    SafeXml::Grenzen grenzen;
    grenzen.Bytes = PruefungsplanungHoechstgroesse;
    // The file's elements carry no attributes: an element of many is no planning of
    // ours and is refused before a document is built.
    grenzen.AttributeJeElement = 8;
    return SafeXml::DateiLaden(PruefungsplanungDatei(), grenzen);
}

} // namespace

QString PruefungsplanungDatei() {
    return DateiImOrdner(PfadTempSe, QStringLiteral("configpp.xml"));
}

TDateTime PpDatumLesen(const QString& aText) {
    const QString text = aText.trimmed();
    // The German form is tried first. Only when it fails is the text split at slashes into month,
    // day and year, and the year must be exactly four characters.
    QDate datum = GermanFormat::parseDate(text);
    if (!datum.isValid()) {
        const QStringList teile = text.split(QLatin1Char('/'));
        bool okM = false, okT = false, okJ = false;
        if (teile.size() == 3 && teile[2].size() == 4)
            datum = QDate(teile[2].toInt(&okJ), teile[0].toInt(&okM), teile[1].toInt(&okT));
        // Any part that is not a number resets the date. A count of parts other than three leaves
        // every ok flag false, so the same reset applies.
        if (!(okM && okT && okJ))
            datum = QDate();
    }
    if (!datum.isValid())
        datum = Clock::instance().today();
    return DateToDateTime(datum);
}

void KommissionenLesen(const QDomDocument& aDok, TClassPpFpa& aArr) {
    // Entry 1, as it stands before reading, is the template for each blank record.
    const tRecSePpFpa leer = (*aArr.PpFpa)[1];
    const QDomElement liste = Kind(Wurzel(aDok), QStringLiteral("kommissionen"));
    int gelesen = 0;
    FuerKinder(liste, QStringLiteral("kommission"), [&](const QDomElement& k) {
        // Reading stops once kMaxKommissionen boards have been read or the array holds MaxPpFpa,
        // whichever comes first. Later boards are not read.
        if (gelesen == kMaxKommissionen || aArr.AnzPpFpa == MaxPpFpa)
            return false;
        ++gelesen;
        tRecSePpFpa rec = leer;
        const QDomElement fach = Kind(k, QStringLiteral("fach"));
        if (IstTextelement(fach))
            rec.Fach = fach.text();
        const QDomElement klasse = Kind(k, QStringLiteral("klasse"));
        if (IstTextelement(klasse))
            rec.Klasse = klasse.text();
        for (int i = 1; i <= 6; ++i)
            WennDa(k, QStringLiteral("lehrer%1").arg(i), [&](const QDomElement& e) { rec.Lehrer[i] = e.text(); });
        (*aArr.PpFpa)[++aArr.AnzPpFpa] = rec;
        return true;
    });
}

void AufsichtenLesen(const QDomDocument& aDok, TClassPpAufsichten& aArr) {
    const tRecSePpAufsicht leer = (*aArr.Aufsichten)[1];
    const QDomElement liste = Kind(Wurzel(aDok), QStringLiteral("aufsichten"));
    int nr = 0;
    FuerKinder(liste, QStringLiteral("aufsicht"), [&](const QDomElement& a) {
        // Nr counts every aufsicht element, including those that give no record, so the numbers
        // can have gaps.
        ++nr;
        tRecSePpAufsicht rec = leer;
        rec.Nr = nr;
        WennDa(a, QStringLiteral("datum"), [&](const QDomElement& e) { rec.Datum = PpDatumLesen(e.text()); });
        WennDa(a, QStringLiteral("raum"), [&](const QDomElement& e) { rec.Raum = e.text(); });
        // Each supervision element expands into up to ten records, one per time range i, all
        // sharing its number, date and room.
        for (int i = 1; i <= 10; ++i) {
            rec.ZeitNr = i;
            rec.ZeitVon = 0;
            rec.ZeitBis = 0;
            for (int j = 1; j <= 3; ++j) {
                // Teachers and times are reset for each range because rec is reused across the
                // loop.
                rec.Lehrer[j].clear();
                WennDa(a, QStringLiteral("lehrer%1%2").arg(i).arg(j),
                       [&](const QDomElement& e) { rec.Lehrer[j] = e.text(); });
            }
            WennDa(a, QStringLiteral("von%1").arg(i), [&](const QDomElement& e) { rec.ZeitVon = Zeit(e.text()); });
            WennDa(a, QStringLiteral("bis%1").arg(i), [&](const QDomElement& e) { rec.ZeitBis = Zeit(e.text()); });
            // A range whose start converts to 0 ms yields no record, whether the start is missing,
            // unreadable or exactly midnight.
            if (DateTimeToTimeMs(rec.ZeitVon) == 0)
                continue;
            // A full array ends the whole walk, not just this supervision.
            if (aArr.AnzAufsichten == MaxAufsichten)
                return false;
            (*aArr.Aufsichten)[++aArr.AnzAufsichten] = rec;
        }
        return true;
    });
}

void PruefungenLesen(const QDomDocument& aDok, TClassPruefungen& aArr) {
    // Entry 1 of the initialised array is the template for each bar, so a bar without a date keeps
    // that entry's date.
    const tRecSePruefung erste = (*aArr.Pruefungen)[1];
    const QDomElement liste = Kind(Wurzel(aDok), QStringLiteral("pruefungsleisten"));
    int leisteNr = 0;
    FuerKinder(liste, QStringLiteral("leiste"), [&](const QDomElement& l) {
        if (aArr.AnzPruefungen >= MaxPruefungen)
            return false;
        ++leisteNr;
        tRecSePruefung basis = erste;
        basis.Leiste = leisteNr;
        WennDa(l, QStringLiteral("datum"), [&](const QDomElement& e) {
            // An empty date, room or anteroom text keeps the template's value. A duration element
            // is always applied, and empty text gives 0.
            if (!e.text().isEmpty())
                basis.Datum = PpDatumLesen(e.text());
        });
        WennDa(l, QStringLiteral("raum"), [&](const QDomElement& e) {
            if (!e.text().isEmpty())
                basis.Raum = e.text();
        });
        WennDa(l, QStringLiteral("vraum"), [&](const QDomElement& e) {
            if (!e.text().isEmpty())
                basis.VRaum = e.text();
        });
        WennDa(l, QStringLiteral("dauerv"), [&](const QDomElement& e) { basis.DauerV = Zahl(e); });
        WennDa(l, QStringLiteral("dauerp"), [&](const QDomElement& e) { basis.DauerP = Zahl(e); });
        WennDa(l, QStringLiteral("dauerb"), [&](const QDomElement& e) { basis.DauerB = Zahl(e); });

        bool voll = false;
        FuerKinder(Kind(l, QStringLiteral("zeiten")), QStringLiteral("zeit"), [&](const QDomElement& z) {
            // Each zeit child becomes one record copied from the bar's values, which the child may
            // then override.
            tRecSePruefung rec = basis;
            WennDa(z, QStringLiteral("nr"), [&](const QDomElement& e) { rec.PrNr = Zahl(e); });
            // Slots numbered outside 1..100 are passed over. Without an nr element, the template's
            // number decides.
            if (rec.PrNr < 1 || rec.PrNr > 100)
                return true;
            if (aArr.AnzPruefungen >= MaxPruefungen) {
                // voll carries the full state out of this inner walk, so the bar callback can stop
                // the outer walk too.
                voll = true;
                return false;
            }
            const QDomElement pdauerv = Kind(z, QStringLiteral("pdauerv"));
            if (IstTextelement(pdauerv) && !pdauerv.text().isEmpty())
                rec.DauerV = Zahl(pdauerv);
            const QDomElement beginn = Kind(z, QStringLiteral("beginn"));
            if (IstTextelement(beginn) && !beginn.text().isEmpty())
                rec.Beginn = Zeit(beginn.text());
            const QDomElement fach = Kind(z, QStringLiteral("fach"));
            if (IstTextelement(fach))
                rec.Fach = fach.text();
            WennDa(z, QStringLiteral("zusatz"), [&](const QDomElement& e) { rec.Zusatz = Zahl(e); });
            WennDa(z, QStringLiteral("schueler"), [&](const QDomElement& e) {
                if (!e.text().isEmpty())
                    rec.Schueler = e.text();
            });
            // Teachers come from the kommission child of the slot. When it is missing, the lookups
            // on the null element find nothing and the bar's teachers stay.
            const QDomElement kommission = Kind(z, QStringLiteral("kommission"));
            for (int i = 1; i <= 6; ++i)
                WennDa(kommission, QStringLiteral("lehrer%1").arg(i),
                       [&](const QDomElement& e) { rec.Lehrer[i] = e.text(); });
            (*aArr.Pruefungen)[++aArr.AnzPruefungen] = rec;
            return true;
        });
        return !voll;
    });
}

void EinstellungenLesen(const QDomDocument& aDok, tRecPpEinstellungen& arec) {
    const QDomElement ein = Kind(Wurzel(aDok), QStringLiteral("einstellungen"));
    if (ein.isNull())
        return;
    // A value that is no number keeps the setting it had.
    const auto zahl = [&](const char* aName, int& aFeld) {
        WennDa(ein, QString::fromLatin1(aName), [&](const QDomElement& e) {
            bool ok = false;
            const int n = e.text().trimmed().toInt(&ok);
            if (ok)
                aFeld = n;
        });
    };
    zahl("PrAufsichten", arec.einPrAufsichten);
    zahl("PrAbstand", arec.einPrAbstand);
    zahl("FePlanSpaltenbreite", arec.einFePlanSpaltenbreite);
    zahl("FePlanFarbeSchueler", arec.einFePlanFarbeSchueler);
    zahl("VorgabeDauerV", arec.einDauerV);
    zahl("VorgabeDauerP", arec.einDauerP);
    zahl("VorgabeDauerB", arec.einDauerB);
    const QDomElement zeiten = Kind(ein, QStringLiteral("VorgabeZeiten"));
    // Preset times 1..30 come from VorgabeZeiten. Unlike the numbers above, a text that is not a
    // time sets the time to 0.
    for (int i = 1; i <= 30; ++i)
        WennDa(zeiten, QStringLiteral("VorgabeZeit%1").arg(i),
               [&](const QDomElement& e) { arec.einZeit[i] = Zeit(e.text()); });
}

void xEinlesen(TPpFpaDatei& aDatei) {
    // Each reader initialises its array and loads the file again, so every call reflects the file
    // as it is at that moment.
    aDatei.Arr.Initialisieren();
    KommissionenLesen(DateiLaden(), aDatei.Arr);
}

void xEinlesen(TPpAufsichtenDatei& aDatei) {
    aDatei.Arr.Initialisieren();
    AufsichtenLesen(DateiLaden(), aDatei.Arr);
}

void PruefungenAnfangen(TPruefungenDatei& aDatei) {
    aDatei.Arr.Initialisieren(DateToDateTime(Clock::instance().today()), 0, 0, 0, 0);
}

void xEinlesen(TPruefungenDatei& aDatei) {
    PruefungenAnfangen(aDatei);
    PruefungenLesen(DateiLaden(), aDatei.Arr);
}

void xEinstellungenEinlesen(TPruefungenDatei& /*aDatei*/, tRecPpEinstellungen& arec) {
    EinstellungenLesen(DateiLaden(), arec);
}
