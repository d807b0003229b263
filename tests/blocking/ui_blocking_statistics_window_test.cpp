// The window "Fachwahl-Statistik", opened as the blocking window opens it and driven as a
// user would.
#include "blocking/ui/blocking_statistics_window.h"
#include "tests/blocking/engine_fixture.h"
#include "tests/support/scripted_windows.h"

#include "foundation/ui/se_grid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include <functional>

namespace {

// Subjects D, E, L (L1 nobody chose). Rails: 1: D1   2: E1, L1.
// Students "Adam, Anna" w (D1, E1), "Berg, Ben" m (D1, E open).
class BlockingStatisticsWindow : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        jg.fach(QStringLiteral("D"), 4);
        jg.fach(QStringLiteral("E"), 3);
        jg.fach(QStringLiteral("L"), 2);
        jg.kurs(QStringLiteral("D1"), QStringLiteral("D"));
        jg.kurs(QStringLiteral("E1"), QStringLiteral("E"));
        jg.kurs(QStringLiteral("L1"), QStringLiteral("L"));
        jg.schiene(1, {{"D1", 2}});
        jg.schiene(2, {{"E1", 2}, {"L1", 2}});
        // schuelerNeu returns the student's index, which is used here to set the first name and
        // gender that the call does not take.
        const int anna = jg.schuelerNeu(QStringLiteral("Adam"), {{"D", "D1"}, {"E", "E1"}});
        (*jg.schueler)[anna].sVorname = QStringLiteral("Anna");
        (*jg.schueler)[anna].sGeschlecht = QStringLiteral("w");
        // The second student's E choice stays open, which is what the page of students without
        // courses shows.
        const int ben = jg.schuelerNeu(QStringLiteral("Berg"), {{"D", "D1"}, {"E", ""}});
        (*jg.schueler)[ben].sVorname = QStringLiteral("Ben");
        ASSERT_TRUE(laden());
    }
    // The callback is registered before opening, since the window is shown and closed inside
    // BlockungStatistikZeigen. A shown() count above zero proves the callback ran.
    void zeigen(int seite, const QString& kurs, const std::function<void(TFormStatistik&)>& benutzer) {
        fenster.each<TFormStatistik>(benutzer);
        BlockungStatistikZeigen(seite, kurs);
        EXPECT_GT(fenster.shown(), 0);
    }
    // Returns the first spalten cells of row r, so tests compare only the columns they check.
    static QStringList zeile(const TSeGrid* g, int r, int spalten) { return g->Rows(r).mid(0, spalten); }
    static void klicken(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};
};

// Page 2 on E1: only the first student is in E1, which gives 1 student, 0 male and 1 female, and
// the list holds a header row and one student row.
TEST_F(BlockingStatisticsWindow, CourseListOpensOnTheGivenCourse) {
    zeigen(2, QStringLiteral("E1"), [](TFormStatistik& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Fachwahl-Statistik"));
        EXPECT_EQ(form.TabSet->currentIndex(), 2);
        EXPECT_EQ(form.Notebook->currentIndex(), 2);
        EXPECT_EQ(form.ComboKurs->currentText(), QStringLiteral("E1"));
        EXPECT_EQ(form.GridKurslisten->RowCount(), 2);
        EXPECT_EQ(zeile(form.GridKurslisten, 0, 3), QStringList({"Nr.", "Name", "Vorname"}));
        EXPECT_EQ(zeile(form.GridKurslisten, 1, 3), QStringList({"1", "Adam", "Anna"}));
        EXPECT_EQ(form.LabelKursSchueler->text(), QStringLiteral("1"));
        EXPECT_EQ(form.LabelKursMaennlich->text(), QStringLiteral("0"));
        EXPECT_EQ(form.LabelKursWeiblich->text(), QStringLiteral("1"));
        // Choosing another course refills the page; an empty list keeps one empty row.
        form.ComboKurs->setCurrentIndex(2);
        EXPECT_EQ(form.GridKurslisten->RowCount(), 2);
        EXPECT_EQ(zeile(form.GridKurslisten, 1, 3), QStringList({"", "", ""}));
        EXPECT_EQ(form.LabelKursSchueler->text(), QStringLiteral("0"));
        klicken(form.ButtonOK);
    });
}

// A course name not in the combo falls back to index 0, which is D1. Both students take D1, and
// only the second is marked m.
TEST_F(BlockingStatisticsWindow, AnUnknownCourseShowsTheFirst) {
    zeigen(2, QStringLiteral("XY"), [](TFormStatistik& form) {
        EXPECT_EQ(form.ComboKurs->currentIndex(), 0);
        EXPECT_EQ(form.LabelKursSchueler->text(), QStringLiteral("2")); // D1
        EXPECT_EQ(form.LabelKursMaennlich->text(), QStringLiteral("1"));
        klicken(form.ButtonAbbrechen);
    });
}

TEST_F(BlockingStatisticsWindow, OverviewAndTheOtherPagesThroughTheTabs) {
    zeigen(0, {}, [](TFormStatistik& form) {
        EXPECT_EQ(form.TabSet->count(), 4);
        EXPECT_EQ(form.TabSet->tabText(3), QStringLiteral("Schüler ohne Kurse"));
        EXPECT_EQ(form.GroupUebersicht->title(), QStringLiteral("Fachwahlen im Überblick"));
        const TSeGrid* g = form.GridFachwahlGes;
        // Six rows: two header rows, the sum row, and one row each for D, E and L. The 9 hours in
        // row 1 matches the 4, 3 and 2 given to D, E and L.
        EXPECT_EQ(g->RowCount(), 6);
        EXPECT_EQ(zeile(g, 1, 4), QStringList({"", "", "9 Stunden", ""}));
        EXPECT_EQ(zeile(g, 2, 4), QStringList({"Summe", "4", "3", ""}));
        EXPECT_EQ(zeile(g, 3, 4), QStringList({"D", "2", "1", "2,00"}));
        EXPECT_EQ(zeile(g, 5, 4), QStringList({"L", "", "1", ""}));
        EXPECT_EQ(g->GetTFarbe(2, 1), clRed);
        EXPECT_EQ(g->GetTFarbe(0, 2), clBlue);

        // Setting the tab bar index moves the stacked pages along, and the subject page opens on
        // the first subject.
        form.TabSet->setCurrentIndex(1);
        EXPECT_EQ(form.Notebook->currentIndex(), 1);
        EXPECT_EQ(form.ComboFach->currentText(), QStringLiteral("D"));
        EXPECT_EQ(form.LabelFachSchueler->text(), QStringLiteral("2"));

        form.TabSet->setCurrentIndex(3);
        EXPECT_EQ(form.ComboOhneKurse->itemText(0), QStringLiteral("alle"));
        // 17 columns are the 3 leading ones shown in row 0 plus 14 for open choices.
        EXPECT_EQ(form.SchuelerGrid->ColCount(), 17);
        EXPECT_EQ(zeile(form.SchuelerGrid, 0, 3), QStringList({"", "Nr.", "Name"}));
        EXPECT_EQ(zeile(form.SchuelerGrid, 1, 4), QStringList({"1", "2", "Berg, Ben", "E"}));
        form.ComboOhneKurse->setCurrentIndex(1); // D: open for nobody
        EXPECT_EQ(form.SchuelerGrid->RowCount(), 2);
        EXPECT_EQ(zeile(form.SchuelerGrid, 1, 4), QStringList({"", "", "", ""}));
        klicken(form.ButtonOK);
    });
}

// With 15 open choices the grid grows past its default 17 columns to 18, the 3 leading columns
// plus one per choice, and the last column holds F15.
TEST_F(BlockingStatisticsWindow, AStudentWithFifteenOpenChoicesShowsThemAll) {
    KleinerJahrgang j;
    j.fach(QStringLiteral("F0"));
    j.kurs(QStringLiteral("K0"), QStringLiteral("F0"));
    const int s = j.schuelerNeu(QStringLiteral("Voll"), {});
    for (int l = 1; l <= 15; ++l) {
        j.fach(QStringLiteral("F%1").arg(l));
        (*j.schueler)[s].sFach[l] = QStringLiteral("F%1").arg(l);
    }
    // Rebuilds the engine's memory from this year group instead of the fixture's before
    // recomputing, so the window shows only the student with 15 open choices.
    BlockungSpeicherFreigeben();
    BlockungSpeicherAnlegen();
    ASSERT_TRUE(BlockungDatenEinlesen(j.jahrgang()));
    BlockungNeuBerechnen();
    zeigen(3, {}, [](TFormStatistik& form) {
        EXPECT_EQ(form.SchuelerGrid->ColCount(), 18);
        EXPECT_EQ(form.SchuelerGrid->Cells(17, 1), QStringLiteral("F15"));
        klicken(form.ButtonOK);
    });
}

} // namespace
