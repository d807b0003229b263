/*
 * Prints student timetables in single or overall mode and registers both under fixed catalogue
 * names. A print runs in this order: the settings dialog on the year-group ini, reading the
 * settings back, copying the students, loading the plan, the student choice, then ListeDrucken,
 * whose callback loads the template and fills the report. A cancel at any step, or an empty
 * student table, stops before printing.
 */
#include "printlists/ui/student_timetables_print.h"

#include "courseapp/core/module_settings.h"
#include "courseapp/core/year_group_globals.h"
#include "coursedata/file_objects.h"
#include "foundation/core/dialogs.h"
#include "foundation/files/mem_ini.h"
#include "foundation/ui/choice_dialogs.h"
#include "printlists/catalogue.h"
#include "printlists/student_timetables.h"
#include "printlists/ui/list_runner.h"
#include "printlists/ui/template_loading.h"
#include "printlists/ui/timetable_print_settings_dialog.h"

#include <QCoreApplication>

namespace drucklisten {

namespace {

const QString kStundenplanEinzelName = QStringLiteral("Stundenplan Schüler (Einzelplan)");
const QString kStundenplanGesamtName = QStringLiteral("Stundenplan Schüler (Gesamtplan)");

} // namespace

void StundenplanSchuelerDrucken(int aModus, const QString& aName) {
    TMemIniFile ohneJahrgang;
    // Without a year-group ini, the settings are edited and read on an empty in-memory ini that
    // ends with this call.
    TMemIniFile& ini = JahrgangIni ? *JahrgangIni : ohneJahrgang;
    if (!PlanDruckEinstellungenBearbeiten(ini, StundenplanVorlage(aModus)))
        return;
    TStundenplanDruck druck;
    druck.Modus = aModus;
    druck.Einstellungen = PlanDruckEinstellungenLesen(ini);
    if (SchuelerDatei)
        SchuelerDatei->InClassKopieren(druck.Schueler);
    // Tested after the settings dialog, so that dialog still appears when no students exist.
    if (druck.Schueler.AnzSchueler == 0) {
        MessageDlg(QStringLiteral("Es sind noch keine Schüler eingegeben worden."), MessageKind::Error, mbOK);
        return;
    }
    druck.Plan = DruckPlanLesen(ini);
    TStringList angeboten;
    TStringList gewaehlt;
    SchuelerAnbieten(druck.Schueler, aName, angeboten, gewaehlt);
    // An accepted choice with no students selected also ends without printing.
    if (!AuswahlDlgZeigen(angeboten, gewaehlt, QStringLiteral("Schüler auswählen")) || gewaehlt.IsEmpty())
        return;
    druck.Gewaehlt = gewaehlt.Texte();
    QCoreApplication::processEvents();
    ListeDrucken([&](report::Report& bericht, bool aWieder) {
        // With aWieder true, the template picked on the first layout is reloaded without the
        // dialog; a cancelled dialog returns false and stops the print.
        if (!ReportVorlageLaden(bericht, StundenplanVorlage(aModus), aWieder))
            return false;
        druck.BerichtEinrichten(bericht, JahrgangEinstellungen.Jahrgang);
        return true;
    });
}

void StundenplaeneEinsetzen() {
    DrucklisteEinsetzen(kStundenplanEinzelName,
                        [](const TDruckTexte& t) { StundenplanSchuelerDrucken(StundenplanEinzel, t[0]); });
    DrucklisteEinsetzen(kStundenplanGesamtName,
                        [](const TDruckTexte& t) { StundenplanSchuelerDrucken(StundenplanGesamt, t[0]); });
}

void StundenplaeneEntfernen() {
    for (const QString& name : {kStundenplanEinzelName, kStundenplanGesamtName})
        DrucklisteEinsetzen(name, nullptr);
}

} // namespace drucklisten
