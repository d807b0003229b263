/*
 * Drives the general settings dialog with scripted steps and checks what it writes to the year
 * group's settings section. Each test stores a section text through m_ini, queues steps with
 * Bedienen, and calls EinstellungenBearbeiten. The first step drives the settings dialog, and
 * later steps drive the subject picker or other modal windows it opens, in the order they appear.
 * ScopedDialogs answers message boxes and the colour dialog from its own queue. Afterwards Wert
 * and Abschnitt read back single keys or the whole section.
 */
#include "courseapp/core/year_group_change_watch.h"
#include "courseapp/ui/settings_dialog.h"
#include "foundation/ui/box_choice_dialog.h"
#include "foundation/ui/uni_grid.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"
#include "tests/support/settings_fixture.h"
#include "tests/support/year_group_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

using EinstellSchritt = std::function<void(QDialog&)>;

// The settings of a year group in state 13 with three subjects.
class SettingsDialogTest : public SettingsTest {
protected:
    // The three subjects give the subject picker rows to list. In the picker they appear as De, Ma
    // and Ph after an empty first entry, as the OK test checks.
    void SetUp() override {
        SettingsTest::SetUp();
        m_dateien = std::make_unique<ScopedYearGroupFiles>();
        for (const auto& [kurz, lang] : {std::pair{"De", "Deutsch"}, {"Ma", "Mathematik"}, {"Ph", "Physik"}}) {
            tRecSeFach fach;
            fach.fKurzform = kurz;
            fach.fLangform = lang;
            FaecherDatei->DatensatzNeu(fach);
        }
    }
    void TearDown() override {
        // This fails a test whose queued step never got a window to drive. The year-group files
        // are released before the base TearDown, the reverse of the order SetUp created them in.
        EXPECT_TRUE(m_fenster.allShown()) << "a scripted window was not shown";
        m_dateien.reset();
        SettingsTest::TearDown();
    }
    // Each modal window that opens, also one opened from inside another, is shown
    // and driven by the next step.
    void Bedienen(std::initializer_list<EinstellSchritt> schritte) { m_fenster.script(schritte); }
    ScriptedWindows m_fenster{ScriptedWindows::Options{false, false, false}};

private:
    std::unique_ptr<ScopedYearGroupFiles> m_dateien;
};

// The reference dynamic_cast throws std::bad_cast if a step receives some other dialog, so a step
// written for the wrong window fails instead of driving it.
TFormEinstell& Einstell(QDialog& d) {
    return dynamic_cast<TFormEinstell&>(d);
}

void Anklicken(QAbstractButton* knopf) {
    // The click lands 8 pixels from the left edge at half height, where radio buttons and check
    // boxes draw their indicator, rather than in the middle of a wide button.
    QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(8, knopf->height() / 2));
}

// Focusing and selecting all first makes the typed text replace the value rather than be inserted
// into it, so typing "12" over 9 gives 12, not 912 or 129.
void Eintippen(QSpinBox* spin, const QString& text) {
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, text);
}

void Seite(TFormEinstell& f, int seite) {
    f.PageControl1->setCurrentIndex(seite);
}

// ---- opening -------------------------------------------------------------------

struct SeitenFall {
    // The name becomes the instantiated test's suffix, seite is the page passed to
    // EinstellungenBearbeiten, and titel is the tab text expected to be current.
    const char* name;
    int seite;
    const char* titel;
};

class SettingsDialogPages : public SettingsDialogTest, public ::testing::WithParamInterface<SeitenFall> {};

TEST_P(SettingsDialogPages, OpeningAndCancellingLeavesTheYearGroupUnmodifiedAndWritesNothing) {
    // These stored values decide what the controls must show: Kursbildung=7 selects
    // RadioButtonKlein and SortSchueler=5 selects RadioButtonSortGeschlecht. KursSuffix "Sek2abc"
    // appears cut to its first five characters, "Sek2a".
    const QString gespeichert = QStringLiteral("[Einstellungen]\r\nKursbildung=7\r\nSortSchueler=5\r\n"
                                               "KursSuffix=Sek2abc\r\nFarbeWahl=255\r\nAktSicher=2\r\n");
    m_ini->SetStrings(gespeichert);
    const QStringList vorher = Abschnitt();
    const QString titel = QString::fromUtf8(GetParam().titel);
    // This takes the snapshot that JahrgangUngespeichert compares against, both inside the step
    // and after the dialog closes.
    JahrgangStandMerken();
    Bedienen({[&titel](QDialog& d) {
        TFormEinstell& f = Einstell(d);
        EXPECT_FALSE(JahrgangUngespeichert()); // opening changes nothing
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Allgemeine Einstellungen"));
        EXPECT_EQ(f.PageControl1->count(), 5);
        EXPECT_EQ(f.PageControl1->tabText(f.PageControl1->currentIndex()), titel);
        EXPECT_TRUE(f.RadioButtonKlein->isChecked());
        EXPECT_TRUE(f.RadioButtonSortGeschlecht->isChecked());
        EXPECT_EQ(f.EditSuffix->text(), QStringLiteral("Sek2a"));
        EXPECT_EQ(f.EditFach[17]->text(), QStringLiteral("SPO"));
        EXPECT_TRUE(f.EditFach[17]->isReadOnly());
        EXPECT_EQ(f.ColorBoxWahl->currentText(), QStringLiteral("Rot"));
        EXPECT_EQ(f.ColorBoxKern->currentText(), QStringLiteral("Benutzerdefiniert..."));
        EXPECT_EQ(f.ColorBoxKern->Farbe(), 0xF7C293);
        EXPECT_FALSE(f.GroupBoxSchuelermerkmale->isVisibleTo(&d));
        f.ButtonAbbrechen->click();
    }});
    // Cancel makes EinstellungenBearbeiten return false, and the section must match the snapshot
    // entry by entry.
    EXPECT_FALSE(EinstellungenBearbeiten(GetParam().seite));
    EXPECT_EQ(Abschnitt(), vorher);
    EXPECT_FALSE(JahrgangUngespeichert());
}

// Pages 5 and 100 lie beyond the five tabs, and both open on the "Jahrgang" tab. The prefix is
// empty, so the test names come from each case's name field.
INSTANTIATE_TEST_SUITE_P(, SettingsDialogPages,
                         ::testing::Values(SeitenFall{"Colours", 3, "Farben"}, SeitenFall{"Backup", 4, "Sicherung"},
                                           SeitenFall{"BeyondTheLast", 5, "Jahrgang"},
                                           SeitenFall{"All", 100, "Jahrgang"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- writing -------------------------------------------------------------------

TEST_F(SettingsDialogTest, TakingOverThenCancellingKeepsWhatWasTakenOver) {
    // AltesFeld is a key the dialog does not know; taking over rewrites the section without it.
    m_ini->SetStrings(QStringLiteral("[Einstellungen]\r\nJahrgang=9\r\nAltesFeld=x\r\n"));
    Bedienen({[](QDialog& d) {
        TFormEinstell& f = Einstell(d);
        Eintippen(f.SpinEditJahrgang, QStringLiteral("11"));
        // Taking over writes the section but keeps the dialog open. The later cancel only drops
        // the second edit, so Jahrgang stays 11, not 12, while the call still returns false.
        f.ButtonUebernehmen->click();
        EXPECT_TRUE(d.isVisible());
        Eintippen(f.SpinEditJahrgang, QStringLiteral("12"));
        f.ButtonAbbrechen->click();
    }});
    EXPECT_FALSE(EinstellungenBearbeiten(SeiteJahrgang));
    EXPECT_EQ(Wert(QStringLiteral("Jahrgang")), QStringLiteral("11"));
    EXPECT_EQ(Wert(QStringLiteral("AltesFeld")), QStringLiteral("<fehlt>"));
    // 37 is the number of keys the dialog writes, and the count confirms AktSicher is not among
    // them.
    EXPECT_EQ(Abschnitt().size(), 37); // every key, AktSicher not among them
    // The variables change only when the caller reads the settings again.
    EXPECT_EQ(JahrgangEinstellungen.Jahrgang, 9);
    // Writing leaves JahrgangEinstellungen unchanged; only reading the section again moves
    // Jahrgang from 9 to 11.
    EinstellungenLesen();
    EXPECT_EQ(JahrgangEinstellungen.Jahrgang, 11);
}

TEST_F(SettingsDialogTest, OkWritesWhatTheUserSetOnEveryPage) {
    // FachVor2=Ma is stored in advance, so subject field 2 opens as "Ma" and its picker starts on
    // that row.
    m_ini->SetStrings(QStringLiteral("[Einstellungen]\r\nAktSicher=4\r\nFachVor2=Ma\r\n"));
    Bedienen({[](QDialog& d) {
                  TFormEinstell& f = Einstell(d);
                  Seite(f, SeiteJahrgang);
                  Eintippen(f.SpinEditJahrgang, QStringLiteral("12"));
                  Anklicken(f.RadioButtonErsterGross);
                  Anklicken(f.RadioButtonSortName);
                  f.EditSuffix->setFocus();
                  f.EditSuffix->selectAll();
                  // The suffix field takes one character here, so typing "bc" leaves only "b".
                  QTest::keyClicks(f.EditSuffix, QStringLiteral("bc")); // takes one typed character
                  EXPECT_EQ(f.EditSuffix->text(), QStringLiteral("b"));

                  Seite(f, SeiteKursblockung);
                  Eintippen(f.SpinEditMax, QStringLiteral("32"));
                  Eintippen(f.SpinEditSchienen, QStringLiteral("18"));
                  Anklicken(f.CheckBoxAufteilung);

                  Seite(f, SeitePruefungsplanung);
                  EXPECT_EQ(f.EditFach[2]->text(), QStringLiteral("Ma"));
                  // This opens the picker that the second step drives. Row 4 of column 2 is
                  // "Physik" (header, empty entry, De, Ma, Ph), so pressing on it puts "Ph" into
                  // field 18.
                  f.SpeedButtonFach[18]->click(); // the picker: "Ph"
                  EXPECT_EQ(f.EditFach[18]->text(), QStringLiteral("Ph"));
                  // The third step drives this picker. It opens on row 3, the field's "Ma";
                  // Ctrl+Home moves to the empty entry and Return takes it, which clears field 2.
                  f.SpeedButtonFach[2]->click(); // the picker: the empty entry
                  EXPECT_EQ(f.EditFach[2]->text(), QString());

                  Seite(f, SeiteFarben);
                  f.ColorBoxJahrgang->setFocus();
                  // End selects the last colour in the list, "Weiß", which is written as the
                  // number of clWhite.
                  QTest::keyClick(f.ColorBoxJahrgang, Qt::Key_End);
                  EXPECT_EQ(f.ColorBoxJahrgang->currentText(), QStringLiteral("Weiß"));

                  Seite(f, SeiteSicherung);
                  Anklicken(f.CheckBoxAutoSicher);
                  Eintippen(f.SpinEditZahlSicher, QStringLiteral("0"));
                  f.ButtonOk->click();
              },
              [](QDialog& d) {
                  auto& box = dynamic_cast<TFormBoxAuswahl&>(d);
                  EXPECT_EQ(d.windowTitle(), QStringLiteral("Fach auswählen"));
                  TUniGrid* grid = box.UniGrid1;
                  EXPECT_EQ(grid->Cols(1), (QStringList{"Kurzform", "", "De", "Ma", "Ph"}));
                  EXPECT_EQ(grid->Cols(2), (QStringList{"Langform", "", "Deutsch", "Mathematik", "Physik"}));
                  QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(2, 4).ToQRect().center());
              },
              [](QDialog& d) {
                  TUniGrid* grid = dynamic_cast<TFormBoxAuswahl&>(d).UniGrid1;
                  EXPECT_EQ(grid->Row(), 3); // the field's "Ma"
                  QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
                  QTest::keyClick(grid, Qt::Key_Return);
              }});
    EXPECT_TRUE(EinstellungenBearbeiten(SeiteJahrgang));
    EXPECT_EQ(Wert(QStringLiteral("Jahrgang")), QStringLiteral("12"));
    // Kursbildung 3 and SortSchueler 0 come from the two radio buttons clicked on the first page.
    // FachVor1 reads "BIO" although neither the stored section nor the step set it.
    EXPECT_EQ(Wert(QStringLiteral("Kursbildung")), QStringLiteral("3"));
    EXPECT_EQ(Wert(QStringLiteral("KursSuffix")), QStringLiteral("b"));
    EXPECT_EQ(Wert(QStringLiteral("SortSchueler")), QStringLiteral("0"));
    EXPECT_EQ(Wert(QStringLiteral("KursSchuelerMax")), QStringLiteral("32"));
    EXPECT_EQ(Wert(QStringLiteral("BlockungAnzeigeSchienen")), QStringLiteral("18"));
    EXPECT_EQ(Wert(QStringLiteral("BlockungPruefenAufteilung")), QStringLiteral("1"));
    EXPECT_EQ(Wert(QStringLiteral("FachVor1")), QStringLiteral("BIO"));
    EXPECT_EQ(Wert(QStringLiteral("FachVor2")), QString());
    EXPECT_EQ(Wert(QStringLiteral("FachVor18")), QStringLiteral("Ph"));
    EXPECT_EQ(Wert(QStringLiteral("FarbeJahrgang")), QString::number(clWhite));
    EXPECT_EQ(Wert(QStringLiteral("AutoSicher")), QStringLiteral("0"));
    EXPECT_EQ(Wert(QStringLiteral("ZahlSicher")), QStringLiteral("0"));
    // After OK the close counter starts again.
    EXPECT_EQ(Wert(QStringLiteral("AktSicher")), QStringLiteral("<fehlt>"));
    // AktSicher is set to 4 first so that reading back 0 shows the missing key was read, not just
    // left over.
    JahrgangEinstellungen.AktSicher = 4;
    EinstellungenLesen();
    EXPECT_EQ(JahrgangEinstellungen.AktSicher, 0);
}

// ---- defaults and colours ---------------------------------------------------------

TEST_F(SettingsDialogTest, DefaultsResetOnlyThePageShownAfterTheWarning) {
    Grunddaten.Bundesland = 2;
    const QString gespeichert = QStringLiteral("[Einstellungen]\r\nJahrgang=8\r\nFachVor1=De\r\nFachVor20=Ph\r\n");
    m_ini->SetStrings(gespeichert);
    const QStringList vorher = Abschnitt();
    // The first warning is answered Cancel, so the first Vorgabe click keeps field 1 at "De". The
    // second is answered OK and clears all twenty subject fields, while the spin box on the
    // Jahrgang page keeps 8.
    ScopedDialogs boxen;
    boxen->answerCancel();
    boxen->answer(mrOk);
    Bedienen({[](QDialog& d) {
        TFormEinstell& f = Einstell(d);
        f.ButtonVorgabe->click();
        EXPECT_EQ(f.EditFach[1]->text(), QStringLiteral("De"));
        f.ButtonVorgabe->click();
        for (int i = 1; i <= 20; ++i)
            EXPECT_EQ(f.EditFach[i]->text(), QString()) << i;
        EXPECT_EQ(f.SpinEditJahrgang->value(), 8);
        f.ButtonAbbrechen->click();
    }});
    EXPECT_FALSE(EinstellungenBearbeiten(SeitePruefungsplanung));
    EXPECT_EQ(Abschnitt(), vorher);
    // Both clicks show the same warning with OK and Cancel. The dialog's own cancel then leaves
    // the section as it was stored.
    ASSERT_EQ(boxen->shown().size(), 2);
    EXPECT_EQ(boxen->shown().at(0).text,
              QStringLiteral("Achtung! Alle Einstellungen dieser Seite werden auf die Vorgabewerte zurückgesetzt."));
    EXPECT_EQ(boxen->shown().at(0).kind, MessageKind::Warning);
    EXPECT_EQ(boxen->shown().at(0).buttons, mbOKCancel);
}

TEST_F(SettingsDialogTest, CancelledColourDialogKeepsTheColour) {
    ScopedDialogs boxen;
    boxen->answerCancel();
    Bedienen({[](QDialog& d) {
        TFormEinstell& f = Einstell(d);
        TFarbBox* box = f.ColorBoxKern;
        box->setFocus();
        // Down moves from the stored custom entry to "Schwarz". Up returns to
        // "Benutzerdefiniert...", which opens the colour dialog; the queued cancel keeps black and
        // puts the text back.
        QTest::keyClick(box, Qt::Key_Down); // "Schwarz"
        EXPECT_EQ(box->Farbe(), clBlack);
        QTest::keyClick(box, Qt::Key_Up); // "Benutzerdefiniert..." opens the colour dialog
        EXPECT_EQ(box->Farbe(), clBlack);
        EXPECT_EQ(box->currentText(), QStringLiteral("Schwarz"));
        f.ButtonOk->click();
    }});
    EXPECT_TRUE(EinstellungenBearbeiten(SeiteFarben));
    // OK writes the kept black as "0". The one entry ScopedDialogs recorded is the colour dialog,
    // not a message box.
    EXPECT_EQ(Wert(QStringLiteral("FarbeKern")), QStringLiteral("0"));
    ASSERT_EQ(boxen->shown().size(), 1);
    EXPECT_EQ(boxen->shown().first().what, QStringLiteral("color"));
}

} // namespace
