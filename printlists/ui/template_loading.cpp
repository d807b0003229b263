/*
 * Loads a list's report template and opens template files in the designer. On a re-layout,
 * ReportVorlageLaden reloads the report's source path. Otherwise it runs the settings dialog and
 * resolves the standard or alternative file with ReportDateiErmitteln, from the values that dialog
 * left behind.
 */
#include "printlists/ui/template_loading.h"

#include "foundation/core/dialogs.h"
#include "foundation/core/wait_cursor.h"
#include "foundation/files/paths.h"
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "printlists/report/ui/designer_window.h"
#include "printlists/template_settings.h"
#include "printlists/ui/template_dialog.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace drucklisten {

bool ReportVorlageLaden(report::Report& aReport, const QString& aVorlage, bool aWieder) {
    if (aWieder) {
        report::VorlageLaden(aReport, aReport.sourcePath);
        return true;
    }
    // Passes an empty key stem and mode 1, so the dialog's main button reads OK.
    if (!DruckListeEinstellungenZeigen(PfadReportsSystemSe, PfadReportsSe, {}, aVorlage, 1))
        return false;
    QString pfad;
    if (!ReportDateiErmitteln(AlternativBenutzen, AlternativDatei, aVorlage, pfad))
        return false;
    report::VorlageLaden(aReport, pfad);
    return true;
}

void ReportDesignerStarten(const QString& aPfad) {
    // Set before the file test, so DesignerDatei holds the path even when the file turns out to be
    // missing.
    DesignerDatei = aPfad;
    QCoreApplication::processEvents();
    TemporaererMauszeiger sanduhr;
    if (!QFileInfo(aPfad).isFile()) {
        // The hourglass is reset before the message box, so the box does not appear under a busy
        // cursor.
        sanduhr.Zurueck();
        MessageDlg(DateiNichtGefundenText(aPfad), MessageKind::Error, mbOK);
        return;
    }
    sanduhr.Zurueck();
    QCoreApplication::processEvents();
    report::DesignerDateiZeigen(aPfad);
}

} // namespace drucklisten
