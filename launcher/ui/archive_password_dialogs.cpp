/*
 * Connects the archive classes' password prompts to the UI dialogs by setting two hooks; it must
 * run before any archive asks for a password.
 */
#include "launcher/ui/archive_password_dialogs.h"

#include "foundation/ui/password_dialogs.h"
#include "launcher/archive_files.h"

void ArchivDialogeEinrichten() {
    ArchivPasswortHook = [](const QString& aTitel, const QString& aPrompt, QString& aPasswort, bool aSchalter, int aMin,
                            int aMax) {
        return PasswortDialogZeigen(aTitel, aPrompt, aPasswort, aSchalter, aMin, aMax);
    };
    ArchivNeuesPasswortHook = [](const QString& aCaption, QString& aPasswort, int aMin, int aMax) {
        // The third and sixth arguments are fixed at false and 0 for every archive password
        // change.
        return PasswortAendernAbfragen(aCaption, aPasswort, false, aMin, aMax, 0);
    };
}
