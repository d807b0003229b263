#include "courseapp/ui/start_up.h"

#include "blocking/ui/blocking_window.h"
#include "courseapp/core/command_line.h"
#include "courseapp/core/exit_backups.h"
#include "courseapp/core/manual.h"
#include "courseapp/core/shell_globals.h"
#include "courseapp/core/version_info.h"
#include "courseapp/core/year_group_commands.h"
#include "courseapp/core/year_group_globals.h"
#include "courseapp/core/year_group_objects.h"
#include "courseapp/ui/dialog_hooks.h"
#include "courseapp/ui/main_window.h"
#include "courseapp/ui/table_export_hook.h"
#include "coursedata/older_migration.h"
#include "exams/ui/exam_hooks.h"
#include "foundation/core/clock.h"
#include "foundation/core/dialogs.h"
#include "foundation/crypto/signature_check.h"
#include "foundation/files/basic_data.h"
#include "foundation/files/file_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/files/suite_helpers.h"
#include "foundation/files/work_folders.h"
#include "foundation/net/update_info_check.h"
#include "foundation/ui/display_style.h"
#include "foundation/ui/login_dialog.h"
#include "foundation/ui/question_boxes.h"
#include "foundation/users/project_status.h"
#include "foundation/users/roles.h"
#include "foundation/users/user_session.h"
#include "foundation/users/users.h"
#include "foundation/view/display_settings.h"
#include "foundation/view/year_group_open_dialog.h"
#include "imports/ui/import_hooks.h"
#include "printlists/ui/print_list_hooks.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>

#include <memory>

namespace {

HauptschleifeFunktion g_schleife;

void Nachrichtenschleife(THauptForm& aForm) {
    aForm.show();
    if (g_schleife) {
        g_schleife(aForm);
        return;
    }
    QEventLoop schleife;
    QObject::connect(&aForm, &THauptForm::Geschlossen, &schleife, &QEventLoop::quit);
    schleife.exec();
}

// Roles, users and the main window before the year group is chosen: an early end frees
// just these, starts nothing and leaves the work folder for a later run's clean-up.
void FrueheObjekteFreigeben(std::unique_ptr<THauptForm>& aForm) {
    aForm.reset();
    delete Rollenverwaltung;
    Rollenverwaltung = nullptr;
    delete Benutzerverwaltung;
    Benutzerverwaltung = nullptr;
}

bool Anmeldung() {
    Benutzersitzung.FUserName = LetztenBenutzerLesen(DateiLastUser);
    Benutzersitzung.FUserToken = UserTokenLesen(DateiUserToken);
    return Benutzersitzung.PruefeUserToken() || Anmelden(QString(), QString());
}

// Every run's end from the open of the file on: the window and all objects freed, the
// shared "tmp" folder emptied, this run's work folder removed and those of runs that
// ended more than a day ago.
void Aufraeumen(TInfoBox*& aWartebox, std::unique_ptr<THauptForm>& aForm) {
    WarteboxSchliessen(aWartebox);
    DateiobjekteFreigeben();
    aForm.reset();
    VerzeichnisLeeren(PfadTmp, false);
    ArbeitsordnerEntfernen();
    AlteArbeitsordnerLoeschen(QStringLiteral("Se"), PfadTemp);
}

// Starts what the run asked for once it has ended normally: a downloaded update, only
// as the private copy that was checked, or else the launcher.
void Nachfolger() {
    if (!UpdateSetupDatei.isEmpty()) {
        SetupGeprueftStarten(UpdateSetupDatei, QString::fromLatin1(SetupHerausgeber));
        return;
    }
    if (NeustartModulverwaltung)
        ModulverwaltungStarten();
}

int Ausfuehren(const QStringList& aArgumente) {
    NeustartModulverwaltung = !IstEntwicklungsversion();
    UpdateSetupDatei.clear();
    TKommandozeile kommandozeile = KommandozeileLesen(aArgumente);
    DateipfadeSetzen();
    AnzeigeDpiSetzen(AnsichtDpiLesen(DateiAnzeigeMo));
    StilAnwenden(StilNameLesen(DateiAnzeigeMo));

    Rollenverwaltung = new TRollenverwaltung(DateiRollen);
    Rollenverwaltung->LadenAusJSON();
    Benutzerverwaltung = new TBenutzerVerwaltung(DateiBenutzer);
    // This program never writes the users file: a school may give its users read-only
    // access to the data folder. The launcher stores what the load asks for.
    Benutzerverwaltung->NurLesen();
    bool neuSchreiben = false;
    Benutzerverwaltung->LadenAusJSON(neuSchreiben);
    auto form = std::make_unique<THauptForm>();
    auto frueh = qScopeGuard([&form] { FrueheObjekteFreigeben(form); });

    if (!Anmeldung())
        return 1;
    const QString benutzer = Benutzersitzung.FUserName;
    JahrgangRecht = ModulRecht(benutzer, kModulSelvaro);
    if (JahrgangRecht == 0) {
        MessageDlg(QStringLiteral("Benutzer hat keine Modulrechte."), MessageKind::Error, mbOK);
        return 1;
    }
    LetztenBenutzerSpeichern(benutzer, DateiLastUser);
    Benutzersitzung.ErzeugeUserToken();
    UserTokenSpeichern(Benutzersitzung.FUserToken, DateiUserToken);

    if (kommandozeile.Datei.isEmpty() && !kommandozeile.Neu) {
        QString datei;
        if (!TClassJahrgangSe::AuswahlOpen(datei, QString()) || !QFileInfo(datei).isFile())
            return 1;
        kommandozeile.Datei = datei;
    }
    AktJahrgangDatei.clear();
    DrucklisteAktiv = false;
    JahrgangRecht = ModulRecht(benutzer, kModulSelvaro);
    JahrgangGeaendert = false;

    TInfoBox* wartebox = nullptr;
    WarteboxZeigen(wartebox, QStringLiteral("Bitte warten..."));
    frueh.dismiss();
    bool normal = false;
    bool abgebrochen = false;
    {
        const auto aufraeumen = qScopeGuard([&] { Aufraeumen(wartebox, form); });
        DateiobjekteErzeugen();
        VersionsdateiLesen();
        VersionsInfoStarten(true, 8);
        form->TimerUpdateLesen->start();
        GrunddatenLesen();
        if (JahrgangOeffnen(false, kommandozeile.Datei, false, &abgebrochen)) {
            form->Fuellen();
            WarteboxSchliessen(wartebox);
            Nachrichtenschleife(*form);
            ProjektStatus->CloseProject(QStringLiteral("Se"), QFileInfo(AktJahrgangDatei).fileName(), benutzer);
            if (JahrgangRecht != 1)
                AutoSicherungBeimBeenden(Clock::instance().today());
            normal = true;
        }
    }
    // A password prompt cancelled at the open leads back to where the user came from.
    if (normal || abgebrochen)
        Nachfolger();
    return normal ? 0 : 1;
}

} // namespace

int ModulSe(const QStringList& aArgumente) {
    // The hooks for one run, removed however the run ends.
    const THooksAktiv hooks(ShellHooks());
    try {
        return Ausfuehren(aArgumente);
    } catch (const ProgrammAbbruch&) {
        return 1; // its box has been shown
    } catch (const Fehler& f) {
        MessageDlg(f.text(), MessageKind::Error, mbOK);
    } catch (const std::exception& e) {
        MessageDlg(QString::fromLocal8Bit(e.what()), MessageKind::Error, mbOK);
    }
    return 1;
}

void HauptschleifeSetzen(HauptschleifeFunktion aSchleife) {
    g_schleife = std::move(aSchleife);
}

THookTabelle ShellHooks() {
    return THookTabelle()
        .Tabelle(DialogHooks())
        .Tabelle(TabellenExportHooks())
        .Hook(AlteDateienUebernehmenHook, AlteDateienEinlesen)
        .Tabelle(PruefungsplanungHooks())
        .Tabelle(DrucklistenHooks([] { return static_cast<QWidget*>(HauptForm); }))
        .Tabelle(ImportHooks())
        .Hook(HilfeZeigenHook, HilfeKontextZeigen);
}

void ShellHooksInstallieren() {
    ShellHooks().Installieren();
}

void ShellHooksEntfernen() {
    ShellHooks().Entfernen();
}
