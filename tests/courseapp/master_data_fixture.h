/*
 * A gtest base fixture for tests that drive master-data windows, built on SettingsTest. For each
 * test it holds a ScopedYearGroupFiles, adds records through the stammdaten helpers, and clicks
 * buttons, types into fields and reads grid columns. A test gives the steps for its modal windows
 * through Bedienen before it triggers the code that opens them. TearDown then fails the test if
 * any scripted window never appeared.
 */
#pragma once

#include "coursedata/file_objects.h"
#include "foundation/ui/se_grid.h"
#include "tests/courseapp/master_data_records.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"
#include "tests/support/settings_fixture.h"
#include "tests/support/year_group_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

// A year group's settings and empty file objects, scripted boxes, and modal
// windows driven by the steps a test gives.
class MasterDataWindowTest : public SettingsTest {
protected:
    using Schritt = std::function<void(QDialog&)>;

    void SetUp() override {
        SettingsTest::SetUp();
        // The year group files are made after the settings and are reset in TearDown before the
        // settings are torn down, so they never outlive them.
        m_dateien = std::make_unique<ScopedYearGroupFiles>();
    }
    void TearDown() override {
        // Checked while the files still exist, so a step that was never run is reported before
        // anything is torn down.
        EXPECT_TRUE(m_fenster.allShown()) << "a scripted window was not shown";
        m_dateien.reset();
        SettingsTest::TearDown();
    }
    // Hands the steps to m_fenster, which runs them against the modal windows the test opens
    // afterwards.
    void Bedienen(std::initializer_list<Schritt> schritte) { m_fenster.script(schritte); }

    static void Fach(const char* kurz, const char* lang, int stunden = 0) { stammdaten::Fach(kurz, lang, stunden); }
    static void Kurs(const char* kurz, const char* fach, const char* leiter = "") {
        stammdaten::Kurs(kurz, fach, leiter);
    }
    static void Lehrer(const char* kurz) { stammdaten::Lehrer(kurz); }
    static void FachMitArt(const char* kurz, const char* lang, int art) { stammdaten::FachMitArt(kurz, lang, art); }
    static const tRecSeFach& FachGespeichert(const char* kurz) { return stammdaten::FachGespeichert(kurz); }
    // The two subjects most window tests start from: "De" Deutsch and "MA" Mathematik,
    // four hours each.
    static void DeutschUndMathematik() {
        Fach("De", "Deutsch", 4);
        Fach("MA", "Mathematik", 4);
    }
    // A student with the given subject in slot 1 and course in slot 1.
    static void Schueler(const char* nachname, const char* fach, const char* kurs = "", const char* klasse = "") {
        // The slot is always 1 here; the stammdaten function takes any slot.
        stammdaten::Schueler(nachname, fach, kurs, 1, klasse);
    }

    static void Klick(QAbstractButton* knopf) {
        // A failed ASSERT returns only from Klick: the click is skipped and the failure is
        // recorded, but the calling test goes on.
        ASSERT_TRUE(knopf->isEnabled()) << knopf->objectName().toStdString();
        knopf->click();
    }
    static void Tippen(QLineEdit* feld, const QString& text, bool ersetzen = true) {
        feld->setFocus();
        // With ersetzen false nothing is selected, so the keys are inserted at the field's current
        // cursor instead of replacing its text.
        if (ersetzen)
            feld->selectAll();
        QTest::keyClicks(feld, text);
    }
    static void Tippen(QSpinBox* feld, const QString& text) {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, text);
    }
    static void ZeileWaehlen(TSeGrid* grid, int zeile) {
        // Clicks the centre of the column-0 cell of the given row, which selects that row through
        // real mouse input.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(0, zeile).ToQRect().center());
    }
    static QStringList Spalte(TSeGrid* grid, int spalte) {
        QStringList s;
        // Starts at row 1, so row 0 (the header) is never returned. With RowCount 3 the list holds
        // rows 1 and 2, and value(1) is the second data row.
        for (int r = 1; r < grid->RowCount(); ++r)
            s.append(grid->Cells(spalte, r));
        return s;
    }

    // Scripted message boxes; tests set answers beforehand and read shownTexts afterwards.
    ScopedDialogs boxen;
    ScriptedWindows m_fenster{ScriptedWindows::Options{false, true, false}};

private:
    std::unique_ptr<ScopedYearGroupFiles> m_dateien;
};
