// The student timetables' print settings as the user types them: a value that cannot
// print is refused naming the field, the dialog stays open with that field focused
// and nothing is stored; what prints is still taken. "gültig ab" refuses a paste
// that does not fit whole.
#include "foundation/text/field_limits.h"
#include "tests/printlists/timetable_print_fixture.h"
#include "tests/support/button_keys.h"
#include "tests/support/typing_keys.h"

#include <QLineEdit>
#include <QSpinBox>

#include <vector>

namespace {

// Fixture for the value-rule cases. After the base setup it replaces the student choice with a
// handler that counts its calls and cancels. A print that gets past the settings dialog therefore
// ends at that choice without printing.
class ValueRulesTimetablePrint : public TimetablePrintTest {
protected:
    void SetUp() override {
        TimetablePrintTest::SetUp();
        tabellenAusArrays();
        // The student choice is cancelled: what counts here is the settings dialog.
        AuswahlDialogErsatz().AuswahlDlg = [this](TStringList&, TStringList&, const QString&) {
            ++m_auswahl;
            return false;
        };
    }
    // The stored timetable print section as "key=value" lines. The expected sections below are
    // compared with it in that form, and an empty list means nothing was stored.
    QStringList Gespeichert() const { return m_ini->ReadSectionValues(drucklisten::kStundenplanSektion); }

    // Counts how often the student choice was reached. The settings dialog hands on only after it
    // accepted the values, so this is 0 after a refusal and 1 after a taken print.
    int m_auswahl = 0;
};

// True when the window's focus is on aFeld itself or on a child widget of it, so a focus held
// inside the field also counts.
bool HatFokus(QWidget& aFenster, QWidget* aFeld) {
    QWidget* fokus = aFenster.focusWidget();
    return fokus && (fokus == aFeld || aFeld->isAncestorOf(fokus));
}

// One case of the table. It gives the list to print and the texts typed over named spin boxes. For
// a refusal it gives the box text and the field that must then hold the focus; for a taken print
// it gives the section expected in the file.
struct DruckFall {
    const char* name;
    const char* liste;
    std::vector<std::pair<const char*, const char*>> eingaben; // field, text typed
    const char* meldung;                                       // empty: taken
    const char* fokus;
    QStringList gespeichert; // the section when taken
};

const char* const kEinzel = "Stundenplan Schüler (Einzelplan)";
const char* const kGesamt = "Stundenplan Schüler (Gesamtplan)";

// The shipped templates place the plan from 40 to 715 report units right of a page
// margin of 10 mm on A4 (793.7 wide): it stays on the paper from -77 to 40.
const char* const kRandMeldung500 = "Mit dem linken Rand -500 läge der Plan außerhalb der Seite. Im Feld \"linker "
                                    "Rand\" sind nur Zahlen von -77 bis 40 möglich.";

TEST_F(ValueRulesTimetablePrint, ValuesThatCannotPrintAreRefusedNamingTheField) {
    // The margin cases bracket the range from both sides: -78 and 41 are refused, while -77 and 40
    // are taken. In the "one lesson" case the typed 5 is stored as StundenVonSt=6 and
    // StundenBisSt=6.
    const std::vector<DruckFall> faelle = {
        {"the first lesson after the last",
         kEinzel,
         {{"VonStSpinEdit", "7"}, {"NachStSpinEdit", "5"}},
         "Die Stunde im Feld \"von Stunde\" (7) liegt nach der im Feld \"bis Stunde\" (5).",
         "VonStSpinEdit",
         {}},
        {"a margin that puts the plan off the page",
         kEinzel,
         {{"SpinRandLinks", "-500"}},
         kRandMeldung500,
         "SpinRandLinks",
         {}},
        {"the overall plan judges the margin on its template",
         kGesamt,
         {{"SpinRandLinks", "-500"}},
         kRandMeldung500,
         "SpinRandLinks",
         {}},
        {"a margin one past the right edge",
         kEinzel,
         {{"SpinRandLinks", "41"}},
         "Mit dem linken Rand 41 läge der Plan außerhalb der Seite. Im Feld \"linker Rand\" sind nur Zahlen von -77 "
         "bis 40 möglich.",
         "SpinRandLinks",
         {}},
        {"a margin one past the left edge",
         kEinzel,
         {{"SpinRandLinks", "-78"}},
         "Mit dem linken Rand -78 läge der Plan außerhalb der Seite. Im Feld \"linker Rand\" sind nur Zahlen von -77 "
         "bis 40 möglich.",
         "SpinRandLinks",
         {}},
        {"a margin up to the right edge is taken",
         kEinzel,
         {{"SpinRandLinks", "40"}},
         "",
         "",
         {"RandLinks=40", "GültigAb=", "StundenVonSt=2", "StundenBisSt=11"}},
        {"a margin up to the left edge is taken",
         kGesamt,
         {{"SpinRandLinks", "-77"}},
         "",
         "",
         {"RandLinks=-77", "GültigAb=", "StundenVonSt=2", "StundenBisSt=11"}},
        {"one lesson is taken",
         kEinzel,
         {{"VonStSpinEdit", "5"}, {"NachStSpinEdit", "5"}},
         "",
         "",
         {"RandLinks=0", "GültigAb=", "StundenVonSt=6", "StundenBisSt=6"}},
    };
    for (const DruckFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case starts without a stored section. A refusal must therefore leave it empty, and
        // a taken case stores the values shown, including the unchanged lessons 2 to 11.
        m_ini->EraseSection(drucklisten::kStundenplanSektion);
        m_auswahl = 0;
        // A case is a refusal exactly when its message is not empty. Only refusals expect a box,
        // which is answered with OK.
        const bool refused = *f.meldung != 0;
        ScopedDialogs boxen;
        if (refused)
            boxen->answer(mrOk);
        bool offen = false;
        // Types each value over its spin box and presses Enter in the last one. If the dialog is
        // still open, it checks the focus and that nothing was stored yet, then cancels so
        // DrucklisteAufrufen returns.
        Bedienen({[&](QDialog& d) {
            for (const auto& [name, text] : f.eingaben) {
                auto* feld = Kind<QSpinBox>(d, name);
                ASSERT_TRUE(feld);
                FeldUeberschreiben(feld, QString::fromLatin1(text));
            }
            // Enter in the last field presses "&Drucken".
            EnterImFokus(d);
            // Still visible after Enter means the values were refused; a taken print hides the
            // dialog.
            offen = d.isVisible();
            if (!offen)
                return;
            EXPECT_TRUE(HatFokus(d, Kind<QWidget>(d, f.fokus)));
            EXPECT_TRUE(Gespeichert().isEmpty());
            Klicken(d, "ButtonAbbrechen");
        }});
        ::DrucklisteAufrufen(QString::fromUtf8(f.liste));
        EXPECT_EQ(offen, refused);
        if (refused) {
            // Exactly one box, with the expected text and nothing else.
            EXPECT_EQ(boxen->shownTexts(), QStringList{QString::fromUtf8(f.meldung)});
            EXPECT_TRUE(Gespeichert().isEmpty()) << Gespeichert().join(' ').toStdString();
            // The refused dialog was cancelled, so the student choice never ran. A taken print
            // reaches it exactly once, where the replacement cancels.
            EXPECT_EQ(m_auswahl, 0);
        } else {
            EXPECT_TRUE(boxen->shownTexts().isEmpty());
            EXPECT_EQ(Gespeichert(), f.gespeichert);
            EXPECT_EQ(m_auswahl, 1);
        }
    }
}

TEST_F(ValueRulesTimetablePrint, AMarginStoredBeforeIsJudgedWhenThePrintStarts) {
    // A stored file may hold any margin; it is shown as it is and refused only when
    // the user would print with it.
    m_ini->WriteInteger(drucklisten::kStundenplanSektion, QStringLiteral("RandLinks"), -500);
    boxen->answer(mrOk);
    Bedienen({[&](QDialog& d) {
        // The stored -500 is shown unchanged, so the spin box's own range does not clip it before
        // the print rule judges it.
        EXPECT_EQ(Kind<QSpinBox>(d, "SpinRandLinks")->value(), -500);
        Klicken(d, "ButtonDrucken");
        // Asserted so that the focus check and the click on "ButtonAbbrechen" only run on a dialog
        // that is still open.
        ASSERT_TRUE(d.isVisible());
        EXPECT_TRUE(HatFokus(d, Kind<QWidget>(d, "SpinRandLinks")));
        Klicken(d, "ButtonAbbrechen");
    }});
    ::DrucklisteAufrufen(QString::fromUtf8(kEinzel));
    EXPECT_EQ(boxen->shownTexts(), QStringList{QString::fromUtf8(kRandMeldung500)});
    // The refused print and the cancel leave the stored -500 untouched.
    EXPECT_EQ(m_ini->ReadInteger(drucklisten::kStundenplanSektion, QStringLiteral("RandLinks"), 0), -500);
}

TEST_F(ValueRulesTimetablePrint, AValidFromPasteThatDoesNotFitIsRefusedWhole) {
    const QString dreissig = QStringLiteral("gültig ab dem 1. Februar 2027.");
    // The cases are built from this text and the field keeps at most 30 characters, so its length
    // is pinned. For example, 20 of its characters plus 11 pasted make 31, which is refused, while
    // plus 10 make 30, which fits.
    ASSERT_EQ(dreissig.size(), 30);
    const struct {
        const char* name;
        QString vorher;
        QString einfuegen;
        QString danach;
        bool refused;
    } faelle[] = {
        {"31 characters into an empty field", QString(), dreissig + QLatin1Char('!'), QString(), true},
        {"one character more than the field keeps", dreissig.left(20), QStringLiteral("0123456789X"), dreissig.left(20),
         true},
        {"30 characters fit", QString(), dreissig, dreissig, false},
        {"up to 30 with what stands there", dreissig.left(20), QStringLiteral("0123456789"),
         dreissig.left(20) + QStringLiteral("0123456789"), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        m_ini->EraseSection(drucklisten::kStundenplanSektion);
        // The dialog shows the stored "GültigAb" in the field when it opens, so this sets what
        // stands there before the paste.
        m_ini->WriteString(drucklisten::kStundenplanSektion, QStringLiteral("GültigAb"), f.vorher);
        ScopedDialogs boxen;
        if (f.refused)
            boxen->answer(mrOk);
        Bedienen({[&](QDialog& d) {
            auto* feld = Kind<QLineEdit>(d, "EditGueltigAb");
            ASSERT_TRUE(feld);
            feld->setFocus();
            // Cursor to the end without selecting, so the paste appends to what stands there
            // instead of replacing it.
            feld->end(false);
            Einfuegen(feld, f.einfuegen);
            // Right after the paste the field already holds danach: a refused paste changes
            // nothing at all, not even a cut-down part of it.
            EXPECT_EQ(feld->text(), f.danach);
            EXPECT_TRUE(d.isVisible());
            EXPECT_TRUE(HatFokus(d, feld));
            EnterImFokus(d);
        }});
        ::DrucklisteAufrufen(QString::fromUtf8(kEinzel));
        EXPECT_EQ(boxen->shownTexts(),
                  f.refused ? QStringList{QStringLiteral("Im Feld \"gültig ab\" sind höchstens 30 Zeichen möglich.")}
                            : QStringList{});
        // Enter takes the dialog with whatever the field holds, so in every case the stored text
        // equals the field after the paste.
        EXPECT_EQ(m_ini->ReadString(drucklisten::kStundenplanSektion, QStringLiteral("GültigAb"), {}), f.danach);
    }
}

} // namespace
