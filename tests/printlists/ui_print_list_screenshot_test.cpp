// Screenshots of the catalogue window, the template dialog and a page of the
// string list. Not part of any
// label: scripts/screenshots printlists runs it under Xvfb.
#include "tests/printlists/print_list_fixture.h"
#include "tests/printlists/screenshot_helpers.h"

#include "foundation/files/paths.h"
#include "printlists/report/exports.h"
#include "printlists/report/report.h"
#include "printlists/string_list_report.h"
#include "printlists/template_settings.h"
#include "printlists/ui/template_dialog.h"

namespace {

// The DISABLED_ prefix makes gtest skip these tests unless disabled tests are asked for
// explicitly.
class DISABLED_PrintListScreenshot : public PrintListTest {
protected:
    // Builds the output path of a screenshot inside the "printlists-screens" folder through
    // ScreenshotZiel.
    static QString Ziel(const QString& name) { return ScreenshotZiel("printlists-screens", name); }
};

TEST_F(DISABLED_PrintListScreenshot, CatalogueWindowAndTemplateDialog) {
    Bedienen({[&](QDialog& d) {
        ScreenshotWarten();
        EXPECT_TRUE(d.grab().save(Ziel("katalog.png")));
        d.reject();
    }});
    ::DrucklisteAufrufen({});

    // Settings for "Kursliste" are written before the template dialog opens, so the dialog has a
    // stored entry to show in the picture.
    drucklisten::ListeEinstellungenSchreiben("Kursliste", true, "Kursliste - Kopie.fr3");
    Bedienen({[&](QDialog& d) {
        ScreenshotWarten();
        EXPECT_TRUE(d.grab().save(Ziel("vorlage.png")));
        d.reject();
    }});
    drucklisten::DruckListeEinstellungenZeigen(PfadReportsSystemSe, PfadReportsSe, {}, "Kursliste.fr3", 1);

    report::Report r;
    QStringList namen;
    // 170 names with non-ASCII letters give the string list enough rows to fill a page and show
    // how umlauts come out in the export.
    for (int i = 1; i <= 170; ++i)
        namen << QStringLiteral("Müller, Zoë %1").arg(i);
    drucklisten::StringListeBerichtEinrichten(r, namen, "Schülermengenbildung", 10);
    r.prepare();
    report::PngExportieren(r.prepared(), Ziel("stringliste.png"));
}

} // namespace
