// The commands of the main window's menu, tool strip and tree: each runs its entry
// procedure and refreshes the display as the window's description names.
#include "courseapp/ui/main_window.h"

#include "blocking/ui/blocking_window.h"
#include "courseapp/core/import_services.h"
#include "courseapp/core/manual.h"
#include "courseapp/core/module_settings.h"
#include "courseapp/core/shell_globals.h"
#include "courseapp/core/year_group_globals.h"
#include "courseapp/ui/classes_window.h"
#include "courseapp/ui/courses_window.h"
#include "courseapp/ui/data_check_window.h"
#include "courseapp/ui/oral_exam_subjects_window.h"
#include "courseapp/ui/settings_dialog.h"
#include "courseapp/ui/student_timetable_window.h"
#include "courseapp/ui/students_window.h"
#include "courseapp/ui/subjects_window.h"
#include "courseapp/ui/teachers_window.h"
#include "courseapp/ui/written_exams_window.h"
#include "coursedata/exam_settings_store.h"
#include "coursedata/file_objects.h"
#include "coursedata/year_group_change.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/shell.h"
#include "foundation/crypto/signature_check.h"
#include "foundation/files/paths.h"
#include "foundation/files/suite_helpers.h"
#include "foundation/ui/about_box.h"
#include "foundation/ui/backup_chooser.h"
#include "foundation/ui/raw_table_editor.h"
#include "foundation/ui/text_editor.h"
#include "foundation/ui/update_assistant_window.h"

#include <QFileInfo>

namespace {

// The maker's update history.
const char UpdateChronikAdresse[] = "https://www.taveno.de/updates/selvaro7";

} // namespace

// Both save commands go through JahrgangSpeichern; the only difference is the flag: false here,
// and true in SpeichernUnter for choosing a new file.
void THauptForm::Speichern() {
    JahrgangSpeichern(false);
}

void THauptForm::SpeichernUnter() {
    JahrgangSpeichern(true);
}

void THauptForm::Oeffnen() {
    // The dialog opens in PfadJahrgaenge and proposes the bare name of the current year-group
    // file. The filter accepts both the jx7 and the se6 extension.
    FileDialogRequest anfrage;
    anfrage.caption = QStringLiteral("Jahrgangsdatei öffnen");
    // Qt separates the patterns of one filter by blanks.
    anfrage.filters = {QStringLiteral("Jahrgangsdatei (*.jx7 *.se6)")};
    // QFileInfo::fileName drops the folder part. With no current file, the proposed name is empty.
    anfrage.fileName = QFileInfo(AktJahrgangDatei).fileName();
    anfrage.folder = PfadJahrgaenge;
    const QString datei = DialogFacility::instance().openFile(anfrage);
    // An empty result ends the command, and nothing is opened.
    if (datei.isEmpty())
        return;
    // The chosen path is opened with false as the last argument.
    // AutomatischeSicherungWiederherstellen passes true there for a backup file.
    JahrgangOeffnen(true, datei, false);
}

// The same pattern as saving: SicherungskopieSpeichern gets false here, and true from the "new
// password" menu item.
void THauptForm::Sicherungskopie() {
    SicherungskopieSpeichern(false);
}

void THauptForm::SicherungskopieNeuesPasswort() {
    SicherungskopieSpeichern(true);
}

void THauptForm::NeuerJahrgang() {
    // JahrgangOeffnen is called with an empty file name. Only if it returns true are the
    // remembered switches read, the print lists rebuilt and the view switched. This order lets
    // AnsichtUmschalten see the check-box states that MerkenAnzeigeLesen has just set.
    if (!JahrgangOeffnen(true, QString(), false))
        return;
    MerkenAnzeigeLesen();
    DrucklistenAufbauen();
    AnsichtUmschalten();
}

void THauptForm::Faecher() {
    // Each data editor is followed by AnzeigeAktualisieren. That call refreshes the title, the
    // pupil and course counts, and the year-group colour after the edit.
    FachdateiBearbeiten();
    AnzeigeAktualisieren();
}

void THauptForm::Lehrer() {
    LehrerdateiBearbeiten();
    AnzeigeAktualisieren();
}

void THauptForm::Schueler() {
    SchuelerverwaltungAufrufen();
    AnzeigeAktualisieren();
}

void THauptForm::SchuelerStundenplan() {
    SchuelerPlaeneAufrufen();
    AnzeigeAktualisieren();
}

void THauptForm::Klassen() {
    KlassendateiBearbeiten();
    AnzeigeAktualisieren();
}

void THauptForm::Kurse() {
    KursdateiBearbeiten();
    AnzeigeAktualisieren();
}

void THauptForm::KurseBlocken() {
    // Blocking starts only when the user confirms with OK. Cancel leaves everything unchanged.
    if (MessageDlg(QStringLiteral("Kursblockung wird gestartet."), MessageKind::Information, mbOKCancel) != mrOk)
        return;
    KursblockungStarten();
}

void THauptForm::BlfSchriftlich() {
    // The BLF commands pass 9 and the commands below pass 10 to the same three procedures. That
    // number is the only difference between the two groups.
    SchrPruefungenEintragenAufrufen(9);
}

void THauptForm::BlfMuendlich() {
    MdlPruefungsfaecherZuteilenAufrufen(9);
}

void THauptForm::BlfPlanung() {
    PruefungsplanungAufrufen(9);
}

void THauptForm::SchriftlichZehn() {
    SchrPruefungenEintragenAufrufen(10);
}

void THauptForm::MuendlichZehn() {
    MdlPruefungsfaecherZuteilenAufrufen(10);
}

void THauptForm::PlanungZehn() {
    PruefungsplanungAufrufen(10);
}

void THauptForm::Beenden() {
    // Beenden and ModulverwaltungOeffnen both close the window. They differ only in
    // NeustartModulverwaltung, which is set before close() so the flag already holds while closing
    // runs.
    NeustartModulverwaltung = false;
    close();
}

void THauptForm::ModulverwaltungOeffnen() {
    NeustartModulverwaltung = true;
    close();
}

void THauptForm::Einstellungen(int aSeite) {
    // aSeite is the page index 0 to 4 from the Einstellungen menu. After the dialog, the settings
    // are read back and the auto-save timer is reset from them. Only then is the display
    // refreshed.
    EinstellungenBearbeiten(aSeite);
    EinstellungenLesen();
    AutosicherungEinstellen();
    AnzeigeAktualisieren();
}

void THauptForm::Schulportal() {
    PruefungsauswertungStarten();
}

void THauptForm::ImportTextdatei() {
    // The import runs only if the user accepts the warning with OK.
    if (MessageDlg(QStringLiteral("Vor dem Import sollten Sie einen neuen Jahrgang anlegen."), MessageKind::Warning,
                   mbOKCancel) != mrOk)
        return;
    TextdateiImportieren(5, true);
    // The imported students are copied from the table into the array. This happens before
    // AnzeigeAktualisieren counts them.
    SchuelerDatei->TableIntoArray();
    AnzeigeAktualisieren();
}

void THauptForm::ImportFuxmedia() {
    // Only shows a message; this command itself imports nothing.
    MessageDlg(QStringLiteral("Der Import erfolgt in der Schülerdatei."), MessageKind::Information, mbOK);
}

void THauptForm::ImportSax() {
    ImportSaxAufrufen();
    AnzeigeAktualisieren();
}

void THauptForm::ImportPln() {
    ImportPlnAufrufen();
    AnzeigeAktualisieren();
}

void THauptForm::ImportPrimeline(int aArt) {
    // In read-only mode nothing is imported. aArt is 1 or 2, as the Import menu builds the two
    // items.
    if (IstNurLesen(true))
        return;
    ImportPrimelineXmlAufrufen(aArt);
    AnzeigeAktualisieren();
}

void THauptForm::DatenPruefen() {
    DatenPruefenAufrufen(0);
}

void THauptForm::OrdnerZeigen(int aNr) {
    // The order of these paths must match the numbers 0 to 3 given by the System menu.
    const QString ordner[] = {PfadProgramm, PfadDaten, PfadTempSe, PfadSicherungenSe};
    // An index outside the array, an empty path or a path that is not an existing directory ends
    // the command silently.
    if (aNr < 0 || aNr >= int(std::size(ordner)) || ordner[aNr].isEmpty() || !QFileInfo(ordner[aNr]).isDir())
        return;
    Shell::instance().explore(ordner[aNr]);
}

void THauptForm::AutomatischeSicherungWiederherstellen() {
    QString datei;
    // The choice is limited to jx7 files in PfadSicherungenSe. If no file is chosen, nothing is
    // opened.
    if (SicherungsdateiAuswaehlen(PfadSicherungenSe, QStringLiteral("jx7"), datei))
        JahrgangOeffnen(true, datei, true);
}

void THauptForm::TabelleBearbeitenBefehl(int aTabelle) {
    // aTabelle follows the order of the Tabelleneditor menu, 0 to 8. The two lists must stay in
    // step.
    const std::pair<TBasisDatei*, const char*> tabellen[] = {
        {FaecherDatei, "Tabelle Fächer bearbeiten"},
        {KlassenDatei, "Tabelle Klassen bearbeiten"},
        {KurseDatei, "Tabelle Kurse bearbeiten"},
        {LehrerDatei, "Tabelle Lehrer bearbeiten"},
        {SchuelerDatei, "Tabelle Schüler bearbeiten"},
        {SchienenDatei, "Tabelle Blockung bearbeiten"},
        {PpFpaDatei, "Tabelle Fachprüfungsausschüsse bearbeiten"},
        {PpAufsichtenDatei, "Tabelle Prüfungsaufsichten bearbeiten"},
        {PruefungenDatei, "Tabelle Prüfungen bearbeiten"}};
    // A null file object at the chosen index ends the command before any editing.
    if (aTabelle < 0 || aTabelle >= int(std::size(tabellen)) || !tabellen[aTabelle].first)
        return;
    TBasisDatei* datei = tabellen[aTabelle].first;
    // The edited table and its array are taken together or not at all.
    JahrgangGanzAendern([&] {
        // TableIntoArray runs only when TabelleBearbeiten returns true. Otherwise the array is
        // left untouched.
        if (TabelleBearbeiten(datei->Tabelle().Table, QString::fromUtf8(tabellen[aTabelle].second),
                              TabellenEditorImmer))
            datei->TableIntoArray();
    });
}

void THauptForm::TextdateiBearbeitenBefehl(bool aAuswahl) {
    // A null ini object for the chosen kind makes the command do nothing.
    TMemIniFile* ini = aAuswahl ? AuswahlIni : JahrgangIni;
    if (ini)
        TextdateiBearbeiten(*ini, aAuswahl ? QStringLiteral("Auswahl-Datei bearbeiten")
                                           : QStringLiteral("Config-Datei bearbeiten"));
}

void THauptForm::Handbuch() {
    HandbuchZeigen(QString());
}

void THauptForm::Homepage() {
    HomepageOeffnen(this);
}

void THauptForm::Info() {
    ModulInfoZeigen(8, 0);
}

void THauptForm::UpdateChronik() {
    // The address is passed to the shell to open.
    Shell::instance().open(QString::fromLatin1(UpdateChronikAdresse));
}

// The update is started only after the program has ended (start-up checks it again
// then, on a private copy).
void THauptForm::UpdateAssistent() {
    QString setup;
    // setup receives a path from the assistant. It is used only if it names an existing file whose
    // signature SignaturPruefen accepts for SetupHerausgeber.
    UpdateAssistentAufrufen(3, setup);
    if (setup.isEmpty() || !QFileInfo(setup).isFile() || !SignaturPruefen(setup, QString::fromLatin1(SetupHerausgeber)))
        return;
    if (MessageDlg(QStringLiteral("Zur Installation des Updates wird das Programm geschlossen."), MessageKind::Warning,
                   mbOKCancel) != mrOk)
        return;
    // The setup path is stored and the module-manager restart is cleared before the window closes.
    UpdateSetupDatei = setup;
    NeustartModulverwaltung = false;
    close();
}
