#include "foundation/view/year_group_open_dialog.h"

#include "foundation/core/dialogs.h"
#include "foundation/view/display_settings.h"
#include "foundation/files/file_helpers.h"
#include "foundation/files/paths.h"

#include <QFileInfo>

bool TClassJahrgangSe::AuswahlOpen(QString& aDatei, const QString& aPfad) {
    const QString ordner = PfadtrennerEntfernen(aPfad.isEmpty() ? PfadJahrgaenge : aPfad);

    FileDialogRequest anfrage;
    anfrage.folder = ordner;
    if (!aDatei.isEmpty()) {
        anfrage.fileName = QFileInfo(aDatei).fileName();
    } else if (AktiverStilName() != QStringLiteral("Windows")) {
        // A styled dialog ignores the start folder; a wildcard path in the name
        // still opens it in the folder.
        anfrage.folder.clear();
        anfrage.fileName = ordner + QStringLiteral("/*") + QStringLiteral(".jx7");
    } else {
        anfrage.fileName = QStringLiteral("*.jx7");
    }
    // Qt separates the patterns of one filter by blanks.
    anfrage.filters = {QStringLiteral("Jahrgangsdatei Selvaro (*.jx7 *.se6)")};
    anfrage.defaultSuffix = QStringLiteral("jx7");

    const QString gewaehlt = DialogFacility::instance().openFile(anfrage);
    if (gewaehlt.isEmpty())
        return false;
    aDatei = gewaehlt;
    return true;
}
