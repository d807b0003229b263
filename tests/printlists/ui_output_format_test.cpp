// "Ausgabeformat wählen" driven as the user would.
#include "tests/printlists/report_ui_fixture.h"

#include "printlists/ui/output_format_dialog.h"
#include "tests/support/button_keys.h"

#include <QPushButton>

namespace {

class PrintExportDialog : public ReportUiTest {};

// Each row pairs a button's object name with its caption and the code AusgabeformatWaehlen returns
// for it. Every pass opens a fresh dialog.
TEST_F(PrintExportDialog, EachButtonGivesItsChoice) {
    const struct {
        const char* knopf;
        const char* text;
        int wahl;
    } faelle[] = {{"BitBtnDrucken", "Druckvorschau", 1},
                  {"BitBtnExcel", "Excel starten", 2},
                  {"BitBtnSpeichern", "Speichern als Textdatei", 3},
                  {"BitBtnAbbrechen", "Abbrechen", 0}};
    for (const auto& f : faelle) {
        // The trace names the button in any failure, since all four rows run in one test.
        SCOPED_TRACE(f.knopf);
        Bedienen({[&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Ausgabeformat wählen");
            EXPECT_EQ(Kind<QPushButton>(d, f.knopf)->text(), QString::fromUtf8(f.text));
            Klicken(d, f.knopf);
            // The click alone must close the dialog, with no further step.
            EXPECT_FALSE(d.isVisible());
        }});
        // Per the table: 1 is the print preview, 2 starts Excel, 3 saves a text file and 0 is
        // cancel.
        EXPECT_EQ(drucklisten::AusgabeformatWaehlen(), f.wahl);
    }
}

TEST_F(PrintExportDialog, EscapeCancelsAndThePlaceIsNotRemembered) {
    Bedienen({[&](QDialog& d) {
        // The dialog is moved first, so a stored position would differ from the default one.
        d.move(d.pos() + QPoint(40, 30));
        QTest::keyClick(&d, Qt::Key_Escape);
    }});
    EXPECT_EQ(drucklisten::AusgabeformatWaehlen(), 0);
    // After Escape, the file read from DateiAnzeige must not mention the form, so a cancelled
    // dialog stores no place.
    EXPECT_FALSE(readFileBytes(DateiAnzeige).contains("FormDrExport"));
}

// Enter on a focused button gives that button's choice, not the default's.
using StumblesEnterOutputFormat = PrintExportDialog;

// Same codes as above without the captions. Each button is reached by Enter rather than a click,
// and the dialog must still close.
TEST_F(StumblesEnterOutputFormat, EachButtonGivesItsChoice) {
    const struct {
        const char* knopf;
        int wahl;
    } faelle[] = {{"BitBtnDrucken", 1}, {"BitBtnExcel", 2}, {"BitBtnSpeichern", 3}, {"BitBtnAbbrechen", 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.knopf);
        Bedienen({[&](QDialog& d) {
            EXPECT_TRUE(EnterAufKnopf(d, QString::fromLatin1(f.knopf)));
            EXPECT_FALSE(d.isVisible());
        }});
        EXPECT_EQ(drucklisten::AusgabeformatWaehlen(), f.wahl);
    }
}

} // namespace
