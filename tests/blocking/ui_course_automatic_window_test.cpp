// The course automatic's window, driven as a user drives it.
#include "blocking/course_automatic_store.h"
#include "blocking/ui/course_automatic_window.h"
#include "courseapp/core/year_group_globals.h"
#include "foundation/files/mem_ini.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/se_grid.h"
#include "tests/blocking/course_automatic_window_fixture.h"
#include "tests/support/scripted_windows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {} // namespace

// The run uses the fixture's fixed seed. That is why the top-ten grid can be compared with a
// second run that has no window.
TEST_F(CourseAutomaticWindow, ARunWithAFixedSeedFillsTheTopTenGridAndEndsWithFertig) {
    QStringList top10;
    const int ergebnis = oeffnen([&](TFormKursoptimierung& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Kursautomatik"));
        laufen(form, 2000);

        // A completed run shows exactly one box, "Fertig", and switches to page 2.
        EXPECT_EQ(dialogs->shownTexts(), QStringList{"Fertig"});
        EXPECT_EQ(form.PageControl->currentIndex(), 2);
        // All three pass counters and all three start buttons are reset. During a run the start
        // buttons read "Stop", as the next test shows.
        for (QLabel* l : {form.LabelDurchlauf1, form.LabelDurchlauf2, form.LabelDurchlauf3})
            EXPECT_EQ(l->text(), QStringLiteral("2000"));
        for (QPushButton* b : {form.ButtonStart1, form.ButtonStart2, form.ButtonStart3})
            EXPECT_EQ(b->text(), QStringLiteral("Start"));
        EXPECT_TRUE(form.GroupVoreinstellungen->isEnabled());
        EXPECT_TRUE(form.ButtonOK->isEnabled());

        // Each of the ten columns of the top-ten grid shows one stored distribution. Row 1 holds
        // its hours, row 2 its missing students, and rows 3 and 4 the values that the rerun below
        // reads from VerteilungSchuelerMax and VerteilungUeberhang.
        EXPECT_EQ(z().AnzVerteilungen, 10);
        for (int c = 1; c <= 10; ++c) {
            for (int r = 1; r <= 4; ++r) {
                EXPECT_FALSE(form.GridTop10->Cells(c, r).isEmpty()) << c << "/" << r;
                top10.append(form.GridTop10->Cells(c, r));
            }
            EXPECT_EQ(form.GridTop10->Cells(c, 1), QString::number(VerteilungStunden[c]));
            EXPECT_EQ(form.GridTop10->Cells(c, 2), QString::number(VerteilungFehlschueler[c]));
        }
        // The summary labels show distribution 1, which is the one selected after a run.
        EXPECT_EQ(form.LabelStundenzahl->text(), QString::number(VerteilungStunden[1]));
        EXPECT_EQ(form.LabelFehlschueler->text(), QString::number(VerteilungFehlschueler[1]));
        // Distribution 1 is shown: rail 4's first slot.
        const tVertSchiene& schiene4 = z().Verteilungsspeicher[1].Schienen[4];
        ASSERT_GT(schiene4.vsKursanzahl, 0);
        // A cell of the distribution grid is the slot's hours, a space and the course's short
        // form. Column 4 is rail 4, and row 2 is its first slot.
        EXPECT_EQ(form.GridVerteilung->Cells(4, 2),
                  QString::number(schiene4.vsStunden[1]) + " " + KursKurzform(schiene4.vsKurs[1]));

        QTest::mouseClick(form.ButtonAbbrechen, Qt::LeftButton);
    });

    // Cancel leaves the year group's distribution at its start state. The pass count is still
    // written to the ini.
    EXPECT_EQ(ergebnis, int(QDialog::Rejected));
    EXPECT_TRUE(VerteilungGleich(z().Verteilung, *start));
    EXPECT_EQ(z().AnzVerteilungen, 10); // the store outlives the window
    EXPECT_EQ(ini.ReadInteger(KursautomatikSectionG, QStringLiteral("Durchläufe"), 0), 2000);

    // The window ran the automatic itself: the same seed without a window gives the same ten.
    TKursautomatik automatik;
    // The settings come from the same ini and the seed is the same, so the sequence must match the
    // window's top ten value for value.
    KursautomatikEinstellungenLesen(automatik.Einstellungen);
    automatik.FesterStartwert = Startwert;
    automatik.Initialisieren();
    dialogs->answer(mrOk);
    ASSERT_TRUE(automatik.LaufVorbereiten());
    automatik.Lauf();
    QStringList erneut;
    for (int c = 1; c <= 10; ++c)
        erneut << QString::number(VerteilungStunden[c]) << QString::number(VerteilungFehlschueler[c])
               << QString::number(VerteilungSchuelerMax[c]) << QString::number(VerteilungUeberhang[c]);
    EXPECT_EQ(erneut, top10);
}

TEST_F(CourseAutomaticWindow, StopAsksAndTheRunEndsWithoutFertigWhileClosingIsRefused) {
    oeffnen([&](TFormKursoptimierung& form) {
        // The window's own progress callback is kept and is called first, so the labels and
        // counters still update.
        auto fortschritt = form.Automatik->Rueckmeldungen.Fortschritt;
        bool waehrendDesLaufs = false;
        form.Automatik->Rueckmeldungen.Fortschritt = [&](int durchlauf) {
            fortschritt(durchlauf);
            if (durchlauf == 200) {
                waehrendDesLaufs = true;
                EXPECT_EQ(form.ButtonStart2->text(), QStringLiteral("Stop"));
                EXPECT_FALSE(form.GroupVoreinstellungen->isEnabled());
                EXPECT_FALSE(form.GroupKurse->isEnabled());
                EXPECT_FALSE(form.PanelSchienen->isEnabled());
                EXPECT_FALSE(form.ButtonOK->isEnabled());
                EXPECT_FALSE(form.ButtonAbbrechen->isEnabled());
                // While the run is going, Escape and close are both ignored and the form stays
                // visible.
                QTest::keyClick(&form, Qt::Key_Escape);
                form.close();
                EXPECT_TRUE(form.isVisible());
            }
            if (durchlauf == 300) {
                dialogs->answer(mrYes);
                // Clicking the button during a run asks "Automatiklauf abbrechen?". Yes stops the
                // run at once, and the button reads "Start" again.
                QTest::mouseClick(form.ButtonStart3, Qt::LeftButton);
                EXPECT_EQ(form.ButtonStart3->text(), QStringLiteral("Start"));
            }
        };
        laufen(form, 2000, false);

        EXPECT_TRUE(waehrendDesLaufs);
        // A stopped run shows no "Fertig", its counter stays at the pass where it stopped, and the
        // distribution is untouched.
        EXPECT_EQ(dialogs->shownTexts(), QStringList{"Automatiklauf abbrechen?"});
        EXPECT_EQ(form.LabelDurchlauf3->text(), QStringLiteral("300"));
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.ButtonAbbrechen->isEnabled());
        EXPECT_TRUE(VerteilungGleich(z().Verteilung, *start));

        // Once the run is over, Escape closes the window again.
        QTest::keyClick(&form, Qt::Key_Escape);
    });
}

TEST_F(CourseAutomaticWindow, OkTakesTheChosenDistributionOverAfterAsking) {
    const int ergebnis = oeffnen([&](TFormKursoptimierung& form) {
        laufen(form, 2000);
        // A column beyond the stored distributions chooses the first.
        z().AnzVerteilungen = 2;
        zelleKlicken(form.GridTop10, 5, 2);
        EXPECT_EQ(form.Automatik->AuswahlVerteilung, 1);
        z().AnzVerteilungen = 10;
        zelleKlicken(form.GridTop10, 3, 1);
        EXPECT_EQ(form.Automatik->AuswahlVerteilung, 3);
        const tVertSchiene& schiene4 = z().Verteilungsspeicher[3].Schienen[4];
        EXPECT_FALSE(form.GridVerteilung->Cells(4, 1).isEmpty());
        EXPECT_EQ(form.GridVerteilung->Cells(4, 2),
                  QString::number(schiene4.vsStunden[1]) + " " + KursKurzform(schiene4.vsKurs[1]));

        // Cancel on the confirmation keeps the window open. Ok accepts it and takes distribution 3
        // over.
        dialogs->answer(mrCancel);
        QTest::mouseClick(form.ButtonOK, Qt::LeftButton);
        EXPECT_TRUE(form.isVisible());
        dialogs->answer(mrOk);
        QTest::mouseClick(form.ButtonOK, Qt::LeftButton);
    });

    EXPECT_EQ(ergebnis, int(QDialog::Accepted));
    // Dropping the first text skips "Fertig". The question appears once for each press of OK.
    EXPECT_EQ(dialogs->shownTexts().mid(1),
              QStringList({"Verteilung Nummer 3 wird übernommen.", "Verteilung Nummer 3 wird übernommen."}));
    EXPECT_TRUE(VerteilungGleich(z().Verteilung, z().Verteilungsspeicher[3]));
}

TEST_F(CourseAutomaticWindow, TheToolButtonsTakeAStoredDistributionOverWithoutTheWindow) {
    // Before any run, number 2 and number 100 both find nothing stored and show no box.
    fenster.none();
    // Before any run nothing is stored: nothing happens.
    KursautomatikStarten(2);
    KursautomatikStarten(100);
    EXPECT_TRUE(dialogs->shownTexts().isEmpty());

    oeffnen([&](TFormKursoptimierung& form) {
        // A run of 500 passes, closed by reject, still leaves at least two distributions in the
        // store.
        laufen(form, 500);
        form.reject();
    });
    fenster.none();
    ASSERT_GE(z().AnzVerteilungen, 2);

    dialogs->answer(mrOk);
    KursautomatikStarten(2);
    EXPECT_EQ(dialogs->shownTexts().last(), QStringLiteral("Verteilung Nummer 2 wird übernommen."));
    EXPECT_TRUE(VerteilungGleich(z().Verteilung, z().Verteilungsspeicher[2]));

    dialogs->answer(mrOk);
    // Number 100 restores the distribution from before the run.
    KursautomatikStarten(100);
    EXPECT_EQ(dialogs->shownTexts().last(), QStringLiteral("Ausgangsverteilung wird übernommen."));
    EXPECT_TRUE(VerteilungGleich(z().Verteilung, *start));

    const int gezeigt = dialogs->shownTexts().size();
    // With four stored distributions, number 5 lies beyond them and shows nothing.
    z().AnzVerteilungen = 4;
    KursautomatikStarten(5);
    EXPECT_EQ(dialogs->shownTexts().size(), gezeigt);
}

TEST_F(CourseAutomaticWindow, TheRailPageChangesSettingsThatTravelWithTheYearGroup) {
    // Rail 12 is marked as chosen in the ini, but the page shows only ten rail boxes, leaves it
    // unchecked and counts ten chosen. The ini check at the end expects it written back as 0.
    ini.WriteInteger(KursautomatikSectionG, QStringLiteral("SchieneGewählt12"), 1);
    oeffnen([&](TFormKursoptimierung& form) {
        form.PageControl->setCurrentIndex(1);
        EXPECT_TRUE(form.CheckSchiene[10]->isVisible());
        EXPECT_FALSE(form.CheckSchiene[11]->isVisible());
        EXPECT_FALSE(form.CheckSchiene[12]->isChecked());
        EXPECT_EQ(form.LabelGewaehlteSchienen->text(), QStringLiteral("10"));

        ankreuzen(form.CheckSchiene[3]);
        EXPECT_FALSE(form.Automatik->Einstellungen.SchieneGewaehlt[3]);
        EXPECT_EQ(form.LabelGewaehlteSchienen->text(), QStringLiteral("9"));

        // Rail 5 is empty; a needed kind shows a raised panel.
        TStundenPanel* panel = form.PanelStunden[2][5];
        ASSERT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->frameShadow(), QFrame::Raised);
        QTest::mouseClick(panel, Qt::LeftButton);
        EXPECT_FALSE(form.Automatik->Einstellungen.SchieneStunden[2][5]);
        QTest::mouseClick(panel, Qt::LeftButton);
        QTest::mouseClick(panel, Qt::LeftButton);

        // Rail 1 holds three courses: a click into row 6 limits it to five.
        zelleKlicken(form.GridSchienen, 0, 6);
        EXPECT_EQ(form.Automatik->Einstellungen.SchieneKursMax[1], 5);
        EXPECT_EQ(form.GridSchienen->GetFarbe(0, 6), clGray);
        EXPECT_NE(form.GridSchienen->GetFarbe(0, 5), clGray);
        EXPECT_EQ(form.GridSchienen->Cells(0, 1), QStringLiteral("D1"));

        const QString vorher = form.LabelKursart[1]->text();
        // Splitting two-hour courses changes the count shown for course kind 1.
        ankreuzen(form.CheckKurse2);
        EXPECT_TRUE(form.Automatik->Einstellungen.Kurse2Splitten);
        EXPECT_NE(form.LabelKursart[1]->text(), vorher);

        // The page-0 settings, too, are written to the ini although the window is left with
        // Cancel. SchuelerMin goes to KursautomatikSection rather than KursautomatikSectionG.
        form.PageControl->setCurrentIndex(0);
        form.SpinFehlschueler->selectAll();
        QTest::keyClicks(form.SpinFehlschueler, QStringLiteral("4"));
        ankreuzen(form.CheckSchuelerMin);
        QTest::mouseClick(form.ButtonAbbrechen, Qt::LeftButton);
    });

    // The default "?" makes any missing key visible in the comparisons.
    auto wert = [&](const QString& key) { return ini.ReadString(KursautomatikSectionG, key, QStringLiteral("?")); };
    EXPECT_EQ(wert(QStringLiteral("SchieneGewählt3")), QStringLiteral("0"));
    EXPECT_EQ(wert(QStringLiteral("SchieneGewählt12")), QStringLiteral("0"));
    EXPECT_EQ(wert(QStringLiteral("SchieneStunden25")), QStringLiteral("0"));
    EXPECT_EQ(wert(QStringLiteral("SchieneKursMax1")), QStringLiteral("5"));
    EXPECT_EQ(wert(QStringLiteral("Kurse2Splitten")), QStringLiteral("1"));
    EXPECT_EQ(wert(QStringLiteral("Fehlschüler")), QStringLiteral("4"));
    EXPECT_EQ(ini.ReadString(KursautomatikSection, QStringLiteral("SchuelerMin"), {}), QStringLiteral("0"));
}

TEST_F(CourseAutomaticWindow, TheCourseChoiceGoesThroughTheSelectionDialog) {
    QString titel;
    // The replacement receives no course on the left and all 17 on the right. It moves GEO1 and
    // SPP1 to the left, which leaves 15 chosen.
    AuswahlDialogErsatz().AuswahlDlg = [&](TStringList& links, TStringList& rechts, const QString& t) {
        titel = t;
        EXPECT_EQ(links.Count(), 0);
        EXPECT_EQ(rechts.Count(), 17);
        QStringList gewaehlt = rechts.Texte();
        gewaehlt.removeAll(QStringLiteral("GEO1"));
        gewaehlt.removeAll(QStringLiteral("SPP1"));
        rechts = TStringList(gewaehlt);
        links = TStringList(QStringList{"GEO1", "SPP1"});
        return true;
    };
    oeffnen([&](TFormKursoptimierung& form) {
        EXPECT_EQ(form.LabelKurseGewaehlt->text(), QStringLiteral("17 von 17"));
        EXPECT_EQ(form.LabelKursart[6]->text(), QStringLiteral("1"));
        QTest::mouseClick(form.ButtonAuswaehlen, Qt::LeftButton);
        EXPECT_EQ(form.LabelKurseGewaehlt->text(), QStringLiteral("15 von 17"));
        EXPECT_EQ(form.LabelKursart[6]->text(), QString());
        QTest::mouseClick(form.ButtonAbbrechen, Qt::LeftButton);
    });
    // The replacement is removed so that later tests get the real selection dialog.
    AuswahlDialogErsatz().AuswahlDlg = nullptr;
    EXPECT_EQ(titel, QStringLiteral("Kurse auswählen"));
}

TEST_F(CourseAutomaticWindow, ACourseOfMoreThanSixHoursIsNamedAndCancelOpensNoWindow) {
    BlockungSpeicherAnlegen();
    // A seven-hour course exceeds the limit of six, so starting names it in a notice.
    jg.kurs("D9", "D", 7);
    ASSERT_TRUE(laden(10));
    fenster.none();
    dialogs->answer(mrCancel);
    // Cancel on that notice opens no window, and the empty section list shows that no settings
    // were written.
    KursautomatikStarten(0);
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Kurse mit Stundenzahl >6 werden nicht berücksichtigt (D9)."});
    EXPECT_EQ(ini.ReadSections(), QStringList());
}
