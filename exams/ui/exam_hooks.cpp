/*
 * Collects the planning's dialog functions into one hook table, pairing each hook of the logic
 * with the window or chooser that serves it. Installing and removing both build a fresh table and
 * act on it, so the two calls always cover the same hooks.
 */
#include "exams/ui/exam_hooks.h"

#include "coursedata/exam_settings_store.h"
#include "exams/plan_checks.h"
#include "exams/plan_dialog_hooks.h"
#include "exams/school_year.h"
#include "exams/ui/board_dialog.h"
#include "exams/ui/check_output_window.h"
#include "exams/ui/planning_window.h"
#include "exams/ui/portal_window.h"
#include "foundation/ui/choice_dialogs.h"

THookTabelle PruefungsplanungHooks() {
    return THookTabelle()
        .Hook(PpDatumAuswaehlenHook, [](QDate& aDatum) { return DatumAuswaehlen(aDatum, PlanungstagDesJahrgangs()); })
        .Hook(PpUhrzeitAuswaehlenHook, UhrzeitAuswaehlen)
        .Hook(PpAuswahlSortHook, AuswahlSortZeigen)
        .Hook(KommissionBearbeitenHook, KommissionBearbeiten)
        .Hook(PruefausgabeAnzeigenHook, PruefausgabeFensterAnzeigen)
        .Hook(PruefungsplanungAufrufenHook, PruefungsplanungFensterAufrufen)
        .Hook(PruefungsauswertungStartenHook, PruefungsauswertungFensterStarten);
}

void PruefungsplanungHooksInstallieren() {
    PruefungsplanungHooks().Installieren();
}

void PruefungsplanungHooksEntfernen() {
    PruefungsplanungHooks().Entfernen();
}
