/*
 * Tests a history list, a combo box that feeds it, and a scroll box that does not scroll to the
 * focused child unless asked. The list keeps the newest text first, drops a repeat whatever its
 * case, drops empty texts and keeps at most MaxLen entries. It saves to and loads from an ini
 * section as keys History0, History1 and so on, and can show its texts as numbered items under a
 * separator in a menu. The combo adds its text when the field loses focus, loads the list on
 * Loaded() and saves it when destroyed.
 */
#include "foundation/core/error.h"
#include "foundation/files/file_ini.h"
#include "foundation/ui/history_combo.h"
#include "foundation/ui/scroll_box_no_auto.h"
#include "tests/support/program_folder.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Returns the texts newest first.
QStringList HistorieTexte(const THistoryList& l) {
    return l.Texte();
}

// ---- history list ------------------------------------------------------------

TEST(HistoryComboList, RecentFirstWithoutRepeatsRegardlessOfCase) {
    // "hauptstraße 1" replaces the earlier "Hauptstraße 1" and moves to the front; the upper-case
    // spelling with "SS" stays a separate entry, and the empty string is not added.
    THistoryList liste;
    EXPECT_EQ(liste.MaxLen(), 10);
    liste.AddString(QStringLiteral("Hauptstraße 1"));
    liste.AddString(QStringLiteral("Bergweg 2"));
    liste.AddString(QStringLiteral("HAUPTSTRASSE 1")); // not equal: ß is no ss
    liste.AddString(QStringLiteral("hauptstraße 1"));
    liste.AddString(QString());
    EXPECT_EQ(HistorieTexte(liste), QStringList({"hauptstraße 1", "HAUPTSTRASSE 1", "Bergweg 2"}));
}

// Eleven texts leave the newest ten: "Text 1" drops out.
TEST(HistoryComboList, LengthIsLimitedToMaxLen) {
    THistoryList liste;
    for (int i = 1; i <= 11; ++i)
        liste.AddString(QStringLiteral("Text %1").arg(i));
    ASSERT_EQ(liste.Count(), 10);
    EXPECT_EQ(liste.Strings(0), QStringLiteral("Text 11"));
    EXPECT_EQ(liste.Strings(9), QStringLiteral("Text 2"));

    // These lengths are ignored and change neither MaxLen nor the count; 3 and 100 below are
    // accepted.
    for (int ungueltig : {0, 101, -3}) {
        liste.SetMaxLen(ungueltig);
        EXPECT_EQ(liste.MaxLen(), 10) << ungueltig;
        EXPECT_EQ(liste.Count(), 10) << ungueltig;
    }
    // Shortening drops the oldest entries right away.
    liste.SetMaxLen(3);
    EXPECT_EQ(HistorieTexte(liste), QStringList({"Text 11", "Text 10", "Text 9"}));
    liste.SetMaxLen(100);
    EXPECT_EQ(liste.MaxLen(), 100);
}

class HistoryComboListIni : public ProgramFolderTest {
protected:
    QString Datei() const { return folder->root() + QStringLiteral("/Einstellungen.ini"); }
};

// The first save writes History0 "a" to History4 "e"; the shorter save overwrites only History0 to
// History2 with x, y, z, so d and e remain and loading yields five texts.
TEST_F(HistoryComboListIni, SavingFewerKeepsTheOlderKeysWhichTheNextLoadReads) {
    THistoryList liste;
    for (const char* t : {"e", "d", "c", "b", "a"})
        liste.AddString(QString::fromLatin1(t));
    liste.SaveToIni(Datei(), QStringLiteral("HistoryStrasse"));

    THistoryList kurz;
    for (const char* t : {"z", "y", "x"})
        kurz.AddString(QString::fromLatin1(t));
    kurz.SaveToIni(Datei(), QStringLiteral("HistoryStrasse"));

    const TIniFile ini(Datei());
    EXPECT_EQ(ini.ReadString("HistoryStrasse", "History0", {}), QStringLiteral("x"));
    EXPECT_EQ(ini.ReadString("HistoryStrasse", "History3", {}), QStringLiteral("d"));
    EXPECT_EQ(ini.ReadString("HistoryStrasse", "History4", {}), QStringLiteral("e"));

    THistoryList gelesen;
    gelesen.AddString(QStringLiteral("alt"));
    // Loading replaces "alt" instead of adding to it.
    gelesen.LoadFromIni(Datei(), QStringLiteral("HistoryStrasse"));
    EXPECT_EQ(HistorieTexte(gelesen), QStringList({"x", "y", "z", "d", "e"}));
    // With MaxLen 2 only the first two keys are kept.
    gelesen.SetMaxLen(2);
    gelesen.LoadFromIni(Datei(), QStringLiteral("HistoryStrasse"));
    EXPECT_EQ(HistorieTexte(gelesen), QStringList({"x", "y"}));
}

// History1 is empty and is skipped; History10 is not read with MaxLen 10.
TEST_F(HistoryComboListIni, EmptyValuesAreSkippedOnLoading) {
    TIniFile ini(Datei());
    ini.WriteString("HistoryPLZ", "History0", "01067");
    ini.WriteString("HistoryPLZ", "History1", "");
    ini.WriteString("HistoryPLZ", "History2", "04109");
    ini.WriteString("HistoryPLZ", "History10", "99999"); // beyond MaxLen 10
    THistoryList liste;
    liste.LoadFromIni(Datei(), QStringLiteral("HistoryPLZ"));
    EXPECT_EQ(HistorieTexte(liste), QStringList({"01067", "04109"}));
}

TEST_F(HistoryComboListIni, SavingWhereNoFileCanBeWrittenFails) {
    // The path leads below a plain file, so saving must throw Fehler.
    const QString datei = folder->writeFile(QStringLiteral("keinOrdner"), "x") + QStringLiteral("/h.ini");
    THistoryList liste;
    liste.AddString(QStringLiteral("a"));
    EXPECT_THROW(liste.SaveToIni(datei, QStringLiteral("H")), Fehler);
}

// Items are added after the menu's own actions behind a separator, numbered "&1", "&2" from newest
// to oldest; a click reports the plain text and the menu.
TEST(HistoryComboListMenu, HistoryItemsFollowTheMenusOwnItems) {
    QMenu menu;
    menu.addAction(QStringLiteral("Öffnen"));
    menu.addAction(QStringLiteral("Schließen"));
    THistoryList liste;
    liste.AddString(QStringLiteral("B"));
    liste.SetMenu(&menu);
    liste.AddString(QStringLiteral("A"));
    auto beschriftungen = [&] {
        QStringList texte;
        for (QAction* a : menu.actions())
            texte << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texte;
    };
    EXPECT_EQ(beschriftungen(), QStringList({"Öffnen", "Schließen", "-", "&1 A", "&2 B"}));

    QStringList geklickt;
    QMenu* absender = nullptr;
    liste.OnAutoItemClick = [&](QMenu* m, const QString& text) {
        absender = m;
        geklickt << text;
    };
    // Index 4 is "&2 B", so the callback gets "B".
    menu.actions().at(4)->trigger();
    menu.actions().at(0)->trigger(); // not a history item
    EXPECT_EQ(geklickt, QStringList({"B"}));
    EXPECT_EQ(absender, &menu);

    // Moving to another menu takes the items away from the first.
    QMenu anderes;
    liste.SetMenu(&anderes);
    EXPECT_EQ(beschriftungen(), QStringList({"Öffnen", "Schließen"}));
    // Separator plus "A" and "B".
    EXPECT_EQ(anderes.actions().size(), 3);
}

// Destroying the list removes its separator and items from the menu.
TEST(HistoryComboListMenu, ItemsGoWithTheList) {
    QMenu menu;
    {
        THistoryList liste;
        liste.AddString(QStringLiteral("A"));
        liste.SetMenu(&menu);
        ASSERT_EQ(menu.actions().size(), 2);
    }
    EXPECT_TRUE(menu.actions().isEmpty());
}

// ---- history combo ---------------------------------------------------------

class HistoryCombo : public ProgramFolderTest {
protected:
    // The window is shown and active so that focus changes, and with them the combo's history
    // handling, really take place.
    void SetUp() override {
        ProgramFolderTest::SetUp();
        fenster = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(fenster.get());
        combo = new THistoryCombo(fenster.get());
        combo->setObjectName(QStringLiteral("ComboStrasse"));
        andere = new QLineEdit(fenster.get());
        layout->addWidget(combo);
        layout->addWidget(andere);
        fenster->show();
        QApplication::setActiveWindow(fenster.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    }
    // Replaces the field's text by typing and then tabs away, which is when the combo adds its
    // text.
    void Eingeben(const QString& text) {
        combo->setFocus(Qt::MouseFocusReason);
        combo->lineEdit()->selectAll();
        QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(combo->lineEdit(), text);
        QTest::keyClick(combo, Qt::Key_Tab);
        QApplication::processEvents();
    }
    QStringList Eintraege() const {
        QStringList texte;
        for (int i = 0; i < combo->count(); ++i)
            texte << combo->itemText(i);
        return texte;
    }
    QString Datei() const { return folder->root() + QStringLiteral("/Persoenlich.ini"); }

    std::unique_ptr<QWidget> fenster;
    THistoryCombo* combo = nullptr;
    QLineEdit* andere = nullptr;
};

// Typing a text again moves it to the front; leaving the field empty adds nothing and keeps it
// empty.
TEST_F(HistoryCombo, LeavingTheFieldPutsItsTextIntoTheHistory) {
    Eingeben(QStringLiteral("Lindenallee 4"));
    ASSERT_TRUE(andere->hasFocus());
    Eingeben(QStringLiteral("Am Markt 1"));
    Eingeben(QStringLiteral("Lindenallee 4"));
    EXPECT_EQ(Eintraege(), QStringList({"Lindenallee 4", "Am Markt 1"}));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Lindenallee 4"));

    Eingeben(QString());
    EXPECT_EQ(Eintraege(), QStringList({"Lindenallee 4", "Am Markt 1"}));
    EXPECT_EQ(combo->currentText(), QString()) << "the emptied field stays empty";
}

// Picking the older entry and leaving moves it to the front while keeping it as the shown text.
TEST_F(HistoryCombo, ChoosingAnEarlierEntryKeepsItAsTheText) {
    Eingeben(QStringLiteral("Erste Straße"));
    Eingeben(QStringLiteral("Zweite Straße"));
    combo->setFocus(Qt::MouseFocusReason);
    combo->setCurrentIndex(1);
    QTest::keyClick(combo, Qt::Key_Tab);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Erste Straße"));
    EXPECT_EQ(Eintraege(), QStringList({"Erste Straße", "Zweite Straße"}));
}

// Loaded() does nothing without file and section; with both it fills the list but leaves the edit
// text. Destroying the window saves, so "Meißen" becomes History0 and "Leipzig" moves to History2.
TEST_F(HistoryCombo, LoadedReadsAndDestructionSavesTheHistory) {
    TIniFile ini(Datei());
    ini.WriteString("HistoryWohnort", "History0", "Dresden");
    ini.WriteString("HistoryWohnort", "History1", "Leipzig");
    combo->Loaded(); // without file and section: nothing
    EXPECT_EQ(combo->count(), 0);

    combo->setEditText(QStringLiteral("Pirna"));
    combo->SetIniFileName(Datei());
    combo->SetIniSection(QStringLiteral("HistoryWohnort"));
    combo->Loaded();
    EXPECT_EQ(Eintraege(), QStringList({"Dresden", "Leipzig"}));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Pirna")) << "loading leaves the text alone";

    Eingeben(QStringLiteral("Meißen"));
    fenster.reset();
    EXPECT_EQ(TIniFile(Datei()).ReadString("HistoryWohnort", "History0", {}), QStringLiteral("Meißen"));
    EXPECT_EQ(TIniFile(Datei()).ReadString("HistoryWohnort", "History2", {}), QStringLiteral("Leipzig"));
}

// The ini path lies below a file, so the save on destruction fails; the failure must not leave the
// destructor.
TEST_F(HistoryCombo, AFailedSaveOnDestructionDoesNotCrash) {
    combo->SetIniFileName(folder->writeFile(QStringLiteral("datei"), "x") + QStringLiteral("/h.ini"));
    combo->SetIniSection(QStringLiteral("H"));
    Eingeben(QStringLiteral("Text"));
    EXPECT_NO_THROW(fenster.reset());
}

// ---- scroll box ------------------------------------------------------------

class ScrollBoxNoAuto : public ::testing::Test {
protected:
    // The content is 1200 pixels high in a view about 200 high, with one field at the top and one
    // at 1100.
    void SetUp() override {
        box = std::make_unique<TScrollBoxNoAuto>();
        auto* inhalt = new QWidget;
        inhalt->setFixedSize(300, 1200);
        oben = new QLineEdit(inhalt);
        oben->setGeometry(10, 10, 200, 24);
        unten = new QLineEdit(inhalt);
        unten->setGeometry(10, 1100, 200, 24);
        box->setWidget(inhalt);
        box->resize(340, 200);
        box->show();
        QApplication::setActiveWindow(box.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(box.get()));
    }
    int Position() const { return box->verticalScrollBar()->value(); }
    // Events are processed twice, so that events posted during the first pass are handled before
    // the position is read.
    void Tab(QWidget* w) {
        QTest::keyClick(w, Qt::Key_Tab);
        QApplication::processEvents();
        QApplication::processEvents();
    }

    std::unique_ptr<TScrollBoxNoAuto> box;
    QLineEdit* oben = nullptr;
    QLineEdit* unten = nullptr;
};

// Off by default: tabbing to the bottom field keeps the view at the top.
TEST_F(ScrollBoxNoAuto, TabbingFarDownKeepsTheVisiblePart) {
    EXPECT_FALSE(box->EnableAutoInView());
    oben->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    Tab(oben);
    ASSERT_TRUE(unten->hasFocus());
    EXPECT_EQ(Position(), 0);
}

// Switched on, the field at 1100 is brought into view, beyond 900.
TEST_F(ScrollBoxNoAuto, WithAutoInViewTheFocusedChildIsScrolledIntoView) {
    box->SetEnableAutoInView(true);
    oben->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    Tab(oben);
    ASSERT_TRUE(unten->hasFocus());
    EXPECT_GT(Position(), 900);
}

TEST_F(ScrollBoxNoAuto, APositionScrolledToStaysWhenAChildIsClickedOrTabbedBack) {
    box->verticalScrollBar()->setValue(500);
    QTest::mouseClick(oben, Qt::LeftButton); // scrolled out of sight, focused by code
    oben->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(Position(), 500);
    Tab(oben);
    EXPECT_TRUE(unten->hasFocus());
    EXPECT_EQ(Position(), 500);

    // A later scroll by the user is not undone.
    box->verticalScrollBar()->setValue(700);
    QApplication::processEvents();
    EXPECT_EQ(Position(), 700);
}

// The explicit call also does nothing while the switch is off.
TEST_F(ScrollBoxNoAuto, AutoScrollInViewActsOnlyWhenSwitchedOn) {
    box->AutoScrollInView(unten);
    EXPECT_EQ(Position(), 0);
    box->SetEnableAutoInView(true);
    box->AutoScrollInView(unten);
    EXPECT_GT(Position(), 900);
}

} // namespace
