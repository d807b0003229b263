// The course-filling window, driven as a user drives it.
#include "blocking/course_filling.h"
#include "blocking/ui/course_filling_window.h"
#include "foundation/ui/se_grid.h"
#include "tests/blocking/engine_fixture.h"
#include "tests/support/scripted_windows.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Course M1 stands alone in rail 1 and needs class 10a; Ph1 also lies in rail 1 only,
// so taking M1 costs Ph its only rail.
class CourseFillingWindow : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SetUp builds the year group the tests share. Rails 2 and 3 hold M2/E1 and D1/E2, so a
        // student moved from M2 to M1 can still keep D and E in those rails. The course index
        // returned by jg.kurs is what KursFuellenZeigen, vw and the grids' course columns use.
        jg.fach(QStringLiteral("M"));
        jg.fach(QStringLiteral("D"));
        jg.fach(QStringLiteral("E"));
        jg.fach(QStringLiteral("Ph"));
        // The 2 and "Mül" come back as the window's hours and course-leader labels, so changing
        // them breaks the first test.
        m1 = jg.kurs(QStringLiteral("M1"), QStringLiteral("M"), 2, QStringLiteral("Mül"));
        m2 = jg.kurs(QStringLiteral("M2"), QStringLiteral("M"));
        d1 = jg.kurs(QStringLiteral("D1"), QStringLiteral("D"));
        jg.kurs(QStringLiteral("E1"), QStringLiteral("E"));
        jg.kurs(QStringLiteral("E2"), QStringLiteral("E"));
        ph1 = jg.kurs(QStringLiteral("Ph1"), QStringLiteral("Ph"));
        (*jg.kurse)[m1].kMerkmal[1] = "10a";
        (*jg.kurse)[m1].kMerkmalUnbedingt[1] = true;
        (*jg.kurse)[m1].kMerkmal[2] = "LK";
        // The features set just above are shown together as "10a(!),LK": the "(!)" marks feature 1
        // as mandatory. Feature 2, "LK", is what Dora's student feature 1 matches when the
        // candidates are sorted by the "M1" column.
        jg.schiene(1, {{"M1", 2}, {"Ph1", 2}});
        jg.schiene(2, {{"M2", 2}, {"E1", 2}});
        jg.schiene(3, {{"D1", 2}, {"E2", 2}});
        // An empty course name means the subject was chosen without a course. Anna is already in
        // M1 and so is a member, not a candidate. Hugo never chose M and appears in neither grid.
        anna = jg.schuelerNeu(QStringLiteral("Anna"), {{"M", "M1"}, {"D", "D1"}, {"E", "E1"}});
        bert = jg.schuelerNeu(QStringLiteral("Bert"), {{"M", "M2"}, {"D", ""}, {"E", ""}});
        carl = jg.schuelerNeu(QStringLiteral("Carl"), {{"M", ""}, {"D", "D1"}, {"E", ""}});
        dora = jg.schuelerNeu(QStringLiteral("Dora"), {{"M", ""}, {"D", ""}, {"E", ""}}, QStringLiteral("10b"));
        gina = jg.schuelerNeu(QStringLiteral("Gina"), {{"M", ""}, {"Ph", "Ph1"}});
        jg.schuelerNeu(QStringLiteral("Hugo"), {{"D", ""}}); // did not choose M
        (*jg.schueler)[dora].sMerkmal[1] = "LK";
        // The snapshot is taken after loading, so each cancel test can compare the whole student
        // assignment against it.
        ASSERT_TRUE(laden(3));
        vorher = std::make_unique<tArrVertSchueler>(z().VertSchueler);
    }

    // Opens the window on course k; `user` drives it and closes it.
    bool oeffnen(int k, const std::function<void(TFormKursfuellen&)>& user) {
        // The script is registered before KursFuellenZeigen, because the script is what closes the
        // window and lets that call return. The count check catches a window that never opened; in
        // that case none of the EXPECTs inside the script would run.
        fenster.each<TFormKursfuellen>(user);
        const bool ergebnis = KursFuellenZeigen(k);
        EXPECT_GT(fenster.shown(), 0);
        return ergebnis;
    }

    // The click lands at the centre of the cell rectangle in viewport coordinates, which selects
    // the row the way a user does.
    static void zelleKlicken(TSeGrid* grid, int c, int r) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(c, r).ToQRect().center());
    }
    // The row of the grid whose name column reads the student's name.
    static int zeileVon(TSeGrid* grid, const QString& nachname) {
        // Row 0 is the header, so the search starts at 1. Matching the name plus a comma stops a
        // name from matching a longer name that begins with it. The function returns -1 when no
        // row matches.
        for (int r = 1; r < grid->RowCount(); ++r) {
            if (grid->Cells(1, r).startsWith(nachname + QStringLiteral(",")))
                return r;
        }
        return -1;
    }
    static QStringList namen(TSeGrid* grid) {
        QStringList n;
        for (int r = 1; r < grid->RowCount(); ++r)
            n << grid->Cells(1, r).section(QLatin1Char(','), 0, 0);
        return n;
    }

    int m1 = 0, m2 = 0, d1 = 0, ph1 = 0;
    int anna = 0, bert = 0, carl = 0, dora = 0, gina = 0;
    std::unique_ptr<tArrVertSchueler> vorher;
    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};
};

} // namespace

TEST_F(CourseFillingWindow, ShowsTheCourseItsMembersAndItsCandidatesColouredByDistributability) {
    const bool ok = oeffnen(m1, [&](TFormKursfuellen& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Kurs füllen / M1"));
        EXPECT_EQ(form.LabelKursKurzform->text(), QStringLiteral("M1"));
        EXPECT_EQ(form.LabelKursFach->text(), QStringLiteral("M"));
        EXPECT_EQ(form.LabelKursStunden->text(), QStringLiteral("2"));
        EXPECT_EQ(form.LabelKursleiter->text(), QStringLiteral("Mül"));
        // Five students chose M, over two courses.
        EXPECT_EQ(form.LabelKursSchueler->text(), QStringLiteral("25/2,5"));
        EXPECT_EQ(form.LabelKursMerkmal->text(), QStringLiteral("10a(!),LK"));

        EXPECT_EQ(namen(form.GridKursSchueler), QStringList{"Anna"});
        // Candidates are the M choosers not in M1, listed in student order: Bert, Carl, Dora,
        // Gina.
        EXPECT_EQ(namen(form.GridSchueler), (QStringList{"Bert", "Carl", "Dora", "Gina"}));
        const QStringList kopf = form.GridSchueler->Rows(0);
        // Column 0 is the number column, whose colour is checked below, so the header comparison
        // starts at column 1.
        EXPECT_EQ(kopf.mid(1), (QStringList{"Name", "Kl.", "M1", "M2", "M3", "Kurs", "S.1", "S."}));

        const int zeileBert = zeileVon(form.GridSchueler, QStringLiteral("Bert"));
        // After mid(1), "Kurs" is grid column 6 and holds the present course of the subject. "S.1"
        // is column 7 and shows Gina's Ph1, the course she holds in rail 1.
        EXPECT_EQ(form.GridSchueler->Cells(6, zeileBert), QStringLiteral("M2"));
        const int zeileGina = zeileVon(form.GridSchueler, QStringLiteral("Gina"));
        EXPECT_EQ(form.GridSchueler->Cells(7, zeileGina), QStringLiteral("Ph1"));

        struct Fall {
            const char* name;
            TColor farbe;
        };
        const Fall faelle[] = {
            {"Bert", clLime}, // M2 swapped for M1, D and E still find rails 3 and 2
            {"Carl", clLime},
            {"Dora", clAqua}, // class 10b breaks the mandatory feature 10a
            {"Gina", clNone}, // loses Ph1, whose only rail M1 then occupies
        };
        // Each candidate's colour is asked of the form and compared with the grid's number cell.
        // For clNone the cell keeps the fixed colour.
        for (const Fall& f : faelle) {
            const int zeile = zeileVon(form.GridSchueler, QString::fromUtf8(f.name));
            EXPECT_EQ(form.KandidatFarbe(zeile), f.farbe) << f.name;
            // Not set, the number cell stands in the fixed column's own colour.
            const TColor gezeigt = f.farbe == clNone ? form.GridSchueler->FixedColor() : f.farbe;
            EXPECT_EQ(form.GridSchueler->GetFarbe(0, zeile), gezeigt) << f.name;
        }
        QTest::mouseClick(form.ButtonAbbrechen, Qt::LeftButton);
    });
    // Abbrechen makes KursFuellenZeigen return false.
    EXPECT_FALSE(ok);
    // The colouring tried every candidate and left nobody changed.
    EXPECT_TRUE(z().VertSchueler == *vorher);
}

TEST_F(CourseFillingWindow, CancelAfterAddingAndRemovingRestoresEveryAssignment) {
    // Adding and removing write to the assignment at once, as the vw checks inside the script
    // show. Only cancelling puts the snapshot back.
    const bool ok = oeffnen(m1, [&](TFormKursfuellen& form) {
        zelleKlicken(form.GridSchueler, 1, zeileVon(form.GridSchueler, QStringLiteral("Bert")));
        QTest::mouseClick(form.BitBtnHinzufuegen, Qt::LeftButton);
        zelleKlicken(form.GridSchueler, 1, zeileVon(form.GridSchueler, QStringLiteral("Carl")));
        QTest::mouseClick(form.BitBtnHinzufuegen, Qt::LeftButton);
        EXPECT_EQ(namen(form.GridKursSchueler), (QStringList{"Anna", "Bert", "Carl"}));
        EXPECT_EQ(vw(bert, 1), m1);

        zelleKlicken(form.GridKursSchueler, 1, zeileVon(form.GridKursSchueler, QStringLiteral("Anna")));
        QTest::mouseClick(form.BitBtnEntfernen, Qt::LeftButton);
        EXPECT_EQ(namen(form.GridKursSchueler), (QStringList{"Bert", "Carl"}));
        EXPECT_EQ(vw(anna, 1), 0);
        EXPECT_EQ(vw(anna, 2), d1); // only the slot of the course's subject
        // Bert and Carl are both lime, so adding them raises no warning dialog.
        EXPECT_TRUE(dialogs->shownTexts().isEmpty());

        // Escape cancels the same way Abbrechen does in the first test.
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(z().VertSchueler == *vorher);
}

TEST_F(CourseFillingWindow, AddingACandidateWhoCannotBeDistributedAsksTwiceAndTakesTheRailCourseAway) {
    // The first warning declined: nothing changes.
    dialogs->answerCancel();
    // Then both warnings confirmed.
    dialogs->answer(mrOk);
    dialogs->answer(mrOk);
    const bool ok = oeffnen(m1, [&](TFormKursfuellen& form) {
        zelleKlicken(form.GridSchueler, 1, zeileVon(form.GridSchueler, QStringLiteral("Gina")));
        QTest::mouseClick(form.BitBtnHinzufuegen, Qt::LeftButton);
        // After the declined warning, Gina still holds Ph1 in slot 2 and has no M course.
        EXPECT_EQ(vw(gina, 1), 0);
        EXPECT_EQ(vw(gina, 2), ph1);

        zelleKlicken(form.GridSchueler, 1, zeileVon(form.GridSchueler, QStringLiteral("Gina")));
        QTest::mouseClick(form.BitBtnHinzufuegen, Qt::LeftButton);
        EXPECT_EQ(namen(form.GridKursSchueler), (QStringList{"Anna", "Gina"}));
        QTest::mouseClick(form.ButtonOK, Qt::LeftButton);
    });
    EXPECT_TRUE(ok);
    const QString nichtMehr =
        QStringLiteral("Kurszuteilung führt dazu, daß vollständige Schülerzuteilung nicht mehr möglich ist.");
    // Each attempt shows the warning once. Only the confirmed attempt adds the notice naming the
    // rail course Ph1 that is taken away.
    EXPECT_EQ(dialogs->shownTexts(),
              (QStringList{nichtMehr, nichtMehr,
                           QStringLiteral("Schüler wird gleichzeitig aus folgenden Kursen genommen:\n\r\n\rPh1")}));
    // OK keeps the change.
    EXPECT_EQ(vw(gina, 1), m1);
    // Ph1 is cleared from Gina's slot 2 because M1 now occupies rail 1, her only place for it.
    EXPECT_EQ(vw(gina, 2), 0);
}

TEST_F(CourseFillingWindow, AMandatoryFeatureBrokenIsWarnedAbout) {
    // The single OK confirms the warning about the mandatory feature that Dora's class 10b breaks.
    dialogs->answer(mrOk);
    const bool ok = oeffnen(m1, [&](TFormKursfuellen& form) {
        zelleKlicken(form.GridSchueler, 1, zeileVon(form.GridSchueler, QStringLiteral("Dora")));
        QTest::mouseClick(form.BitBtnHinzufuegen, Qt::LeftButton);
        QTest::mouseClick(form.ButtonOK, Qt::LeftButton);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(dialogs->shownTexts(),
              QStringList{"Kurszuteilung führt dazu, daß vollständige Schülerzuteilung nur unter Verletzung von "
                          "unbedingten Kursmerkmalen möglich ist."});
    EXPECT_EQ(vw(dora, 1), m1);
}

TEST_F(CourseFillingWindow, HeaderClicksSortTheCandidates) {
    // Clicking row 0 of a column sorts the candidates by that column. Each case starts from the
    // order the previous click left.
    oeffnen(m1, [&](TFormKursfuellen& form) {
        struct Fall {
            int spalte;
            QStringList erwartet;
        };
        const Fall faelle[] = {
            {3, {"Dora", "Carl", "Bert", "Gina"}}, // "M1" descending: a feature first; the exchange is not stable
            {6, {"Carl", "Dora", "Gina", "Bert"}}, // present course: none (0) before M2
            {1, {"Bert", "Carl", "Dora", "Gina"}}, // the name column restores student order
        };
        for (const Fall& f : faelle) {
            zelleKlicken(form.GridSchueler, f.spalte, 0);
            EXPECT_EQ(namen(form.GridSchueler), f.erwartet) << f.spalte;
        }
        QTest::mouseClick(form.ButtonAbbrechen, Qt::LeftButton);
    });
}

TEST_F(CourseFillingWindow, NoCourseOrAnUnknownCourseOpensNothing) {
    // Course 0 and one past AnzBlockKurse are both outside the course range, so no window appears
    // and the result is false.
    fenster.none();
    EXPECT_FALSE(KursFuellenZeigen(0));
    EXPECT_FALSE(KursFuellenZeigen(z().AnzBlockKurse + 1));
    EXPECT_EQ(fenster.shown(), 0);
}

// The logic on its own: the edge cases of the assignment.
TEST_F(CourseFillingWindow, ACourseInNoRailAndADoubleChoiceFillOnlyTheFirstSlotOfTheSubject) {
    // A fresh year group replaces the fixture's. Freeing and re-creating the engine memory before
    // laden makes the engine see only this group.
    jg = KleinerJahrgang();
    jg.fach(QStringLiteral("M"));
    jg.fach(QStringLiteral("D"));
    jg.kurs(QStringLiteral("M1"), QStringLiteral("M"));
    jg.kurs(QStringLiteral("D1"), QStringLiteral("D"));
    jg.schiene(1, {{"D1", 2}});
    // The student chose M twice; slot 1 is the first M, slot 2 is D1, slot 3 is the second M.
    const int s = jg.schuelerNeu(QStringLiteral("Zwei"), {{"M", ""}, {"D", "D1"}, {"M", ""}});
    BlockungSpeicherFreigeben();
    BlockungSpeicherAnlegen();
    ASSERT_TRUE(laden(3));

    TKursFuellen kf;
    // Course 1 is M1, the first course created. It lies in no rail, so both rail fields stay 0.
    ASSERT_TRUE(kf.Beginnen(1));
    EXPECT_EQ(kf.KfSchiene1, 0);
    EXPECT_EQ(kf.KfSchiene2, 0);
    kf.AktKurseBerechnen();
    kf.ListenAufbauen();
    // The student is the only M chooser and not yet a member, so there is exactly one candidate.
    ASSERT_EQ(kf.AnzKfKandidaten, 1);
    EXPECT_TRUE(kf.SchienenKurse(s).isEmpty());
    // Unplaced M is left out of the test: the student stays distributable.
    EXPECT_EQ(kf.KandidatFarbe(s), clLime);
    kf.Hinzufuegen(s);
    // Only the first M slot takes course 1. D1 in slot 2 stays, and the second M slot stays 0.
    EXPECT_EQ(vw(s, 1), 1);
    EXPECT_EQ(vw(s, 2), 2); // nothing else removed
    EXPECT_EQ(vw(s, 3), 0);
    EXPECT_EQ(kf.AnzKfMitglieder, 1);
    // Wiederherstellen gives back the assignment held when Beginnen ran.
    kf.Wiederherstellen();
    EXPECT_EQ(vw(s, 1), 0);
}
