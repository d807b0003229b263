/*
 * Runs three print lists and registers them in the catalogue: the collision matrix by subjects,
 * the one by classes and subjects, and the examinee list. The matrix has its subjects chosen
 * before ListeDrucken starts, so a page set-up in the preview reuses the same matrix. The examinee
 * list shows its settings dialog first; then, inside the set-up, it loads the template on every
 * run but asks for subjects only on the first. Settings come from the open year group's ini, or
 * from a static fallback.
 */
#include "printlists/ui/exam_subject_lists_print.h"

#include "courseapp/core/module_settings.h"
#include "courseapp/core/year_group_globals.h"
#include "foundation/files/basic_data.h"
#include "foundation/files/mem_ini.h"
#include "foundation/ui/choice_dialogs.h"
#include "printlists/catalogue.h"
#include "printlists/exam_collision_matrix.h"
#include "printlists/examinee_list.h"
#include "printlists/ui/examinee_list_settings_dialog.h"
#include "printlists/ui/list_runner.h"
#include "printlists/ui/template_loading.h"

#include <QCoreApplication>

namespace drucklisten {

namespace {

const QString kPkmFaecherName = QStringLiteral("Prüfungsplan Kollisionsmatrix (nach Fächern)");
const QString kPkmKlassenName = QStringLiteral("Prüfungsplan Kollisionsmatrix (nach Klassen und Fächern)");
const QString kPruefungslisteName = QStringLiteral("Prüfungsliste");
const QString kPfFaecherTitel = QStringLiteral("Fächer auswählen");

// Without an open year group the settings go into a throwaway ini.
TMemIniFile& PfJahrgangIni() {
    static TMemIniFile ohneJahrgang;
    // JahrgangIni is checked at each call, so a year group opened later is used from then on.
    return JahrgangIni ? *JahrgangIni : ohneJahrgang;
}

} // namespace

void PpKollisionsmatrixDrucken(int aModus) {
    TPpKollisionsmatrix matrix(aModus);
    matrix.KopienNehmen();
    matrix.PkmAuswahlFuellen();
    // A false result from the choice ends here, before any preview opens.
    if (!AuswahlSortZeigen(matrix.NichtGewaehlt, matrix.Auswahl, kPfFaecherTitel))
        return;
    matrix.MatrixBerechnen();
    // The set-up ignores aWieder and always returns true, so each new page set-up lays out the
    // same computed matrix.
    ListeDrucken([&](report::Report& bericht, bool) {
        matrix.BerichtEinrichten(bericht, JahrgangEinstellungen.Jahrgang);
        return true;
    });
}

bool PruefungslisteEinstZeigen() {
    return PruefungslisteEinstBearbeiten(PfJahrgangIni(), Grunddaten.Bundesland);
}

bool PlsFaecherWaehlen(TPruefungsliste& aListe) {
    TStringList nichtGewaehlt;
    TStringList gewaehlt;
    aListe.FaecherAnbieten(nichtGewaehlt, gewaehlt);
    if (!AuswahlSortZeigen(nichtGewaehlt, gewaehlt, kPfFaecherTitel))
        return false;
    aListe.Gewaehlt = gewaehlt.Texte();
    return true;
}

void PruefungslisteDrucken() {
    if (!PruefungslisteEinstZeigen())
        return;
    TPruefungsliste liste;
    // Read after the dialog, so values stored there apply.
    liste.Einstellungen = PlsEinstellungenLesen(PfJahrgangIni(), Grunddaten.Bundesland);
    liste.Jahrgang = JahrgangEinstellungen.Jahrgang;
    ListeDrucken([&](report::Report& bericht, bool aWieder) {
        if (!ReportVorlageLaden(bericht, kPruefungslisteVorlage, aWieder))
            return false;
        liste.BerichtEinrichten(bericht);
        // Subjects are chosen only on the first run, and a false result stops quietly; a later run
        // keeps PlsFach and the chosen subjects.
        if (!aWieder) {
            liste.KopienNehmen();
            if (!PlsFaecherWaehlen(liste))
                return false;
            QCoreApplication::processEvents();
            // The first chosen subject, or an empty string when none were chosen.
            liste.PlsFach = liste.Gewaehlt.value(0);
        }
        liste.PlsKopfFuellen(bericht);
        return true;
    });
}

void PruefungsfachlistenEinsetzen() {
    DrucklisteEinsetzen(kPkmFaecherName, [](const TDruckTexte&) { PpKollisionsmatrixDrucken(PkmNachFaechern); });
    DrucklisteEinsetzen(kPkmKlassenName, [](const TDruckTexte&) { PpKollisionsmatrixDrucken(PkmNachKlassen); });
    DrucklisteEinsetzen(kPruefungslisteName, [](const TDruckTexte&) { PruefungslisteDrucken(); });
}

void PruefungsfachlistenEntfernen() {
    // Passing nullptr under the same names takes the entries out again.
    for (const QString& name : {kPkmFaecherName, kPkmKlassenName, kPruefungslisteName})
        DrucklisteEinsetzen(name, nullptr);
}

} // namespace drucklisten
