// "Informationen zur Druckliste" on one entry of the main window's panel.
#include "tests/printlists/print_list_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Each test opens the info dialog on the fixture's `liste` and then checks which of that entry's
// fields the dialog wrote back.
class PrintListInfoDialog : public PrintListTest {
protected:
    // This is the entry the dialog edits by reference. It starts visible, so "inaktiv" is
    // unchecked, and its user name "Statistik" is the text that gets replaced.
    tRecDruckliste liste{3,
                         true,
                         QStringLiteral("Formulare"),
                         QStringLiteral("Fachwahlstatistik"),
                         QStringLiteral("Statistik"),
                         QStringLiteral("Schülerzahlen der einzelnen Fächer")};

    // Shows the dialog, checks what it shows, changes the user name and the switch,
    // and leaves by the button.
    bool Bearbeiten(const char* aKnopf) {
        // The handler is registered before the call at the end of this method, which opens the
        // dialog. Its checks run while that call is waiting.
        Bedienen({[&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Informationen zur Druckliste"));
            auto* original = Kind<QLineEdit>(d, "EditNameOriginal");
            auto* benutzer = Kind<QLineEdit>(d, "EditNameBenutzer");
            EXPECT_EQ(original->text(), QStringLiteral("Fachwahlstatistik"));
            EXPECT_TRUE(original->isReadOnly());
            EXPECT_EQ(benutzer->text(), QStringLiteral("Statistik"));
            EXPECT_EQ(Kind<QPlainTextEdit>(d, "MemoBeschreibung")->toPlainText(),
                      QStringLiteral("Schülerzahlen der einzelnen Fächer"));
            EXPECT_TRUE(Kind<QPlainTextEdit>(d, "MemoBeschreibung")->isReadOnly());
            EXPECT_EQ(Kind<QLineEdit>(d, "EditKategorie")->text(), QStringLiteral("Formulare"));
            auto* inaktiv = Kind<QCheckBox>(d, "CheckBoxInaktiv");
            EXPECT_EQ(inaktiv->text(), QStringLiteral("inaktiv"));
            EXPECT_FALSE(inaktiv->isChecked());
            EXPECT_TRUE(Kind<QPushButton>(d, "ButtonOk")->isDefault());
            // Selecting all first makes the typed keys replace "Statistik". Otherwise they would
            // be added to the existing text.
            benutzer->selectAll();
            QTest::keyClicks(benutzer, QStringLiteral("Wahlen"));
            // The click lands near the left edge, halfway down, so it falls inside the check box
            // whatever the box's width.
            QTest::mouseClick(inaktiv, Qt::LeftButton, {}, QPoint(6, inaktiv->height() / 2));
            Klicken(d, aKnopf);
        }});
        // The result is true for "ButtonOk" and false for "ButtonAbbrechen", as the two tests
        // check.
        return ::DrucklisteInfoBearbeiten(liste);
    }
};

TEST_F(PrintListInfoDialog, OkTakesTheUserNameAndTheSwitch) {
    EXPECT_TRUE(Bearbeiten("ButtonOk"));
    EXPECT_EQ(liste.dlTextBenutzer, QStringLiteral("Wahlen"));
    // Checking "inaktiv" clears dlVisible, so the switch is stored inverted.
    EXPECT_FALSE(liste.dlVisible);
    // The original name and the description are shown read-only, so OK must leave them unchanged.
    EXPECT_EQ(liste.dlText, QStringLiteral("Fachwahlstatistik"));
    EXPECT_EQ(liste.dlBeschreibung, QStringLiteral("Schülerzahlen der einzelnen Fächer"));
}

// Both edits are made in the dialog before cancelling, so this checks that none of them reaches
// the entry.
TEST_F(PrintListInfoDialog, CancelAfterEditsChangesNothing) {
    EXPECT_FALSE(Bearbeiten("ButtonAbbrechen"));
    EXPECT_EQ(liste.dlTextBenutzer, QStringLiteral("Statistik"));
    EXPECT_TRUE(liste.dlVisible);
}

} // namespace
