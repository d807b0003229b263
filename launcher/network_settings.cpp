/*
 * Logic behind the network settings window: the folder texts it shows, writing the install-path
 * switch, re-reading the data folder, opening the data-folder redirect file, and applying all
 * paths again once the window closes. All of these act on the launcher's global path variables.
 * NetzEinstellungenUebernehmen is the step that makes new locations take effect for the rest of
 * the launcher.
 */
#include "launcher/network_settings.h"

#include "foundation/core/confirmations.h"
#include "foundation/core/error.h"
#include "foundation/core/shell.h"
#include "foundation/files/file_ini.h"
#include "foundation/files/paths.h"
#include "foundation/users/project_status.h"
#include "launcher/launcher_state.h"
#include "launcher/user_rights.h"

QString ArbeitsverzeichnisText() {
    return PfadLokalBasis + QStringLiteral("/Qv7Temp/");
}

QString InstallArbeitsverzeichnisText() {
    return PfadProgramm + QStringLiteral("Qv7Temp");
}

void NetzEinstellungenSchreiben(bool aPfadInstall) {
    // The rights check comes before any write, so without the right the file is left untouched.
    if (!InstallationAendernErlaubt())
        throw Fehler(InstallationNurAdministratorenText());
    TIniFile(DateiNetzIni).WriteBool(QStringLiteral("NetzEinstellungen"), QStringLiteral("PfadInstall"), aPfadInstall);
}

bool DatenpfadNeuEinlesen() {
    const QString bisher = PfadDaten;
    // The default folder under the program folder is set before the computation; the previous
    // value is restored only when the computation aborts.
    PfadDaten = PfadProgramm + QStringLiteral("Daten");
    try {
        DatenpfadErmitteln();
    } catch (const ProgrammAbbruch&) {
        PfadDaten = bisher; // its box has been shown
        return false;
    }
    return true;
}

void DatenTxtOeffnen() {
    // "daten.txt" moves the data folder for everyone.
    if (!InstallationAendernPruefen())
        return;
    if (!Shell::instance().open(DateiDatenTxt))
        FehlerMeldung(QStringLiteral("Die Datei \"") + DateiDatenTxt +
                      QStringLiteral("\" kann nicht geöffnet werden."));
}

bool NetzEinstellungenUebernehmen() {
    // The old file names are copied before the paths are computed again, so the comparison below
    // can tell whether either file moved.
    const QString access = DateiAccessIni;
    const QString recent = DateiRecentIni;
    try {
        ModulverwaltungPfadeSetzen();
        LokalenBasispfadAktualisieren();
        NetzEinstellungenLesen();
        // The tiles come from the files at their new places.
        if (ProjektStatus && (access != DateiAccessIni || recent != DateiRecentIni)) {
            // The new manager is built before the old one is deleted, so a throwing constructor
            // leaves ProjektStatus pointing at the old, still valid one.
            auto* neu = new TProjectStatusManager(DateiAccessIni, DateiRecentIni);
            delete ProjektStatus;
            ProjektStatus = neu;
        }
    } catch (const ProgrammAbbruch&) {
        return false; // its box has been shown
    } catch (const Fehler& f) {
        FehlerMeldung(f.text());
        return false;
    }
    return true;
}
