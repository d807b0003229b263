/*
 * Defines the launcher's process-wide flags, file names and hooks, and the routines that fill or
 * empty them. ModulverwaltungPfadeSetzen must run before the file names are read.
 * TemporaerePfadeSichern reads the suite's paths again with their per-user part and keeps the
 * manual path it held before. LauncherZustandZuruecksetzen clears the flags and names but leaves
 * both hooks as they are.
 */
#include "launcher/launcher_state.h"

#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/files/paths.h"
#include "foundation/view/display_settings.h"

#include <QFileInfo>

bool NetzSchreibbar = false;
bool MitteilungenFertig = false;
bool MitteilungenLaeuft = false;

QString DateiAccessIni;
QString DateiLastUser;
QString DateiUserToken;
QString DateiRecentIni;

std::function<void()> GrunddatenBearbeitenHook;
std::function<void(bool aAutomatisch)> MitteilungenHerunterladenStartenHook;

void ModulverwaltungPfadeSetzen() {
    ModulPfadeEinlesen(false);
    DateiHandbuch = PfadHilfe + QStringLiteral("/Handbuch zum Quorvant Version 6.pdf");
    DateiAccessIni = PfadDaten + QStringLiteral("/Access.ini");
    AnzeigeIniDatei = PfadLokal + QStringLiteral("/AnzeigeMo.ini");
    DateiLastUser = PfadLokal + QStringLiteral("/LastUser.txt");
    DateiUserToken = PfadLokal + QStringLiteral("/UserToken.json");
    DateiRecentIni = PfadLokal + QStringLiteral("/Recent.ini");
}

bool TemporaerePfadeSichern() {
    // Returns at once when the temporary folder exists and the update download path is set; the
    // paths are read again only otherwise.
    if (QFileInfo(PfadTemp).isDir() && !PfadUpdatesDownload.isEmpty())
        return true;
    // Whatever the re-read sets, DateiHandbuch is put back to the value held before it, the one
    // from ModulverwaltungPfadeSetzen.
    const QString handbuch = DateiHandbuch;
    try {
        ModulPfadeEinlesen(true);
    } catch (const ProgrammAbbruch&) {
        return false; // its box has been shown
    } catch (const Fehler& f) {
        MessageDlg(f.text(), MessageKind::Error, mbOK);
        return false;
    }
    DateiHandbuch = handbuch;
    return true;
}

void TestmodusMeldung(const QString& aText) {
    if (!Testmodus)
        return;
    // Cancel, or closing the box, gives a result other than mrOk, so any later TestmodusMeldung of
    // this run shows nothing.
    if (MessageDlg(aText, MessageKind::Information, mbOKCancel) != mrOk)
        Testmodus = false;
}

void LauncherZustandZuruecksetzen() {
    NetzSchreibbar = false;
    MitteilungenFertig = false;
    MitteilungenLaeuft = false;
    for (QString* datei : {&DateiAccessIni, &DateiLastUser, &DateiUserToken, &DateiRecentIni})
        datei->clear();
}
