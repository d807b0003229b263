// "von Stunde" and "bis Stunde" of the student timetable's print settings: a lesson
// typed outside the plan's rows is named when printing, the dialog stays open with
// the field focused, and nothing is written; a lesson that fits is stored as typed.
#include "tests/printlists/timetable_print_fixture.h"

#include <QSpinBox>

namespace {

class Typed3TimetableLessons : public TimetablePrintTest {
protected:
    void SetUp() override {
        TimetablePrintTest::SetUp();
        tabellenAusArrays();
        plan({"MA1;1;2;MUE;A1;1;"});
        // The student choice is cancelled: only the settings matter here.
        AuswahlDialogErsatz().AuswahlDlg = [](TStringList&, TStringList&, const QString&) { return false; };
    }
};

TEST_F(Typed3TimetableLessons, ALessonIsStoredAsTypedOrRefusedByName) {
    const struct {
        const char* feld;
        const char* schluessel;
        const char* getippt;
        const char* fehler; // null: stored
        const char* gespeichert;
    } faelle[] = {
        {"VonStSpinEdit", "StundenVonSt", "12", nullptr, "13"},
        {"NachStSpinEdit", "StundenBisSt", "15", nullptr, "16"},
        {"VonStSpinEdit", "StundenVonSt", "25", "Im Feld \"von Stunde\" sind nur Zahlen von 0 bis 20 möglich.", "4"},
        {"NachStSpinEdit", "StundenBisSt", "99", "Im Feld \"bis Stunde\" sind nur Zahlen von 0 bis 20 möglich.", "21"},
        {"NachStSpinEdit", "StundenBisSt", "", "Im Feld \"bis Stunde\" sind nur Zahlen von 0 bis 20 möglich.", "21"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.feld) + " \"" + fall.getippt + "\"");
        m_ini->WriteString("DruckEinzelplanSchüler", "StundenVonSt", "4");
        m_ini->WriteString("DruckEinzelplanSchüler", "StundenBisSt", "21");
        const int schon = int(boxen->messageTexts().size());
        Bedienen({[&](QDialog& d) {
            auto* spin = Kind<QSpinBox>(d, fall.feld);
            spin->setFocus();
            spin->selectAll();
            QTest::keyClick(spin, Qt::Key_Backspace);
            QTest::keyClicks(spin, QString::fromUtf8(fall.getippt));
            if (fall.fehler) {
                boxen->answer(mrOk);
                Klicken(d, "ButtonDrucken");
                ASSERT_EQ(boxen->messageTexts().size(), schon + 1);
                EXPECT_EQ(boxen->messageTexts().last(), QString::fromUtf8(fall.fehler));
                EXPECT_TRUE(d.isVisible());
                EXPECT_TRUE(spin->hasFocus());
                EXPECT_EQ(spin->text(), QString::fromUtf8(fall.getippt));
                Klicken(d, "ButtonAbbrechen");
            } else {
                Klicken(d, "ButtonDrucken");
                EXPECT_EQ(boxen->messageTexts().size(), schon);
            }
        }});
        ::DrucklisteAufrufen(QStringLiteral("Stundenplan Schüler (Einzelplan)"));
        EXPECT_EQ(m_ini->ReadString("DruckEinzelplanSchüler", fall.schluessel, {}),
                  QString::fromUtf8(fall.gespeichert));
    }
}

} // namespace
