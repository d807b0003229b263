// The window of the student automatic, driven as a user would under the offscreen platform.
#include "blocking/ui/student_automatic_window.h"
#include "tests/blocking/engine_fixture.h"
#include "tests/support/fakes.h"

#include "courseapp/core/module_settings.h"
#include "courseapp/core/year_group_globals.h"
#include "foundation/files/mem_ini.h"
#include "foundation/ui/se_grid.h"
#include "foundation/ui/two_list_choice_dialog.h"
#include "tests/support/scripted_windows.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Rails: 1: A1, B1   2: A2, C1   3: A3   4 and 5: D1. "Kette" chose A, B, C (each with
// one place only), "Doppel" chose D (a course in two rails).
class StudentAutomaticWindow : public EngineTest {
protected:
    // A fake clock is installed first, so the summary's elapsed time can be compared as 00:00:00.
    // Kette's B1 is in rail 1 and C1 in rail 2, so A can only go to A3 in rail 3.
    void SetUp() override {
        EngineTest::SetUp();
        Clock::install(&uhr);
        for (const char* f : {"A", "B", "C", "D"})
            jg.fach(QString::fromUtf8(f));
        for (const auto& [k, f] : {std::pair{"A1", "A"}, {"A2", "A"}, {"A3", "A"}, {"B1", "B"}, {"C1", "C"}})
            jg.kurs(QString::fromUtf8(k), QString::fromUtf8(f));
        jg.kurs(QStringLiteral("D1"), QStringLiteral("D"), 4);
        jg.schiene(1, {{"A1", 2}, {"B1", 2}});
        jg.schiene(2, {{"A2", 2}, {"C1", 2}});
        jg.schiene(3, {{"A3", 2}});
        jg.schiene(4, {{"D1", 2}});
        jg.schiene(5, {{"D1", 2}});
        (*jg.faecher)[2].fMaxSchueler = 0; // B: the module setting stands in
        kette = jg.schuelerNeu(QStringLiteral("Kette"), {{"A", ""}, {"B", ""}, {"C", ""}});
        doppel = jg.schuelerNeu(QStringLiteral("Doppel"), {{"D", ""}});
    }
    // The real clock is restored before the base teardown.
    void TearDown() override {
        Clock::install(nullptr);
        EngineTest::TearDown();
    }

    // Opens the automatic with a user driving its window (and any two-list choice it opens).
    bool starten(const std::function<void(TFormSchuelerAutomatik&)>& benutzer,
                 const std::function<void(TAuswahl_Dlg&)>& auswahl = {}, bool ueberGlobale = false) {
        // Every window shown is routed by type. A two-list choice goes to auswahl, and it is a
        // failure if no auswahl was given. The automatic's form goes to benutzer and sets
        // geoeffnet.
        geoeffnet = false;
        fenster.each([&](QDialog& dialog) {
            if (auto* wahl = qobject_cast<TAuswahl_Dlg*>(&dialog)) {
                EXPECT_TRUE(auswahl) << "unexpected choice dialog";
                if (auswahl)
                    auswahl(*wahl);
            } else if (auto* form = qobject_cast<TFormSchuelerAutomatik*>(&dialog)) {
                geoeffnet = true;
                benutzer(*form);
            }
        });
        if (!ueberGlobale)
            return SchuelerautomatikStarten(ini, 0);
        // The open year group's ini and module settings, as the blocking window passes them.
        TMemIniFile* vorher = JahrgangIni;
        const int maxVorher = JahrgangEinstellungen.KursSchuelerMax;
        JahrgangIni = &ini;
        JahrgangEinstellungen.KursSchuelerMax = 0;
        const bool ergebnis = SchuelerautomatikStarten();
        JahrgangIni = vorher;
        JahrgangEinstellungen.KursSchuelerMax = maxVorher;
        return ergebnis;
    }
    // A check box or radio button is hit on its indicator, wherever its layout stretched it.
    static void klicken(QWidget* w) {
        // A check box or radio button is clicked six pixels from its left edge, at mid-height,
        // where its indicator is. A push button is clicked at its centre.
        if (qobject_cast<QAbstractButton*>(w) && !qobject_cast<QPushButton*>(w))
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
        else
            QTest::mouseClick(w, Qt::LeftButton);
    }
    // Texts of the list's items, in row order.
    static QStringList eintraege(const QListWidget* liste) {
        QStringList texte;
        for (int i = 0; i < liste->count(); ++i)
            texte.append(liste->item(i)->text());
        return texte;
    }
    // Course index looked up by short name, for comparison with vw results.
    static int K(const char* kurz) { return KursIndex(QString::fromUtf8(kurz)); }

    TMemIniFile ini;
    FakeClock uhr;
    bool geoeffnet = false;
    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};
    int kette = 0;
    int doppel = 0;
};

// Before the run, every student and subject is selected. GridFach has a header row plus 100 rows,
// and its columns run from Diff to Kurs13. The run puts Kette in A3, B1 and C1 and Doppel in D1.
// OK stores the ticked Verändern switch and writes the assignments to the engine.
TEST_F(StudentAutomaticWindow, OkTakesTheRunsAssignmentsOverAndKeepsTheSwitches) {
    ASSERT_TRUE(laden());
    dialogs->answer(mrOk); // the summary
    const bool ok = starten(
        [&](TFormSchuelerAutomatik& form) {
            EXPECT_EQ(form.windowTitle(), QStringLiteral("Automatische Schüleraufteilung"));
            EXPECT_EQ(form.LabelSchueler->text(), QStringLiteral("Ausgewählt: 2 von 2"));
            EXPECT_EQ(form.LabelFaecher->text(), QStringLiteral("Ausgewählt: 4 von 4"));
            EXPECT_EQ(form.GridFach->Cells(1, 0), QStringLiteral("Diff"));
            EXPECT_EQ(form.GridFach->Cells(14, 0), QStringLiteral("Kurs13"));
            EXPECT_EQ(form.GridFach->RowCount(), 101);
            EXPECT_EQ(form.GridFach->Cells(2, 1), QStringLiteral("0")); // nobody assigned yet
            klicken(form.CheckBoxVeraendern);
            klicken(form.ButtonStart);
            // Spreads after the run: A 1 (A1 0, A2 0, A3 1), B, C and D 0; in that order.
            EXPECT_EQ(form.GridFach->Rows(1).mid(0, 6), QStringList({"A", "1", "0", "0", "1", ""}));
            EXPECT_EQ(form.GridFach->Rows(2).mid(0, 4), QStringList({"B", "0", "1", ""}));
            EXPECT_EQ(form.GridFach->Rows(4).mid(0, 4), QStringList({"D", "0", "1", ""}));
            EXPECT_EQ(form.GridFach->GetTFarbe(1, 3), clBlue);
            // B1 has one student while the limit passed through the globals is 0, so its count is
            // red. A3 has one student against 25 and stays in the grid's normal font colour.
            EXPECT_EQ(form.GridFach->GetTFarbe(2, 2), clRed);                      // B1: 1 above the setting's 0
            EXPECT_EQ(form.GridFach->GetTFarbe(4, 1), form.GridFach->FontColor()); // A3: 1 of 25, black
            klicken(form.ButtonOK);
        },
        {}, true);
    EXPECT_TRUE(geoeffnet);
    EXPECT_TRUE(ok);
    EXPECT_EQ(dialogs->shown().size(), 1);
    EXPECT_TRUE(dialogs->shown()[0].text.startsWith(QStringLiteral("Zuteilung beendet.\n\r\n\rGesamtzeit: 00:00:00")));
    EXPECT_EQ(vw(kette, 1), K("A3"));
    EXPECT_EQ(vw(kette, 2), K("B1"));
    EXPECT_EQ(vw(kette, 3), K("C1"));
    EXPECT_EQ(vw(doppel, 1), K("D1"));
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("Schülerautomatik"), QStringLiteral("Verändern"), false));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("Schülerautomatik"), QStringLiteral("OhneFreiraum"), true));
}

// FaWahl3 false leaves C unselected, so 3 of 4 subjects are shown. The summary counts two courses
// placed without Freiraum, A and B. Cancel then discards the assignments but still stores
// OhneFreiraum, unticked after the run, and the subject choice.
TEST_F(StudentAutomaticWindow, CancelAfterARunWritesNoAssignmentButTheSettings) {
    ASSERT_TRUE(laden());
    ini.WriteBool(QStringLiteral("Schülerautomatik"), QStringLiteral("OhneFreiraum"), true);
    ini.WriteBool(QStringLiteral("Schülerautomatik"), QStringLiteral("FaWahl3"), false);
    dialogs->answer(mrOk);
    const bool ok = starten([&](TFormSchuelerAutomatik& form) {
        EXPECT_TRUE(form.CheckBoxOhneFreiraum->isChecked());
        EXPECT_EQ(form.LabelFaecher->text(), QStringLiteral("Ausgewählt: 3 von 4"));
        klicken(form.ButtonStart);
        klicken(form.CheckBoxOhneFreiraum);
        klicken(form.ButtonAbbrechen);
    });
    EXPECT_FALSE(ok);
    // Only A and B were forced (C is not selected): nothing of it reaches the engine.
    EXPECT_TRUE(dialogs->shown()[0].text.contains(QStringLiteral("\n\r2 Kurse ohne Freiraum zugeteilt.")));
    for (int s : {kette, doppel}) {
        for (int l = 1; l <= 3; ++l)
            EXPECT_EQ(vw(s, l), 0);
    }
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("Schülerautomatik"), QStringLiteral("OhneFreiraum"), true));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("Schülerautomatik"), QStringLiteral("FaWahl3"), true));
}

// All students start on the chosen side. Moving Kette out leaves only Doppel, who alone gets a
// course.
TEST_F(StudentAutomaticWindow, StudentsChosenInTheTwoListChoiceAreTheOnlyOnesAssigned) {
    ASSERT_TRUE(laden());
    dialogs->answer(mrOk);
    const bool ok = starten(
        [&](TFormSchuelerAutomatik& form) {
            klicken(form.ButtonSchuelerAuswahl);
            EXPECT_EQ(form.LabelSchueler->text(), QStringLiteral("Ausgewählt: 1 von 2"));
            klicken(form.ButtonStart);
            klicken(form.ButtonOK);
        },
        [&](TAuswahl_Dlg& wahl) {
            EXPECT_EQ(wahl.windowTitle(), QStringLiteral("Schüler auswählen"));
            EXPECT_EQ(eintraege(wahl.SrcList), QStringList());
            EXPECT_EQ(eintraege(wahl.DstList), QStringList({"   1. Kette, Vorname", "   2. Doppel, Vorname"}));
            wahl.DstList->item(0)->setSelected(true);
            klicken(wahl.ExcludeBtn);
            klicken(wahl.OKBtn);
        });
    EXPECT_TRUE(ok);
    EXPECT_EQ(vw(kette, 1), 0);
    EXPECT_EQ(vw(doppel, 1), K("D1"));
}

// OHNE has no course, so it is neither counted nor listed. Leaving D out keeps Doppel unassigned.
// Both D and OHNE are stored as not selected.
TEST_F(StudentAutomaticWindow, SubjectsOfferedAreThoseWithCourses) {
    jg.fach(QStringLiteral("OHNE"));
    ASSERT_TRUE(laden());
    dialogs->answer(mrOk);
    starten(
        [&](TFormSchuelerAutomatik& form) {
            EXPECT_EQ(form.LabelFaecher->text(), QStringLiteral("Ausgewählt: 4 von 4"));
            klicken(form.ButtonFaecherAuswahl);
            EXPECT_EQ(form.LabelFaecher->text(), QStringLiteral("Ausgewählt: 3 von 4"));
            klicken(form.ButtonStart);
            klicken(form.ButtonOK);
        },
        [&](TAuswahl_Dlg& wahl) {
            EXPECT_EQ(wahl.windowTitle(), QStringLiteral("Fächer auswählen"));
            EXPECT_EQ(eintraege(wahl.DstList), QStringList({"A", "B", "C", "D"}));
            wahl.DstList->item(3)->setSelected(true);
            klicken(wahl.ExcludeBtn);
            klicken(wahl.OKBtn);
        });
    EXPECT_EQ(vw(doppel, 1), 0); // D left out
    EXPECT_EQ(vw(kette, 1), K("A3"));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("Schülerautomatik"), QStringLiteral("FaWahl4"), true));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("Schülerautomatik"), QStringLiteral("FaWahl5"), true));
}

// With every rail cleared, only the message is shown. The window never opens and no settings
// section is written.
TEST_F(StudentAutomaticWindow, WithoutARailHoldingACourseTheWindowNeverOpens) {
    for (int r = 1; r <= 5; ++r)
        (*jg.schienen)[r] = tRecSeSchiene();
    ASSERT_TRUE(laden());
    dialogs->answer(mrOk);
    EXPECT_FALSE(starten([](TFormSchuelerAutomatik&) {}));
    EXPECT_FALSE(geoeffnet);
    EXPECT_EQ(dialogs->shownTexts(), QStringList({"Keine Kurse auf Schienen vorhanden."}));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Schülerautomatik")));
}

// Twelve more students give the run enough work to let pending events through while it runs.
TEST_F(StudentAutomaticWindow, DuringARunTheWindowAnswersButRefusesToCloseOrStartAgain) {
    for (int i = 0; i < 12; ++i)
        jg.schuelerNeu(QStringLiteral("Weitere%1").arg(i), {{"A", ""}, {"B", ""}});
    ASSERT_TRUE(laden());
    dialogs->answer(mrOk);
    bool waehrendLauf = false;
    bool okFrei = true;
    bool offenNachVersuch = false;
    const bool ok = starten([&](TFormSchuelerAutomatik& form) {
        // Runs only when the run lets pending messages through.
        QTimer::singleShot(0, &form, [&] {
            waehrendLauf = form.Laeuft();
            okFrei = form.ButtonOK->isEnabled() || form.ButtonStart->isEnabled();
            form.reject(); // Escape or the close box
            offenNachVersuch = form.isVisible();
        });
        // After the run, both buttons are enabled again, and OK ends the automatic with a true
        // result and a single summary.
        klicken(form.ButtonStart);
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.ButtonOK->isEnabled());
        EXPECT_TRUE(form.ButtonStart->isEnabled());
        klicken(form.ButtonOK);
    });
    EXPECT_TRUE(waehrendLauf);
    EXPECT_FALSE(okFrei);
    EXPECT_TRUE(offenNachVersuch);
    EXPECT_TRUE(ok);
    EXPECT_EQ(dialogs->shown().size(), 1); // one run, one summary
}

} // namespace
