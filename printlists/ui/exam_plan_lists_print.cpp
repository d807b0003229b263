/*
 * Prints the oral-examination plan overview, the two plan variants and the supervision plan, and
 * registers the four in the catalogue. Each print first runs its own settings step and returns if
 * that fails. ListeDrucken then gets a callback that loads the template and sets the report up; on
 * the first pass only it loads the plan and asks which entries to print, and refusing that choice
 * ends the print. Every pass fills the report header with a title and the value of the
 * TPlanungLeihe held for the whole print.
 */
#include "printlists/ui/exam_plan_lists_print.h"

#include "courseapp/core/shell_globals.h"
#include "courseapp/core/year_group_globals.h"
#include "foundation/files/basic_data.h"
#include "foundation/files/mem_ini.h"
#include "foundation/files/paths.h"
#include "foundation/text/string_list.h"
#include "foundation/ui/choice_dialogs.h"
#include "printlists/catalogue.h"
#include "printlists/exam_list_planning.h"
#include "printlists/exam_plan_overview.h"
#include "printlists/exam_plan_variants.h"
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "printlists/supervision_plan_list.h"
#include "printlists/template_settings.h"
#include "printlists/ui/exam_plan_overview_dialog.h"
#include "printlists/ui/exam_plan_text_dialogs.h"
#include "printlists/ui/list_runner.h"
#include "printlists/ui/template_dialog.h"
#include "printlists/ui/template_loading.h"

#include <QCoreApplication>

namespace drucklisten {

namespace {

const QString kPlanListeGesamt = QStringLiteral("Prüfungsplan Gesamtübersicht (mündliche Prüfung)");
const QString kPlanListeV1 = QStringLiteral("Prüfungsplan Variante 1 (mündliche Prüfung)");
const QString kPlanListeV2 = QStringLiteral("Prüfungsplan Variante 2 (mündliche Prüfung)");
const QString kPlanListeAufsicht = QStringLiteral("Prüfungsplan Aufsichten (mündliche Prüfung)");

// The year group's settings, or an empty stand-in without an open year group.
TMemIniFile& PlanListenIni(TMemIniFile& aOhneJahrgang) {
    return JahrgangIni ? *JahrgangIni : aOhneJahrgang;
}

void PruefungsplanVarianteDrucken(int aVariante) {
    // A new empty object per call, so with no year group open whatever the editing step writes is
    // gone when this function returns.
    TMemIniFile ohneJahrgang;
    TMemIniFile& ini = PlanListenIni(ohneJahrgang);
    if (!PlanVarianteBearbeiten(ini, aVariante))
        return;
    TPlanVarianteDruck druck;
    druck.Variante = aVariante;
    // Read only after the editing step succeeded.
    druck.Einstellungen = PlanVarianteLesen(ini, aVariante);
    druck.Bundesland = Grunddaten.Bundesland;
    QCoreApplication::processEvents();
    const TPlanungLeihe leihe;
    ListeDrucken([&](report::Report& bericht, bool aWieder) {
        if (!ReportVorlageLaden(bericht, PlanVarianteVorlage(aVariante), aWieder))
            return false;
        // Here the report is set up before the plan is loaded, and on every pass.
        druck.BerichtEinrichten(bericht);
        if (!aWieder) {
            PruefungslistePlanLaden();
            // Returning false from the first pass ends the print when the selection is cancelled
            // or left empty.
            if (!PpAuswahlZeigen(PpLeistenTexte(), druck.Gewaehlt))
                return false;
        }
        PruefungslisteKopfFuellen(&bericht, PlanVarianteTitel(aVariante, druck.Einstellungen), leihe.Geliehen());
        return true;
    });
}

} // namespace

bool PpAuswahlZeigen(const QStringList& aAngebot, QStringList& aGewaehlt) {
    // Every offered text starts on the chosen side with nothing open; false on cancel or an empty
    // choice leaves aGewaehlt as it was. Three offered and one moved back gives aGewaehlt the two
    // left chosen.
    TStringList offen;
    TStringList gewaehlt;
    gewaehlt.AddStrings(aAngebot);
    if (!AuswahlSortZeigen(offen, gewaehlt, QStringLiteral("Auswahl...")) || gewaehlt.IsEmpty())
        return false;
    aGewaehlt = gewaehlt.Texte();
    return true;
}

// Works on the settings file named by aDatei rather than an ini object; the second text is unused.
void PruefungsplanGesamtDrucken(const QString& aDatei, const QString&) {
    if (!GesamtEinstellungenBearbeiten(aDatei))
        return;
    TGesamtuebersichtDruck druck;
    druck.Einstellungen = GesamtEinstellungenLesen(aDatei);
    QCoreApplication::processEvents();
    const TPlanungLeihe leihe;
    ListeDrucken([&](report::Report& bericht, bool aWieder) {
        if (!ReportVorlageLaden(bericht, kGesamtVorlage, aWieder))
            return false;
        druck.BerichtEinrichten(bericht);
        if (!aWieder) {
            PruefungslistePlanLaden();
            if (!PpAuswahlZeigen(PpLeistenTexte(), druck.Gewaehlt))
                return false;
        }
        // The text from PpAktuellesJahr goes between the fixed title parts.
        PruefungslisteKopfFuellen(&bericht,
                                  QStringLiteral("Prüfungen der Sekundarstufe 1 - ") + PpAktuellesJahr() +
                                      QStringLiteral(" (Gesamtübersicht mündliche Prüfung)"),
                                  leihe.Geliehen());
        return true;
    });
}

void PruefungsplanAufsichtDrucken() {
    TMemIniFile ohneJahrgang;
    TMemIniFile& ini = PlanListenIni(ohneJahrgang);
    if (!AufsichtEinstellungenBearbeiten(ini))
        return;
    TAufsichtDruck druck;
    // Read before the template dialog, from the section as the editing step left it.
    MitteilungenLesen(ini, kAufsichtSektion, druck.Texte);
    // Cancelling the template settings ends the print before anything is loaded.
    if (!DruckListeEinstellungenZeigen(PfadReportsSystemSe, PfadReportsSe, {}, kAufsichtVorlage, 1))
        return;
    ListeEinstellungenLesen({}, kAufsichtVorlage);
    QCoreApplication::processEvents();
    const TPlanungLeihe leihe;
    QString pfad;
    ListeDrucken([&](report::Report& bericht, bool aWieder) {
        // pfad is found on the first pass only and lives outside the callback, so repeat passes
        // load the same file; not finding it ends the print.
        if (!aWieder && !ReportDateiErmitteln(AlternativBenutzen, AlternativDatei, kAufsichtVorlage, pfad))
            return false;
        report::VorlageLaden(bericht, pfad);
        druck.BerichtEinrichten(bericht);
        if (!aWieder) {
            PruefungslistePlanLaden();
            if (!PpAuswahlZeigen(AufsichtAuswahlTexte(), druck.Gewaehlt))
                return false;
        }
        PruefungslisteKopfFuellen(&bericht, AufsichtTitel(), leihe.Geliehen());
        return true;
    });
}

void PruefungsplanRaumDrucken() {
    PruefungsplanVarianteDrucken(PlanVariante1);
}

void PruefungsplanV2Drucken() {
    PruefungsplanVarianteDrucken(PlanVariante2);
}

void PruefungsplanListenEinsetzen() {
    // The overview gets the year group's ini file name; every action ignores the texts it is
    // given.
    DrucklisteEinsetzen(kPlanListeGesamt, [](const TDruckTexte&) { PruefungsplanGesamtDrucken(JahrgangIniDatei); });
    DrucklisteEinsetzen(kPlanListeV1, [](const TDruckTexte&) { PruefungsplanRaumDrucken(); });
    DrucklisteEinsetzen(kPlanListeV2, [](const TDruckTexte&) { PruefungsplanV2Drucken(); });
    DrucklisteEinsetzen(kPlanListeAufsicht, [](const TDruckTexte&) { PruefungsplanAufsichtDrucken(); });
}

void PruefungsplanListenEntfernen() {
    // A null action takes each name out of the catalogue again.
    for (const QString& name : {kPlanListeGesamt, kPlanListeV1, kPlanListeV2, kPlanListeAufsicht})
        DrucklisteEinsetzen(name, nullptr);
}

} // namespace drucklisten
