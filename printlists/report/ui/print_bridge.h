#pragma once

#include "foundation/core/dialogs.h"
#include "printlists/report/prepared.h"

class QPrinter;

namespace report {

// Paints the pages aVon..aBis (0-based) of a prepared report onto a printer,
// each page with its own paper and orientation.
void AufDruckerMalen(QPrinter& aDrucker, const PreparedReport& aBericht, int aVon, int aBis, int aKopien = 1,
                     int aMarkeSeite = -1, int aMarkeObjekt = -1);

// Prints as the print dialog chose: to the printer, or into the PDF file (written
// atomically; a failure is the Fehler "Die Datei "<path>" kann nicht geschrieben
// werden." and leaves no file).
void BerichtDrucken(const PreparedReport& aBericht, const PrintRequest& aWahl);

// The print dialog of the dialog facility, then the print; false when cancelled.
bool BerichtDruckenMitDialog(const PreparedReport& aBericht);

} // namespace report
