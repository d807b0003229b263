#pragma once

#include "foundation/core/dialogs.h"
#include "foundation/core/process_events.h"
#include "printlists/report/prepared.h"

class QPrinter;

namespace report {

// Paints the pages aVon..aBis (0-based) of a prepared report onto a printer,
// each page with its own paper and orientation. aFortschritt hears of every page;
// when it answers false the print job is aborted and AusgabeAbgebrochen thrown.
void AufDruckerMalen(QPrinter& aDrucker, const PreparedReport& aBericht, int aVon, int aBis, int aKopien = 1,
                     int aMarkeSeite = -1, int aMarkeObjekt = -1, const ProgressFn& aFortschritt = {});

// Prints as the print dialog chose: to the printer, or into the PDF file (written
// atomically; a failure is the Fehler "Die Datei "<path>" kann nicht geschrieben
// werden." and leaves no file). A cancel through aFortschritt leaves no file either.
void BerichtDrucken(const PreparedReport& aBericht, const PrintRequest& aWahl, const ProgressFn& aFortschritt = {});

// The print dialog of the dialog facility, then the print; false when cancelled.
bool BerichtDruckenMitDialog(const PreparedReport& aBericht, const ProgressFn& aFortschritt = {});

} // namespace report
