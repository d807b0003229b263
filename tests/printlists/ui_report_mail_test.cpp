// The preview's "E-Mail" menu: a format chosen there goes to the mail program,
// and without one the message says where the file stays.
#include "tests/printlists/report_samples.h"
#include "tests/printlists/report_ui_fixture.h"

#include "printlists/report/exports.h"
#include "printlists/report/ui/preview_window.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {

using namespace report;

// Each test chooses one export format in the e-mail menu, closes the preview, and then checks the
// recorded shell call and the file written.
class ReportWholeExportPreview : public ReportUiTest {
protected:
    // The menu offers every export; a format is chosen as the menu would.
    static void Waehlen(QDialog& d, const QString& endung) {
        // Besides choosing, checks that the button is enabled and that its menu holds one action
        // for each entry of ExportFormate().
        auto* knopf = Kind<QToolButton>(d, "ButtonEMail");
        ASSERT_TRUE(knopf && knopf->menu());
        EXPECT_TRUE(knopf->isEnabled());
        EXPECT_EQ(knopf->menu()->actions().size(), int(ExportFormate().size()));
        auto* aktion = knopf->menu()->findChild<QAction*>("AktionEMail" + endung.toUpper());
        ASSERT_TRUE(aktion) << endung.toStdString();
        aktion->trigger();
    }
};

// No answer is queued and shown() stays empty: a hand-over that succeeds shows no box.
TEST_F(ReportWholeExportPreview, AChosenFormatIsHandedToTheMailProgram) {
    auto r = samples::dreispaltig();
    samples::zeilenZeigen(*r, 5);
    r->name = QStringLiteral("Kursliste");
    Bedienen({[&](QDialog& d) {
        Waehlen(d, "csv");
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    const QString datei = PfadLokal + "/Mail/Kursliste.csv";
    ASSERT_EQ(folder->shell.calls.size(), 1);
    EXPECT_EQ(folder->shell.calls[0].target, "xdg-email");
    // Only "--attach" and the full path go to xdg-email.
    EXPECT_EQ(folder->shell.calls[0].arguments, (QStringList{"--attach", datei}));
    EXPECT_EQ(readFileBytes(datei), CsvBytes(r->prepared()));
    EXPECT_TRUE(boxen->shown().isEmpty());
}

TEST_F(ReportWholeExportPreview, WithoutAMailProgramAMessageSaysWhereTheFileIs) {
    auto r = samples::dreispaltig();
    samples::zeilenZeigen(*r, 5);
    // A failed start gives the "kein E-Mail-Programm gefunden" text, the -1 case of
    // EMailFehlerText.
    folder->shell.succeed = false;
    boxen->answer(mrOk);
    Bedienen({[&](QDialog& d) {
        Waehlen(d, "pdf");
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    // No name is set here, so the file is named "Bericht.pdf".
    const QString datei = PfadLokal + "/Mail/Bericht.pdf";
    ASSERT_EQ(boxen->shown().size(), 1);
    EXPECT_EQ(boxen->shown().at(0).text,
              QStringLiteral("Es wurde kein E-Mail-Programm gefunden (xdg-email). Der Bericht wurde als \"%1\" "
                             "gespeichert und kann von Hand angehängt werden.")
                  .arg(datei));
    EXPECT_TRUE(readFileBytes(datei).startsWith("%PDF"));
}

} // namespace
