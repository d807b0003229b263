// Screenshots of the preview of a three-column list, the designer with a
// selection, one exported page and the preview of a grouped list with its
// outline. Not part of any label: scripts/screenshots report runs it under Xvfb.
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
#include <QTreeWidget>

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

TEST_F(DISABLED_ReportScreenshot, PreviewWithItsOutline)
{
    Report r;
    VorlageLaden(r, samples::datenPfad("dreispaltig.fr3"));
    r.name = QStringLiteral("Kursliste");
    r.findMemo("MemoTitel")->setText("Kursliste");
    r.findMemo("MemoDatum")->setText("01.02.2027");
    const QStringList kurse{"D1 - Deutsch", "E2 - Englisch", "M1 - Mathematik", "GE1 - Geschichte",
                            "BIO3 - Biologie", "SP2 - Sport"};
    const QStringList namen{"Jürgen Öztürk", "Ännchen Weiß", "Ludwig Müller", "Zoë Groß", "Karl Ußner"};
    r.onBuild = [&](Builder& b) {
        int n = 0;
        for (const QString& kurs : kurse) {
            b.Gliederung(kurs);
            for (int i = 1; i <= 70; ++i) {
                if (i % 25 == 1)
                    b.Gliederung(QStringLiteral("Klasse %1").arg(QChar('a' + i / 25)), 1);
                r.findMemo("MemoNr")->setText(QString::number(i));
                ++n;
                r.findMemo("MemoName")->setText(namen.at(n % namen.size()) + QStringLiteral(" %1").arg(n));
                b.ShowBand("MasterData1");
            }
        }
    };
    Bedienen({[&](QDialog& d) {
        Warten();
        auto* baum = d.findChild<QTreeWidget*>("Gliederung");
        baum->expandAll();
        const auto treffer = baum->findItems("GE1 - Geschichte", Qt::MatchExactly); // on page 2
        ASSERT_EQ(treffer.size(), 1);
        QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, baum->visualItemRect(treffer[0]).center());
        d.findChild<QPrintPreviewWidget*>()->fitInView();
        Warten();
        EXPECT_TRUE(d.grab().save(ziel("vorschau-gliederung.png")));
        d.reject();
    }});
    BerichtZeigen(r);
}

} // namespace
