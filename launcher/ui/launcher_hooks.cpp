/*
 * Builds the hook table that ties the launcher's logic to its windows: the messages download, the
 * basic-data window and the archives' password dialogs.
 */
#include "launcher/ui/launcher_hooks.h"

#include "foundation/ui/password_dialogs.h"
#include "launcher/archive_files.h"
#include "launcher/launcher_state.h"
#include "launcher/maker_messages_download.h"
#include "launcher/ui/basic_data_window.h"

THookTabelle LauncherHooks() {
    // The lambdas adapt the dialogs to the hooks' signatures. The new-password hook fixes false
    // and 0 for arguments the hook does not carry.
    return THookTabelle()
        .Hook(MitteilungenHerunterladenStartenHook, MitteilungenHerunterladenStarten)
        .Hook(GrunddatenBearbeitenHook, GrunddatenBearbeiten)
        .Hook(ArchivPasswortHook,
              [](const QString& aTitel, const QString& aPrompt, QString& aPasswort, bool aSchalter, int aMin,
                 int aMax) { return PasswortDialogZeigen(aTitel, aPrompt, aPasswort, aSchalter, aMin, aMax); })
        .Hook(ArchivNeuesPasswortHook, [](const QString& aCaption, QString& aPasswort, int aMin, int aMax) {
            return PasswortAendernAbfragen(aCaption, aPasswort, false, aMin, aMax, 0);
        });
}
