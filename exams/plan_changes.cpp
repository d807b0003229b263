/*
 * Writes examinations and boards into the slots of the bars in the planning memory and clears them
 * again. Placing goes through PruefungInLeisteEintragen, which fills the slot from the examinee's
 * record and then lets KommissionSuchenFuer pick a board, with KommissionAnlegen as the last
 * resort. The clearing functions each compare the slot with a copy taken before the change, so
 * their result says whether anything changed. PruefungsgruppeAusplanen and
 * PruefungenAuswahlEntfernen run these clearing functions over several slots of one bar.
 */
#include "exams/plan_changes.h"

#include "exams/bar_edits.h"
#include "exams/board_terms.h"
#include "exams/plan_dialog_hooks.h"
#include "exams/plan_lookups.h"
#include "exams/plan_rules.h"
#include "exams/plan_texts.h"
#include "exams/plan_times.h"
#include "foundation/core/confirmations.h"
#include "foundation/core/dialogs.h"

namespace {

// Place 2 of the board is the examiner the search is for; an empty F takes any.
bool PasstZuFachlehrer(const tArrKommissionLehrer& aLehrer, const QString& aFachlehrer) {
    return aFachlehrer.isEmpty() || aLehrer[2].toString() == aFachlehrer;
}

// The board of a freshly placed examination, tried in order while place 2 is empty.
void KommissionSuchenFuer(int aLeiste, int aNr, const QString& aKlasse, int aZusatz) {
    tPlanungSpeicher& p = *Planung;
    tRecPpPruefung& pr = Platz(aLeiste, aNr);
    const QString fach = pr.Fach.toString();
    const QString fachlehrer = FachlehrerSuchen(aKlasse, fach);

    // The first choice is the board of the slot just before. It is taken only when subject,
    // examiner and kind all agree, so a run of the same subject's examinations shares one board.
    // Slot 1 has no slot before it.
    if (pr.Lehrer[2].isEmpty() && aNr > 1) {
        const tRecPpPruefung& vor = Platz(aLeiste, aNr - 1);
        if (vor.Fach == pr.Fach && vor.Lehrer[2].toString() == fachlehrer && vor.Zusatz == aZusatz)
            pr.Lehrer = vor.Lehrer;
    }
    // The board list is searched in two passes. In pass mitKlasse 1 both class and subject must
    // match; in pass 0 any board of the subject will do. The loop ends once place 2 holds an
    // examiner, so pass 0 runs only when pass 1 found nothing usable. A copied board whose place 2
    // is empty does not end the search.
    for (int mitKlasse = 1; mitKlasse >= 0 && pr.Lehrer[2].isEmpty(); --mitKlasse) {
        for (int k = 1; k <= p.PpAnzFpa; ++k) {
            const tRecSePpFpa& fpa = p.PpFpa[k];
            if (fpa.Fach == fach && (!mitKlasse || fpa.Klasse == aKlasse) &&
                PasstZuFachlehrer(fpa.Lehrer, fachlehrer)) {
                pr.Lehrer = fpa.Lehrer;
                break;
            }
        }
    }
    // A result of 0 from KommissionAnlegen, for example when the dialog is cancelled, leaves the
    // slot without a board.
    if (pr.Lehrer[2].isEmpty()) {
        const int neu = KommissionAnlegen(aKlasse, fach);
        if (neu > 0)
            pr.Lehrer = p.PpFpa[neu].Lehrer;
    }
}

} // namespace

bool PruefungInLeisteEintragen(int aPruefling, int aPosition, int aLeiste, int aNr, int aZusatz) {
    // The position must lie within both PlanFachBis and MaxPruefungsfaecher. When any of these
    // checks fails, nothing is changed.
    if (aPruefling < 1 || aPruefling > MaxPrueflinge || aPosition < 1 || aPosition > PlanFachBis ||
        aPosition > MaxPruefungsfaecher || !GueltigerPlatz(aLeiste, aNr))
        return false;
    tPlanungSpeicher& p = *Planung;
    const QString keinBeginn = QStringLiteral("Es wurde noch kein Prüfungsbeginn eingetragen.");
    TDateTime beginn = PruefungsbeginnBerechnen(aLeiste, aNr);
    // When no start can be computed, the user is told and asked for one. If that entry is refused,
    // the function returns false without a further message. If the entry still gives no start, an
    // error box shows and the slot stays unchanged.
    if (!ZeitGesetzt(beginn)) {
        DialogFacility::instance().message(MessageKind::Information, keinBeginn, mbOK);
        if (!BeginnEintragen(aLeiste, aNr))
            return false;
        beginn = PruefungsbeginnBerechnen(aLeiste, aNr);
        if (!ZeitGesetzt(beginn)) {
            FehlerMeldung(keinBeginn);
            return false;
        }
    }

    const tRecPruefling& pruefling = p.PpPrueflinge[aPruefling];
    tRecPpPruefung& pr = Platz(aLeiste, aNr);
    pr.Schueler = PrueflingName(aPruefling, p.PpPrueflinge);
    // A start already in the slot is kept. The computed start only fills a slot whose start is
    // unset.
    if (!ZeitGesetzt(pr.Beginn))
        pr.Beginn = beginn;
    pr.Fach = pruefling.PrFach[aPosition];
    pr.Zusatz = aZusatz;
    pr.Gruppe.clear();
    // Only a regular examination (kind 0) takes the examinee's group at this position. An
    // additional examination stays without a group.
    if (aZusatz == 0)
        pr.Gruppe = pruefling.PrGruppe[aPosition];
    pr.Zuhoerer = pruefling.PrZuhoerer[aPosition];
    // When the slot continues a group, the previous slot's start overwrites the start, even one
    // that was just set above.
    if (PruefungGruppeFortsetzung(aLeiste, aNr))
        pr.Beginn = Platz(aLeiste, aNr - 1).Beginn;

    // The board search runs last because it reads the subject, and possibly the previous slot,
    // written just above.
    KommissionSuchenFuer(aLeiste, aNr, pruefling.Klasse.toString(), aZusatz);
    return true;
}

int KommissionAnlegen(const QString& aKlasse, const QString& aFach) {
    tPlanungSpeicher& p = *Planung;
    const int k = p.PpKlassen.Index(aKlasse, true);
    // A class the class list does not know (index 0) or an empty subject gives no board and no
    // dialog.
    if (k == 0 || aFach.isEmpty())
        return 0;
    // The list is 1-based and holds at most MaxPpFpa boards, so a full list refuses a new board
    // before the dialog opens.
    if (p.PpAnzFpa >= MaxPpFpa) {
        FehlerMeldung(QStringLiteral("Zu viele ") + BegriffeLang + QLatin1Char('.'));
        return 0;
    }
    tRecSePpFpa neu;
    KommissionLeeren(neu);
    neu.Klasse = aKlasse;
    neu.Fach = aFach;
    // Of the class's entries for the subject, the last one with a teacher.
    const tRecSeKlasse& klasse = (*p.PpKlassen.Klassen)[k];
    for (int i = 1; i <= 20; ++i) {
        if (klasse.kFach[i].toString() == aFach && !klasse.kFachlehrer[i].isEmpty())
            neu.Lehrer[2] = klasse.kFachlehrer[i];
    }
    // The board is appended only after the dialog accepts it, so a cancel leaves the list
    // untouched. The count is the new board's number: 7 boards become 8, and 8 is returned.
    if (!PpKommissionBearbeiten(neu, true))
        return 0;
    p.PpFpa[++p.PpAnzFpa] = neu;
    return p.PpAnzFpa;
}

bool KommissionInPruefungEintragen(int aKommission, int aLeiste, int aNr) {
    tPlanungSpeicher& p = *Planung;
    // The board number and the bar number are both checked against the current counts before the
    // slot itself is checked.
    if (aKommission < 1 || aKommission > p.PpAnzFpa || aLeiste < 1 || aLeiste > p.PpAnzLeisten ||
        !GueltigerPlatz(aLeiste, aNr))
        return false;
    const tRecSePpFpa& fpa = p.PpFpa[aKommission];
    tRecPpPruefung& pr = Platz(aLeiste, aNr);
    if (fpa.Fach.isEmpty()) {
        FehlerMeldung(BegriffLang + QStringLiteral(" wurde keinem Fach zugeordnet."));
        return false;
    }
    // The board's subject must equal the slot's subject exactly. On an empty or different subject,
    // the slot keeps its old board.
    if (fpa.Fach != pr.Fach.toString()) {
        FehlerMeldung(BegriffLang + QStringLiteral(" passt nicht zu Prüfung (Fächer ") + pr.Fach.toString() +
                      QStringLiteral(" <---> ") + fpa.Fach + QStringLiteral(")."));
        return false;
    }
    pr.Lehrer = fpa.Lehrer;
    // The walk goes outward in both directions while the neighbours share group and subject. It
    // stops at the first slot of another group, so members of the same group beyond such a slot
    // keep their board.
    if (!pr.Gruppe.isEmpty()) {
        const auto gleicheGruppe = [&pr](const tRecPpPruefung& andere) {
            return andere.Gruppe == pr.Gruppe && andere.Fach == pr.Fach;
        };
        for (int n = aNr - 1; n >= 1 && gleicheGruppe(Platz(aLeiste, n)); --n)
            Platz(aLeiste, n).Lehrer = fpa.Lehrer;
        for (int n = aNr + 1; n <= MaxLeistenPruefungen && gleicheGruppe(Platz(aLeiste, n)); ++n)
            Platz(aLeiste, n).Lehrer = fpa.Lehrer;
    }
    return true;
}

bool PruefungAusplanen(int aLeiste, int aNr) {
    if (!GueltigerPlatz(aLeiste, aNr))
        return false;
    tRecPpPruefung& pr = Platz(aLeiste, aNr);
    // The copy lets the result report whether the slot held anything, so clearing an empty slot
    // returns false.
    const tRecPpPruefung vorher = pr;
    PruefungLeeren(pr);
    return !(pr == vorher);
}

bool SchuelerAusplanen(int aLeiste, int aNr) {
    if (!GueltigerPlatz(aLeiste, aNr))
        return false;
    tRecPpPruefung& pr = Platz(aLeiste, aNr);
    const tRecPpPruefung vorher = pr;
    pr.Schueler.clear();
    pr.Fach.clear();
    pr.Gruppe.clear();
    pr.Zusatz = 0;
    pr.Zuhoerer = 0;
    return !(pr == vorher);
}

bool KommissionAusplanen(int aLeiste, int aNr) {
    if (!GueltigerPlatz(aLeiste, aNr))
        return false;
    tRecPpPruefung& pr = Platz(aLeiste, aNr);
    const tArrKommissionLehrer vorher = pr.Lehrer;
    KommissionLehrerLeeren(pr.Lehrer);
    return !(pr.Lehrer == vorher);
}

bool PruefungsgruppeAusplanen(int aLeiste, int aNr) {
    if (!GueltigerPlatz(aLeiste, aNr))
        return false;
    // The slot is copied, not referenced, because the loop below also clears this slot. Group and
    // subject must stay readable after that.
    const tRecPpPruefung pr = Platz(aLeiste, aNr);
    if (pr.Gruppe.isEmpty())
        return false;
    bool geaendert = false;
    // Every slot of the bar is scanned, so members of the group that are not next to each other
    // are cleared too.
    for (int n = 1; n <= MaxLeistenPruefungen; ++n) {
        const tRecPpPruefung& andere = Platz(aLeiste, n);
        if (andere.Gruppe == pr.Gruppe && andere.Fach == pr.Fach)
            geaendert = PruefungAusplanen(aLeiste, n) || geaendert;
    }
    return geaendert;
}

bool PruefungenAuswahlEntfernen(int aLeiste, int aModus) {
    if (aLeiste < 1 || aLeiste > MaxLeisten)
        return false;
    TStringList nichtGewaehlt;
    TStringList gewaehlt;
    for (int n = 1; n <= MaxLeistenPruefungen; ++n)
        nichtGewaehlt.AddObject(PruefungAuswahlText(aLeiste, n, aModus), n);
    if (!PpAuswahlSortZeigen(nichtGewaehlt, gewaehlt, QStringLiteral("Auswählen")) || gewaehlt.IsEmpty())
        return false;
    for (int i = 0; i < gewaehlt.Count(); ++i) {
        const int n = gewaehlt.Objects(i).toInt();
        // An aModus other than 0, 1 or 2 clears nothing, yet the function still returns true once
        // something was chosen.
        if (aModus == 0)
            PruefungAusplanen(aLeiste, n);
        else if (aModus == 1)
            SchuelerAusplanen(aLeiste, n);
        else if (aModus == 2)
            KommissionAusplanen(aLeiste, n);
    }
    return true;
}
