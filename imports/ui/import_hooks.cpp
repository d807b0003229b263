#include "imports/ui/import_hooks.h"

#include "courseapp/core/import_services.h"
#include "imports/ui/fuxmedia_window.h"
#include "imports/ui/sax_import_window.h"
#include "imports/ui/primeline_import_window.h"
#include "imports/ui/primeline_xml_window.h"
#include "imports/ui/text_import_window.h"

void ImportHooksInstallieren() {
    TextdateiImportierenHook = TextdateiImportierenStarten;
    ImportFuxmediaAufrufenHook = ImportFuxmediaStarten;
    ImportSaxAufrufenHook = ImportSaxStarten;
    ImportPlnAufrufenHook = ImportPlnStarten;
    ImportPrimelineXmlAufrufenHook = ImportPrimelineXmlStarten;
}

void ImportHooksEntfernen() {
    TextdateiImportierenHook = nullptr;
    ImportFuxmediaAufrufenHook = nullptr;
    ImportSaxAufrufenHook = nullptr;
    ImportPlnAufrufenHook = nullptr;
    ImportPrimelineXmlAufrufenHook = nullptr;
}
