/*
 * Opens the course program's manual PDF, and reports a missing file or a failed opening to the
 * user in an error box.
 */
#include "courseapp/core/manual.h"

#include "courseapp/core/shell_globals.h"
#include "foundation/core/dialogs.h"
#include "foundation/files/paths.h"
#include "foundation/files/suite_helpers.h"

#include <QFileInfo>

void HandbuchZeigen(const QString& aSprungziel) {
    const QString datei = PfadHilfe + QLatin1Char('/') + QString::fromUtf8(HandbuchSelvaroName);
    if (!QFileInfo(datei).isFile()) {
        MessageDlg(QStringLiteral("Das Handbuch wurde nicht gefunden:\r\n") + datei, MessageKind::Error, mbOK);
        return;
    }
    if (!PdfOeffnen(datei, 0, aSprungziel))
        MessageDlg(QStringLiteral("Das Handbuch konnte nicht geöffnet werden.\r\nBitte prüfen Sie, ob ein "
                                  "PDF-Programm installiert ist."),
                   MessageKind::Error, mbOK);
}

void HilfeKontextZeigen(int aKontext) {
    // Context 0 passes an empty destination and any other context passes its number as text. For
    // example, context 42 opens at destination "42".
    HandbuchZeigen(aKontext == 0 ? QString() : QString::number(aKontext));
}
