// The designer's page property "Spalten": a number outside 1 to 20 is named when it
// is taken over, and the page keeps its columns; a number that fits is taken as typed.
#include "tests/printlists/report_samples.h"
#include "tests/printlists/report_ui_fixture.h"

#include "printlists/report/ui/designer_properties.h"
#include "printlists/report/ui/designer_window.h"

#include <QFile>
#include <QSpinBox>

namespace {

using namespace report;

class Typed3DesignerColumns : public ReportUiTest {};

TEST_F(Typed3DesignerColumns, AColumnCountIsTakenAsTypedOrRefusedByName) {
    // The sample is copied to a fixed path on each run. Removing the old file first is needed
    // because QFile::copy does not overwrite an existing target.
    const QString datei = PfadReportsSe + "/liste.fr3";
    QFile::remove(datei);
    ASSERT_TRUE(QFile::copy(samples::datenPfad("dreispaltig.fr3"), datei));
    const struct {
        const char* getippt;
        int spalten; // the page's columns afterwards
        bool verweigert;
    } faelle[] = {{"0", 1, true}, {"21", 1, true}, {"", 1, true}, {"3", 3, false}, {"20", 20, false}};
    Bedienen({[&](QDialog& d) {
        auto& f = static_cast<DesignerFenster&>(d);
        f.waehlen({});
        auto* spin = Kind<QSpinBox>(*f.Eigenschaften, "SpinSpalten");
        for (const auto& fall : faelle) {
            SCOPED_TRACE(fall.getippt);
            // Before each case the page is reset to 1 column and the properties are shown again.
            // That way a refused case must leave exactly 1, and no case inherits the previous
            // case's value.
            f.bericht().pages[0]->columns = 1;
            f.Eigenschaften->zeigen(f.bericht(), 0, QString());
            // Boxes already shown are counted, so only this case's message is checked.
            const int schon = int(boxen->messageTexts().size());
            spin->setFocus();
            spin->selectAll();
            QTest::keyClick(spin, Qt::Key_Backspace);
            QTest::keyClicks(spin, QString::fromUtf8(fall.getippt));
            // The answer for the expected refusal box is queued before the click that raises it.
            if (fall.verweigert)
                boxen->answer(mrOk);
            Klicken(*f.Eigenschaften, "ButtonUebernehmen");
            EXPECT_EQ(f.bericht().pages[0]->columns, fall.spalten);
            if (fall.verweigert) {
                ASSERT_EQ(boxen->messageTexts().size(), schon + 1);
                EXPECT_EQ(boxen->messageTexts().last(),
                          QStringLiteral("Im Feld \"Spalten\" sind nur Zahlen von 1 bis 20 möglich."));
                EXPECT_TRUE(spin->hasFocus());
                // The refused text stays in the spin box as typed, where the user can correct it.
                EXPECT_EQ(spin->text(), QString::fromUtf8(fall.getippt));
            } else {
                EXPECT_EQ(boxen->messageTexts().size(), schon);
            }
        }
        // Rejecting the designer ends the scripted step; the question about the changed page is
        // answered by the mrNo queued below.
        d.reject();
    }});
    boxen->answer(mrNo); // closing with changes: not saved
    // Opens the designer on the copy; the scripted step and the queued answers run while it is
    // shown.
    DesignerDateiZeigen(datei);
}

} // namespace
