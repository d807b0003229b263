#pragma once

#include <functional>

namespace report {
class Report;
}

namespace drucklisten {

// One print of one list: aEinrichten loads the template or the designed report,
// fills it and sets its build handler (false: stop quietly, the user cancelled).
// Then the pages are built and shown in the modal preview. A Fehler on the way
// shows its text and no preview opens; the report is freed however the print ends.
void ListeDrucken(const std::function<bool(report::Report&)>& aEinrichten);

} // namespace drucklisten
