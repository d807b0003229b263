/*
 * Binds the program's dialog hooks to this application's dialog functions. Install and remove each
 * build the same table afresh. The two-list choice serves two hooks.
 */
#include "courseapp/ui/dialog_hooks.h"

#include "blocking/engine_edits.h"
#include "blocking/ui/blocking_window.h"
#include "courseapp/ui/settings_dialog.h"
#include "coursedata/student_selection.h"
#include "coursedata/year_group_open_save.h"
#include "foundation/text/string_list.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/password_dialogs.h"
#include "foundation/ui/question_boxes.h"

namespace {

// The two-list choice with unsorted lists: the selection keeps the order in which
// the user moved the entries.
bool AuswahlListenZeigen(QStringList& aNichtGewaehlt, QStringList& aGewaehlt, const QString& aTitel) {
    TStringList quelle(aNichtGewaehlt);
    TStringList ziel(aGewaehlt);
    // On cancel the caller's lists are left as they were. Only an accepted choice copies both
    // lists back.
    if (!AuswahlDlgZeigen(quelle, ziel, aTitel))
        return false;
    aNichtGewaehlt = quelle.Texte();
    aGewaehlt = ziel.Texte();
    return true;
}

} // namespace

THookTabelle DialogHooks() {
    return THookTabelle()
        .Hook(FrageBoxHook, FrageBoxZeigen)
        .Hook(AuswahlListenHook, AuswahlListenZeigen)
        .Hook(PasswortAendernHook, PasswortAendernAbfragen)
        .Hook(AuswahlDlgZeigenHook, AuswahlListenZeigen)
        .Hook(EinstellungenBearbeitenHook, EinstellungenBearbeiten);
}

void DialogHooksInstallieren() {
    DialogHooks().Installieren();
}

void DialogHooksEntfernen() {
    DialogHooks().Entfernen();
}
