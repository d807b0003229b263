/*
 * Checks TBearbeitungsProtokoll, which enables or disables a record window's menu item, five tool
 * buttons, list and short-form field by edit mode. It also shows record position, mode and a free
 * text in three status panels. The fixture hands every control to it on a bare dialog, starts in
 * display mode and shows the window. The tests then switch modes, change fields and ask for rename
 * or close.
 */
#include "courseapp/ui/edit_protocol.h"
#include "tests/support/scripted_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// A bare window with the controls the protocol steers.
class EditProtocolTest : public ::testing::Test {
protected:
    // Every control is handed over before ModusSetzen, so the display state reaches all of them.
    // The window is shown and made active last, so that focus and key clicks in the tests act as
    // in a real window.
    void SetUp() override {
        menue = new QMenuBar(&fenster);
        QMenu* m = menue->addMenu(QStringLiteral("&Bearbeiten"));
        eintrag = m->addAction(QStringLiteral("&Kurzform ändern"));
        for (QToolButton*& b : knoepfe)
            b = new QToolButton(&fenster);
        liste = new QWidget(&fenster);
        kurzform = new QLineEdit(&fenster);
        langform = new QLineEdit(&fenster);
        zahl = new QSpinBox(&fenster);
        auto* layout = new QVBoxLayout(&fenster);
        layout->setMenuBar(menue);
        for (QWidget* w : std::initializer_list<QWidget*>{liste, kurzform, langform, zahl})
            layout->addWidget(w);
        // Panel 1 shows the current mode's text from this list, as the first test checks for Neu
        // and Anzeige.
        protokoll =
            new TBearbeitungsProtokoll(&fenster, {QStringLiteral("Modus: Anzeige"), QStringLiteral("Modus: Eingabe"),
                                                  QStringLiteral("Modus: Neu")});
        layout->addWidget(protokoll->Statusleiste());
        protokoll->MenueSetzen(menue);
        protokoll->KnoepfeSetzen(knoepfe[0], knoepfe[1], knoepfe[2], knoepfe[3], knoepfe[4]);
        protokoll->ListeSetzen(liste);
        protokoll->KurzformSetzen(kurzform);
        // Changes in these observed fields are what can switch display mode to Geaendert.
        protokoll->Beobachten(langform);
        protokoll->Beobachten(zahl);
        protokoll->ModusSetzen(TBearbeitungsProtokoll::Anzeige);
        fenster.show();
        fenster.activateWindow();
        QApplication::setActiveWindow(&fenster);
    }

    // Enabled states of: menu item, Ändern, Neu, Löschen, Speichern, Abbruch, list.
    std::vector<bool> Zustand() const {
        std::vector<bool> z{eintrag->isEnabled()};
        for (QToolButton* b : knoepfe)
            z.push_back(b->isEnabled());
        z.push_back(liste->isEnabled());
        return z;
    }

    QDialog fenster;
    QMenuBar* menue = nullptr;
    QAction* eintrag = nullptr;
    QToolButton* knoepfe[5] = {};
    QWidget* liste = nullptr;
    QLineEdit* kurzform = nullptr;
    QLineEdit* langform = nullptr;
    QSpinBox* zahl = nullptr;
    TBearbeitungsProtokoll* protokoll = nullptr;
};

// Display mode enables the menu item, Ändern, Neu, Löschen and the list, and disables Speichern
// and Abbruch. Neu and Geaendert reverse all seven. The short form is writable only in Neu, and
// OnModusGeaendert receives the new mode.
TEST_F(EditProtocolTest, EditModesLockListMenuAndRecordButtonsAndOnlyNewUnlocksTheShortForm) {
    const std::vector<bool> anzeige{true, true, true, true, false, false, true};
    const std::vector<bool> bearbeiten{false, false, false, false, true, true, false};
    EXPECT_EQ(Zustand(), anzeige);
    EXPECT_TRUE(kurzform->isReadOnly());
    int gemeldet = -1;
    protokoll->OnModusGeaendert = [&](int m) { gemeldet = m; };

    protokoll->ModusSetzen(TBearbeitungsProtokoll::Neu);
    EXPECT_EQ(Zustand(), bearbeiten);
    EXPECT_FALSE(kurzform->isReadOnly());
    EXPECT_EQ(protokoll->Panel(1)->text(), QStringLiteral("Modus: Neu"));
    EXPECT_EQ(gemeldet, TBearbeitungsProtokoll::Neu);

    protokoll->ModusSetzen(TBearbeitungsProtokoll::Geaendert);
    EXPECT_EQ(Zustand(), bearbeiten);
    EXPECT_TRUE(kurzform->isReadOnly());

    protokoll->ModusSetzen(TBearbeitungsProtokoll::Anzeige);
    EXPECT_EQ(Zustand(), anzeige);
    // Status fills panel 0 from record number and count, so 3 and 12 give "Datensatz 3 von 12",
    // and puts the text in panel 2. Panel 1 keeps the mode.
    protokoll->Status(3, 12, QStringLiteral("10a"));
    EXPECT_EQ(protokoll->Panel(0)->text(), QStringLiteral("Datensatz 3 von 12"));
    EXPECT_EQ(protokoll->Panel(1)->text(), QStringLiteral("Modus: Anzeige"));
    EXPECT_EQ(protokoll->Panel(2)->text(), QStringLiteral("10a"));
}

// Fuellen is a scope guard: while it lives, not even the focused field's change counts. Outside
// it, setText on an unfocused field stays in display mode, and so does setValue while langform
// holds the focus. Only typing into the focused field switches the mode.
TEST_F(EditProtocolTest, OnlyTheUsersChangeInTheFocusedFieldEntersChangeMode) {
    {
        // The window filling its fields is no change, even in the focused field.
        TBearbeitungsProtokoll::Fuellen sperre(*protokoll);
        zahl->setFocus();
        zahl->setValue(4);
    }
    langform->setText(QStringLiteral("gesetzt"));
    EXPECT_EQ(protokoll->Modus(), TBearbeitungsProtokoll::Anzeige);
    // A value set while another control has the focus is not the user's either.
    langform->setFocus();
    zahl->setValue(5);
    EXPECT_EQ(protokoll->Modus(), TBearbeitungsProtokoll::Anzeige);

    QTest::keyClicks(langform, QStringLiteral("x"));
    EXPECT_EQ(protokoll->Modus(), TBearbeitungsProtokoll::Geaendert);
    // Typing in new mode keeps it.
    protokoll->ModusSetzen(TBearbeitungsProtokoll::Neu);
    QTest::keyClicks(langform, QStringLiteral("y"));
    EXPECT_EQ(protokoll->Modus(), TBearbeitungsProtokoll::Neu);
}

// In display mode both checks pass without a box. In Geaendert two mrOk answers are queued for two
// boxes. NurImAnzeigemodus shows its fixed error text, and SchliessenErlaubt shows the text it is
// given.
TEST_F(EditProtocolTest, RenameAndClosingAreRefusedOutsideDisplayModeWithTheirMessages) {
    ScopedDialogs boxen;
    EXPECT_TRUE(protokoll->NurImAnzeigemodus());
    EXPECT_TRUE(protokoll->SchliessenErlaubt(QStringLiteral("Bitte erst Daten speichern!")));
    EXPECT_TRUE(boxen->shown().isEmpty());

    protokoll->ModusSetzen(TBearbeitungsProtokoll::Geaendert);
    boxen->answer(mrOk);
    boxen->answer(mrOk);
    EXPECT_FALSE(protokoll->NurImAnzeigemodus());
    EXPECT_FALSE(protokoll->SchliessenErlaubt(QStringLiteral("Bitte erst Daten speichern!")));
    EXPECT_EQ(boxen->shownTexts(),
              (QStringList{QStringLiteral("Nur im Anzeigemodus zulässig.\n\rBitte speichern Sie den aktuellen "
                                          "Datensatz oder verwerfen Sie die Änderungen."),
                           QStringLiteral("Bitte erst Daten speichern!")}));
    EXPECT_EQ(boxen->shown().at(0).kind, MessageKind::Error);
}

} // namespace
