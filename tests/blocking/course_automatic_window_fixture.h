#pragma once

// The course automatic's window on a small year group, opened from the blocking
// window's menu as a user opens it (made the active window, so keys reach it).
#include "blocking/course_automatic_store.h"
#include "blocking/ui/course_automatic_window.h"
#include "courseapp/core/year_group_globals.h"
#include "foundation/files/mem_ini.h"
#include "foundation/ui/se_grid.h"
#include "tests/blocking/course_automatic_fixture.h"
#include "tests/support/scripted_windows.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

inline constexpr std::uint64_t Startwert = 11;

class CourseAutomaticWindow : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        KursautomatikJahrgangAufbauen(jg);
        ASSERT_TRUE(laden(10));
        JahrgangIni = &ini;
        start = std::make_unique<tVerteilung>();
        VerteilungKopieren(*start, z().Verteilung);
    }
    void TearDown() override {
        JahrgangIni = nullptr;
        EngineTest::TearDown();
    }

    // Opens the window from the blocking window's menu; `user` drives it and closes it.
    int oeffnen(const std::function<void(TFormKursoptimierung&)>& user) {
        int ergebnis = -1;
        fenster.each<TFormKursoptimierung>([&](TFormKursoptimierung& form) {
            user(form);
            ergebnis = form.result();
        });
        KursautomatikStarten(0);
        EXPECT_GT(fenster.shown(), 0);
        return ergebnis;
    }

    // Types the pass limit, fixes the seed and presses Start; "Fertig" is answered
    // when fertig is set.
    void laufen(TFormKursoptimierung& form, int durchlaeufe, bool fertig = true) {
        form.SpinDurchlaeufe->selectAll();
        QTest::keyClicks(form.SpinDurchlaeufe, QString::number(durchlaeufe));
        form.Automatik->FesterStartwert = Startwert;
        if (fertig)
            dialogs->answer(mrOk);
        QTest::mouseClick(form.ButtonStart1, Qt::LeftButton);
    }

    // A click on the box itself, as a user aims at it.
    static void ankreuzen(QCheckBox* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
    }
    static void zelleKlicken(TSeGrid* grid, int c, int r) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(c, r).ToQRect().center());
    }

    TMemIniFile ini;
    std::unique_ptr<tVerteilung> start;
    ScriptedWindows fenster{ScriptedWindows::Options{false, true, false}};
};
