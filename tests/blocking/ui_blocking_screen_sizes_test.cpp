// The blocking window at the display scale "Sehr groß" on the small screens, at the size
// it opens with: inside the available area with the frame, its tables whole inside their
// group boxes and nothing outside its parent, whatever rail height the settings ask for.
#include "foundation/ui/display_style.h"
#include "foundation/ui/form_basis.h"
#include "foundation/ui/window_fit.h"
#include "foundation/view/display_settings.h"
#include "tests/blocking/blocking_window_fixture.h"
#include "tests/support/window_layout_check.h"

#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

namespace {

class ScreenSizesBlocking : public BlockingWindow {
protected:
    ScreenSizesBlocking() : BlockingWindow(QSize()) {}
    void SetUp() override {
        BlockingWindow::SetUp();
        m_altDpi = AnzeigeDpi;
        AnzeigeDpiSetzen(144);
        StilAnwenden(StandardStilName);
        for (const char* name : {"Carla", "Dora", "Emil", "Frieda", "Gustav", "Hanna", "Ida"})
            jg.schuelerNeu(QString::fromUtf8(name), {{"D", "D1"}, {"E", ""}});
        jg.tabellenFuellen();
    }
    void TearDown() override {
        TFormBasisKern::BildschirmFuerTestsSetzen({}, {});
        AnzeigeDpiSetzen(m_altDpi);
        StilAnwenden(StandardStilName);
        BlockingWindow::TearDown();
    }

private:
    int m_altDpi = 96;
};

std::string Text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// The table lies whole inside the group box's frame, below its title.
void GanzDrin(const QGroupBox* box, const QWidget* tabelle) {
    const QRect lage(tabelle->mapTo(box, QPoint(0, 0)), tabelle->size());
    EXPECT_TRUE(tabelle->isVisible()) << tabelle->objectName().toStdString();
    EXPECT_TRUE(box->contentsRect().contains(lage))
        << tabelle->objectName().toStdString() << " " << Text(lage) << " in \"" << box->title().toStdString() << "\" "
        << Text(box->contentsRect());
}

TEST_F(ScreenSizesBlocking, TablesStayWholeInsideTheirGroupsOnSmallScreens) {
    const QRect bildschirme[] = {QRect(0, 0, 1024, 768), QRect(0, 0, 1280, 800)};
    // The rail height of the settings: the default and the largest.
    for (const int kurseProSchiene : {10, 15}) {
        ini.WriteInteger(QStringLiteral("Einstellungen"), QStringLiteral("BlockungAnzeigeKurseProSchiene"),
                         kurseProSchiene);
        for (const QRect& b : bildschirme) {
            SCOPED_TRACE(std::to_string(b.width()) + "x" + std::to_string(b.height()) + ", " +
                         std::to_string(kurseProSchiene) + " courses per rail");
            TFormBasisKern::BildschirmFuerTestsSetzen(b, b);
            oeffnen([&](TManuelleBlockungDlg& form) {
                QCoreApplication::processEvents();
                EXPECT_EQ(form.CurrentPPI(), 144);
                // The size it opens with is the designed one scaled, cut to the screen.
                const TFensterRahmen r = FensterRahmen(&form);
                const QRect aussen(form.x(), form.y(), form.width() + r.Breite(), form.height() + r.Hoehe());
                EXPECT_TRUE(b.contains(aussen)) << Text(aussen);
                EXPECT_EQ(form.width(), b.width() - r.Breite());
                // The setting is kept as it is, whatever height is applied.
                EXPECT_EQ(Blockung->BlockungAnzeigeKurseProSchiene, kurseProSchiene);
                // What the window holds needs no more than its height, or scrolls.
                EXPECT_LE(form.minimumSizeHint().height(), form.height());
                // Where it needs more, the part below the tool bars scrolls.
                const auto* rollen = form.findChild<QScrollArea*>(QStringLiteral("BereichUnten"));
                EXPECT_NE(rollen, nullptr);
                if (rollen) {
                    EXPECT_TRUE(rollen->widget()->height() <= rollen->viewport()->height() ||
                                rollen->verticalScrollBar()->isVisible());
                }
                for (const int seite : {0, 1}) {
                    form.Notebook->setCurrentIndex(seite);
                    QCoreApplication::processEvents();
                    GanzDrin(form.GroupKurse, form.GridKurse);
                    GanzDrin(form.GroupFachwahl, form.FachGrid);
                    GanzDrin(seite == 0 ? form.GroupScSchienen : form.GroupScKurse,
                             seite == 0 ? form.GridScSchienen : form.GridScKurse);
                    for (int s = 1; s <= std::min(8, MaxBlockSchienen); ++s) {
                        if (SchienenGrids[s]->isVisible())
                            GanzDrin(form.GroupSchienen, SchienenGrids[s]);
                    }
                    EXPECT_TRUE(SchienenGrids[1]->isVisible());
                    LayoutPruefung pruefung;
                    pruefung.MindestZeilen = 2;
                    const QStringList fehler = LayoutFehler(form, pruefung);
                    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
                }
                schliessen(form);
            });
        }
    }
}

} // namespace
