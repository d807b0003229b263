#include "courseapp/core/import_services.h"

TextdateiImportierenFunktion TextdateiImportierenHook;
ImportFuxmediaFunktion ImportFuxmediaAufrufenHook;
ImportOhneErgebnisFunktion ImportSaxAufrufenHook;
ImportOhneErgebnisFunktion ImportPlnAufrufenHook;
ImportPrimelineFunktion ImportPrimelineXmlAufrufenHook;

bool TextdateiImportieren(int aZiel, bool aMitKlassen) {
    return TextdateiImportierenHook && TextdateiImportierenHook(aZiel, aMitKlassen);
}

bool ImportFuxmediaAufrufen() {
    return ImportFuxmediaAufrufenHook && ImportFuxmediaAufrufenHook();
}

void ImportSaxAufrufen() {
    if (ImportSaxAufrufenHook)
        ImportSaxAufrufenHook();
}

void ImportPlnAufrufen() {
    if (ImportPlnAufrufenHook)
        ImportPlnAufrufenHook();
}

bool ImportPrimelineXmlAufrufen(int aArt) {
    return ImportPrimelineXmlAufrufenHook && ImportPrimelineXmlAufrufenHook(aArt);
}
