#pragma once

// The window "Kursblockung" on a small year group, opened through its entry; a test
// drives it in the function it gives oeffnen.
#include "blocking/ui/blocking_window.h"
#include "tests/blocking/engine_fixture.h"
#include "tests/support/scripted_windows.h"

#include "blocking/blocking_display.h"
#include "courseapp/core/module_settings.h"
#include "courseapp/core/year_group_globals.h"
#include "foundation/files/mem_ini.h"
#include "foundation/ui/drag_controller.h"
#include "foundation/ui/se_grid.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <functional>

// Rails: 1: D1   2: E1   10: E2 (loaded, beyond the 8 used rails). Anna: D1, E1. Bob: D, E open.
class BlockingWindow : public EngineTest {
protected:
    // groesse: the window's size when shown; empty: the size it opens with by itself.
    explicit BlockingWindow(QSize groesse = QSize(900, 640))
        : fenster{ScriptedWindows::Options{false, false, false}, groesse} {}
    void SetUp() override {
        EngineTest::SetUp();
        BlockungSpeicherFreigeben(); // the entry creates its own state
        jg.fach(QStringLiteral("D"));
        jg.fach(QStringLiteral("E"));
        jg.kurs(QStringLiteral("D1"), QStringLiteral("D"));
        jg.kurs(QStringLiteral("E1"), QStringLiteral("E"));
        jg.kurs(QStringLiteral("E2"), QStringLiteral("E"));
        jg.kurs(QStringLiteral("E3"), QStringLiteral("E"));
        jg.schiene(1, {{"D1", 2}});
        jg.schiene(2, {{"E1", 2}});
        jg.schiene(10, {{"E2", 2}});
        jg.schuelerNeu(QStringLiteral("Anna"), {{"D", "D1"}, {"E", "E1"}});
        jg.schuelerNeu(QStringLiteral("Bob"), {{"D", ""}, {"E", ""}});
        jg.tabellenFuellen();
        ini.WriteInteger(QStringLiteral("Einstellungen"), QStringLiteral("BlockungAnzeigeSchienen"), 8);
        ini.WriteInteger(QStringLiteral("Einstellungen"), QStringLiteral("BlockungAnzeigeKurseProSchiene"), 5);
        vorher = JahrgangIni;
        JahrgangIni = &ini;
    }
    void TearDown() override {
        JahrgangIni = vorher;
        EinstellungenLesen();
        EngineTest::TearDown();
    }
    // Opens the window and lets `benutzer` drive it; the window must be closed at the end.
    // ausDenDateien: the year group of the file objects (as the main window opens it) instead of jg.
    void oeffnen(const std::function<void(TManuelleBlockungDlg&)>& benutzer, bool ausDenDateien = false) {
        // The windows it opens in turn go to andereFenster.
        fenster.each<TManuelleBlockungDlg>(benutzer, [this](QDialog& dialog) {
            EXPECT_TRUE(andereFenster) << "unexpected window " << dialog.windowTitle().toStdString();
            return andereFenster ? andereFenster(dialog) : int(QDialog::Rejected);
        });
        if (ausDenDateien)
            KursblockungStarten();
        else
            KursblockungStarten(jg.jahrgang());
        EXPECT_GT(fenster.shown(), 0);
        EXPECT_EQ(Blockung, nullptr);
        EXPECT_EQ(ManuelleBlockungDlg, nullptr);
    }
    static void schliessen(TManuelleBlockungDlg& form) { form.Aktion(QStringLiteral("MenuBeenden"))->trigger(); }
    // Slot z of rail s made current, as a click does.
    static void schieneWaehlen(int s, int z = 1) {
        TSeGrid* grid = SchienenGrids[s];
        grid->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(grid->window()));
        grid->setFocus();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, z).ToQRect().center());
        ASSERT_EQ(AktSchiene, s);
        ASSERT_EQ(grid->Row(), z);
    }
    static QPoint mitte(QWidget* w) { return w->mapToGlobal(w->rect().center()); }
    // Drops the course in column c of the course grid onto rail z.
    static void ziehen(TManuelleBlockungDlg& form, int c, int z) {
        form.GridKurse->setFocus();
        form.GridKurse->FocusCell(c, 1);
        TDragController::instance().Beginnen(form.GridKurse);
        TDragController::instance().Ablegen(SchienenGrids[z]->viewport(), mitte(SchienenGrids[z]->viewport()));
    }

    TMemIniFile ini;
    TMemIniFile* vorher = nullptr;
    // Drives a window the blocking window opens modally; returns its result.
    std::function<int(QDialog&)> andereFenster;
    ScriptedWindows fenster;
};
