/*
 * Board commands over the table Planung->PpFpa, which is numbered 1..PpAnzFpa and holds up to
 * MaxPpFpa boards. New and copied boards are edited as a value through the board dialog and
 * appended only on OK. Changes and removals first ask LeisteMitKommission whether a bar uses the
 * board. A change is carried into the slots of every bar by matching the old teacher text and the
 * subject.
 */
#include "exams/board_commands.h"

#include "exams/board_terms.h"
#include "exams/plan_dialog_hooks.h"
#include "exams/plan_lookups.h"
#include "exams/plan_texts.h"
#include "exams/planning_memory.h"
#include "foundation/core/dialogs.h"
#include "foundation/text/exchange_sort.h"

namespace {

bool BkAktuellGueltig() {
    const tPlanungSpeicher& p = *Planung;
    // Any number outside 1..PpAnzFpa, 0 included, counts as no current board.
    return p.AktKommission >= 1 && p.AktKommission <= p.PpAnzFpa;
}

bool BkVoll() {
    if (Planung->PpAnzFpa < MaxPpFpa)
        return false;
    // The message uses the long plural term, so it follows the federal state set by
    // KommissionBegriffeSetzen.
    DialogFacility::instance().message(MessageKind::Error,
                                       QStringLiteral("Zu viele ") + BegriffeLang + QLatin1Char('.'), mbOK);
    return true;
}

// The new board through the dialog, judged whole; on OK appended.
bool BkAnhaengen(tRecSePpFpa aKommission) {
    if (!PpKommissionBearbeiten(aKommission, true))
        return false;
    tPlanungSpeicher& p = *Planung;
    // Pre-increment: with 4 boards the new one lands in PpFpa[5] and the count becomes 5.
    p.PpFpa[++p.PpAnzFpa] = aKommission;
    return true;
}

} // namespace

bool KommissionInGebrauchMelden(int aKommission) {
    const int leiste = LeisteMitKommission(aKommission);
    if (leiste == 0)
        return false;
    DialogFacility::instance().message(MessageKind::Error,
                                       BegriffKurz + QStringLiteral(" ist noch in Prüfungsleiste ") +
                                           QString::number(leiste) + QStringLiteral(" zugeteilt."),
                                       mbOK);
    return true;
}

void KommissionenSortieren() {
    tPlanungSpeicher& p = *Planung;
    ExchangeSortArray(p.PpFpa, 1, p.PpAnzFpa, [](const tRecSePpFpa& a, const tRecSePpFpa& b) {
        // The subject text is compared ordinally and case-sensitively; teachers and class play no
        // part in the order.
        return QString::compare(a.Fach, b.Fach, Qt::CaseSensitive) > 0;
    });
}

bool KommissionNeu() {
    if (BkVoll())
        return false;
    tRecSePpFpa leer;
    KommissionLeeren(leer);
    return BkAnhaengen(leer);
}

bool KommissionKopieren() {
    if (BkVoll() || !BkAktuellGueltig())
        return false;
    return BkAnhaengen(Planung->PpFpa[Planung->AktKommission]);
}

bool KommissionAendern() {
    if (!BkAktuellGueltig())
        return false;
    tPlanungSpeicher& p = *Planung;
    const int nr = p.AktKommission;
    if (LeisteMitKommission(nr) > 0 &&
        DialogFacility::instance().message(MessageKind::Warning,
                                           BegriffKurz + QStringLiteral(" wird in allen Prüfungsleisten geändert."),
                                           mbOKCancel) != mrOk)
        return false;
    // The old teacher text is taken before the dialog, because the slots are later matched against
    // it.
    const QString alt = KommissionText(p.PpFpa[nr].Lehrer);
    tRecSePpFpa kopie = p.PpFpa[nr];
    if (!PpKommissionBearbeiten(kopie, false))
        return false;
    p.PpFpa[nr] = kopie;
    tRecSePpFpa leer;
    KommissionLeeren(leer);
    // An edit that leaves the board with the same description as a fresh empty one is stored but
    // not spread into the slots.
    if (KommissionBeschreibung(kopie) == KommissionBeschreibung(leer))
        return true;
    for (int a = 1; a <= p.PpAnzLeisten; ++a) {
        for (int n = 1; n <= MaxLeistenPruefungen; ++n) {
            tRecPpPruefung& pr = p.PpLeisten[a].Pruefung[n];
            // Matches on the old teachers and the board's new subject, so a slot of another
            // subject with the same teachers is left alone.
            if (KommissionText(pr.Lehrer) == alt && pr.Fach.toString() == kopie.Fach)
                pr.Lehrer = kopie.Lehrer;
        }
    }
    return true;
}

bool KommissionLoeschen() {
    if (!BkAktuellGueltig())
        return false;
    tPlanungSpeicher& p = *Planung;
    const int nr = p.AktKommission;
    if (KommissionInGebrauchMelden(nr))
        return false;
    if (DialogFacility::instance().message(MessageKind::Warning,
                                           BegriffKurz + QLatin1Char(' ') + QString::number(nr) +
                                               QStringLiteral(" wird gelöscht."),
                                           mbOKCancel) != mrOk)
        return false;
    // Closes the gap: removing board 2 of 4 moves boards 3 and 4 down to 2 and 3, then clears the
    // old last entry.
    for (int k = nr; k < p.PpAnzFpa; ++k)
        p.PpFpa[k] = p.PpFpa[k + 1];
    KommissionLeeren(p.PpFpa[p.PpAnzFpa]);
    --p.PpAnzFpa;
    return true;
}
