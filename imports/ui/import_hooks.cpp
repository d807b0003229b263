#include "imports/ui/import_hooks.h"

#include "courseapp/core/import_services.h"
#include "imports/ui/fuxmedia_window.h"
#include "imports/ui/sax_import_window.h"
#include "imports/ui/text_import_window.h"

void ImportHooksInstallieren() {
    TextdateiImportierenHook = TextdateiImportierenStarten;
    ImportFuxmediaAufrufenHook = ImportFuxmediaStarten;
    ImportSaxAufrufenHook = ImportSaxStarten;
}

void ImportHooksEntfernen() {
    TextdateiImportierenHook = nullptr;
    ImportFuxmediaAufrufenHook = nullptr;
    ImportSaxAufrufenHook = nullptr;
}
