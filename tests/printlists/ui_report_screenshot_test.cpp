// Screenshots of the preview of a three-column list, the designer with a
// selection, one exported page, the preview of a grouped list with its outline
// and with its "Extras" menu open. Not part of any label: scripts/screenshots report runs it under Xvfb.
#include "tests/printlists/report_samples.h"
#include "tests/printlists/report_ui_fixture.h"
#include "tests/printlists/screenshot_helpers.h"

#include "printlists/report/builder.h"
#include "printlists/report/exports.h"
#include "printlists/report/template_reader.h"
#include "printlists/report/ui/designer_window.h"
#include "printlists/report/ui/preview_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using namespace report;

// The DISABLED_ prefix makes googletest skip every test of this fixture unless disabled tests are
// asked for, so these screenshots run only when called for by name.
class DISABLED_ReportScreenshot : public ReportUiTest {
protected:
    QString ziel(const QString& name) const { return ScreenshotZiel("report-screens", name); }
    static void Warten() { ScreenshotWarten(); }
};

TEST_F(DISABLED_ReportScreenshot, PreviewDesignerAndExportedPage) {
    Report r;
    VorlageLaden(r, samples::datenPfad("dreispaltig.fr3"));
    r.findMemo("MemoTitel")->setText("Liste der Schülerinnen und Schüler");
    r.findMemo("MemoDatum")->setText("01.02.2027");
    const QStringList namen{"Jürgen Öztürk", "Ännchen Weiß", "Ludwig Müller", "Zoë Groß", "Karl Ußner"};
    // The lambda holds r and namen by reference. Both live until the end of the test, after
    // BerichtZeigen has built the report. Each row sets the memos before ShowBand, so the band
    // prints those values. For example, i = 1 picks namen.at(1) and gives "Ännchen Weiß 1", and i
    // = 5 picks namen.at(0).
    r.onBuild = [&r, &namen](Builder& b) {
        for (int i = 1; i <= 200; ++i) {
            r.findMemo("MemoNr")->setText(QString::number(i));
            r.findMemo("MemoName")->setText(namen.at(i % namen.size()) + QStringLiteral(" %1").arg(i));
            b.ShowBand("MasterData1");
        }
    };
    // Bedienen takes one step per dialog, in the order the dialogs open. The second step assumes
    // that its dialog is the designer opened by the click on ButtonBearbeiten in the first.
    Bedienen({[&](QDialog& d) {
                  d.resize(1100, 800);
                  // The first wait lets the resize take effect before fitInView scales the page.
                  // The second wait lets the preview repaint before grab().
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
    // This runs after BerichtZeigen has returned and both dialogs are closed. It exports the
    // prepared pages of r as a PNG.
    PngExportieren(r.prepared(), ziel("seite.png"));
}

// A course list of six courses in classes, three pages, with its outline.
void GegliederteKursliste(Report& r) {
    VorlageLaden(r, samples::datenPfad("dreispaltig.fr3"));
    r.name = QStringLiteral("Kursliste");
    r.findMemo("MemoTitel")->setText("Kursliste");
    r.findMemo("MemoDatum")->setText("01.02.2027");
    static const QStringList kurse{"D1 - Deutsch",     "E2 - Englisch",   "M1 - Mathematik",
                                   "GE1 - Geschichte", "BIO3 - Biologie", "SP2 - Sport"};
    static const QStringList namen{"Jürgen Öztürk", "Ännchen Weiß", "Ludwig Müller", "Zoë Groß", "Karl Ußner"};
    // The lambda captures only r. kurse and namen are static locals, so it can reach them without
    // a capture even when it runs after this function has returned.
    r.onBuild = [&r](Builder& b) {
        int n = 0;
        for (const QString& kurs : kurse) {
            b.Gliederung(kurs);
            for (int i = 1; i <= 70; ++i) {
                // The condition holds for i = 1, 26 and 51. i / 25 gives 0, 1 and 2, so the
                // headings are "Klasse a", "Klasse b" and "Klasse c", with 25, 25 and 20 rows
                // under them. The second argument 1 nests them under the course heading.
                if (i % 25 == 1)
                    b.Gliederung(QStringLiteral("Klasse %1").arg(QChar('a' + i / 25)), 1);
                r.findMemo("MemoNr")->setText(QString::number(i));
                ++n;
                // n counts across all six courses and runs from 1 to 420, while MemoNr restarts at
                // 1 for each course. The names repeat every five rows.
                r.findMemo("MemoName")->setText(namen.at(n % namen.size()) + QStringLiteral(" %1").arg(n));
                b.ShowBand("MasterData1");
            }
        }
    };
}

TEST_F(DISABLED_ReportScreenshot, PreviewWithItsOutline) {
    Report r;
    GegliederteKursliste(r);
    Bedienen({[&](QDialog& d) {
        Warten();
        auto* baum = d.findChild<QTreeWidget*>("Gliederung");
        baum->expandAll();
        // findItems without Qt::MatchRecursive looks only at top-level items, so this finds the
        // course heading and not a class under it.
        const auto treffer = baum->findItems("GE1 - Geschichte", Qt::MatchExactly); // on page 2
        ASSERT_EQ(treffer.size(), 1);
        // The click lands at the centre of the item's visible rectangle, as a user's click would,
        // to move the preview to that course.
        QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, baum->visualItemRect(treffer[0]).center());
        d.findChild<QPrintPreviewWidget*>()->fitInView();
        Warten();
        EXPECT_TRUE(d.grab().save(ziel("vorschau-gliederung.png")));
        d.reject();
    }});
    BerichtZeigen(r);
}

// The menu is a window of its own: the screen is grabbed where window and menu lie.
TEST_F(DISABLED_ReportScreenshot, PreviewWithItsToolsMenuOpen) {
    Report r;
    GegliederteKursliste(r);
    Bedienen({[&](QDialog& d) {
        Warten();
        auto* knopf = d.findChild<QToolButton*>("ButtonExtras");
        ASSERT_TRUE(knopf);
        bool gegriffen = false;
        // The timer is set before the click. If the click only returns once the menu closes, the
        // grab still runs from inside the menu's event loop.
        QTimer::singleShot(200, &d, [&] {
            Warten();
            // activePopupWidget is null when no menu opened. Then only the window is grabbed, and
            // the test fails through gegriffen only if saving fails.
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menue) {
                for (QAction* a : menue->actions()) {
                    if (a->objectName() == QLatin1String("AktionSeiteEinrichten"))
                        menue->setActiveAction(a);
                }
                Warten();
            }
            // Uniting with an empty QRect leaves the window frame unchanged. With a menu, the
            // rectangle grows to cover the menu lying outside the dialog.
            const QRect bereich = d.frameGeometry().united(menue ? menue->geometry() : QRect());
            // Window id 0 grabs from the whole screen at these coordinates, so the separate menu
            // window is included.
            gegriffen = d.screen()
                            ->grabWindow(0, bereich.x(), bereich.y(), bereich.width(), bereich.height())
                            .save(ziel("vorschau-extras.png"));
            // Closing the menu ends its event loop so the click can return.
            if (menue)
                menue->close();
        });
        QTest::mouseClick(knopf, Qt::LeftButton);
        // This waits at most 200 × 10 ms, about 2 s, and stops as soon as the timer's lambda has
        // set gegriffen.
        for (int i = 0; i < 200 && !gegriffen; ++i)
            QTest::qWait(10);
        EXPECT_TRUE(gegriffen);
        d.reject();
    }});
    BerichtZeigen(r);
}

} // namespace
