// Every window fits the screen's available area with the window manager's frame at
// the display scale "Sehr groß", on screens from 1024 x 768 up: Selvaro7's main
// window and the students window, opened at their designed sizes and from a stored
// place that does not fit, which is corrected when it is read.
#include "courseapp/ui/classes_window.h"
#include "courseapp/ui/courses_window.h"
#include "courseapp/ui/students_personal_pane.h"
#include "courseapp/ui/students_subjects_pane.h"
#include "courseapp/ui/students_table_pane.h"
#include "courseapp/ui/subjects_window.h"
#include "courseapp/ui/teachers_window.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/ui/form_basis.h"
#include "foundation/ui/print_list_grid.h"
#include "foundation/ui/window_fit.h"
#include "foundation/view/display_settings.h"
#include "tests/courseapp/shell_fixture.h"
#include "tests/courseapp/students_fixture.h"
#include "tests/support/window_layout_check.h"
#include "tests/support/window_walk.h"

#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

std::string Text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// The window with its frame lies inside the area.
void ImBereich(const QWidget& aFenster, const QRect& aBereich) {
    const TFensterRahmen r = FensterRahmen(&aFenster);
    const QRect aussen(aFenster.x(), aFenster.y(), aFenster.width() + r.Breite(), aFenster.height() + r.Hoehe());
    EXPECT_TRUE(aBereich.contains(aussen)) << Text(aussen) << " in " << Text(aBereich);
}

// A stored place at 144 ppi that the reading accepts but that does not fit: the
// title bar above the screen and wider than it, as a run on a larger screen left it.
void NichtPassendGespeichert(const QString& aIni, const QString& aFenster) {
    const QString abschnitt = aFenster + QStringLiteral("_Ppi144");
    IniZahlSchreiben(aIni, abschnitt, QStringLiteral("Top"), -20);
    IniZahlSchreiben(aIni, abschnitt, QStringLiteral("Left"), -90);
    IniZahlSchreiben(aIni, abschnitt, QStringLiteral("Height"), 755);
    IniZahlSchreiben(aIni, abschnitt, QStringLiteral("Width"), 1359);
}

class ScreenSizesMainWindow : public shell::ShellSehrGrossWorld {
protected:
    // Inside the area, and nothing of it cut or squeezed below what it needs.
    void Pruefen(THauptForm& f, const QRect& aBereich) {
        EXPECT_EQ(AnzeigeDpi, 144);
        ImBereich(f, aBereich);
        const QWidget* teile[] = {f.PanelKopf,     f.ComboBoxStyle,   f.PanelLeft,        f.PanelDrucklisten,
                                  f.EditSuche,     f.PanelSchuldaten, f.PanelNotizen,     f.MemoNotizen,
                                  f.PanelJahrgang, f.PanelBundesland, f.CheckBoxOriginal, f.GridDrucklisten};
        for (const QWidget* w : teile) {
            const QRect lage(w->mapTo(&f, QPoint(0, 0)), w->size());
            EXPECT_TRUE(f.rect().contains(lage)) << w->objectName().toStdString() << " " << Text(lage);
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
        }
        // Long names are scrolled to, never cut: the names of the print lists and the
        // entries of the navigation keep their whole width, and the search field its word.
        QFont fett = f.GridDrucklisten->font();
        fett.setBold(true);
        for (int r = 0; r < f.GridDrucklisten->RowCount(); ++r)
            EXPECT_GE(f.GridDrucklisten->ColWidths(2),
                      QFontMetrics(fett).horizontalAdvance(f.GridDrucklisten->Cells(2, r)))
                << f.GridDrucklisten->Cells(2, r).toStdString();
        for (QTreeWidgetItemIterator it(f.VirtualStringTree1, QTreeWidgetItemIterator::NotHidden); *it; ++it) {
            // A group's name stands 20 pixels in and bold, an entry's 4 pixels in.
            const bool gruppe = (*it)->parent() == nullptr;
            const QRect zeile = f.VirtualStringTree1->visualItemRect(*it);
            const int text =
                QFontMetrics(gruppe ? fett : f.VirtualStringTree1->font()).horizontalAdvance((*it)->text(0));
            EXPECT_GE(zeile.width(), (gruppe ? 20 : 4) + text) << (*it)->text(0).toStdString();
        }
        EXPECT_GE(f.EditSuche->width(),
                  f.EditSuche->fontMetrics().horizontalAdvance(f.EditSuche->placeholderText()) + f.EditSuche->height());
    }
};

TEST_F(ScreenSizesMainWindow, TheMainWindowOpensInsideTheAvailableArea) {
    for (const Bildschirm& b : kKleineBildschirme) {
        SCOPED_TRACE(b.name);
        TFormBasisKern::BildschirmFuerTestsSetzen(b.bereich, b.bereich);
        QFile::remove(lokal(QStringLiteral("AnzeigeSe.ini")));
        laufen(jahrgang10, [&](THauptForm& f) { Pruefen(f, b.bereich); });
    }
}

TEST_F(ScreenSizesMainWindow, AStoredPlaceThatDoesNotFitIsCorrectedWhenRead) {
    const QString ini = lokal(QStringLiteral("AnzeigeSe.ini"));
    for (const Bildschirm& b : kKleineBildschirme) {
        SCOPED_TRACE(b.name);
        TFormBasisKern::BildschirmFuerTestsSetzen(b.bereich, b.bereich);
        NichtPassendGespeichert(ini, QStringLiteral("HauptForm"));
        laufen(jahrgang10, [&](THauptForm& f) { Pruefen(f, b.bereich); });
        // What the run stores is the corrected place.
        EXPECT_GE(IniZahlLesen(ini, QStringLiteral("HauptForm_Ppi144"), QStringLiteral("Top"), -1), 0);
        EXPECT_GE(IniZahlLesen(ini, QStringLiteral("HauptForm_Ppi144"), QStringLiteral("Left"), -1), 0);
        EXPECT_LE(IniZahlLesen(ini, QStringLiteral("HauptForm_Ppi144"), QStringLiteral("Width"), 9999),
                  b.bereich.width());
    }
}

class ScreenSizesDialog : public StudentsWindowTest {
protected:
    void SetUp() override {
        StudentsWindowTest::SetUp();
        m_altIni = AnzeigeIniDatei;
        m_altDpi = AnzeigeDpi;
        AnzeigeIniDatei = folder->dataFolder() + QStringLiteral("/AnzeigeSe.ini");
        AnzeigeDpiSetzen(144);
        Neu(QStringLiteral("Arndt"), QStringLiteral("Jan"));
    }
    void TearDown() override {
        TFormBasisKern::BildschirmFuerTestsSetzen({}, {});
        AnzeigeDpiSetzen(m_altDpi);
        AnzeigeIniDatei = m_altIni;
        StudentsWindowTest::TearDown();
    }
    // The students window opened on aBereich, shown as the user sees it.
    void Oeffnen(const QRect& aBereich) {
        TFormBasisKern::BildschirmFuerTestsSetzen(aBereich, aBereich);
        StudentsWindowTest::Oeffnen({[&](QDialog& d) {
            d.show();
            QApplication::processEvents();
            ImBereich(d, aBereich);
            d.close();
        }});
    }

private:
    QString m_altIni;
    int m_altDpi = 96;
};

TEST_F(ScreenSizesDialog, TheStudentsWindowOpensInsideTheAvailableArea) {
    for (const Bildschirm& b : kKleineBildschirme) {
        SCOPED_TRACE(b.name);
        QFile::remove(AnzeigeIniDatei);
        Oeffnen(b.bereich);
        SCOPED_TRACE("stored place");
        NichtPassendGespeichert(AnzeigeIniDatei, QStringLiteral("FormSchueler"));
        Oeffnen(b.bereich);
    }
}

// At either display scale on either small screen the students window's buttons show
// their whole texts inside the window, and the panes that open with it keep what their
// contents need, lie beside the table instead of over it, and are reached by scrolling.
TEST_F(ScreenSizesDialog, TheStudentsWindowsButtonsAndPanesAreNeitherCutNorOverlapping) {
    JahrgangIni->WriteBool(QStringLiteral("Schülerdatei"), QStringLiteral("FensterPersVisible"), true);
    JahrgangIni->WriteBool(QStringLiteral("Schülerdatei"), QStringLiteral("FensterFachVisible"), true);
    for (const int ppi : {96, 144}) {
        for (const Bildschirm& b : kKleineBildschirme) {
            SCOPED_TRACE(std::string(b.name) + " " + std::to_string(ppi));
            AnzeigeDpiSetzen(ppi);
            QFile::remove(AnzeigeIniDatei);
            TFormBasisKern::BildschirmFuerTestsSetzen(b.bereich, b.bereich);
            StudentsWindowTest::Oeffnen({[&](QDialog& d) {
                d.show();
                QApplication::processEvents();
                TFormSchueler& f = Fenster(d);
                ImBereich(d, b.bereich);
                const QToolButton* knoepfe[] = {
                    f.SpeedButtonUebernehmen,   f.SpeedButtonAbbrechen, f.SpeedButtonNeu,  f.SpeedButtonLoeschen,
                    f.SpeedButtonEinstellungen, f.SpeedButtonSortieren, f.SpeedButtonPers, f.SpeedButtonFach};
                for (const QToolButton* k : knoepfe) {
                    const QRect lage(k->mapTo(&d, QPoint(0, 0)), k->size());
                    EXPECT_TRUE(k->isVisible() && d.rect().contains(lage))
                        << k->objectName().toStdString() << " " << Text(lage);
                    EXPECT_GE(k->width(), k->sizeHint().width()) << k->objectName().toStdString();
                }
                const QWidget* tabelle = f.FensterTabelle();
                const QWidget* teile[] = {f.FensterPersoenlich(), f.FensterFachwahl()};
                ASSERT_TRUE(tabelle && teile[0] && teile[1]);
                for (const QWidget* t : {tabelle, teile[0], teile[1]}) {
                    EXPECT_TRUE(f.Flaeche->rect().contains(t->geometry())) << t->objectName().toStdString();
                    EXPECT_GE(t->width(), t->minimumSizeHint().width()) << t->objectName().toStdString();
                    EXPECT_GE(t->height(), t->minimumSizeHint().height()) << t->objectName().toStdString();
                }
                // The two editing panes share their designed place, the buttons bring either forward.
                for (const QWidget* t : teile)
                    EXPECT_FALSE(t->geometry().intersects(tabelle->geometry()))
                        << t->objectName().toStdString() << " " << Text(t->geometry()) << " over "
                        << Text(tabelle->geometry());
                d.close();
            }});
        }
    }
}

// The master-data windows on both small screens at either display scale: inside the
// screen, every control inside the window and every text whole.
TEST_F(ScreenSizesDialog, TheMasterDataWindowsShowEveryControlAndText) {
    Lehrer("MUE");
    const std::pair<const char*, void (*)()> fenster[] = {{"Fachdatei", FachdateiBearbeiten},
                                                          {"Klassendatei", KlassendateiBearbeiten},
                                                          {"Lehrerdatei", LehrerdateiBearbeiten},
                                                          {"Kursdatei", KursdateiBearbeiten}};
    for (const int ppi : {96, 144}) {
        for (const Bildschirm& b : kKleineBildschirme) {
            for (const auto& [name, oeffnen] : fenster) {
                SCOPED_TRACE(std::string(name) + " " + b.name + " " + std::to_string(ppi));
                AnzeigeDpiSetzen(ppi);
                QFile::remove(AnzeigeIniDatei);
                TFormBasisKern::BildschirmFuerTestsSetzen(b.bereich, b.bereich);
                Bedienen({[&](QDialog& d) {
                    d.show();
                    QApplication::processEvents();
                    ImBereich(d, b.bereich);
                    const QStringList fehler = LayoutFehler(d);
                    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
                    d.reject();
                }});
                oeffnen();
            }
        }
    }
}

} // namespace
