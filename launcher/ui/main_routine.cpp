/*
 * Runs the launcher from arguments to exit code. It sets the paths and display settings, signs the
 * user in, fills the start window's menu and starts the messages download and timer. It then spins
 * a local event loop until the window reports that it closed. The window lives in the global
 * FormStart, which a Laufzeit object creates and frees; the same destructor also calls
 * EinzelinstanzFreigeben and ArchivArbeitsordnerFreigeben. A test can set a driver function that
 * runs inside that loop in place of a user.
 */
#include "launcher/ui/main_routine.h"

#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/files/paths.h"
#include "foundation/ui/display_style.h"
#include "foundation/ui/login_dialog.h"
#include "foundation/users/roles.h"
#include "foundation/users/user_session.h"
#include "foundation/users/users.h"
#include "foundation/view/display_settings.h"
#include "launcher/archive_files.h"
#include "launcher/launcher_state.h"
#include "launcher/module_starts.h"
#include "launcher/sign_in_files.h"
#include "launcher/single_instance.h"
#include "launcher/start_arguments.h"
#include "launcher/ui/menu_tree.h"
#include "launcher/ui/start_window.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <memory>

namespace {

// Set by StartfensterBedienerSetzen; when empty, a user drives the window.
std::function<void(TFormStart&)> g_bediener;

void fehlerZeigen(const Fehler& aFehler) {
    MessageDlg(aFehler.text(), MessageKind::Error, mbOK);
}

// The start window and everything created with it, freed on every way out.
class Laufzeit {
public:
    Laufzeit() { FormStart = new TFormStart; }
    // The window's memory is given back before the window is deleted. The pointer is then cleared
    // so that nothing reaches the freed window.
    ~Laufzeit() {
        FormStart->SpeicherFreigeben();
        delete FormStart;
        FormStart = nullptr;
        EinzelinstanzFreigeben();
        ArchivArbeitsordnerFreigeben();
    }
    Laufzeit(const Laufzeit&) = delete;
    Laufzeit& operator=(const Laufzeit&) = delete;
};

// Returns false when the stored token is not valid and the sign-in with the command line's user
// and password fails as well; the run then ends with code 0.
bool anmelden(const TStartargumente& aArgumente) {
    Benutzersitzung.FUserName = LetztenBenutzerLesen(DateiLastUser);
    Benutzersitzung.FUserToken = UserTokenLesen(DateiUserToken);
    Rollenverwaltung = new TRollenverwaltung(DateiRollen);
    Rollenverwaltung->LadenAusJSON();
    Benutzerverwaltung = new TBenutzerVerwaltung(DateiBenutzer);
    bool neuSchreiben = false;
    Benutzerverwaltung->LadenAusJSON(neuSchreiben);

    if (!Benutzersitzung.PruefeUserToken() && !Anmelden(aArgumente.Benutzer, aArgumente.Passwort))
        return false;
    LetztenBenutzerSchreiben();
    // The plain passwords the load found are stored as hashes; a file another program
    // saved since the load keeps that save, and the hashes follow at a later start.
    if (neuSchreiben) {
        try {
            Benutzerverwaltung->HashesZurueckschreiben();
        } catch (const Fehler& e) {
            fehlerZeigen(e);
        }
    }
    // The token is written only after a successful sign-in, so a refused sign-in returns before it
    // and leaves the token file untouched.
    UserTokenSchreiben();
    return true;
}

void menuebaumFuellen(TFormStart& aFenster) {
    TFormStart* f = &aFenster;
    TMenueAktionen a;
    // Each action captures the window by pointer and runs its module through ModulStarten. The
    // inner lambdas pass an empty name where the start function takes one.
    a.TvProjekt = [f] { f->ModulStarten([] { return TvProjektStarten(QString()); }); };
    a.TvNeu = [f] { f->ModulStarten(TvNeuesProjektStarten); };
    a.WzProjekt = [f] { f->ModulStarten([] { return WzStarten(QString()); }); };
    a.OtJahrgang = [f] { f->ModulStarten([] { return OtJahrgangStarten(QString()); }); };
    a.OtNeu = [f] { f->ModulStarten(OtNeuerJahrgangStarten); };
    a.SeJahrgang = [f] { f->ModulStarten([] { return SeJahrgangStarten(QString()); }); };
    a.SeNeu = [f] { f->ModulStarten(SeNeuerJahrgangStarten); };
    a.Ende = [f] { f->close(); };
    MenuebaumFuellen(aFenster.MyVirtualStringTree1, aFenster.ImageList24, a);
}

void nachrichtenschleife(TFormStart& aFenster) {
    QEventLoop schleife;
    QObject::connect(&aFenster, &TFormStart::Geschlossen, &schleife, &QEventLoop::quit);
    aFenster.show();
    aFenster.activateWindow();
    if (g_bediener) {
        // A zero-delay timer fires only once the loop below is running, so the driver sees a shown
        // window. The window is closed afterwards so that Geschlossen ends the loop.
        QTimer::singleShot(0, &aFenster, [&aFenster] {
            g_bediener(aFenster);
            if (aFenster.isVisible())
                aFenster.close();
        });
    }
    schleife.exec();
}

} // namespace

// Exit code 1 follows a failure to set the paths or any Fehler once the start window exists. A
// refused sign-in and a normal close both give 0.
int ModulverwaltungAusfuehren(const QStringList& aArgumente) {
    const TStartargumente argumente = StartargumenteLesen(aArgumente);
    MitteilungenFertig = false;
    Testmodus = argumente.Testmodus;
    try {
        ModulverwaltungPfadeSetzen();
    } catch (const ProgrammAbbruch&) {
        return 1; // its box has been shown
    } catch (const Fehler& e) {
        fehlerZeigen(e);
        return 1;
    }
    AnzeigeDpiSetzen(AnsichtDpiLesen(AnzeigeIniDatei));
    StilAnwenden(StilNameLesen(AnzeigeIniDatei));

    // Created after the paths and display are set, so every return below, including the refused
    // sign-in, frees the window and its resources.
    const Laufzeit laufzeit;
    try {
        if (!anmelden(argumente))
            return 0;
        FormStart->SpeicherHolen();
        menuebaumFuellen(*FormStart);
        // The download runs only when the temp folder exists and a hook is installed; its errors
        // do not stop the start.
        if (QFileInfo(PfadTemp).isDir() && MitteilungenHerunterladenStartenHook) {
            try {
                MitteilungenHerunterladenStartenHook(true);
            } catch (const Fehler&) {
                // The messages come another time.
            }
        }
        FormStart->TimerMitteilungLesen->start();
        nachrichtenschleife(*FormStart);
    } catch (const Fehler& e) {
        fehlerZeigen(e);
        return 1;
    }
    return 0;
}

void StartfensterBedienerSetzen(std::function<void(TFormStart&)> aBediener) {
    g_bediener = std::move(aBediener);
}
