#include "printlists/ui/list_runner.h"

#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "printlists/report/report.h"
#include "printlists/report/ui/preview_window.h"

namespace drucklisten {

void ListeDrucken(const std::function<bool(report::Report&)>& aEinrichten)
{
    report::Report bericht;
    try {
        if (aEinrichten(bericht))
            report::BerichtZeigen(bericht);
    } catch (const Fehler& f) {
        MessageDlg(f.text(), MessageKind::Error, mbOK);
    }
}

} // namespace drucklisten
