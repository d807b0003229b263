/*
 * Binds each import entry function to its hook from import_services. ImportHooks builds the same
 * five pairs on every call, so installing and removing act on matching tables.
 */
#include "imports/ui/import_hooks.h"

#include "courseapp/core/import_services.h"
#include "imports/ui/fuxmedia_window.h"
#include "imports/ui/primeline_import_window.h"
#include "imports/ui/primeline_xml_window.h"
#include "imports/ui/sax_import_window.h"
#include "imports/ui/text_import_window.h"

THookTabelle ImportHooks() {
    return THookTabelle()
        .Hook(TextdateiImportierenHook, TextdateiImportierenStarten)
        .Hook(ImportFuxmediaAufrufenHook, ImportFuxmediaStarten)
        .Hook(ImportSaxAufrufenHook, ImportSaxStarten)
        .Hook(ImportPlnAufrufenHook, ImportPlnStarten)
        .Hook(ImportPrimelineXmlAufrufenHook, ImportPrimelineXmlStarten);
}

void ImportHooksInstallieren() {
    ImportHooks().Installieren();
}

void ImportHooksEntfernen() {
    ImportHooks().Entfernen();
}
