#include "printlists/ui/list_runner.h"

#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "printlists/catalogue.h"
#include "printlists/report/report.h"
#include "printlists/report/ui/preview_window.h"

namespace drucklisten {

void ListeDrucken(const ListenEinrichtung& aEinrichten) {
    report::Report bericht;
    // Files saved from the preview are proposed under the list's name.
    bericht.name = LaufendeDruckliste();
    try {
        if (!aEinrichten(bericht, false))
            return;
        // A list printed outside the catalogue goes by its title.
        if (const report::Memo* titel = bericht.findMemo(QStringLiteral("MemoTitel")); bericht.name.isEmpty() && titel)
            bericht.name = titel->text().simplified();
        // Every list is laid out again here for a new page, none on its own.
        bericht.neuAufbauen = [&aEinrichten](report::Report& aNeu) { return aEinrichten(aNeu, true); };
        report::BerichtZeigen(bericht);
    } catch (const Fehler& f) {
        MessageDlg(f.text(), MessageKind::Error, mbOK);
    }
}

} // namespace drucklisten
