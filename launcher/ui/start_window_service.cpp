// The start window's commands of the maker's messages, the updates, the remote
// maintenance and the system report.
#include "foundation/core/dialogs.h"
#include "foundation/crypto/signature_check.h"
#include "foundation/files/paths.h"
#include "foundation/ui/update_assistant_window.h"
#include "launcher/launcher_state.h"
#include "launcher/maker_messages.h"
#include "launcher/module_starts.h"
#include "launcher/remote_maintenance.h"
#include "launcher/ui/messages_window.h"
#include "launcher/ui/start_window.h"
#include "launcher/ui/system_info_window.h"

#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

// Unlike befehlPunkt, the command is called directly, so its exceptions are not caught by this
// helper. The item is appended.
QAction* menuePunkt(QMenu* aMenue, const QString& aText, const char* aName, std::function<void()> aBefehl) {
    QAction* aktion = aMenue->addAction(aText);
    aktion->setObjectName(QString::fromLatin1(aName));
    QObject::connect(aktion, &QAction::triggered, aMenue, [befehl = std::move(aBefehl)] { befehl(); });
    return aktion;
}

// With aVor the menu goes before aVor's menu; without it, the menu is appended to the bar.
QMenu* menue(QMenuBar* aLeiste, const QString& aText, const char* aName, QMenu* aVor = nullptr) {
    auto* m = new QMenu(aText, aLeiste);
    m->setObjectName(QString::fromLatin1(aName));
    if (aVor)
        aLeiste->insertMenu(aVor->menuAction(), m);
    else
        aLeiste->addMenu(m);
    return m;
}

bool tvVorhanden() {
    return ModulExeVorhanden(Modulprogramm::Stundenplan, false);
}

bool otVorhanden() {
    return ModulExeVorhanden(Modulprogramm::Oberstufe, false);
}

} // namespace

// MenuSystem must already exist, because "E&xtras" is placed before it. The members set here are
// the anchors that BefehleMenuesBauen inserts around.
void TFormStart::DiensteMenuesBauen() {
    MenuExtras = menue(menuBar(), QStringLiteral("E&xtras"), "MenuExtras", MenuSystem);
    MitteilungenAnzeigen1 = menuePunkt(MenuExtras, QStringLiteral("Mitteilungen anzeigen"), "MitteilungenAnzeigen1",
                                       [this] { MitteilungenAnzeigen1Click(); });

    MenuUpdates = menue(menuBar(), QStringLiteral("&Updates"), "MenuUpdates");
    // The numbers 1, 2 and 3 pick the module in UpdateClick.
    UpdateStundenplan1 =
        menuePunkt(MenuUpdates, QStringLiteral("&Stundenplan"), "UpdateStundenplan1", [this] { UpdateClick(1); });
    UpdateOberstufe1 = menuePunkt(MenuUpdates, QStringLiteral("&Oberstufenverwaltung"), "UpdateOberstufe1",
                                  [this] { UpdateClick(2); });
    UpdatePruefungsplanung1 = menuePunkt(MenuUpdates, QStringLiteral("&Prüfungsplanung Sek. I"),
                                         "UpdatePruefungsplanung1", [this] { UpdateClick(3); });

    MenuHilfe = menue(menuBar(), QStringLiteral("&Hilfe"), "MenuHilfe");
    FernwartungStarten1 = menuePunkt(MenuHilfe, QStringLiteral("Fernwartung starten"), "FernwartungStarten1",
                                     [] { FernwartungStarten(); });
    FernwartungHerunterladen1 = menuePunkt(MenuHilfe, QStringLiteral("Fernwartung herunterladen"),
                                           "FernwartungHerunterladen1", [] { FernwartungAnbieten(); });
    // trennerVor finds this separator in front of Systeminfo1 and inserts the web items above it.
    MenuHilfe->addSeparator();
    Systeminfo1 = menuePunkt(MenuHilfe, QStringLiteral("Systeminfo"), "Systeminfo1", [] { SysteminfoZeigen(); });
}

// The timer keeps firing and returning until MitteilungenFertig is set. It is then stopped, so the
// messages are read once.
void TFormStart::TimerMitteilungLesenTimer() {
    if (!MitteilungenFertig)
        return;
    TimerMitteilungLesen->stop();
    const bool tv = tvVorhanden();
    const bool ot = otVorhanden();
    int anzahl = 0;
    try {
        anzahl = MitteilungenEinlesen(true, tv, ot);
    } catch (const std::exception&) {
        anzahl = 0;
    }
    if (anzahl <= 0)
        return;
    // Example: 1 gives "1 ungelesene Mitteilung", 3 gives "3 ungelesene Mitteilungen".
    const QString text = QStringLiteral("Es gibt %1 ungelesene Mitteilung%2.")
                             .arg(anzahl)
                             .arg(anzahl > 1 ? QStringLiteral("en") : QString()) +
                         QStringLiteral("\r\nAnzeigen?");
    if (MessageDlg(text, MessageKind::Confirmation, mbYesNo) == mrYes)
        MitteilungenAnzeigen(tv, ot);
}

void TFormStart::MitteilungenAnzeigen1Click() {
    // Nothing is shown while the temporary folder is not a directory.
    if (QFileInfo(PfadTemp).isDir())
        MitteilungenAnzeigen(tvVorhanden(), otVorhanden());
}

void TFormStart::UpdateClick(int aModul) {
    // Returns at once when TemporaerePfadeSichern fails.
    if (!TemporaerePfadeSichern())
        return;
    QString setup;
    // The assistant returns the setup path through the out parameter; an empty path means nothing
    // to install.
    UpdateAssistentAufrufen(aModul, setup);
    const QString herausgeber = QString::fromLatin1(SetupHerausgeber);
    // A missing file or a failed signature check for SetupHerausgeber ends the command silently.
    if (setup.isEmpty() || !QFileInfo(setup).isFile() || !SignaturPruefen(setup, herausgeber))
        return;
    if (MessageDlg(QStringLiteral("Zur Installation des Updates wird das Programm geschlossen."), MessageKind::Warning,
                   mbOKCancel) != mrOk)
        return;
    // The installer replaces the launcher's files: it runs only as the verified copy,
    // and the launcher ends.
    if (SetupGeprueftStarten(setup, herausgeber))
        close();
}
