/*
 * Opens the Schulportal evaluation window. It creates the portal data, copies it, lets the user
 * pick examinees, fills the window's pages and runs the window. The portal data is freed on every
 * exit, including a cancelled choice.
 */
#include "exams/portal_counts.h"
#include "exams/portal_data.h"
#include "exams/portal_evaluation.h"
#include "exams/ui/portal_window.h"
#include "foundation/core/confirmations.h"
#include "foundation/core/wait_cursor.h"
#include "foundation/files/basic_data.h"
#include "foundation/text/string_list.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/modal_exec.h"

#include <memory>

namespace {

// The choice of students; false when cancelled or left empty.
bool PruefungsschuelerWaehlen() {
    // All offered examinees start on the chosen side and the other side is empty, both sorted; the
    // user moves names out of the choice.
    TStringList gewaehlt;
    TStringList nichtGewaehlt;
    gewaehlt.SetSorted(true);
    nichtGewaehlt.SetSorted(true);
    gewaehlt.AddStrings(PruefungsschuelerAngebot());
    if (!AuswahlSortZeigen(nichtGewaehlt, gewaehlt, QStringLiteral("Auswahl...")) || gewaehlt.Count() == 0)
        return false;
    QStringList l;
    for (int i = 0; i < gewaehlt.Count(); ++i)
        l << gewaehlt.Strings(i);
    PruefungsschuelerUebernehmen(l);
    return true;
}

} // namespace

bool PruefungsauswertungFensterStarten() {
    SchulportalDatenAnlegen();
    // Declared before fenster, so it is destroyed after the window: the window is freed first,
    // then SchulportalDatenFreigeben runs.
    struct Freigabe {
        ~Freigabe() { SchulportalDatenFreigeben(); }
    } freigabe;
    auto fenster = std::make_unique<TFormSchulportal>();
    SchulportalDatenKopieren();
    if (Grunddaten.Bundesland == 13)
        EnglischMuendlichStreichen();
    if (!PruefungsschuelerWaehlen())
        return false;
    TemporaererMauszeiger sanduhr;
    fenster->FeldFarbenSetzen();
    fenster->Vorbereiten();
    fenster->SchulportalWerteLesen();
    SchulportalStatistikZaehlen();
    const bool faecher = fenster->FaecherFuellen();
    if (!faecher) {
        // The wait cursor is dropped before the error message. The window still opens, and true is
        // still returned when there are no exam subjects.
        sanduhr.Zurueck();
        FehlerMeldung(QStringLiteral("Keine Prüfungsfächer vorhanden."));
    }
    fenster->DatenpruefungAnzeigen();
    fenster->AnzeigeAktualisieren();
    sanduhr.Zurueck();
    fenster->PageControl->setCurrentIndex(0);
    FensterAusfuehren(*fenster);
    return true;
}
