/*
 * Counts the chosen students of grades 9 and 10 into fourteen fields, and builds and applies the
 * choice of students that the evaluation offers. PruefungsschuelerAngebot lists the offered
 * students by their class entry. PruefungsschuelerUebernehmen stores the names of those picked
 * into Gewaehlt. SchuelerzahlenZaehlen counts only students found in Gewaehlt, so the choice must
 * be taken over before counting.
 */
#include "exams/portal_counts.h"

#include "coursedata/student_rail_helpers.h"
#include "exams/portal_data.h"

#include <QSet>

namespace {

// Indexed by field number minus 1, in the order of tSchuelerzahl.
const char* const kSchuelerzahlKoepfe[SchuelerzahlenAnzahl] = {
    "HS-Bildungsgang alle",   "HS-Bildungsgang männl.", "HS-Bildungsgang weibl.", "RS-Bildungsgang alle",
    "RS-Bildungsgang männl.", "RS-Bildungsgang weibl.", "RS-Bildungsgang BLF",    "Kl. 10 alle",
    "Kl. 10 männl.",          "Kl. 10 weibl.",          "Kl. 10 Prüfung alle",    "Kl. 10 Prüfung männl.",
    "Kl. 10 Prüfung weibl.",  "Kl. 10 keine Prüfung"};

// The false flag, unlike the true that PortalSchuelerZaehlt passes, keeps students marked "keine
// Prüfung" in the offer, as the header states.
bool IstAngeboten(int aNr) {
    const tSchulportalDaten& d = *Schulportal;
    return IstPruefungsschueler(9, aNr, false, d.Schueler, d.Klassen) ||
           IstPruefungsschueler(10, aNr, false, d.Schueler, d.Klassen);
}

} // namespace

QString SchuelerzahlKopf(tSchuelerzahl aFeld) {
    // There is no range check: aFeld must be one of the fourteen enumerators.
    return QString::fromUtf8(kSchuelerzahlKoepfe[int(aFeld) - 1]);
}

tSchuelerzahlen SchuelerzahlenZaehlen(int aFeld) {
    tSchuelerzahlen z{};
    // With the default 0, or any number outside 1..14, the detail lines stay untouched and no
    // student line is written, since no field equals it.
    if (aFeld >= 1 && aFeld <= SchuelerzahlenAnzahl)
        DetailKopfSetzen(SchuelerzahlKopf(tSchuelerzahl(aFeld)));
    const tSchulportalDaten& d = *Schulportal;
    for (int i = 1; i <= d.Schueler.AnzSchueler; ++i) {
        if (d.Gewaehlt.IndexOf(d.Schueler.Name(i)) < 0)
            continue;
        const tRecSeSchueler& s = (*d.Schueler.Schueler)[i];
        const bool w = PortalGeschlecht(i) == 2;
        const int stufe = SchuelerStufe(i, d.Schueler, d.Klassen);
        // Each field the student counts in, so that one pass fills counts and list.
        auto zaehlen = [&](tSchuelerzahl aF, bool aBedingung) {
            if (!aBedingung)
                return;
            ++z[int(aF) - 1];
            if (int(aF) == aFeld)
                DetailZeileHinzufuegen(i);
        };
        // Students of any other grade are read but count in no field.
        if (stufe == 9) {
            const bool hs = s.sBildungsgangHS;
            zaehlen(tSchuelerzahl::HS9Gesamt, hs);
            zaehlen(tSchuelerzahl::HS9m, hs && !w);
            zaehlen(tSchuelerzahl::HS9w, hs && w);
            zaehlen(tSchuelerzahl::RS9Gesamt, !hs);
            zaehlen(tSchuelerzahl::RS9m, !hs && !w);
            zaehlen(tSchuelerzahl::RS9w, !hs && w);
            // A grade 9 student counts for BLF unless marked "keine Prüfung", and then only when
            // in the HS track or holding a first written subject.
            zaehlen(tSchuelerzahl::BLF9, !s.sKeinePruefung && (hs || !s.sPrSFach[1].toString().isEmpty()));
        } else if (stufe == 10) {
            const bool p = !s.sKeinePruefung;
            // For example, a female grade 10 student marked "keine Prüfung" counts in Kl10Gesamt,
            // Kl10w and Nicht10.
            zaehlen(tSchuelerzahl::Kl10Gesamt, true);
            zaehlen(tSchuelerzahl::Kl10m, !w);
            zaehlen(tSchuelerzahl::Kl10w, w);
            zaehlen(tSchuelerzahl::P10Gesamt, p);
            zaehlen(tSchuelerzahl::P10m, p && !w);
            zaehlen(tSchuelerzahl::P10w, p && w);
            zaehlen(tSchuelerzahl::Nicht10, !p);
        }
    }
    return z;
}

QStringList PruefungsschuelerAngebot() {
    const tSchulportalDaten& d = *Schulportal;
    QStringList l;
    for (int i = 1; i <= d.Schueler.AnzSchueler; ++i) {
        if (IstAngeboten(i))
            l << d.Schueler.NameKlasse(i);
    }
    l.sort();
    return l;
}

void PruefungsschuelerUebernehmen(const QStringList& aGewaehlt) {
    tSchulportalDaten& d = *Schulportal;
    // Entries are matched as "class, key" texts, yet Gewaehlt receives the bare name key that
    // PortalSchuelerZaehlt and the counts look up.
    const QSet<QString> gewaehlt(aGewaehlt.begin(), aGewaehlt.end());
    // Clearing first makes the result replace the old choice; an empty list chooses nobody.
    d.Gewaehlt.Clear();
    for (int i = 1; i <= d.Schueler.AnzSchueler; ++i) {
        if (IstAngeboten(i) && gewaehlt.contains(d.Schueler.NameKlasse(i)))
            d.Gewaehlt.Add(d.Schueler.Name(i));
    }
}
