#include "courseapp/core/year_group_globals.h"

#include "coursedata/year_group_change.h"

#include <optional>

QString AktJahrgangDatei;
QString JahrgangPasswort;
QString JahrgangNotizen;
bool JahrgangGeaendert = false;
QByteArray JahrgangDateiStand;
QString EchtdatenDatei;
TMemIniFile* JahrgangIni = nullptr;
TMemIniFile* AuswahlIni = nullptr;
int JahrgangRecht = 0;

TJahrgangKontext JahrgangKontext() {
    TJahrgangKontext kontext;
    kontext.JahrgangIni = JahrgangIni;
    kontext.AuswahlIni = AuswahlIni;
    kontext.JahrgangNotizen = &JahrgangNotizen;
    kontext.JahrgangPasswort = &JahrgangPasswort;
    kontext.EchtdatenDatei = &EchtdatenDatei;
    kontext.AktJahrgangDatei = &AktJahrgangDatei;
    kontext.JahrgangRecht = &JahrgangRecht;
    return kontext;
}

namespace {

// The settings, selections, notes and flags are part of the year group: a change
// that does not complete puts them back with the tables.
const bool kShellTeilAngemeldet = JahrgangTeilAnmelden([] {
    std::optional<TMemIniFile> jahrgang, auswahl;
    if (JahrgangIni)
        jahrgang = *JahrgangIni;
    if (AuswahlIni)
        auswahl = *AuswahlIni;
    return [jahrgang, auswahl, passwort = JahrgangPasswort, notizen = JahrgangNotizen, geaendert = JahrgangGeaendert,
            echtdaten = EchtdatenDatei] {
        // The objects the globals point to now: a command may not replace them, but if
        // one did, what is open gets the state from before.
        if (JahrgangIni && jahrgang)
            *JahrgangIni = *jahrgang;
        if (AuswahlIni && auswahl)
            *AuswahlIni = *auswahl;
        JahrgangPasswort = passwort;
        JahrgangNotizen = notizen;
        JahrgangGeaendert = geaendert;
        EchtdatenDatei = echtdaten;
    };
});

} // namespace
