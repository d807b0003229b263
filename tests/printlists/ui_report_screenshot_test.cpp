// Screenshots of the preview of a three-column list, the designer with a
// selection and one exported page. Not part of any label: scripts/screenshots-report
// runs it under Xvfb.
#include "tests/printlists/report_samples.h"
#include "tests/printlists/report_ui_fixture.h"
#include "tests/printlists/screenshot_helpers.h"

#include "printlists/report/builder.h"
#include "printlists/report/exports.h"
#include "printlists/report/template_reader.h"
#include "printlists/report/ui/designer_window.h"
#include "printlists/report/ui/preview_window.h"

#include <QDir>
#include <QFile>
#include <QPrintPreviewWidget>

namespace {

using namespace report;

class DISABLED_ReportScreenshot : public ReportUiTest {
protected:
    QString ziel(const QString& name) const { return ScreenshotZiel("report-screens", name); }
    static void Warten() { ScreenshotWarten(); }
};

TEST_F(DISABLED_ReportScreenshot, PreviewDesignerAndExportedPage)
{
    Report r;
    VorlageLaden(r, samples::datenPfad("dreispaltig.fr3"));
    r.findMemo("MemoTitel")->setText("Liste der Schülerinnen und Schüler");
    r.findMemo("MemoDatum")->setText("01.02.2027");
    const QStringList namen{"Jürgen Öztürk", "Ännchen Weiß", "Ludwig Müller", "Zoë Groß", "Karl Ußner"};
    r.onBuild = [&r, &namen](Builder& b) {
        for (int i = 1; i <= 200; ++i) {
            r.findMemo("MemoNr")->setText(QString::number(i));
            r.findMemo("MemoName")->setText(namen.at(i % namen.size()) + QStringLiteral(" %1").arg(i));
            b.ShowBand("MasterData1");
        }
    };
    Bedienen({[&](QDialog& d) {
                  d.resize(1100, 800);
                  Warten();
                  d.findChild<QPrintPreviewWidget*>()->fitInView();
                  Warten();
                  EXPECT_TRUE(d.grab().save(ziel("vorschau.png")));
                  Klicken(d, "ButtonBearbeiten");
                  d.reject();
              },
              [&](QDialog& d) {
                  auto& f = static_cast<DesignerFenster&>(d);
                  d.resize(1200, 700);
                  f.waehlen({"MemoTitel", "MemoDatum"});
                  Warten();
                  EXPECT_TRUE(d.grab().save(ziel("designer.png")));
                  d.reject();
              }});
    BerichtZeigen(r);
    PngExportieren(r.prepared(), ziel("seite.png"));
}

} // namespace
