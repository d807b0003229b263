#include "imports/sax_reading.h"

#include "coursedata/record_arrays.h"
#include "foundation/core/clock.h"
#include "foundation/core/error.h"
#include "foundation/text/german_format.h"
#include "foundation/text/string_list.h"

#include <QFileInfo>
#include <QHash>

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
bool KlasseVonIdGueltig = false;

void SpeicherPruefen() {
    if (!SaxLehrer || !SaxKlassen || !SaxSchueler || !SaxKlassenAuswahl || !SaxSchuelerKopie)
        throw Fehler(QStringLiteral("Der Speicher des SaxSVS-Imports ist nicht angelegt."));
}

QString Feld(const QDomElement& aWert) {
    return aWert.attribute(QStringLiteral("feld"));
}

QString Id(const QDomElement& aElement) {
    return aElement.attribute(QStringLiteral("id"));
}

SaxKinder Werte(const QDomElement& aElement) {
    return SaxKinder(aElement, QStringLiteral("wert"));
}

// Both must hold: no end, or an end after today; a start of today or earlier.
// Text that is no date excludes (end) or gives no currency (start).
bool GruppierungAktuell(const QDomElement& aGruppierung, const QDate& aHeute) {
    QString start;
    QString ende;
    for (const QDomElement& w : Werte(aGruppierung)) {
        const QString feld = Feld(w);
        if (feld == QLatin1String("212-031"))
            start = w.text();
        else if (feld == QLatin1String("212-032"))
            ende = w.text();
    }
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

bool PersonAktuell(const QDomElement& aPerson, const QDate& aHeute) {
    for (const QDomElement& z : SaxKinder(aPerson, QStringLiteral("zusammenstellung"))) {
        for (const QDomElement& g : SaxKinder(z, QStringLiteral("gruppierung"))) {
            if (GruppierungAktuell(g, aHeute))
                return true;
        }
    }
    return false;
}

void KlasseVonIdAufbauen() {
    KlasseVonId.clear();
    for (int k = 1; k <= SaxAnzKlassen; ++k) {
        const tSaxRecKlasse& klasse = (*SaxKlassen)[k];
        if (SaxKlassenAuswahl->IndexOf(klasse.saxKlKurzform) < 0)
            continue;
        for (int i = 1; i <= SaxMaxKlassenSchueler; ++i) {
            const QString& id = klasse.saxKlSchueler[i];
            if (id.isEmpty())
                break;
            if (!KlasseVonId.contains(id)) // the first chosen class in list order wins
                KlasseVonId.insert(id, klasse.saxKlKurzform);
        }
    }
    KlasseVonIdGueltig = true;
}

// The promotion grouping of the school year in the first "Versetzung".
bool Hauptschulbildungsgang(const QDomElement& aSchueler) {
    for (const QDomElement& z : SaxKinder(aSchueler, QStringLiteral("zusammenstellung"))) {
        if (z.attribute(QStringLiteral("name")) != QLatin1String("Versetzung"))
            continue;
        for (const QDomElement& g : SaxKinder(z, QStringLiteral("gruppierung"))) {
            if (Id(g) != SaxSchuljahr)
                continue;
            for (const QDomElement& w : Werte(g)) {
                if (Feld(w) == QLatin1String("514-011") && w.text() == QLatin1String("575"))
                    return true;
            }
            return false;
        }
        return false;
    }
    return false;
}

void AnschriftLesen(const QDomElement& aSchueler, tSaxRecSchueler& aRec) {
    const QDomElement erster = SaxKind(SaxKind(aSchueler, QStringLiteral("sorgeberechtigte")), QStringLiteral("sorgeberechtigter"));
    for (const QDomElement& w : Werte(erster)) {
        const QString feld = Feld(w);
        if (feld == QLatin1String("521-023"))
            aRec.saxPLZ = w.text().left(5);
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

void SaxSpeicherAnlegen() {
    SaxKlassenAuswahl = std::make_unique<TStringList>();
    SaxSchuelerKopie = std::make_unique<TClassSchueler>();
    SaxLehrer = std::make_unique<tSaxArrLehrer>();
    SaxKlassen = std::make_unique<tSaxArrKlasse>();
    SaxSchueler = std::make_unique<tSaxArrSchueler>();
    SaxAnzLehrer = 0;
    SaxAnzKlassen = 0;
    SaxAnzSchueler = 0;
    SaxAnzVorhanden = 0;
    KlasseVonId.clear();
    KlasseVonIdGueltig = false;
}

void SaxSpeicherFreigeben() {
    SaxLehrer.reset();
    SaxKlassen.reset();
    SaxSchueler.reset();
    SaxKlassenAuswahl.reset();
    SaxSchuelerKopie.reset();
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
    for (int i = 1; i <= SaxMaxLehrer; ++i)
        (*SaxLehrer)[i] = tSaxRecLehrer{QString(), QString(), QString(), Weiblich};
    SaxAnzLehrer = 0;
    const QDate heute = Clock::instance().today();
    for (const QDomElement& personal : SaxKinder(SaxWurzel.Wurzel, QStringLiteral("personal"))) {
        for (const QDomElement& person : SaxKinder(personal, QStringLiteral("person"))) {
            if (SaxAnzLehrer >= SaxMaxLehrer)
                return;
            tSaxRecLehrer rec{Id(person).left(50), QString(), QString(), Weiblich};
            for (const QDomElement& w : Werte(person)) {
                const QString feld = Feld(w);
                if (feld == QLatin1String("200-009"))
                    rec.saxLeKurzform = w.text().left(5);
                else if (feld == QLatin1String("200-014"))
                    rec.saxLeName = w.text().left(100);
                else if (feld == QLatin1String("200-010"))
                    rec.saxLeGeschlecht = w.text().left(10);
            }
            if (rec.saxLeKurzform.isEmpty() || rec.saxLeName.isEmpty() || !PersonAktuell(person, heute))
                continue;
            (*SaxLehrer)[++SaxAnzLehrer] = rec;
        }
    }
}

void SaxKlassenLesen(const QString& aDatei) {
    SpeicherPruefen();
    KlasseVonIdGueltig = false;
    for (int k = 1; k <= SaxMaxKlassen; ++k) {
        tSaxRecKlasse& klasse = (*SaxKlassen)[k];
        klasse.saxKlId.clear();
        klasse.saxKlKurzform.clear();
        klasse.saxKlStufe.clear();
        klasse.saxKlSchuljahr.clear();
        for (int i = 1; i <= SaxMaxKlassenSchueler; ++i)
            klasse.saxKlSchueler[i].clear();
    }
    SaxAnzKlassen = 0;
    if (!QFileInfo::exists(aDatei))
        return;
    for (const QDomElement& klassen : SaxKinder(SaxWurzel.Wurzel, QStringLiteral("klassen"))) {
        for (const QDomElement& element : SaxKinder(klassen, QStringLiteral("klasse"))) {
            if (SaxAnzKlassen >= SaxMaxKlassen)
                return;
            // Filled in place: the next free entry is empty after the reset.
            tSaxRecKlasse& rec = (*SaxKlassen)[SaxAnzKlassen + 1];
            rec.saxKlId = Id(element).left(100);
            int n = 0;
            for (const QDomElement& z : SaxKinder(SaxKind(element, QStringLiteral("schuelerzuordnungen")),
                                                  QStringLiteral("schuelerzuordnung"))) {
                if (n >= SaxMaxKlassenSchueler)
                    break;
                rec.saxKlSchueler[++n] = Id(z);
            }
            bool behalten = true;
            for (const QDomElement& w : Werte(element)) {
                const QString feld = Feld(w);
                if (feld == QLatin1String("400-003") && w.text() != SaxSchuljahr) {
                    behalten = false;
                    break;
                }
                if (feld == QLatin1String("400-012"))
                    rec.saxKlKurzform = w.text().left(10);
                else if (feld == QLatin1String("400-013"))
                    rec.saxKlStufe = w.text().left(10);
            }
            if (behalten && !rec.saxKlKurzform.isEmpty()) {
                ++SaxAnzKlassen;
                continue;
            }
            rec.saxKlId.clear();
            rec.saxKlKurzform.clear();
            rec.saxKlStufe.clear();
            for (int i = 1; i <= n; ++i)
                rec.saxKlSchueler[i].clear();
        }
    }
}

bool SaxKlassenAuswaehlen(const TSaxKlassenWahl& aWahl) {
    SpeicherPruefen();
    KlasseVonIdGueltig = false;
    SaxKlassenAuswahl->Clear();
    TStringList klassen;
    for (int k = 1; k <= SaxAnzKlassen; ++k)
        klassen.Add((*SaxKlassen)[k].saxKlKurzform);
    const bool bestaetigt = aWahl && aWahl(klassen, *SaxKlassenAuswahl, QStringLiteral("Auswahl..."));
    return bestaetigt && SaxKlassenAuswahl->Count() > 0;
}

QString SaxKlasseVonSchueler(const QString& aId) {
    SpeicherPruefen();
    if (aId.isEmpty())
        return {};
    if (!KlasseVonIdGueltig)
        KlasseVonIdAufbauen();
    return KlasseVonId.value(aId);
}

void SaxSchuelerLesen(const QString& aDatei) {
    SpeicherPruefen();
    for (int i = 1; i <= SaxMaxSchueler; ++i)
        (*SaxSchueler)[i] = tSaxRecSchueler{};
    SaxAnzSchueler = 0;
    SaxAnzVorhanden = 0;
    if (!QFileInfo::exists(aDatei))
        return;
    KlasseVonIdAufbauen();
    for (const QDomElement& index : SaxKinder(SaxWurzel.Wurzel, QStringLiteral("schuelerindex"))) {
        for (const QDomElement& element : SaxKinder(index, QStringLiteral("schueler"))) {
            if (SaxAnzSchueler >= SaxMaxSchueler)
                break;
            const QString id = Id(element);
            if (id.isEmpty())
                continue;
            const QString klasse = SaxKlasseVonSchueler(id);
            if (klasse.isEmpty())
                continue;
            tSaxRecSchueler& rec = (*SaxSchueler)[++SaxAnzSchueler];
            rec.saxId = id.left(100);
            rec.saxKlasse = klasse;
            for (const QDomElement& w : Werte(element)) {
                const QString feld = Feld(w);
                if (feld == QLatin1String("500-003"))
                    rec.saxVorname = w.text();
                else if (feld == QLatin1String("500-009"))
                    rec.saxNachname = w.text();
                else if (feld == QLatin1String("500-017"))
                    rec.saxGeburtsdatum = w.text().left(10);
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
        rec.saxQvNr = SaxSchuelerKopie->IndexName(rec.saxNachname + QStringLiteral(", ") + rec.saxVorname);
        if (rec.saxQvNr > 0)
            ++SaxAnzVorhanden;
    }
}

QString SaxOrtOhneStadt(const QString& aText) {
    static const QString stadt = QStringLiteral(", Stadt");
    if (aText.size() > stadt.size() && aText.endsWith(stadt))
        return aText.chopped(stadt.size());
    return aText;
}
