/*
 * Checks the allocation-information dialog TFormOptiEinstell as KurszuteilungInfoZeigen opens it
 * for a loaded year group. ScriptedWindows runs the registered callback once the dialog shows, so
 * the checks and the closing click all happen inside that call. The call's result tells how the
 * dialog was closed: true through Fertig, false through Escape or when Enter lands on Hilfe.
 */
#include "blocking/ui/allocation_info_window.h"
#include "tests/blocking/engine_fixture.h"
#include "tests/support/button_keys.h"
#include "tests/support/scripted_windows.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class AllocationInfoWindow : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        jg.fach("A", 2);
        jg.fach("B", 4);
        jg.kurs("A1", "A");
        jg.kurs("B1", "B", 4);
        jg.schuelerNeu("Erste", {{"A", ""}});
        jg.schuelerNeu("Zweite", {{"A", ""}, {"B", ""}});
        jg.schiene(1, {{"A1", 2}, {"B1", 2}});
        // An ASSERT in SetUp stops the test if the year group fails to load, since every check
        // reads the loaded figures.
        ASSERT_TRUE(laden(4));
    }
    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};
};

} // namespace

TEST_F(AllocationInfoWindow, ShowsTheFiguresAndFertigCloses) {
    fenster.each<TFormOptiEinstell>([](TFormOptiEinstell& f) {
        TFormOptiEinstell* form = &f;
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Informationen zur Kurszuteilung (Grundkurse)"));
        EXPECT_FALSE(form->TabSet->isVisible());
        EXPECT_EQ(form->LabelMaxFaecher->text(), QStringLiteral("2. Zweite, Vorname (2)"));
        // The 6 matches the 2 and 4 given to subjects A and B, both chosen by the second student.
        EXPECT_EQ(form->LabelMaxStunden->text(), QStringLiteral("2. Zweite, Vorname (6)"));
        EXPECT_EQ(form->LabelKurseInSchienen->text(), QStringLiteral("2"));
        EXPECT_EQ(form->LabelZuzuteilendeKurse->text(), QStringLiteral("1"));
        EXPECT_EQ(form->LabelSumme->text(), QStringLiteral("3"));
        EXPECT_EQ(form->LabelAnzahlSchienen->text(), QStringLiteral("4"));
        // The sum 3 is the 2 courses in rails plus the 1 to allocate, and 3 over the 4 rails
        // loaded is 0.75, written with a decimal comma.
        EXPECT_EQ(form->LabelMittlereKurszahl->text(), QStringLiteral("0,75"));
        QTest::mouseClick(form->ButtonFertig, Qt::LeftButton);
    });
    EXPECT_TRUE(KurszuteilungInfoZeigen());
}

TEST_F(AllocationInfoWindow, EveryValueReadsAQuestionMarkUntilFilledAndEscapeIsNoFertig) {
    {
        // Built directly rather than through KurszuteilungInfoZeigen, so it shows its default
        // title and unfilled labels; the block ends its life before the call opens its own dialog.
        TFormOptiEinstell form;
        EXPECT_EQ(form.windowTitle(), QStringLiteral("automatische Kursblockung"));
        for (QLabel* l :
             {form.LabelMaxFaecher, form.LabelMaxStunden, form.LabelKurseInSchienen, form.LabelZuzuteilendeKurse,
              form.LabelSumme, form.LabelAnzahlSchienen, form.LabelMittlereKurszahl})
            EXPECT_EQ(l->text(), QStringLiteral("?")) << l->objectName().toStdString();
    }
    fenster.each([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    // Escape closes the dialog without Fertig, so the call reports false.
    EXPECT_FALSE(KurszuteilungInfoZeigen());
}

namespace {

// Enter on the focused "Hilfe" is no "Fertig".
using StumblesEnterAllocationInfo = AllocationInfoWindow;

} // namespace

TEST_F(StumblesEnterAllocationInfo, HilfeAndFertig) {
    const struct {
        const char* knopf;
        const char* ergebnis;
    } faelle[] = {{"ButtonHilfe", "offen nein"}, {"ButtonFertig", "ja"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.knopf);
        QString offen;
        fenster.each<TFormOptiEinstell>([&](TFormOptiEinstell& form) {
            EXPECT_TRUE(EnterAufKnopf(form, QString::fromLatin1(f.knopf)));
            // The dialog is still visible only when the Enter did not close it.
            if (form.isVisible()) {
                offen = QStringLiteral("offen ");
                QTest::keyClick(form.focusWidget(), Qt::Key_Escape);
            }
        });
        const bool ok = KurszuteilungInfoZeigen();
        EXPECT_EQ(offen + QString::fromLatin1(ok ? "ja" : "nein"), QString::fromLatin1(f.ergebnis));
    }
}
