/*
 * Builds a file-open request for a module's files and passes it to the dialog facility. The
 * general function picks the proposed name from aDatei, the style and aEndung. The year-group
 * variant fills in the default folder, filter and ending, then calls it.
 */
#include "foundation/view/year_group_open_dialog.h"

#include "foundation/core/dialogs.h"
#include "foundation/files/file_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/view/display_settings.h"

#include <QFileInfo>

bool ModulDateiAuswahlOpen(QString& aDatei, const QString& aOrdner, const QString& aFilter, const QString& aEndung,
                           bool aOrdnerLeeren) {
    const QString ordner = PfadtrennerEntfernen(aOrdner);

    FileDialogRequest anfrage;
    anfrage.folder = ordner;
    if (!aDatei.isEmpty()) {
        anfrage.fileName = QFileInfo(aDatei).fileName();
    } else if (AktiverStilName() != QStringLiteral("Windows")) {
        // A styled dialog ignores the start folder; a wildcard path in the name
        // still opens it in the folder.
        if (aOrdnerLeeren)
            anfrage.folder.clear();
        anfrage.fileName = ordner + QStringLiteral("/*") + aEndung;
    } else {
        anfrage.fileName = QStringLiteral("*") + aEndung;
    }
    anfrage.filters = {aFilter};
    // The dialog wants the suffix without its dot, so ".jx7" becomes "jx7"; an ending without a
    // dot is passed as it is.
    anfrage.defaultSuffix = aEndung.startsWith(QLatin1Char('.')) ? aEndung.mid(1) : aEndung;

    const QString gewaehlt = DialogFacility::instance().openFile(anfrage);
    // An empty result counts as cancelled, and aDatei keeps its value.
    if (gewaehlt.isEmpty())
        return false;
    aDatei = gewaehlt;
    return true;
}

bool TClassJahrgangSe::AuswahlOpen(QString& aDatei, const QString& aPfad, const QString& aFilter) {
    // Qt separates the patterns of one filter by blanks.
    return ModulDateiAuswahlOpen(aDatei, aPfad.isEmpty() ? PfadJahrgaenge : aPfad,
                                 aFilter.isEmpty() ? QStringLiteral("Jahrgangsdatei Selvaro (*.jx7 *.se6)") : aFilter,
                                 QStringLiteral(".jx7"), true);
}
