#include "exams/ui/exam_hooks.h"

#include "coursedata/exam_settings_store.h"
#include "exams/plan_checks.h"
#include "exams/plan_dialog_hooks.h"
#include "exams/ui/board_dialog.h"
#include "exams/ui/check_output_window.h"
#include "exams/ui/planning_window.h"
#include "exams/ui/portal_window.h"
#include "foundation/ui/choice_dialogs.h"

void PruefungsplanungHooksInstallieren() {
    PpDatumAuswaehlenHook = DatumAuswaehlen;
    PpUhrzeitAuswaehlenHook = UhrzeitAuswaehlen;
    PpAuswahlSortHook = AuswahlSortZeigen;
    KommissionBearbeitenHook = KommissionBearbeiten;
    PruefausgabeAnzeigenHook = PruefausgabeFensterAnzeigen;
    PruefungsplanungAufrufenHook = PruefungsplanungFensterAufrufen;
    PruefungsauswertungStartenHook = PruefungsauswertungFensterStarten;
}

void PruefungsplanungHooksEntfernen() {
    PpDatumAuswaehlenHook = nullptr;
    PpUhrzeitAuswaehlenHook = nullptr;
    PpAuswahlSortHook = nullptr;
    KommissionBearbeitenHook = nullptr;
    PruefausgabeAnzeigenHook = nullptr;
    PruefungsplanungAufrufenHook = nullptr;
    PruefungsauswertungStartenHook = nullptr;
}
