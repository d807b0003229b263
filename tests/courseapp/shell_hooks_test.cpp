// Every hook that Selvaro7 fills at start-up is empty again after its end.
#include "blocking/engine_edits.h"
#include "blocking/ui/blocking_window.h"
#include "blocking/ui/student_sets_window.h"
#include "courseapp/core/import_services.h"
#include "courseapp/core/print_list_services.h"
#include "courseapp/ui/start_up.h"
#include "coursedata/exam_settings_store.h"
#include "coursedata/mem_table_basis.h"
#include "coursedata/student_selection.h"
#include "coursedata/year_group_open_save.h"
#include "exams/plan_checks.h"
#include "exams/plan_dialog_hooks.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Each row pairs the hook's name, as text from #h, with a captureless lambda, which becomes a
// plain function pointer. The lambda reads whether h is set at the moment it is called, not when
// the table is built.
#define SHELL_HOOK(h)                                                                                                  \
    {                                                                                                                  \
#h, [] { return static_cast<bool>(h); }                                                                        \
    }

TEST(ShellHookTable, EveryHookIsFilledAtTheStartAndEmptyAfterTheEnd) {
    const std::vector<std::pair<const char*, bool (*)()>> hooks = {
        SHELL_HOOK(FrageBoxHook),
        SHELL_HOOK(AuswahlListenHook),
        SHELL_HOOK(PasswortAendernHook),
        SHELL_HOOK(AuswahlDlgZeigenHook),
        SHELL_HOOK(EinstellungenBearbeitenHook),
        SHELL_HOOK(TabellenExportHook),
        SHELL_HOOK(AlteDateienUebernehmenHook),
        SHELL_HOOK(PpDatumAuswaehlenHook),
        SHELL_HOOK(PpUhrzeitAuswaehlenHook),
        SHELL_HOOK(PpAuswahlSortHook),
        SHELL_HOOK(KommissionBearbeitenHook),
        SHELL_HOOK(PruefausgabeAnzeigenHook),
        SHELL_HOOK(PruefungsplanungAufrufenHook),
        SHELL_HOOK(PruefungsauswertungStartenHook),
        SHELL_HOOK(DrucklisteAufrufenHook),
        SHELL_HOOK(DrucklistenKatalogHolenHook),
        SHELL_HOOK(DrucklisteInfoBearbeitenHook),
        SHELL_HOOK(StringListeDruckenHook),
        SHELL_HOOK(SchuelermengeDruckenHook),
        SHELL_HOOK(TextdateiImportierenHook),
        SHELL_HOOK(ImportFuxmediaAufrufenHook),
        SHELL_HOOK(ImportSaxAufrufenHook),
        SHELL_HOOK(ImportPlnAufrufenHook),
        SHELL_HOOK(ImportPrimelineXmlAufrufenHook),
        SHELL_HOOK(HilfeZeigenHook),
    };
    // The table is const, yet Gesetzt() gives different counts after installing and after
    // removing, so it reads the hooks' current state each time.
    const THookTabelle tabelle = ShellHooks();
    // The named hooks and the print lists' main window.
    EXPECT_EQ(tabelle.Hooks(), int(hooks.size()) + 1);

    // After installing, every listed hook reads as set. The table's count matching its total also
    // covers the hook that is not listed.
    ShellHooksInstallieren();
    for (const auto& [name, gesetzt] : hooks)
        EXPECT_TRUE(gesetzt()) << name;
    EXPECT_EQ(tabelle.Gesetzt(), tabelle.Hooks());

    // After removal, no listed hook is set and the table counts none.
    ShellHooksEntfernen();
    for (const auto& [name, gesetzt] : hooks)
        EXPECT_FALSE(gesetzt()) << name;
    EXPECT_EQ(tabelle.Gesetzt(), 0);
}

#undef SHELL_HOOK

} // namespace
