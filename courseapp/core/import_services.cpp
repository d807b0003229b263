#include "courseapp/core/import_services.h"

#include "coursedata/year_group_change.h"

TextdateiImportierenFunktion TextdateiImportierenHook;
ImportFuxmediaFunktion ImportFuxmediaAufrufenHook;
ImportOhneErgebnisFunktion ImportSaxAufrufenHook;
ImportOhneErgebnisFunktion ImportPlnAufrufenHook;
ImportPrimelineFunktion ImportPrimelineXmlAufrufenHook;

// Each import is one change of the year group, from its first window to its last: a
// refusal that its window showed puts back what earlier steps stored (the settings
// the import remembers, as the SaxSVS school year) as well. Only a refusal does; a
// cancelled import keeps what its answer says (the delimited-text import puts itself
// back when the user does not accept the values it left empty). The PLN window is the
// exception: its commands store different things (the subject pairs of "Beenden", the
// new students), each one change on its own, so that the pairs the user stored stay
// when the students are refused.

namespace {

// A refused import did not take place, whatever its window answered.
template <class Hook, class... Argumente> bool ImportGanz(const Hook& aHook, Argumente... aArgumente) {
    TJahrgangAenderung aenderung;
    const bool ergebnis = aHook(aArgumente...);
    if (aenderung.Abgelehnt())
        return false;
    aenderung.Behalten();
    return ergebnis;
}

} // namespace

bool TextdateiImportieren(int aZiel, bool aMitKlassen) {
    return TextdateiImportierenHook && ImportGanz(TextdateiImportierenHook, aZiel, aMitKlassen);
}

bool ImportFuxmediaAufrufen() {
    return ImportFuxmediaAufrufenHook && ImportGanz(ImportFuxmediaAufrufenHook);
}

void ImportSaxAufrufen() {
    if (ImportSaxAufrufenHook)
        JahrgangGanzAendern(ImportSaxAufrufenHook);
}

void ImportPlnAufrufen() {
    if (ImportPlnAufrufenHook)
        ImportPlnAufrufenHook();
}

bool ImportPrimelineXmlAufrufen(int aArt) {
    return ImportPrimelineXmlAufrufenHook && ImportGanz(ImportPrimelineXmlAufrufenHook, aArt);
}
