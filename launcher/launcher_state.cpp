#include "launcher/launcher_state.h"

#include "foundation/core/dialogs.h"
#include "foundation/files/paths.h"
#include "foundation/view/display_settings.h"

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

void TestmodusMeldung(const QString& aText) {
    if (!Testmodus)
        return;
    if (MessageDlg(aText, MessageKind::Information, mbOKCancel) != mrOk)
        Testmodus = false;
}

void LauncherZustandZuruecksetzen() {
    NetzSchreibbar = false;
    MitteilungenFertig = false;
    MitteilungenLaeuft = false;
    for (QString* datei : {&DateiAccessIni, &DateiLastUser, &DateiUserToken, &DateiRecentIni})
        datei->clear();
    GrunddatenBearbeitenHook = nullptr;
    MitteilungenHerunterladenStartenHook = nullptr;
}
