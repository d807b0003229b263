/*
 * Tests the selection dialogs: two-list choice, box-choice grid, list element, date, time and list
 * order. Each test runs the real dialog. Bedienen queues one step per modal window, and the step
 * gets the open QDialog, finds controls by object name and acts through clicks and keys as a user
 * would. The test then checks the entry function's return value and its output arguments.
 * ScopedDialogs records the message boxes shown and supplies their answers in order. TearDown
 * clears the replacement answerer and requires that every scripted window appeared.
 */
#include "foundation/ui/box_choice_dialog.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/date_time_dialogs.h"
#include "foundation/ui/list_element_dialog.h"
#include "foundation/ui/list_order_dialog.h"
#include "foundation/ui/two_list_choice_dialog.h"
#include "foundation/ui/uni_grid.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

namespace {

using Schritt = std::function<void(QDialog&)>;

class ChoiceDialogsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Clears a BoxAuswahl replacement set by a test, so later tests open the real dialog
        // again.
        AuswahlDialogErsatz() = {};
        // Fails when fewer windows opened than steps were queued.
        EXPECT_TRUE(m_fenster.allShown()) << "a scripted window was not shown";
    }
    // Each modal window that opens is shown and driven by the next step, which acts
    // as the user would; a window the step leaves open counts as closed by its box.
    void Bedienen(std::initializer_list<Schritt> schritte) { m_fenster.script(schritte); }
    ScriptedWindows m_fenster;
};

// Looks a control up by its object name and reports a missing one with that name in the failure
// message.
template <class T> T* Kind(QDialog& d, const char* name) {
    T* w = d.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

void Klicken(QDialog& d, const char* name) {
    Kind<QAbstractButton>(d, name)->click();
}

// Clicks the centre of the row's rectangle on the viewport, because item views take mouse input
// there. mods lets a Ctrl-click add to the selection.
void EintragKlicken(QListWidget* liste, int zeile, Qt::KeyboardModifiers mods = {}) {
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, mods, liste->visualItemRect(liste->item(zeile)).center());
}

QStringList Texte(const QListWidget* liste) {
    QStringList t;
    for (int i = 0; i < liste->count(); ++i)
        t.append(liste->item(i)->text());
    return t;
}

// Returns the indices of the selected rows in ascending order.
QList<int> Markiert(const QListWidget* liste) {
    QList<int> m;
    for (int i = 0; i < liste->count(); ++i) {
        if (liste->item(i)->isSelected())
            m.append(i);
    }
    return m;
}

// Five subjects with their numbers 1..5 as objects.
TStringList Faecher() {
    TStringList liste;
    const QStringList texte{"Bio", "Ch", "De", "En", "Fr"};
    for (int i = 0; i < texte.size(); ++i)
        liste.AddObject(texte.at(i), i + 1);
    return liste;
}

// Reads each entry's object back as an int, in list order.
QList<int> Objekte(const TStringList& liste) {
    QList<int> o;
    for (int i = 0; i < liste.Count(); ++i)
        o.append(liste.Objects(i).toInt());
    return o;
}

// ---- two-list choice -----------------------------------------------------------

struct ZweiListenFall {
    const char* name;
    // The dialog entry under test, called with the left list, the right list and the title.
    bool (*zeigen)(TStringList&, TStringList&, const QString&);
    // The right list's expected texts and objects after the move, which depend on the entry used.
    QStringList gewaehlt;
    QList<int> objekte;
};

class ChoiceDialogsTwoListTest : public ChoiceDialogsTest, public ::testing::WithParamInterface<ZweiListenFall> {};

// Ctrl-click selects Ch at row 1 and En at row 3, then Include moves both. Left keeps Bio, De and
// Fr with objects 1, 3 and 5. The selection lands on row 1, now De, where the first moved entry
// stood.
TEST_P(ChoiceDialogsTwoListTest, MovingTheSecondAndFourthEntryKeepsObjectsAndSelectsTheNextEntry) {
    const ZweiListenFall& fall = GetParam();
    TStringList links = Faecher();
    TStringList rechts;
    Bedienen({[](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Fächer"));
        auto* src = Kind<QListWidget>(d, "SrcList");
        auto* dst = Kind<QListWidget>(d, "DstList");
        // Exclude starts disabled because the right list is empty.
        EXPECT_FALSE(Kind<QPushButton>(d, "ExcludeBtn")->isEnabled());
        EintragKlicken(src, 1);
        EintragKlicken(src, 3, Qt::ControlModifier);
        Klicken(d, "IncludeBtn");
        EXPECT_EQ(Texte(src), (QStringList{"Bio", "De", "Fr"}));
        // The entry now at the first moved one's place is selected, in the focused list.
        EXPECT_EQ(Markiert(src), QList<int>{1});
        EXPECT_TRUE(src->hasFocus());
        EXPECT_TRUE(Kind<QPushButton>(d, "ExcludeBtn")->isEnabled());
        EXPECT_EQ(dst->count(), 2);
        Klicken(d, "OKBtn");
    }});
    // The dialog opens inside this call, and the queued step above runs while it is open.
    EXPECT_TRUE(fall.zeigen(links, rechts, QStringLiteral("Fächer")));
    EXPECT_EQ(links.Texte(), (QStringList{"Bio", "De", "Fr"}));
    EXPECT_EQ(Objekte(links), (QList<int>{1, 3, 5}));
    EXPECT_EQ(rechts.Texte(), fall.gewaehlt);
    EXPECT_EQ(Objekte(rechts), fall.objekte);
}

// AuswahlSortZeigen yields Ch, En with objects 2, 4, while AuswahlDlgZeigen yields En, Ch with 4,
// 2. The case name becomes the test name.
INSTANTIATE_TEST_SUITE_P(, ChoiceDialogsTwoListTest,
                         ::testing::Values(ZweiListenFall{"ListOrder", AuswahlSortZeigen, {"Ch", "En"}, {2, 4}},
                                           ZweiListenFall{"ReverseOrder", AuswahlDlgZeigen, {"En", "Ch"}, {4, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The right list is sorted and keeps regional order regardless of letter case. apfel comes before
// Zitrone, and Ähre comes before apfel because Ä sorts with A and h comes before p.
TEST_F(ChoiceDialogsTest, TwoListSortedListsStayInRegionalOrderWithoutRegardToCase) {
    TStringList links(QStringList{"birne", "Quitte", "Ähre"});
    TStringList rechts;
    rechts.SetSorted(true);
    rechts.AddStrings(QStringList{"Zitrone", "apfel"});
    Bedienen({[](QDialog& d) {
        auto* src = Kind<QListWidget>(d, "SrcList");
        auto* dst = Kind<QListWidget>(d, "DstList");
        EXPECT_EQ(Texte(src), (QStringList{"birne", "Quitte", "Ähre"})); // unsorted list: as given
        EXPECT_EQ(Texte(dst), (QStringList{"apfel", "Zitrone"}));
        // A double click: the first click selects, the second moves.
        EintragKlicken(src, 2);
        // The double click on the already selected Ähre moves it across at its sorted place.
        QTest::mouseDClick(src->viewport(), Qt::LeftButton, {}, src->visualItemRect(src->item(2)).center());
        EXPECT_EQ(Texte(dst), (QStringList{"Ähre", "apfel", "Zitrone"}));
        // After Ähre left, row 0 of the source is birne.
        EintragKlicken(src, 0);
        Klicken(d, "IncludeBtn");
        EXPECT_EQ(Texte(dst), (QStringList{"Ähre", "apfel", "birne", "Zitrone"}));
        Klicken(d, "OKBtn");
    }});
    EXPECT_TRUE(AuswahlSortZeigen(links, rechts, {}));
    EXPECT_EQ(rechts.Texte(), (QStringList{"Ähre", "apfel", "birne", "Zitrone"}));
    // The result list keeps its sorted flag.
    EXPECT_TRUE(rechts.Sorted());
    EXPECT_EQ(links.Texte(), QStringList{"Quitte"});
}

// All buttons are exercised, and Cancel undoes everything on return.
TEST_F(ChoiceDialogsTest, TwoListAllButtonsAndTheirEnabledState) {
    TStringList links = Faecher();
    TStringList rechts;
    Bedienen({[](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Auswählen..."));
        auto* src = Kind<QListWidget>(d, "SrcList");
        auto* dst = Kind<QListWidget>(d, "DstList");
        Klicken(d, "IncAllBtn");
        EXPECT_EQ(Texte(dst), (QStringList{"Bio", "Ch", "De", "En", "Fr"}));
        EXPECT_EQ(src->count(), 0);
        // Both include buttons turn off once the source is empty.
        EXPECT_FALSE(Kind<QPushButton>(d, "IncludeBtn")->isEnabled());
        EXPECT_FALSE(Kind<QPushButton>(d, "IncAllBtn")->isEnabled());
        // Nothing selected: "<" still moves nothing and selects the first entry.
        dst->clearSelection();
        Klicken(d, "ExcludeBtn");
        EXPECT_EQ(dst->count(), 5);
        // Exclude with nothing selected moves nothing and selects row 0.
        EXPECT_EQ(Markiert(dst), QList<int>{0});
        // The last entry moved: the selection goes to the new last one.
        dst->clearSelection();
        EintragKlicken(dst, 4);
        Klicken(d, "ExcludeBtn");
        // Fr at row 4 moves out, so the selection goes to row 3, the new last entry.
        EXPECT_EQ(Markiert(dst), QList<int>{3});
        Klicken(d, "ExAllBtn");
        // Exclude-all appends the remaining Bio to En after Fr, which was already back in the
        // source, rather than restoring the original order.
        EXPECT_EQ(Texte(src), (QStringList{"Fr", "Bio", "Ch", "De", "En"}));
        EXPECT_FALSE(Kind<QPushButton>(d, "ExAllBtn")->isEnabled());
        Klicken(d, "CancelBtn");
    }});
    // Cancel returns false and leaves both lists as they were passed in.
    EXPECT_FALSE(AuswahlDlgZeigen(links, rechts, {}));
    EXPECT_EQ(links.Texte(), (QStringList{"Bio", "Ch", "De", "En", "Fr"}));
    EXPECT_TRUE(rechts.IsEmpty());
}

// Answers are used in order. The first warning gets Cancel, and the dialog stays open. The second
// gets Ok, and the dialog closes and returns true with an empty choice.
TEST_F(ChoiceDialogsTest, TwoListEmptyChoiceAsksAndCancelKeepsTheDialogOpen) {
    ScopedDialogs boxen;
    boxen->answerCancel();
    boxen->answer(mrOk);
    TStringList links = Faecher();
    TStringList rechts;
    Bedienen({[](QDialog& d) {
        Klicken(d, "OKBtn");
        EXPECT_TRUE(d.isVisible());
        Klicken(d, "OKBtn");
        EXPECT_FALSE(d.isVisible());
    }});
    EXPECT_TRUE(AuswahlSortZeigen(links, rechts, {}));
    EXPECT_TRUE(rechts.IsEmpty());
    EXPECT_EQ(links.Count(), 5);
    // Both OK presses raised the same warning; only the first record is checked.
    ASSERT_EQ(boxen->shown().size(), 2);
    EXPECT_EQ(boxen->shown().at(0).text, QStringLiteral("Es wurde nichts ausgewählt."));
    EXPECT_EQ(boxen->shown().at(0).kind, MessageKind::Warning);
    EXPECT_EQ(boxen->shown().at(0).buttons, mbOKCancel);
}

// ---- box choice -----------------------------------------------------------------

TStringList Kurz() {
    // Kurz and Lang are parallel lists. Index 0 is empty, and Ma appears twice, at indices 2 and
    // 4.
    return TStringList(QStringList{"", "De", "Ma", "Bio", "Ma", "En"});
}

TStringList Lang() {
    return TStringList(QStringList{"", "Deutsch", "Mathematik", "Biologie", "Mathe alt", "Englisch"});
}

void ZeileDruecken(TUniGrid* grid, int zeile, Qt::MouseButton knopf = Qt::LeftButton) {
    // Presses in column 1 of the row; CellRect gives the cell in grid coordinates.
    QTest::mousePress(grid->viewport(), knopf, {}, grid->CellRect(1, zeile).ToQRect().center());
}

bool Markiert(const TUniGrid* grid, int zeile) {
    // A row counts as marked when column 1 has FarbeAktuell and column 2 has the dialog's
    // highlight fill with white text.
    return grid->GetFarbe(1, zeile) == TFormBoxAuswahl::FarbeAktuell && grid->GetFarbe(2, zeile) == 0xC56A31 &&
           grid->GetTFarbe(2, zeile) == clWhite;
}

// Row 0 is the header, and row r shows entry r-1 numbered r, right-aligned in three places, so six
// entries give seven rows. The preselected De is entry 1 and sits at row 2. Pressing row 6 chooses
// En and closes the dialog.
TEST_F(ChoiceDialogsTest, BoxChoiceShowsNumberedRowsAndAPressChoosesThePressedRow) {
    QString auswahl = QStringLiteral("De");
    Bedienen({[](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Fach auswählen"));
        auto* grid = Kind<TUniGrid>(d, "UniGrid1");
        EXPECT_EQ(grid->Rows(0), (QStringList{"Nr.", "Kurzform", "Langform"}));
        EXPECT_EQ(grid->Rows(4), (QStringList{"  4", "Bio", "Biologie"}));
        EXPECT_EQ(grid->RowCount(), 7);
        EXPECT_EQ(grid->Row(), 2);
        EXPECT_TRUE(Markiert(grid, 2));
        ZeileDruecken(grid, 6);
    }});
    EXPECT_TRUE(BoxAuswahlZeigen(auswahl, QStringLiteral("Fach auswählen"), Kurz(), Lang()));
    EXPECT_EQ(auswahl, QStringLiteral("En"));
}

// The first call chooses Bio with the right button. In the second call the preselection is empty,
// so the grid opens at row 4, the remembered choice. After Escape the call returns false, yet
// auswahl holds Bio.
TEST_F(ChoiceDialogsTest, BoxChoiceRemembersTheLastChoiceForAnEmptyPreselection) {
    QString auswahl = QStringLiteral("De");
    Bedienen({[](QDialog& d) {
                  auto* grid = Kind<TUniGrid>(d, "UniGrid1");
                  // The right button chooses the row it was pressed on as well.
                  ZeileDruecken(grid, 4, Qt::RightButton);
              },
              [](QDialog& d) {
                  auto* grid = Kind<TUniGrid>(d, "UniGrid1");
                  EXPECT_EQ(grid->Row(), 4);
                  EXPECT_TRUE(Markiert(grid, 4));
                  QTest::keyClick(grid, Qt::Key_Escape);
              }});
    // The remembered choice persists between calls, so the second call depends on this first one.
    EXPECT_TRUE(BoxAuswahlZeigen(auswahl, {}, Kurz(), Lang()));
    EXPECT_EQ(auswahl, QStringLiteral("Bio"));

    auswahl.clear();
    EXPECT_FALSE(BoxAuswahlZeigen(auswahl, {}, Kurz(), Lang()));
    EXPECT_EQ(auswahl, QStringLiteral("Bio"));
}

// Ma appears at rows 3 and 5, and the later one, row 5, is preselected. Up moves to row 4, Bio,
// and Return takes it. With no title given, the window title stays empty.
TEST_F(ChoiceDialogsTest, BoxChoicePreselectsTheLastEqualRowAndEnterTakesTheCurrentOne) {
    QString auswahl = QStringLiteral("Ma");
    Bedienen({[](QDialog& d) {
        auto* grid = Kind<TUniGrid>(d, "UniGrid1");
        EXPECT_EQ(d.windowTitle(), QString());
        EXPECT_EQ(grid->Row(), 5);
        QTest::keyClick(grid, Qt::Key_Up);
        EXPECT_EQ(grid->Row(), 4);
        EXPECT_TRUE(Markiert(grid, 4));
        // The row painted before returns to the grid's colours.
        EXPECT_EQ(grid->GetFarbe(1, 5), grid->Color());
        EXPECT_EQ(grid->GetTFarbe(1, 5), grid->FontColor());
        QTest::keyClick(grid, Qt::Key_Return);
    }});
    EXPECT_TRUE(BoxAuswahlZeigen(auswahl, {}, Kurz(), Lang()));
    EXPECT_EQ(auswahl, QStringLiteral("Bio"));
}

// With 200 entries, F180 is entry 179 and sits at row 180. The grid must scroll so that this row
// lies between TopRow and TopRow plus VisibleRowCount.
TEST_F(ChoiceDialogsTest, BoxChoiceScrollsAFarRowIntoView) {
    QStringList viele;
    for (int i = 1; i <= 200; ++i)
        viele.append(QStringLiteral("F%1").arg(i));
    QString auswahl = QStringLiteral("F180");
    Bedienen({[](QDialog& d) {
        auto* grid = Kind<TUniGrid>(d, "UniGrid1");
        EXPECT_EQ(grid->Row(), 180);
        EXPECT_LE(grid->TopRow(), 180);
        EXPECT_GE(grid->TopRow() + grid->VisibleRowCount(), 181);
        ZeileDruecken(grid, 180);
    }});
    EXPECT_TRUE(BoxAuswahlZeigen(auswahl, {}, TStringList(viele), TStringList(viele)));
    EXPECT_EQ(auswahl, QStringLiteral("F180"));
}

// ---- list element ----------------------------------------------------------------

TEST_F(ChoiceDialogsTest, ListElementChoosesThePressedEntryAndLeavesElementOnClose) {
    // Di appears at rows 1 and 3, and the last one, row 3, is current. A press on row 4 chooses
    // Do. The second call shows the default title, and rejecting it returns false and keeps Do.
    // The empty list returns false, and no step is queued for it.
    const TStringList liste(QStringList{"Mo", "Di", "Mi", "Di", "Do"});
    QString element = QStringLiteral("Di");
    Bedienen({[](QDialog& d) {
                  EXPECT_EQ(d.windowTitle(), QStringLiteral("Tag"));
                  auto* box = Kind<QListWidget>(d, "ListBoxElemente");
                  EXPECT_EQ(box->currentRow(), 3);
                  QTest::mousePress(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(4)).center());
              },
              [](QDialog& d) {
                  EXPECT_EQ(d.windowTitle(), QStringLiteral("Element auswählen"));
                  d.reject();
              }});
    EXPECT_TRUE(ListenElementAuswaehlen(QStringLiteral("Tag"), 3, liste, element));
    EXPECT_EQ(element, QStringLiteral("Do"));
    EXPECT_FALSE(ListenElementAuswaehlen({}, 1, liste, element));
    EXPECT_EQ(element, QStringLiteral("Do"));
    // An empty list shows nothing.
    EXPECT_FALSE(ListenElementAuswaehlen({}, 1, TStringList(), element));
}

// With 3 as the column count, 90 entries fill downward first. Entry 1 sits below entry 0. The
// first entry with a left edge above 0 starts the second column at a third of the viewport's
// width, level with entry 0.
TEST_F(ChoiceDialogsTest, ListElementFillsColumnsOfEqualWidthTopToBottom) {
    QStringList texte;
    for (int i = 1; i <= 90; ++i)
        texte.append(QStringLiteral("Raum %1").arg(i));
    QString element;
    Bedienen({[](QDialog& d) {
        auto* box = Kind<QListWidget>(d, "ListBoxElemente");
        // The three columns are expected to be of equal width.
        const int spalte = box->viewport()->width() / 3;
        EXPECT_EQ(box->visualItemRect(box->item(0)).left(), 0);
        EXPECT_EQ(box->visualItemRect(box->item(1)).left(), 0); // the next entry goes below
        int zweite = -1;
        for (int i = 1; i < box->count() && zweite < 0; ++i) {
            if (box->visualItemRect(box->item(i)).left() > 0)
                zweite = i;
        }
        ASSERT_GT(zweite, 1);
        EXPECT_EQ(box->visualItemRect(box->item(zweite)).left(), spalte);
        EXPECT_EQ(box->visualItemRect(box->item(zweite)).top(), box->visualItemRect(box->item(0)).top());
        // Choosing from the second column must give an entry other than Raum 1.
        QTest::mousePress(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(zweite)).center());
    }});
    EXPECT_TRUE(ListenElementAuswaehlen({}, 3, TStringList(texte), element));
    EXPECT_TRUE(element.startsWith(QStringLiteral("Raum ")));
    EXPECT_NE(element, QStringLiteral("Raum 1"));
}

// ---- date and time ---------------------------------------------------------------

TEST_F(ChoiceDialogsTest, DateGivesTheChosenDayOnOkOnly) {
    // Ok takes the day two Right presses away from the preset, which crosses the month end. In the
    // second call a new day is set, but Cancel returns false and leaves datum unchanged.
    QDate datum(2026, 2, 27);
    Bedienen({[](QDialog& d) {
                  auto* kalender = Kind<QCalendarWidget>(d, "Kalender");
                  EXPECT_EQ(kalender->selectedDate(), QDate(2026, 2, 27));
                  auto* tage = kalender->findChild<QTableView*>();
                  ASSERT_NE(tage, nullptr);
                  // Arrow keys move the day only while the calendar's day table has focus.
                  tage->setFocus();
                  QTest::keyClick(tage, Qt::Key_Right);
                  QTest::keyClick(tage, Qt::Key_Right);
                  Klicken(d, "ButtonOk");
              },
              [](QDialog& d) {
                  Kind<QCalendarWidget>(d, "Kalender")->setSelectedDate(QDate(2027, 1, 1));
                  Klicken(d, "ButtonAbbrechen");
              }});
    EXPECT_TRUE(DatumAuswaehlen(datum));
    EXPECT_EQ(datum, QDate(2026, 3, 1));
    EXPECT_FALSE(DatumAuswaehlen(datum));
    EXPECT_EQ(datum, QDate(2026, 3, 1));
}

struct Zeitschritt {
    const char* name;
    QTime start;
    // The object name of the step button, which is pressed klicks times.
    const char* knopf;
    int klicks;
    // The time the field shows after the presses, without seconds, and the time the call returns.
    QTime ergebnis;
};

class ChoiceDialogsTimeStepTest : public ChoiceDialogsTest, public ::testing::WithParamInterface<Zeitschritt> {};

TEST_P(ChoiceDialogsTimeStepTest, StepsWrapAroundMidnight) {
    const Zeitschritt& fall = GetParam();
    QTime zeit = fall.start;
    // Checks the start time shown as hh:mm, presses the button, checks the new text and accepts.
    Bedienen({[&fall](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Zeit auswählen"));
        EXPECT_EQ(Kind<QLineEdit>(d, "EditZeit")->text(), fall.start.toString(QStringLiteral("hh:mm")));
        for (int i = 0; i < fall.klicks; ++i)
            Klicken(d, fall.knopf);
        EXPECT_EQ(Kind<QLineEdit>(d, "EditZeit")->text(), fall.ergebnis.toString(QStringLiteral("hh:mm")));
        Klicken(d, "ButtonOk");
    }});
    EXPECT_TRUE(UhrzeitAuswaehlen(zeit));
    EXPECT_EQ(zeit, fall.ergebnis);
}

// 23:58 plus 5 minutes gives 00:03, and 00:02 minus 5 gives 23:57. 22:30 plus 3 hours gives 01:30,
// and 00:10 minus 1 hour gives 23:10. With no presses, 07:45:30 comes back as 07:45.
INSTANTIATE_TEST_SUITE_P(
    , ChoiceDialogsTimeStepTest,
    ::testing::Values(Zeitschritt{"FiveMinutesPastMidnight", QTime(23, 58), "ButtonMinutenAuf", 1, QTime(0, 3)},
                      Zeitschritt{"FiveMinutesBackBeforeMidnight", QTime(0, 2), "ButtonMinutenAb", 1, QTime(23, 57)},
                      Zeitschritt{"HoursForward", QTime(22, 30), "ButtonStundeAuf", 3, QTime(1, 30)},
                      Zeitschritt{"HourBack", QTime(0, 10), "ButtonStundeAb", 1, QTime(23, 10)},
                      Zeitschritt{"SecondsDropped", QTime(7, 45, 30), "ButtonMinutenAuf", 0, QTime(7, 45)}),
    [](const auto& info) { return std::string(info.param.name); });

// The typed digits 2599 appear as 25:99, which Ok refuses with an error box, so the dialog stays
// open. The next step starts from the typed 10:15, not from 08:00, so it gives 10:20.
TEST_F(ChoiceDialogsTest, TimeRefusesATextThatIsNoTimeAndStepsFromTheTypedOne) {
    ScopedDialogs boxen;
    boxen->answer(mrOk);
    QTime zeit(8, 0);
    Bedienen({[](QDialog& d) {
        auto* feld = Kind<QLineEdit>(d, "EditZeit");
        feld->selectAll();
        QTest::keyClicks(feld, QStringLiteral("2599"));
        Klicken(d, "ButtonOk");
        EXPECT_TRUE(d.isVisible());
        feld->selectAll();
        QTest::keyClicks(feld, QStringLiteral("1015"));
        Klicken(d, "ButtonMinutenAuf");
        EXPECT_EQ(feld->text(), QStringLiteral("10:20"));
        Klicken(d, "ButtonOk");
    }});
    EXPECT_TRUE(UhrzeitAuswaehlen(zeit));
    EXPECT_EQ(zeit, QTime(10, 20));
    EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral("'25:99' ist keine gültige Zeit")});
    EXPECT_EQ(boxen->shown().first().kind, MessageKind::Error);
}

// ---- order -------------------------------------------------------------------------

TEST_F(ChoiceDialogsTest, OrderMovesTheSelectedEntryUpAndDownWithItsObject) {
    // Up at the top does nothing. En at row 2 moves up twice to row 0, and the current row follows
    // it. Down then gives De, En, Ma at row 1. Down again reaches the bottom, and the last Down
    // does nothing. The objects end as 1, 2, 3 because the final order equals the start.
    TStringList liste;
    liste.AddObject(QStringLiteral("De"), 1);
    liste.AddObject(QStringLiteral("Ma"), 2);
    liste.AddObject(QStringLiteral("En"), 3);
    Bedienen({[](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Reihenfolge"));
        auto* box = Kind<QListWidget>(d, "ListBox1");
        EXPECT_EQ(box->currentRow(), 0);
        Klicken(d, "ButtonHoch"); // already at the top
        EXPECT_EQ(Texte(box), (QStringList{"De", "Ma", "En"}));
        EintragKlicken(box, 2);
        Klicken(d, "ButtonHoch");
        Klicken(d, "ButtonHoch");
        EXPECT_EQ(Texte(box), (QStringList{"En", "De", "Ma"}));
        EXPECT_EQ(box->currentRow(), 0);
        Klicken(d, "ButtonRunter");
        EXPECT_EQ(Texte(box), (QStringList{"De", "En", "Ma"}));
        EXPECT_EQ(box->currentRow(), 1);
        Klicken(d, "ButtonRunter");
        Klicken(d, "ButtonRunter"); // already at the bottom
        EXPECT_EQ(Texte(box), (QStringList{"De", "Ma", "En"}));
        Klicken(d, "ButtonOk");
    }});
    EXPECT_TRUE(ListeSortieren(liste, QStringLiteral("Reihenfolge")));
    EXPECT_EQ(liste.Texte(), (QStringList{"De", "Ma", "En"}));
    EXPECT_EQ(Objekte(liste), (QList<int>{1, 2, 3}));
}

// With one entry, Down changes nothing, and Ok returns true. With three entries, Cancel after Down
// returns false and restores the order. The empty list returns false with no window, since only
// two steps are queued. With no title given, the default title is shown.
TEST_F(ChoiceDialogsTest, OrderOfOneEntryAndCancelAndEmptyList) {
    TStringList eins(QStringList{"Ma"});
    TStringList drei(QStringList{"a", "b", "c"});
    Bedienen({[](QDialog& d) {
                  EXPECT_EQ(d.windowTitle(), QStringLiteral("Liste sortieren"));
                  Klicken(d, "ButtonRunter");
                  Klicken(d, "ButtonOk");
              },
              [](QDialog& d) {
                  Klicken(d, "ButtonRunter");
                  Klicken(d, "ButtonAbbrechen");
              }});
    EXPECT_TRUE(ListeSortieren(eins, {}));
    EXPECT_EQ(eins.Texte(), QStringList{"Ma"});
    EXPECT_FALSE(ListeSortieren(drei, {}));
    EXPECT_EQ(drei.Texte(), (QStringList{"a", "b", "c"}));
    TStringList leer;
    EXPECT_FALSE(ListeSortieren(leer, {}));
}

// ---- stand-ins ----------------------------------------------------------------------

TEST_F(ChoiceDialogsTest, StandInAnswersInsteadOfTheDialog) {
    // BoxAuswahlZeigen hands its arguments to this hook and returns its result, so no window opens
    // and no step is queued.
    AuswahlDialogErsatz().BoxAuswahl = [](QString& auswahl, const QString& titel, const TStringList& kurz,
                                          const TStringList&) {
        EXPECT_EQ(titel, QStringLiteral("Fach auswählen"));
        // Takes the last short form, En.
        auswahl = kurz.Strings(kurz.Count() - 1);
        return true;
    };
    QString auswahl;
    EXPECT_TRUE(BoxAuswahlZeigen(auswahl, QStringLiteral("Fach auswählen"), Kurz(), Lang()));
    EXPECT_EQ(auswahl, QStringLiteral("En"));
}

} // namespace
