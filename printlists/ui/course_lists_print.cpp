/*
 * Registers three course print lists in the catalogue by name and runs each through ListeDrucken
 * with a setup callback. The callback gets the report and aWieder, true when it runs again for the
 * same print; the course copies are taken only on the first run and reused afterwards. Returning
 * true hands the set-up report on, false stops without showing it. KurslistenEntfernen takes the
 * same three names out again.
 */
#include "printlists/ui/course_lists_print.h"

#include "courseapp/core/module_settings.h"
#include "foundation/files/file_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/ui/choice_dialogs.h"
#include "printlists/all_courses_list.h"
#include "printlists/catalogue.h"
#include "printlists/course_list.h"
#include "printlists/report/report.h"
#include "printlists/report_header.h"
#include "printlists/subject_statistics.h"
#include "printlists/ui/list_runner.h"
#include "printlists/ui/output_format_dialog.h"
#include "printlists/ui/template_loading.h"

#include <QCoreApplication>

namespace drucklisten {

namespace {

// The catalogue names shared by registering and removing.
const QString kKurslisteName = QStringLiteral("Kursliste");
const QString kListeAllerKurseName = QStringLiteral("Liste aller Kurse");
const QString kFachwahlstatistikName = QStringLiteral("Fachwahlstatistik");

} // namespace

// A non-empty aKurzform preselects its course and skips the choice dialog; aUnbenutzt is ignored.
void KurslisteDrucken(const QString& aKurzform, const QString& aUnbenutzt) {
    Q_UNUSED(aUnbenutzt);
    QCoreApplication::processEvents();
    TKursliste liste;
    ListeDrucken([&](report::Report& bericht, bool aWieder) {
        if (!ReportVorlageLaden(bericht, kKurslisteVorlage, aWieder))
            return false;
        liste.BerichtEinrichten(bericht);
        // On a repeat run only template and header are set up again, the courses chosen are kept.
        if (aWieder) {
            // The courses chosen and the copies taken the first time.
            ReportKopfFuellen(&bericht, {}, JahrgangEinstellungen.Jahrgang);
            return true;
        }
        // Copies are taken and sorted only on the first run.
        liste.Kopien.Nehmen();
        SchuelerSortieren(liste.Kopien.Schueler, JahrgangEinstellungen.SortSchueler);
        TStringList angeboten;
        TStringList gewaehlt;
        KurseWaehlen(liste.Kopien.Kurse, aKurzform, angeboten, gewaehlt);
        // Cancelling the choice dialog stops the print.
        if (aKurzform.isEmpty() && !AuswahlDlgZeigen(angeboten, gewaehlt, QStringLiteral("Auswahl...")))
            return false;
        // An empty choice stops as well, with or without the dialog.
        if (gewaehlt.IsEmpty())
            return false;
        liste.Gewaehlt = gewaehlt.Texte();
        ReportKopfFuellen(&bericht, {}, JahrgangEinstellungen.Jahrgang);
        // 1 goes on to the report, 2 writes the CSV for Excel, 3 saves the export rows; any other
        // value stops.
        const int wahl = AusgabeformatWaehlen();
        if (wahl == 1)
            return true;
        if (wahl != 2 && wahl != 3)
            return false;
        // Prepared without a preview only to fill the export rows.
        liste.Exportieren = true;
        bericht.prepare();
        // The per-user folder: the program folder is shared and not writable.
        if (wahl == 2)
            DruckExportExcel(PfadLokal + QStringLiteral("/Excel/Kursliste.csv"), liste.Export);
        else
            DruckExportSpeichern(EigeneDateienPfad() + QStringLiteral("/Kursliste"), DateiGrundIni,
                                 kKurslisteSchluessel, liste.Export);
        // After an export the report is not shown.
        return false;
    });
}

void ListeAllerKurseDrucken() {
    QCoreApplication::processEvents();
    TKursKopien kopien;
    ListeDrucken([&](report::Report& bericht, bool aWieder) {
        // Later runs reuse the copies from the first.
        if (!aWieder)
            kopien.Nehmen();
        ListeAllerKurseEinrichten(bericht, kopien, JahrgangEinstellungen.Jahrgang);
        return true;
    });
}

void FachwahlstatistikDrucken() {
    QCoreApplication::processEvents();
    TKursKopien kopien;
    ListeDrucken([&](report::Report& bericht, bool aWieder) {
        if (!ReportVorlageLaden(bericht, kFachwahlstatistikVorlage, aWieder))
            return false;
        if (!aWieder)
            kopien.Nehmen();
        FachwahlstatistikEinrichten(bericht, kopien, JahrgangEinstellungen.Jahrgang);
        return true;
    });
}

void KurslistenEinsetzen() {
    // t[0] is the course short form, t[1] the ignored second text.
    DrucklisteEinsetzen(kKurslisteName, [](const TDruckTexte& t) { KurslisteDrucken(t[0], t[1]); });
    DrucklisteEinsetzen(kListeAllerKurseName, [](const TDruckTexte&) { ListeAllerKurseDrucken(); });
    DrucklisteEinsetzen(kFachwahlstatistikName, [](const TDruckTexte&) { FachwahlstatistikDrucken(); });
}

void KurslistenEntfernen() {
    // Each name is registered again with a null handler.
    for (const QString& name : {kKurslisteName, kListeAllerKurseName, kFachwahlstatistikName})
        DrucklisteEinsetzen(name, nullptr);
}

} // namespace drucklisten
