#pragma once

#include <functional>

namespace report {
class Report;
}

namespace drucklisten {

// How a list sets up its report: loads the template or the designed report, fills
// it and sets its build handler. The first time (aWieder false) it asks what it
// needs (false: stop quietly, the user cancelled). For each page set-up in the
// preview it runs again (aWieder true) on a fresh report whose template pages take
// the paper chosen: it asks nothing, lays the list out from the answers of the
// first time and loads the template chosen then (the report's source).
using ListenEinrichtung = std::function<bool(report::Report& aBericht, bool aWieder)>;

// One print of one list: aEinrichten sets the report up, then the pages are built
// and shown in the modal preview, whose page set-up lays the list out again through
// aEinrichten. A Fehler on the way shows its text and no preview opens; the report
// is freed however the print ends.
void ListeDrucken(const ListenEinrichtung& aEinrichten);

} // namespace drucklisten
