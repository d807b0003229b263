/*
 * Answers questions about the planning memory behind Planung: which subject an examinee has at a
 * position, who teaches a subject in a class, an examinee's grade level, whether an examination is
 * already in a bar, how many slots a bar fills, and which bar or supervision belongs to a board or
 * a bar. Each function first checks its numbers against the array bounds and returns 0, false or
 * an empty string outside them. It then scans bars 1..PpAnzLeisten and slots
 * 1..MaxLeistenPruefungen in order and returns the first match. Slots name examinees by
 * PrueflingName's text and boards by KommissionText.
 */
#include "exams/plan_lookups.h"

#include "exams/board_terms.h"
#include "exams/plan_texts.h"
#include "exams/plan_times.h"

namespace {

// Bounded by the array capacity MaxPrueflinge, not by PpAnzPrueflinge, so a number past the loaded
// count but within capacity passes.
bool GueltigerPruefling(int aPruefling) {
    return aPruefling >= 1 && aPruefling <= MaxPrueflinge;
}

bool GueltigePosition(int aPosition) {
    return aPosition >= 1 && aPosition <= MaxPruefungsfaecher;
}

} // namespace

QString PruefungsfachText(int aPruefling, int aPosition) {
    if (!GueltigerPruefling(aPruefling) || !GueltigePosition(aPosition))
        return QString();
    return Planung->PpPrueflinge[aPruefling].PrFach[aPosition].toString();
}

int PruefungsfachIndex(int aPruefling, const QString& aFach) {
    return PrFachPosition(aFach, aPruefling, Planung->PpPrueflinge);
}

int PrFachPosition(const QString& aFach, int aPruefling, const tArrPrueflinge& aPrueflinge) {
    if (!GueltigerPruefling(aPruefling) || aFach.isEmpty())
        return 0;
    // The first matching position wins, so a subject held at two positions reports the lower one.
    for (int k = 1; k <= MaxPruefungsfaecher; ++k) {
        if (aPrueflinge[aPruefling].PrFach[k].toString() == aFach)
            return k;
    }
    return 0;
}

QString FachlehrerSuchen(const QString& aKlasse, const QString& aFach) {
    if (aFach.isEmpty())
        return QString();
    const TClassKlassen& klassen = Planung->PpKlassen;
    const int k = klassen.Index(aKlasse, true);
    if (k == 0)
        return QString();
    const tRecSeKlasse& klasse = (*klassen.Klassen)[k];
    // The class record holds 20 subject and teacher pairs, scanned in order; the first subject
    // match returns its teacher even when that teacher is empty, so a later pair with the same
    // subject is never reached.
    for (int i = 1; i <= 20; ++i) {
        if (klasse.kFach[i].toString() == aFach)
            return klasse.kFachlehrer[i].toString();
    }
    return QString();
}

int PrueflingKlassenstufe(int aPruefling, const tArrPrueflinge& aPrueflinge, const TClassKlassen& aKlassen) {
    if (!GueltigerPruefling(aPruefling) || aPrueflinge[aPruefling].Klasse.isEmpty())
        return 0;
    const int k = aKlassen.Index(aPrueflinge[aPruefling].Klasse.toString(), true);
    // An index of 0 means the class was not found and gives grade 0.
    return k == 0 ? 0 : (*aKlassen.Klassen)[k].kStufe;
}

bool PruefungVerplant(int aPruefling, int aPosition, int aZusatz) {
    // The position must lie within both PlanFachBis and MaxPruefungsfaecher, so the smaller of the
    // two limits applies.
    if (!GueltigerPruefling(aPruefling) || aPosition < 1 || aPosition > PlanFachBis || !GueltigePosition(aPosition))
        return false;
    const tPlanungSpeicher& p = *Planung;
    const ShortString<20>& fach = p.PpPrueflinge[aPruefling].PrFach[aPosition];
    if (fach.isEmpty())
        return false;
    // Slots keep the examinee as "Nachname, Vorname" text, so two examinees with the same name
    // cannot be told apart here.
    const QString name = PrueflingName(aPruefling, p.PpPrueflinge);
    for (int a = 1; a <= p.PpAnzLeisten; ++a) {
        for (int n = 1; n <= MaxLeistenPruefungen; ++n) {
            const tRecPpPruefung& pr = p.PpLeisten[a].Pruefung[n];
            // Kind, subject and name must all match; the first hit in any bar ends the search.
            if (pr.Zusatz == aZusatz && pr.Fach == fach && pr.Schueler == name)
                return true;
        }
    }
    return false;
}

int LeistePrueflingeAnz(int aLeiste) {
    // Checked against MaxLeisten rather than PpAnzLeisten, so a bar beyond the count still gets
    // counted.
    if (aLeiste < 1 || aLeiste > MaxLeisten)
        return 0;
    int anz = 0;
    for (int n = 1; n <= MaxLeistenPruefungen; ++n) {
        if (!Planung->PpLeisten[aLeiste].Pruefung[n].Schueler.isEmpty())
            ++anz;
    }
    return anz;
}

int LeisteMitKommission(int aKommission) {
    const tPlanungSpeicher& p = *Planung;
    if (aKommission < 1 || aKommission > MaxPpFpa)
        return 0;
    const tRecSePpFpa& k = p.PpFpa[aKommission];
    bool mitglied = false;
    // A board with all six places empty would give an empty text that equals every slot without
    // teachers, so it is answered with 0 first.
    for (int i = 1; i <= 6 && !mitglied; ++i)
        mitglied = !k.Lehrer[i].isEmpty();
    if (!mitglied)
        return 0;
    const QString text = KommissionText(k.Lehrer);
    for (int a = 1; a <= p.PpAnzLeisten; ++a) {
        for (int n = 1; n <= MaxLeistenPruefungen; ++n) {
            const tRecPpPruefung& pr = p.PpLeisten[a].Pruefung[n];
            // KommissionText compares place 1 by position and later places only as a sequence:
            // places A,(empty),B and A,B give the same "A,B" and match.
            if ((k.Fach.isEmpty() || pr.Fach.toString() == k.Fach) && KommissionText(pr.Lehrer) == text)
                return a;
        }
    }
    return 0;
}

int LeisteAufsicht(int aLeiste) {
    if (aLeiste < 1 || aLeiste > MaxLeisten)
        return 0;
    const tPlanungSpeicher& p = *Planung;
    const tRecPpLeiste& leiste = p.PpLeisten[aLeiste];
    // With an empty preparation room the comparison would match supervisions that have no room, so
    // the bar gets 0.
    if (leiste.VRaum.isEmpty())
        return 0;
    const QString raum = leiste.VRaum.toString();
    for (int j = 1; j <= p.PpAnzAufsichten; ++j) {
        // GleicherTag compares whole day numbers, so the time part of both dates is ignored.
        if (GleicherTag(p.PpAufsichten[j].Datum, leiste.Datum) && p.PpAufsichten[j].Raum == raum)
            return j;
    }
    return 0;
}
