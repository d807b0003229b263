/*
 * Runs the planning's entry and the main window's plan-wide commands on the planning memory.
 * PlanungEinlesen must run first. It resets the current numbers and loads board terms, examinees,
 * subjects, classes and teachers. It then warns about missing subject teachers and reads the
 * stored plan, stopping with an error box when there are no students or no classes. The other
 * commands add boards for subject teachers through a two-list choice, append or delete bars, and
 * clear the slots of chosen bars.
 */
#include "exams/planning_entry.h"

#include "coursedata/file_objects.h"
#include "exams/board_terms.h"
#include "exams/plan_changes.h"
#include "exams/plan_dialog_hooks.h"
#include "exams/plan_loading.h"
#include "exams/plan_lookups.h"
#include "exams/planning_memory.h"
#include "foundation/core/confirmations.h"
#include "foundation/core/dialogs.h"
#include "foundation/files/basic_data.h"

#include <algorithm>

namespace {

// The planning's multi-line messages break lines with LF CR.
const QString ZeilenUmbruch = QStringLiteral("\n\r");

// LeistenPruefungenEntfernen cuts this prefix's length off a chosen title to read the bar number
// back, so the titles must keep exactly this prefix.
const QString LeistenTitel = QStringLiteral("Prüfungsleiste ");

} // namespace

bool PlanungEinlesen(int aKlassenstufe) {
    tPlanungSpeicher& p = *Planung;
    // The current bar, slot, examinee and board are reset to 1, the first entries of the newly
    // read data.
    p.PpKlassenstufe = aKlassenstufe;
    p.AktLeiste = 1;
    p.AktPruefung = 1;
    p.AktPruefling = 1;
    p.AktKommission = 1;
    // The board terms depend on the federal state of the basic data.
    KommissionBegriffeSetzen(Grunddaten.Bundesland);
    PrueflingeEinlesen(p.PpPrueflinge, p.PpAnzPrueflinge);
    // Without students the entry stops before subjects, classes or the plan are read.
    if (p.PpAnzPrueflinge < 1) {
        FehlerMeldung(QStringLiteral("Es sind noch keine Schüler eingegeben worden.") + ZeilenUmbruch +
                      QStringLiteral("Bitte erst Schüler bearbeiten."));
        return false;
    }
    PpFaecherEinlesen(p.PpFaecher, p.PpAnzFaecher);
    // Without an open class file nothing is copied, and the class count below decides whether the
    // entry goes on.
    if (KlassenDatei)
        KlassenDatei->InClassKopieren(p.PpKlassen);
    if (p.PpKlassen.AnzKlassen < 1) {
        FehlerMeldung(QStringLiteral("Es sind noch keine Klassen eingegeben worden.") + ZeilenUmbruch +
                      QStringLiteral("Bitte erst Klassen bearbeiten."));
        return false;
    }
    if (LehrerDatei)
        LehrerDatei->InClassKopieren(p.PpLehrerKopie);
    int anzLehrer = 0;
    PpLehrerEinlesen(p.PpLehrer, anzLehrer);
    // Runs after the classes are copied, because the warning looks up subject teachers in
    // PpKlassen.
    FachlehrerPruefen();
    PruefungsplanEinlesen();
    // At least one bar always exists after a successful entry, so AktLeiste 1 refers to a filled
    // bar.
    if (p.PpAnzLeisten < 1) {
        NeueLeisteFuellen(p.PpLeisten[1]);
        p.PpAnzLeisten = 1;
    }
    return true;
}

QString FachlehrerWarnungText() {
    const tPlanungSpeicher& p = *Planung;
    // Examinees without a class are skipped; the first subject without a teacher, in examinee and
    // position order, becomes the message's example.
    for (int e = 1; e <= p.PpAnzPrueflinge; ++e) {
        const tRecPruefling& pr = p.PpPrueflinge[e];
        const QString klasse = pr.Klasse.toString();
        if (klasse.isEmpty())
            continue;
        for (int k = 1; k <= MaxPruefungsfaecher; ++k) {
            const QString fach = pr.PrFach[k].toString();
            // A class entry whose teacher is empty counts as missing too, because FachlehrerSuchen
            // then returns an empty text.
            if (fach.isEmpty() || !FachlehrerSuchen(klasse, fach).isEmpty())
                continue;
            const QString& u = ZeilenUmbruch;
            return QStringLiteral("Es wurden noch nicht alle Fachlehrer in der Klassendatei eingetragen.") + u + u +
                   QStringLiteral("Beispiel:") + u + QStringLiteral("Schüler \"") + PrueflingName(e, p.PpPrueflinge) +
                   QStringLiteral("\"") + u + QStringLiteral("Klasse \"") + klasse + QStringLiteral("\"") + u +
                   QStringLiteral("Fach \"") + fach + QStringLiteral("\"") + u + u +
                   QStringLiteral("Bitte tragen Sie alle prüfenden Fachlehrer in die Klassendatei ein!");
        }
    }
    return {};
}

void FachlehrerPruefen() {
    const QString text = FachlehrerWarnungText();
    // Only a warning with OK; the entry continues either way.
    if (!text.isEmpty())
        DialogFacility::instance().message(MessageKind::Warning, text, mbOK);
}

QString FpaKandidatText(const QString& aKlasse, const QString& aFach) {
    const QString lehrer = FachlehrerSuchen(aKlasse, aFach);
    if (lehrer.isEmpty())
        return {};
    return aFach + QStringLiteral(" - Klasse: ") + aKlasse + QStringLiteral(" - Prüfer: ") + lehrer;
}

bool FpaFuerFachlehrerAnlegen() {
    tPlanungSpeicher& p = *Planung;
    QStringList vorhanden;
    // The texts of existing boards, built from the current class data, so candidates already
    // staffed by a board are left out of the offer.
    for (int k = 1; k <= p.PpAnzFpa; ++k) {
        const tRecSePpFpa& fpa = p.PpFpa[k];
        if (!fpa.Fach.isEmpty() && !fpa.Klasse.isEmpty())
            vorhanden << FpaKandidatText(fpa.Klasse, fpa.Fach);
    }
    TStringList nichtGewaehlt;
    TStringList angeboten;
    // The offered list is sorted, and IndexOf keeps out the same class and subject offered twice.
    angeboten.SetSorted(true);
    const TClassKlassen& klassen = p.PpKlassen;
    for (int c = 1; c <= klassen.AnzKlassen; ++c) {
        const tRecSeKlasse& k = (*klassen.Klassen)[c];
        for (int i = 1; i <= 20; ++i) {
            if (k.kFach[i].isEmpty() || k.kFachlehrer[i].isEmpty())
                continue;
            const QString text = FpaKandidatText(k.kKurzform.toString(), k.kFach[i].toString());
            if (!text.isEmpty() && !vorhanden.contains(text) && angeboten.IndexOf(text) < 0)
                angeboten.Add(text);
        }
    }
    // Every candidate starts on the chosen side; after OK the texts left in angeboten are created.
    // Cancel or an empty choice returns false.
    if (!PpAuswahlSortZeigen(nichtGewaehlt, angeboten, QStringLiteral("Auswählen")) || angeboten.IsEmpty())
        return false;
    QStringList gewaehlt = angeboten.Texte();
    bool angelegt = false;
    // Walks the classes again, so boards are created in class and entry order rather than in the
    // sorted order of the list.
    for (int c = 1; c <= klassen.AnzKlassen; ++c) {
        const tRecSeKlasse& k = (*klassen.Klassen)[c];
        for (int i = 1; i <= 20; ++i) {
            const QString klasse = k.kKurzform.toString();
            const QString fach = k.kFach[i].toString();
            const QString text = fach.isEmpty() ? QString() : FpaKandidatText(klasse, fach);
            // A subject listed twice in a class would otherwise give the same board twice.
            if (text.isEmpty() || !gewaehlt.removeOne(text) || p.PpAnzFpa >= MaxPpFpa)
                continue;
            // Reached only below MaxPpFpa; further chosen candidates are dropped. The new board
            // gets the subject teacher at place 2 and leaves place 1 empty.
            tRecSePpFpa& neu = p.PpFpa[++p.PpAnzFpa];
            KommissionLeeren(neu);
            neu.Fach = fach;
            neu.Klasse = klasse;
            neu.Lehrer[2] = FachlehrerSuchen(klasse, fach);
            angelegt = true;
        }
    }
    return angelegt;
}

bool NeueLeisteAnhaengen() {
    tPlanungSpeicher& p = *Planung;
    // At MaxLeisten bars nothing is added and the current bar stays.
    if (p.PpAnzLeisten >= MaxLeisten)
        return false;
    ++p.PpAnzLeisten;
    NeueLeisteFuellen(p.PpLeisten[p.PpAnzLeisten]);
    p.AktLeiste = p.PpAnzLeisten;
    return true;
}

bool AktuelleLeisteLoeschen() {
    tPlanungSpeicher& p = *Planung;
    // The last remaining bar cannot be deleted.
    if (p.PpAnzLeisten <= 1) {
        FehlerMeldung(QStringLiteral("Es muss mindestens ein Prüfungsleiste vorhanden sein."));
        return false;
    }
    const int a = p.AktLeiste;
    if (a < 1)
        return false;
    // Only a bar with no examinee in any slot may be deleted.
    if (LeistePrueflingeAnz(a) > 0) {
        FehlerMeldung(QStringLiteral("Es befinden sich Schüler in Prüfungsleiste."));
        return false;
    }
    // Later bars move down one place; the old last entry keeps its copy but lies beyond the count.
    for (int b = a; b < p.PpAnzLeisten; ++b)
        p.PpLeisten[b] = p.PpLeisten[b + 1];
    --p.PpAnzLeisten;
    // Deleting the last bar moves the current bar to the new last one; otherwise the current
    // number stays and now shows the following bar.
    p.AktLeiste = std::min(p.AktLeiste, p.PpAnzLeisten);
    return true;
}

bool LeistenPruefungenEntfernen() {
    tPlanungSpeicher& p = *Planung;
    TStringList nichtGewaehlt;
    TStringList gewaehlt;
    // Every bar starts on the chosen side of the choice.
    for (int b = 1; b <= p.PpAnzLeisten; ++b)
        gewaehlt.Add(LeistenTitel + QString::number(b));
    if (!PpAuswahlSortZeigen(nichtGewaehlt, gewaehlt, QStringLiteral("Auswählen")) || gewaehlt.IsEmpty())
        return false;
    for (int i = 0; i < gewaehlt.Count(); ++i) {
        // A title that does not parse gives 0 and is skipped by the range check.
        const int b = gewaehlt.Strings(i).mid(LeistenTitel.size()).toInt();
        if (b < 1 || b > p.PpAnzLeisten)
            continue;
        for (int n = 1; n <= MaxLeistenPruefungen; ++n)
            PruefungAusplanen(b, n);
    }
    return true;
}
