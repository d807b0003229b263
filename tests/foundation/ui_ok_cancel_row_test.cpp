/*
 * Checks OkAbbrechenZeile, which builds an OK and a Cancel button in a row layout for a dialog
 * according to a TOkAbbrechenArt. A table test covers captions, object names, the default flag and
 * the item order. Two loop tests press the buttons by mouse and by Enter and read how the dialog
 * ended. Each test adds the returned row to a vertical layout of its own.
 */
#include "foundation/ui/ok_cancel_row.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// One table row: the TOkAbbrechenArt passed in and the captions and object names the two buttons
// must get; name becomes the test name suffix.
struct ZeilenFall {
    const char* name;
    TOkAbbrechenArt art;
    const char* okText;
    const char* okName;
    const char* abbrechenText;
    const char* abbrechenName;
};

class OkCancelRow : public ::testing::TestWithParam<ZeilenFall> {};

TEST_P(OkCancelRow, NamesCaptionsOrderAndDefaultAreAsTheWindowAsks) {
    const ZeilenFall& f = GetParam();
    QDialog dialog;
    const TOkAbbrechenZeile z = OkAbbrechenZeile(&dialog, f.art);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(z.Zeile);

    EXPECT_EQ(z.Ok->text(), QString::fromUtf8(f.okText));
    EXPECT_EQ(z.Ok->objectName(), QString::fromUtf8(f.okName));
    EXPECT_EQ(z.Abbrechen->text(), QString::fromUtf8(f.abbrechenText));
    EXPECT_EQ(z.Abbrechen->objectName(), QString::fromUtf8(f.abbrechenName));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QString::fromUtf8(f.okName)), z.Ok);
    // OkVorgabe decides whether OK starts as the default button; the "OhneVorgabe" row turns it
    // off.
    EXPECT_EQ(z.Ok->isDefault(), f.art.OkVorgabe);
    EXPECT_FALSE(z.Ok->autoDefault());
    EXPECT_FALSE(z.Abbrechen->autoDefault());
    // The stretch first, so more buttons can go before it or after Abbrechen.
    ASSERT_EQ(z.Zeile->count(), 3);
    EXPECT_NE(z.Zeile->itemAt(0)->spacerItem(), nullptr);
    EXPECT_EQ(z.Zeile->itemAt(1)->widget(), z.Ok);
    EXPECT_EQ(z.Zeile->itemAt(2)->widget(), z.Abbrechen);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OkCancelRow,
    ::testing::Values(ZeilenFall{"Standard", {}, "OK", "ButtonOk", "Abbrechen", "ButtonAbbrechen"},
                      ZeilenFall{"Tasten", OkAbbrechenMitTasten(), "&Ok", "ButtonOk", "&Abbrechen", "ButtonAbbrechen"},
                      ZeilenFall{"EigeneNamen",
                                 {.OkName = QStringLiteral("OKBtn"), .AbbrechenName = QStringLiteral("CancelBtn")},
                                 "OK",
                                 "OKBtn",
                                 "Abbrechen",
                                 "CancelBtn"},
                      ZeilenFall{
                          "OhneVorgabe",
                          {.OkText = QStringLiteral("Ok"), .OkName = QStringLiteral("ButtonOK"), .OkVorgabe = false},
                          "Ok",
                          "ButtonOK",
                          "Abbrechen",
                          "ButtonAbbrechen"}),
    [](const ::testing::TestParamInfo<ZeilenFall>& i) { return std::string(i.param.name); });

// Clicks aKnopf in a shown dialog and returns how the dialog ended (-1: still open).
int NachKlick(QDialog& aDialog, QPushButton* aKnopf) {
    // Resetting to -1 keeps the result of an earlier click from being read as this one's.
    aDialog.setResult(-1);
    aDialog.show();
    QTest::mouseClick(aKnopf, Qt::LeftButton);
    // A click that neither accepts nor rejects leaves the dialog visible, which is reported as -1
    // whatever result() holds.
    const int ergebnis = aDialog.isVisible() ? -1 : aDialog.result();
    // Hiding again lets the next call start from the same state.
    aDialog.hide();
    return ergebnis;
}

TEST(OkCancelRowWiring, OkAcceptsOnlyWhenAskedAndAbbrechenRejectsUnlessTheCallerTakesIt) {
    struct Fall {
        bool okAnnehmen;
        bool abbrechenVerwerfen;
        int nachOk;
        int nachAbbrechen;
    };
    // OK without OkAnnehmen leaves the dialog open, while with it OK accepts; with
    // AbbrechenVerwerfen off, Cancel also leaves it open, so the caller has to handle that button
    // itself.
    for (const Fall& f : {Fall{false, true, -1, QDialog::Rejected},
                          Fall{true, true, QDialog::Accepted, QDialog::Rejected}, Fall{false, false, -1, -1}}) {
        SCOPED_TRACE(testing::Message() << f.okAnnehmen << f.abbrechenVerwerfen);
        QDialog dialog;
        TOkAbbrechenArt art;
        art.OkAnnehmen = f.okAnnehmen;
        art.AbbrechenVerwerfen = f.abbrechenVerwerfen;
        QPushButton* ok = nullptr;
        QPushButton* abbrechen = nullptr;
        (new QVBoxLayout(&dialog))->addLayout(OkAbbrechenZeile(&dialog, ok, abbrechen, art));
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(abbrechen, nullptr);
        EXPECT_EQ(NachKlick(dialog, ok), f.nachOk);
        EXPECT_EQ(NachKlick(dialog, abbrechen), f.nachAbbrechen);
    }
}

TEST(OkCancelRowWiring, EnterPressesTheFocusedButtonAndOtherwiseTheDefault) {
    struct Fall {
        const char* fokus; // "Ok", "Abbrechen" or "Feld"
        int ergebnis;
    };
    for (const Fall& f :
         {Fall{"Abbrechen", QDialog::Rejected}, Fall{"Ok", QDialog::Accepted}, Fall{"Feld", QDialog::Accepted}}) {
        SCOPED_TRACE(f.fokus);
        QDialog dialog;
        auto* feld = new QLineEdit(&dialog);
        const TOkAbbrechenZeile z = OkAbbrechenZeile(&dialog, {.OkAnnehmen = true});
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(feld);
        layout->addLayout(z.Zeile);
        dialog.show();
        // The dialog has to be the active window for setFocus and the key click to reach it.
        QApplication::setActiveWindow(&dialog);
        // The case name picks the focus target: one of the two buttons or the line edit.
        QWidget* ziel = QByteArray(f.fokus) == "Ok"          ? static_cast<QWidget*>(z.Ok)
                        : QByteArray(f.fokus) == "Abbrechen" ? static_cast<QWidget*>(z.Abbrechen)
                                                             : feld;
        ziel->setFocus();
        // The focused button looks like the one Enter presses; else OK does.
        EXPECT_EQ(z.Abbrechen->isDefault(), ziel == z.Abbrechen);
        EXPECT_EQ(z.Ok->isDefault(), ziel != z.Abbrechen);
        // From the line edit, Enter presses OK as the default button, which accepts because
        // OkAnnehmen is set.
        QTest::keyClick(ziel, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), f.ergebnis);
    }
}

} // namespace
