/*
 * Drives the exam-planning settings dialog through a scripted window and checks what it shows and
 * what it writes to the "Pruefungsplanung" ini section. SetUp clears the global settings record,
 * fills it with defaults and seeds the section with a few stored values, so each test can tell
 * stored values apart from defaults. Each test passes a step to Bedienen, which scripts the next
 * shown dialog and then opens it. The step runs while the dialog is modal and has to close it with
 * OK or Abbrechen. Replies to the time, colour and confirmation dialogs are queued beforehand
 * through AuswahlDialogErsatz and ScopedDialogs.
 */
#include "exams/exam_settings.h"
#include "exams/ui/exam_settings_dialog.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/string_grid.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"
#include "tests/support/settings_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// Section read by Wert and snapshotted by CancelWritesNothing; it has to match the bracketed
// header seeded in SetUp.
const QString kDialogSektion = QStringLiteral("Pruefungsplanung");

class ExamSettingsDialog : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        // The record is cleared before the defaults are applied, so no value from an earlier test
        // can survive into this one.
        PpEinstellungen = tRecPpEinstellungen{};
        PpEinstellungenVorgabe(PpTeilAlle);
        // Seeded values differ from the defaults (column width 150, duration V 25, time 2 at
        // 08:30), so the dialog has to show them over the defaults. Zeit3 holds midnight, which
        // the grid shows as an empty cell.
        m_ini->SetStrings(QStringLiteral("[Pruefungsplanung]\r\nFePlanSpaltenbreite=150\r\nPrAufsichten=0\r\n"
                                         "Zeit2=08:30:00\r\nZeit3=00:00:00\r\nVorgabeDauerV=25\r\n"));
    }
    void TearDown() override {
        // The time hook is global; clearing it keeps a lambda that captured a finished test's
        // locals from being called by a later test.
        AuswahlDialogErsatz().Uhrzeit = nullptr;
        // Fails the test if the step given to Bedienen never ran, for example because the dialog
        // was not opened.
        EXPECT_TRUE(m_fenster.allShown()) << "a scripted window was not shown";
        PpEinstellungen = tRecPpEinstellungen{};
        SettingsTest::TearDown();
    }
    // The reference dynamic_cast throws std::bad_cast if another dialog type is shown.
    // PpEinstellungenBearbeiten returns only after the dialog has closed, so checks placed after
    // Bedienen see what OK wrote.
    void Bedienen(std::function<void(TFormEinstellungenPp&)> schritt) {
        m_fenster.script({[schritt](QDialog& d) { schritt(dynamic_cast<TFormEinstellungenPp&>(d)); }});
        PpEinstellungenBearbeiten();
    }
    // The "<fehlt>" fallback separates a key that is absent from one stored as an empty string.
    QString Wert(const char* schluessel) const {
        return m_ini->ReadString(kDialogSektion, QString::fromLatin1(schluessel), QStringLiteral("<fehlt>"));
    }
    // Clicks the centre of the time column (column 1) in the given row; mouse input for the grid
    // has to go to its viewport.
    static void ZeileAnklicken(TFormEinstellungenPp& f, int zeile) {
        TStringGrid* g = f.GridZeiten;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(1, zeile).ToQRect().center());
    }
    // selectAll makes the typed text replace the current value instead of being appended to it.
    static void Eintippen(QSpinBox* spin, const QString& text) {
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, text);
    }

    ScopedDialogs dialogs;
    ScriptedWindows m_fenster{ScriptedWindows::Options{false, false, false}};
};

// Width 150 and duration V 25 come from the ini, while duration P 30 and 3 students per group are
// defaults. The grid has 31 rows: a header row plus Zeit 1 to Zeit 30.
TEST_F(ExamSettingsDialog, OpensOnTheFirstPageWithTheStoredValuesOverTheDefaults) {
    Bedienen([](TFormEinstellungenPp& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Einstellungen der Prüfungsplanung"));
        EXPECT_EQ(f.PageControl1->currentIndex(), 0);
        EXPECT_EQ(f.PageControl1->tabText(0), QStringLiteral("Anzeige"));
        EXPECT_EQ(f.PageControl1->tabText(1), QStringLiteral("Vorgaben"));
        EXPECT_EQ(f.SpinEditSpaltenbreite->value(), 150);
        EXPECT_FALSE(f.CheckBoxAufsichten->isChecked());
        EXPECT_EQ(f.Farbe(), 0xFFFF80);
        EXPECT_EQ(f.SpinEditDauerV->value(), 25);
        EXPECT_EQ(f.SpinEditDauerP->value(), 30);
        EXPECT_EQ(f.SpinEditSchuelerProGruppe->value(), 3);
        EXPECT_EQ(f.GridZeiten->RowCount(), 31);
        EXPECT_EQ(f.GridZeiten->Cells(0, 1), QStringLiteral("Zeit 1"));
        EXPECT_EQ(f.GridZeiten->Cells(0, 30), QStringLiteral("Zeit 30"));
        EXPECT_EQ(f.GridZeiten->Cells(1, 2), QStringLiteral("08:30"));
        EXPECT_EQ(f.GridZeiten->Cells(1, 3), QString());
        // The time column is wide enough for a time.
        EXPECT_GE(f.GridZeiten->ColWidths(1), f.fontMetrics().horizontalAdvance(QStringLiteral("00:00")));
        f.ButtonAbbrechen->click();
    });
}

// The hook records each time it is offered and answers with the next queued time. Row 1 is empty
// and offers 00:00. Row 2 offers the stored 08:30 and gets 00:00, which empties the cell. Row 4 is
// empty, offers 00:00 and gets 07:05.
TEST_F(ExamSettingsDialog, TimeCellsGoThroughTheTimeDialogAndMidnightIsStoredAsNoTime) {
    QList<QTime> angeboten;
    QList<QTime> antworten{QTime(9, 15), QTime(0, 0), QTime(7, 5)};
    AuswahlDialogErsatz().Uhrzeit = [&](QTime& zeit) {
        angeboten << zeit;
        zeit = antworten.takeFirst();
        return true;
    };
    Bedienen([](TFormEinstellungenPp& f) {
        f.PageControl1->setCurrentIndex(1);
        ZeileAnklicken(f, 1);
        EXPECT_EQ(f.GridZeiten->Cells(1, 1), QStringLiteral("09:15"));
        ZeileAnklicken(f, 2);
        EXPECT_EQ(f.GridZeiten->Cells(1, 2), QString());
        // Return on the selected row opens the same time dialog as a click on the cell.
        f.GridZeiten->SetRow(4);
        f.GridZeiten->setFocus();
        QTest::keyClick(f.GridZeiten, Qt::Key_Return);
        EXPECT_EQ(f.GridZeiten->Cells(1, 4), QStringLiteral("07:05"));
        // A text that is no time counts as none.
        f.GridZeiten->SetCells(1, 5, QStringLiteral("08.00"));
        f.ButtonOk->click();
    });
    // Exactly three offers were made, so the text typed into row 5 went past the dialog and was
    // saved as midnight.
    EXPECT_EQ(angeboten, (QList<QTime>{QTime(0, 0), QTime(8, 30), QTime(0, 0)}));
    EXPECT_EQ(Wert("Zeit1"), QStringLiteral("09:15:00"));
    EXPECT_EQ(Wert("Zeit2"), QStringLiteral("00:00:00"));
    EXPECT_EQ(Wert("Zeit4"), QStringLiteral("07:05:00"));
    EXPECT_EQ(Wert("Zeit5"), QStringLiteral("00:00:00"));
    // Counts the keys in the section after OK.
    EXPECT_EQ(m_ini->ReadSection(kDialogSektion).size(), 38);
}

// The colour dialog answers 0x0000FF. The value is stored as decimal 255, and the edit field shows
// it as pure red, so the low byte is the red component.
TEST_F(ExamSettingsDialog, TheColourComesFromTheColourDialogAndOkWritesEveryControl) {
    dialogs->answerColor(0x0000FF);
    Bedienen([](TFormEinstellungenPp& f) {
        QTest::mouseClick(f.EditFarbe, Qt::LeftButton);
        EXPECT_EQ(f.Farbe(), 0x0000FF);
        EXPECT_EQ(f.EditFarbe->palette().color(QPalette::Base), QColor(255, 0, 0));
        f.CheckBoxAufsichten->setChecked(true);
        Eintippen(f.SpinEditAbstand, QStringLiteral("2"));
        f.PageControl1->setCurrentIndex(1);
        Eintippen(f.SpinEditDauerB, QStringLiteral("10"));
        Eintippen(f.SpinEditSchuelerProGruppe, QStringLiteral("4"));
        f.ButtonOk->click();
    });
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].what, QStringLiteral("color"));
    EXPECT_EQ(Wert("FePlanFarbeSchueler"), QStringLiteral("255"));
    EXPECT_EQ(Wert("PrAufsichten"), QStringLiteral("1"));
    EXPECT_EQ(Wert("PrAbstand"), QStringLiteral("2"));
    // Controls the step never touched are still written with their loaded values: 150, 25 and
    // 08:30.
    EXPECT_EQ(Wert("FePlanSpaltenbreite"), QStringLiteral("150"));
    EXPECT_EQ(Wert("VorgabeDauerB"), QStringLiteral("10"));
    EXPECT_EQ(Wert("VorgabeDauerV"), QStringLiteral("25"));
    EXPECT_EQ(Wert("SchuelerProGruppe"), QStringLiteral("4"));
    EXPECT_EQ(Wert("Zeit2"), QStringLiteral("08:30:00"));
}

// The first confirmation is cancelled and the second is confirmed. On the display page, defaults
// reset only that page's values: width 120, distance 0, supervisors on. Duration P 40 from the
// other page and time 2 keep their values.
TEST_F(ExamSettingsDialog, DefaultsOnTheDisplayPageResetOnlyItsFourValues) {
    dialogs->answerCancel();
    dialogs->answer(mrOk);
    Bedienen([](TFormEinstellungenPp& f) {
        f.PageControl1->setCurrentIndex(1);
        Eintippen(f.SpinEditDauerP, QStringLiteral("40"));
        f.PageControl1->setCurrentIndex(0);
        Eintippen(f.SpinEditAbstand, QStringLiteral("3"));
        f.ButtonVorgabe->click(); // cancelled
        EXPECT_EQ(f.SpinEditAbstand->value(), 3);
        f.ButtonVorgabe->click();
        EXPECT_EQ(f.SpinEditSpaltenbreite->value(), 120);
        EXPECT_EQ(f.SpinEditAbstand->value(), 0);
        EXPECT_TRUE(f.CheckBoxAufsichten->isChecked());
        EXPECT_EQ(f.SpinEditDauerP->value(), 40);
        EXPECT_EQ(f.SpinEditDauerV->value(), 25);
        EXPECT_EQ(f.GridZeiten->Cells(1, 2), QStringLiteral("08:30"));
        f.ButtonOk->click();
    });
    // Entry 0 is the cancelled confirmation; entry 1 is the confirmed warning.
    ASSERT_EQ(dialogs->shown().size(), 2);
    EXPECT_EQ(dialogs->shown()[1].text,
              QStringLiteral("Alle Einstellungen werden auf die Standardwerte zurückgesetzt."));
    EXPECT_EQ(dialogs->shown()[1].kind, MessageKind::Warning);
    EXPECT_EQ(Wert("FePlanSpaltenbreite"), QStringLiteral("120"));
    EXPECT_EQ(Wert("PrAufsichten"), QStringLiteral("1"));
    EXPECT_EQ(Wert("VorgabeDauerP"), QStringLiteral("40"));
    EXPECT_EQ(Wert("Zeit2"), QStringLiteral("08:30:00"));
}

// On the presets page, defaults clear the times and set duration V to 20. The width of 90 typed on
// the display page stays.
TEST_F(ExamSettingsDialog, DefaultsOnThePresetsPageClearTheTimes) {
    dialogs->answer(mrOk);
    Bedienen([](TFormEinstellungenPp& f) {
        Eintippen(f.SpinEditSpaltenbreite, QStringLiteral("90"));
        f.PageControl1->setCurrentIndex(1);
        f.ButtonVorgabe->click();
        EXPECT_EQ(f.GridZeiten->Cells(1, 2), QString());
        EXPECT_EQ(f.SpinEditDauerV->value(), 20);
        EXPECT_EQ(f.SpinEditSpaltenbreite->value(), 90);
        f.ButtonOk->click();
    });
    EXPECT_EQ(Wert("Zeit2"), QStringLiteral("00:00:00"));
    EXPECT_EQ(Wert("FePlanSpaltenbreite"), QStringLiteral("90"));
}

// Reset, colour and typed width all change only the dialog. After cancelling, the section matches
// the snapshot key for key.
TEST_F(ExamSettingsDialog, CancelWritesNothing) {
    const QStringList vorher = m_ini->ReadSectionValues(kDialogSektion);
    dialogs->answer(mrOk);
    dialogs->answerColor(0x00FF00);
    Bedienen([](TFormEinstellungenPp& f) {
        f.ButtonVorgabe->click();
        QTest::mouseClick(f.EditFarbe, Qt::LeftButton);
        Eintippen(f.SpinEditSpaltenbreite, QStringLiteral("99"));
        f.ButtonHilfe->click(); // nothing behind it
        EXPECT_TRUE(f.isVisible());
        f.ButtonAbbrechen->click();
    });
    EXPECT_EQ(m_ini->ReadSectionValues(kDialogSektion), vorher);
    // As the planning window does after the dialog: read again, as stored.
    PpEinstellungenLesen(PpTeilAlle);
    EXPECT_EQ(PpEinstellungen.einFePlanSpaltenbreite, 150);
}

} // namespace
