// The blocking window and the windows it opens, at their designed sizes at 96 and 144 ppi:
// every control in view, grids with rows to see, the whole tool bar, whole texts.
#include "tests/blocking/blocking_window_fixture.h"
#include "tests/support/window_layout_check.h"

#include "blocking/ui/blocking_statistics_window.h"
#include "foundation/ui/form_basis.h"
#include "foundation/view/display_settings.h"

#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// Which window a case checks: Blockung is the blocking window itself, and the other three are
// dialogs that the blocking window opens through its menu actions.
enum class Fenster { Blockung, Statistik, Schuelerautomatik, Kursautomatik };

// One test parameter. The name and dpi appear in test output through PrintTo, and fenster picks
// the branch taken in EveryAreaFitsAtTheDesignedSize.
struct LayoutFall {
    const char* name;
    Fenster fenster;
    int dpi;
};

// GoogleTest prints the parameter with this, for example "Kursblockung at 144 ppi", instead of
// dumping its bytes.
void PrintTo(const LayoutFall& fall, std::ostream* os) {
    *os << fall.name << " at " << fall.dpi << " ppi";
}

class NewcomerLayoutBlocking : public BlockingWindow, public ::testing::WithParamInterface<LayoutFall> {
protected:
    // Seven students, each with D in course D1 and E without a course, are added before the tables
    // are filled so the filled tables include them. The display dpi is set last, so the window
    // opens at the case's ppi.
    void SetUp() override {
        BlockingWindow::SetUp();
        // Enough students for the student grids to have rows to hide.
        for (const char* name : {"Carla", "Dora", "Emil", "Frieda", "Gustav", "Hanna", "Ida"})
            jg.schuelerNeu(QString::fromUtf8(name), {{"D", "D1"}, {"E", ""}});
        jg.tabellenFuellen();
        AnzeigeDpiSetzen(GetParam().dpi);
    }
    // The dpi goes back to 96 before the base teardown, so no later test inherits 144 ppi.
    void TearDown() override {
        AnzeigeDpiSetzen(96);
        BlockingWindow::TearDown();
    }
    // Turns a 96-ppi length into one at the case's ppi. At 144 ppi, 900 becomes 900 * 144 / 96 =
    // 1350. Multiplying first keeps 144 / 96 from being truncated to 1 in integer division.
    int skaliert(int wert) const { return wert * GetParam().dpi / 96; }

    // Checks a window at the size it is shown with, every page of its tab widgets and
    // tab bars in turn.
    void pruefen(QWidget& w, int mindestZeilen = 1) {
        // MindestZeilen sets how many grid rows must be visible before a grid passes; the default
        // is one.
        LayoutPruefung pruefung;
        pruefung.MindestZeilen = mindestZeilen;
        // Checks whatever page is showing now. Layout errors and a cut-off title go into one
        // failure message, so a single failure lists every problem.
        const auto seiten = [&] {
            QStringList fehler = LayoutFehler(w, pruefung);
            if (!TitelPasst(w))
                fehler << QStringLiteral("title \"%1\" cut at width %2").arg(w.windowTitle()).arg(w.width());
            EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
        };
        seiten();
        // Page 0 was checked by the first call, so the loop starts at 1. processEvents lets the
        // new page lay itself out before it is measured. Each tab widget is set back to 0, so the
        // next widget is checked with its neighbours on their first pages.
        for (QTabWidget* tabs : w.findChildren<QTabWidget*>()) {
            for (int i = 1; i < tabs->count(); ++i) {
                SCOPED_TRACE(tabs->tabText(i).toStdString());
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
                seiten();
            }
            tabs->setCurrentIndex(0);
        }
        // A QTabWidget's own tab bar has that widget as its parent and was already stepped through
        // above. Only free-standing tab bars are walked here.
        for (QTabBar* leiste : w.findChildren<QTabBar*>()) {
            if (qobject_cast<QTabWidget*>(leiste->parentWidget()))
                continue;
            for (int i = 1; i < leiste->count(); ++i) {
                SCOPED_TRACE(leiste->tabText(i).toStdString());
                leiste->setCurrentIndex(i);
                QCoreApplication::processEvents();
                seiten();
            }
            leiste->setCurrentIndex(0);
        }
    }
};

TEST_P(NewcomerLayoutBlocking, EveryAreaFitsAtTheDesignedSize) {
    const LayoutFall& fall = GetParam();
    bool geprueft = false;
    // Runs for each dialog the blocking window opens. The dialog must derive from TFormBasisKern
    // and run at the case's ppi. Its pages are checked, and then it is rejected so the action that
    // opened it sees a cancel.
    andereFenster = [&](QDialog& d) {
        d.show();
        QCoreApplication::processEvents();
        auto* basis = dynamic_cast<TFormBasisKern*>(&d);
        EXPECT_NE(basis, nullptr);
        if (basis) {
            EXPECT_EQ(basis->CurrentPPI(), fall.dpi);
        }
        pruefen(d);
        geprueft = true;
        d.reject();
        return int(QDialog::Rejected);
    };
    oeffnen([&](TManuelleBlockungDlg& form) {
        EXPECT_EQ(form.CurrentPPI(), fall.dpi);
        // The size is checked after the resize, so a minimum size larger than the designed size
        // fails here rather than passing the checks at some other size.
        form.resize(skaliert(900), skaliert(640));
        QCoreApplication::processEvents();
        EXPECT_EQ(form.size(), QSize(skaliert(900), skaliert(640)));
        switch (fall.fenster) {
        case Fenster::Blockung:
            pruefen(form);
            geprueft = true;
            break;
        // Triggering the action opens the dialog, which reaches andereFenster above. That
        // callback, not this branch, sets geprueft.
        case Fenster::Statistik:
            form.Aktion(QStringLiteral("MenuStatistik"))->trigger();
            break;
        case Fenster::Schuelerautomatik:
            form.Aktion(QStringLiteral("MenuSchuelerAufteilen"))->trigger();
            break;
        case Fenster::Kursautomatik:
            form.Aktion(QStringLiteral("MenuKurseAufteilen"))->trigger();
            break;
        }
        // Answers No to the next scripted dialog before the window is closed.
        dialogs->answer(mrNo);
        schliessen(form);
    });
    // Fails a case whose menu action opened no dialog, since nothing would then have been checked.
    EXPECT_TRUE(geprueft);
}

// At the designed size the student grids show at least five students.
class NewcomerLayoutStudentRows : public NewcomerLayoutBlocking {
protected:
    // Page 0 shows GridScSchienen and page 1 shows GridScKurse. Each must show at least five of
    // the seven students added in SetUp, so the grid's height is what is being tested.
    void fuenfZeilen() {
        oeffnen([&](TManuelleBlockungDlg& form) {
            form.resize(skaliert(900), skaliert(640));
            QCoreApplication::processEvents();
            for (int seite : {0, 1}) {
                form.Notebook->setCurrentIndex(seite);
                QCoreApplication::processEvents();
                TSeGrid* grid = seite == 0 ? form.GridScSchienen : form.GridScKurse;
                EXPECT_GE(grid->VisibleRowCount(), 5) << seite;
            }
            dialogs->answer(mrNo);
            schliessen(form);
        });
    }
};

TEST_P(NewcomerLayoutStudentRows, FiveStudentsInView) {
    fuenfZeilen();
}

// Where the window is tall enough the course grid gives up none of its rows, and the
// students take the rest.
TEST_P(NewcomerLayoutStudentRows, AllCourseRowsWhenTall) {
    oeffnen([&](TManuelleBlockungDlg& form) {
        form.resize(skaliert(900), skaliert(860));
        QCoreApplication::processEvents();
        // At 860 scaled pixels high, every non-fixed row of the course grid is visible. With 7
        // rows and 1 fixed row, for example, 6 rows must be in view.
        EXPECT_EQ(form.GridKurse->VisibleRowCount(), form.GridKurse->RowCount() - form.GridKurse->FixedRows());
        EXPECT_GE(form.GridScSchienen->VisibleRowCount(), 5);
        dialogs->answer(mrNo);
        schliessen(form);
    });
}

// A share the user has dragged stays when the window grows.
TEST_P(NewcomerLayoutStudentRows, DraggedShareKept) {
    // The splitter handle is dragged up by 40 pixels at 96 ppi or 60 at 144, which must shrink
    // PanelKurse. The window is then made taller, and the panel must keep the dragged height
    // instead of being resized back to its computed share.
    oeffnen([&](TManuelleBlockungDlg& form) {
        form.resize(skaliert(900), skaliert(860));
        QCoreApplication::processEvents();
        QWidget* griff = form.TeilerSchueler->handle(1);
        const int vorher = form.PanelKurse->height();
        const QPoint mitte = griff->rect().center();
        QTest::mousePress(griff, Qt::LeftButton, {}, mitte);
        QTest::mouseMove(griff, mitte - QPoint(0, skaliert(40)));
        QTest::mouseRelease(griff, Qt::LeftButton, {}, mitte - QPoint(0, skaliert(40)));
        QCoreApplication::processEvents();
        const int gezogen = form.PanelKurse->height();
        EXPECT_LT(gezogen, vorher);
        form.resize(skaliert(900), skaliert(900));
        QCoreApplication::processEvents();
        EXPECT_EQ(form.PanelKurse->height(), gezogen);
        dialogs->answer(mrNo);
        schliessen(form);
    });
}

// Only the blocking window is used, at both ppi values; the fenster field plays no part in these
// tests.
INSTANTIATE_TEST_SUITE_P(Ppi, NewcomerLayoutStudentRows,
                         ::testing::Values(LayoutFall{"Kursblockung", Fenster::Blockung, 96},
                                           LayoutFall{"Kursblockung", Fenster::Blockung, 144}));

// Each of the four windows at 96 and 144 ppi, eight cases in all.
INSTANTIATE_TEST_SUITE_P(Fenster, NewcomerLayoutBlocking,
                         ::testing::Values(LayoutFall{"Kursblockung", Fenster::Blockung, 96},
                                           LayoutFall{"Kursblockung", Fenster::Blockung, 144},
                                           LayoutFall{"Fachwahl-Statistik", Fenster::Statistik, 96},
                                           LayoutFall{"Fachwahl-Statistik", Fenster::Statistik, 144},
                                           LayoutFall{"Schueleraufteilung", Fenster::Schuelerautomatik, 96},
                                           LayoutFall{"Schueleraufteilung", Fenster::Schuelerautomatik, 144},
                                           LayoutFall{"Kursautomatik", Fenster::Kursautomatik, 96},
                                           LayoutFall{"Kursautomatik", Fenster::Kursautomatik, 144}));

} // namespace
