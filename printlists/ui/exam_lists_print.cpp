/*
 * Prints the oral-examination student and teacher plan lists in two variants each, plus the board
 * list, and registers all five in the catalogue. A student or teacher print first shows the
 * variant's settings dialog and stops unless it is accepted, then reads the stored record back.
 * ListeDrucken gets a callback that loads the template and, on the first pass only, loads the plan
 * and builds and sorts the entries.
 */
#include "printlists/ui/exam_lists_print.h"

#include "courseapp/core/year_group_globals.h"
#include "exams/planning_memory.h"
#include "foundation/files/basic_data.h"
#include "foundation/files/mem_ini.h"
#include "printlists/catalogue.h"
#include "printlists/exam_board_list.h"
#include "printlists/exam_list_planning.h"
#include "printlists/exam_student_lists.h"
#include "printlists/exam_teacher_lists.h"
#include "printlists/ui/exam_plan_list_settings_dialogs.h"
#include "printlists/ui/list_runner.h"
#include "printlists/ui/template_loading.h"

#include <QCoreApplication>

namespace drucklisten {

namespace {

const QString kPsNameV1 = QStringLiteral("Prüfungsplan Schülerliste Variante 1 (mündliche Prüfung)");
const QString kPsNameV2 = QStringLiteral("Prüfungsplan Schülerliste Variante 2 (mündliche Prüfung)");
const QString kPlNameV1 = QStringLiteral("Prüfungsplan Lehrerliste Variante 1 (mündliche Prüfung)");
const QString kPlNameV2 = QStringLiteral("Prüfungsplan Lehrerliste Variante 2 (mündliche Prüfung)");
const QString kPkName = QStringLiteral("Fachprüfungskommissionen (mündliche Prüfung)");

TMemIniFile& PruefListenIni() {
    // A function-local static: while no year group is open, every call works on this one object
    // for the rest of the run.
    static TMemIniFile ohneJahrgang;
    return JahrgangIni ? *JahrgangIni : ohneJahrgang;
}

void SchuelerlisteDrucken(int aVariante) {
    TMemIniFile& ini = PruefListenIni();
    if (!PruefungsplanSchuelerEinstZeigen(ini, aVariante))
        return;
    TPsDruck druck;
    druck.Variante = aVariante;
    // Reads the settings just stored into the variant's shared record, which the print then takes.
    PsEinstellungenLesen(ini, aVariante, PsEinstellungen(aVariante));
    druck.Einstellungen = PsEinstellungen(aVariante);
    // Lets the event loop handle what is pending after the dialog before printing starts.
    QCoreApplication::processEvents();
    // Created before ListeDrucken and held until the function returns, so it spans every pass of
    // the callback.
    const TPlanungLeihe leihe;
    ListeDrucken([&](report::Report& bericht, bool aWieder) {
        if (!ReportVorlageLaden(bericht, PsVorlage(aVariante), aWieder))
            return false;
        // A repeat pass (aWieder) keeps the first pass's entries and only sets the report up
        // again; entries sort by the Sort value the dialog stored.
        if (!aWieder) {
            PruefungslistePlanLaden();
            druck.Eintraege = PsListeAufbauen();
            PsListeSortieren(druck.Eintraege, druck.Einstellungen.Sort);
        }
        druck.BerichtEinrichten(bericht);
        return true;
    });
}

void LehrerlisteDrucken(int aVariante) {
    TMemIniFile& ini = PruefListenIni();
    if (!PruefungsplanLehrerEinstZeigen(ini, aVariante))
        return;
    TPlDruck druck;
    druck.Variante = aVariante;
    druck.Bundesland = Grunddaten.Bundesland;
    PlEinstellungenLesen(ini, aVariante, PlEinstellungen(aVariante));
    druck.Einstellungen = PlEinstellungen(aVariante);
    QCoreApplication::processEvents();
    const TPlanungLeihe leihe;
    ListeDrucken([&](report::Report& bericht, bool aWieder) {
        if (!ReportVorlageLaden(bericht, PlVorlage(aVariante), aWieder))
            return false;
        if (!aWieder) {
            PruefungslistePlanLaden();
            druck.Eintraege = PlListeAufbauen();
            // Teacher entries are sorted without any setting from the dialog.
            PlListeSortieren(druck.Eintraege);
        }
        druck.BerichtEinrichten(bericht);
        return true;
    });
}

} // namespace

void PruefungsplanSchuelerDrucken() {
    SchuelerlisteDrucken(1);
}

void PruefungsplanSchuelerV2Drucken() {
    SchuelerlisteDrucken(2);
}

void PruefungsplanLehrerDrucken() {
    LehrerlisteDrucken(1);
}

void PruefungsplanLehrerV2Drucken() {
    LehrerlisteDrucken(2);
}

void PpKommissionDrucken() {
    // The board list has no settings dialog, so it goes straight to printing.
    QCoreApplication::processEvents();
    const TPlanungLeihe leihe;
    ListeDrucken([](report::Report& bericht, bool aWieder) {
        if (!ReportVorlageLaden(bericht, kPkVorlage, aWieder))
            return false;
        if (!aWieder)
            PruefungslistePlanLaden();
        // On the first pass the boards are sorted after the report is set up; repeat passes only
        // set it up again.
        PkBerichtEinrichten(bericht, Grunddaten.Bundesland);
        if (!aWieder)
            PkKommissionenSortieren();
        return true;
    });
}

void PruefungslistenEinsetzen() {
    // Each action ignores the texts it is given.
    DrucklisteEinsetzen(kPsNameV1, [](const TDruckTexte&) { PruefungsplanSchuelerDrucken(); });
    DrucklisteEinsetzen(kPsNameV2, [](const TDruckTexte&) { PruefungsplanSchuelerV2Drucken(); });
    DrucklisteEinsetzen(kPlNameV1, [](const TDruckTexte&) { PruefungsplanLehrerDrucken(); });
    DrucklisteEinsetzen(kPlNameV2, [](const TDruckTexte&) { PruefungsplanLehrerV2Drucken(); });
    DrucklisteEinsetzen(kPkName, [](const TDruckTexte&) { PpKommissionDrucken(); });
}

void PruefungslistenEntfernen() {
    // Inserting a name with a null action takes it out of the catalogue again.
    for (const QString& name : {kPsNameV1, kPsNameV2, kPlNameV1, kPlNameV2, kPkName})
        DrucklisteEinsetzen(name, nullptr);
}

} // namespace drucklisten
