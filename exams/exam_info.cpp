/*
 * Fills the exam information texts step by step: without a valid current bar everything stays
 * empty, without a valid current slot only the bar's texts are set, and the examinee, subject and
 * times follow only when their data are found.
 */
#include "exams/exam_info.h"

#include "exams/plan_checks.h"
#include "exams/plan_lookups.h"
#include "exams/plan_texts.h"
#include "exams/plan_times.h"
#include "exams/planning_memory.h"

namespace {

QString Uhr(TDateTime aZeit) {
    return ZeitText(aZeit) + QStringLiteral(" Uhr");
}

QString Spanne(TDateTime aVon, TDateTime aBis) {
    return ZeitText(aVon) + QStringLiteral(" - ") + Uhr(aBis);
}

} // namespace

TPruefungsInfo PruefungsInfoBerechnen() {
    TPruefungsInfo info;
    const tPlanungSpeicher& p = *Planung;
    const int b = p.AktLeiste;
    if (b < 1 || b > p.PpAnzLeisten)
        return info;
    const tRecPpLeiste& leiste = p.PpLeisten[b];
    info.Leiste = QString::number(b);
    info.Datum = PlanPruefTexte::Tag(leiste.Datum);
    info.Raum = leiste.Raum.toString();
    info.VRaum = leiste.VRaum.toString();
    info.DauerV = QString::number(leiste.DauerV);
    info.DauerP = QString::number(leiste.DauerP);
    info.DauerB = QString::number(leiste.DauerB);
    const int s = p.AktPruefung;
    if (s < 1 || s > MaxLeistenPruefungen)
        return info;
    const tRecPpPruefung& pr = leiste.Pruefung[s];
    int vorbereitung = leiste.DauerV;
    // A slot's own preparation time above zero replaces the bar's, both in the text and in the
    // time spans below.
    if (pr.DauerV > 0) {
        vorbereitung = pr.DauerV;
        info.DauerV = QString::number(pr.DauerV);
    }
    info.Nummer = QString::number(s);
    info.Schueler = pr.Schueler;
    const int e = PrueflingSuchen(info.Schueler, p.PpAnzPrueflinge, p.PpPrueflinge);
    // A slot whose examinee is not found leaves subject, audience and extra text empty.
    if (e > 0) {
        const tRecPruefling& pl = p.PpPrueflinge[e];
        const int position = PruefungsfachIndex(e, pr.Fach.toString());
        if (pr.Zusatz == 1)
            info.Zusatz = QStringLiteral("Zusatz P") + QString::number(position);
        else if (pr.Zusatz == 2)
            info.Zusatz = QStringLiteral("Bes. LL");
        const QString klasse = pl.Klasse.toString();
        const QString fach = PruefungsfachText(e, position);
        info.Fach = fach + QLatin1Char('-') + klasse;
        const QString lehrer = FachlehrerSuchen(klasse, fach);
        if (!lehrer.isEmpty())
            info.Fach += QStringLiteral(" (") + lehrer + QLatin1Char(')');
        const QString zuhoerer = ZuhoererText(pr.Zuhoerer);
        info.Zuhoerer = zuhoerer.isEmpty() ? QStringLiteral("keine Angabe") : zuhoerer;
    }
    const TDateTime t = pr.Beginn;
    // A start time of zero seconds counts as no time, so the times stay empty. Example: start
    // 10:00 with preparation 20, DauerP 15 and DauerB 10 minutes gives the spans 9:40 to 10:00,
    // 10:00 to 10:15 and 10:15 to 10:25.
    if (ZeitSekunden(t) > 0) {
        const TDateTime ende = ZeitPlusMinuten(t, leiste.DauerP);
        info.Beginn = Uhr(t);
        info.ZeitV = Spanne(ZeitPlusMinuten(t, -vorbereitung), t);
        info.ZeitP = Spanne(t, ende);
        info.ZeitB = Spanne(ende, ZeitPlusMinuten(ende, leiste.DauerB));
    }
    return info;
}
