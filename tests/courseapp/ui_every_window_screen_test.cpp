// Every window of Selvaro7 on the small screens at "Sehr groß": the walk opens every
// command of the main window's menus and tree, and the commands of the windows they
// open, with the real message boxes and file dialogs, and every control of every window
// that opens is at least as large as it needs to be used, or reached by a scroll bar.
#include "foundation/ui/form_basis.h"
#include "foundation/ui/print_list_grid.h"
#include "foundation/ui/widget_dialogs.h"
#include "tests/courseapp/shell_fixture.h"
#include "tests/support/window_walk.h"

#include <QScrollBar>

namespace {

// Every subject with its ten courses, so that the subjects window shows all its rows.
void ZehnKurseJeFach() {
    const TClassFaecher& faecher = FaecherDatei->Arr;
    for (int f = 1; f <= faecher.AnzFaecher; ++f) {
        const QString fach = faecher.Kurzform(f);
        int anzahl = 0;
        for (int k = 1; k <= KurseDatei->Arr.AnzKurse; ++k)
            anzahl += (*KurseDatei->Arr.Kurse)[k].kFach.toString() == fach ? 1 : 0;
        for (int n = anzahl + 1; n <= 10; ++n) {
            tRecSeKurs kurs;
            kurs.kKurzform = fach.left(5) + QStringLiteral("Z") + QString::number(n);
            kurs.kFach = fach;
            kurs.kStunden = 2;
            KurseDatei->DatensatzNeu(kurs);
        }
    }
    KurseDatei->TableIntoArray();
}

class EveryWindowOnSmallScreens : public shell::ShellSehrGrossWorld {};

TEST_F(EveryWindowOnSmallScreens, EveryControlOfEveryWindowCanBeUsed) {
    for (const Bildschirm& b : kKleineBildschirme) {
        SCOPED_TRACE(b.name);
        TFormBasisKern::BildschirmFuerTestsSetzen(b.bereich, b.bereich);
        QFile::remove(lokal(QStringLiteral("AnzeigeSe.ini")));
        QStringList gesehen;
        laufen(jahrgang10, [&](THauptForm& f) {
            EXPECT_EQ(AnzeigeDpi, 144);
            ZehnKurseJeFach();
            SteuerelementeBedienbar(f, QStringLiteral("main window"));
            // Every view switched on, so that every command is there.
            for (QCheckBox* ansicht : {f.CheckBoxKursblockung, f.CheckBoxPruefungsplanung})
                if (!ansicht->isChecked())
                    QTest::mouseClick(ansicht, Qt::LeftButton, {}, QPoint(4, ansicht->height() / 2));
            EXPECT_TRUE(f.CheckBoxKursblockung->isChecked());
            // The real boxes and file dialogs, so that they are windows of the walk too.
            WidgetDialogs echt;
            DialogFacility* vorher = &DialogFacility::instance();
            DialogFacility::install(&echt);
            FensterRundgang rundgang;
            // The commands that end the program or close a window are no window.
            rundgang.Auslassen = {QStringLiteral("Beenden"), QStringLiteral("Modulverwaltung öffnen"),
                                  QStringLiteral("Modulverwaltung"), QStringLiteral("Ende")};
            rundgang.Pruefen = SteuerelementeBedienbar;
            gesehen = rundgang.Gehen(f);
            DialogFacility::install(vorher);
        });
        // The walk reached the windows of the menus and of the windows they open.
        const QString alle = gesehen.join(QLatin1Char('\n'));
        for (const char* titel : {"Fachdatei bearbeiten", "Klassendatei", "Lehrerdatei"})
            EXPECT_TRUE(alle.contains(QString::fromUtf8(titel))) << titel << "\n" << alle.toStdString();
        EXPECT_GT(gesehen.size(), 30) << alle.toStdString();
    }
}

// At the main window's least width the print-list panel is narrower than the names of
// the lists: scrolled to the right, every list's information button lies inside the
// panel, under the mouse, and opens the list's information.
using PrintListPanelAtTheLeastWidth = shell::ShellJahrgangWorld;

TEST_F(PrintListPanelAtTheLeastWidth, EveryListsInformationButtonCanBeReached) {
    laufen(jahrgang10, [&](THauptForm& f) {
        f.resize(f.minimumWidth(), f.height());
        QApplication::processEvents();
        ASSERT_EQ(f.width(), f.minimumWidth());
        TStringGridDrucklisten* grid = f.GridDrucklisten;
        QScrollBar* quer = grid->horizontalScrollBar();
        quer->setValue(quer->maximum());
        QApplication::processEvents();
        int listen = 0;
        for (int r = 0; r < grid->RowCount(); ++r) {
            if (grid->ZeileZuListe(r) < 1)
                continue;
            grid->SetTopRow(std::min(r, std::max(grid->FixedRows(), grid->RowCount() - grid->VisibleRowCount())));
            QApplication::processEvents();
            const QRect sichtbar = grid->CellRect(2, r).ToQRect().intersected(grid->viewport()->rect());
            ASSERT_FALSE(sichtbar.isEmpty()) << r;
            QTest::mouseMove(grid->viewport(), sichtbar.center());
            QApplication::processEvents();
            QToolButton* knopf = grid->BtnInfo();
            ASSERT_TRUE(knopf->isVisible()) << grid->Cells(2, r).toStdString();
            const QRect lage(knopf->mapTo(grid->viewport(), QPoint(0, 0)), knopf->size());
            EXPECT_TRUE(grid->viewport()->rect().contains(lage))
                << grid->Cells(2, r).toStdString() << " at " << lage.x() << " of " << grid->viewport()->width();
            ++listen;
        }
        EXPECT_GT(listen, 5);
        // A click on the button of the last list opens its information.
        QString titel;
        fenster.script({[&](QDialog& d) {
            titel = d.windowTitle();
            d.reject();
        }});
        QTest::mouseClick(grid->BtnInfo(), Qt::LeftButton);
        EXPECT_EQ(titel, QStringLiteral("Informationen zur Druckliste"));
        fenster.script({});
    });
}

} // namespace
