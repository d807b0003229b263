/*
 * Tests the password entry dialog of PasswortDialogZeigen and the change dialog of
 * PasswortAendernAbfragen and TFormPasswortAendernDialog. A fixture writes a defaults file holding
 * the file password. Scripted window callbacks fill fields and press buttons by object name, and
 * queued answers close the message boxes the dialogs raise. The checks cover the default for empty
 * input, length limits, the order of the change rules, masking with an optional show toggle, and a
 * missing default.
 */
#include "foundation/ui/password_dialogs.h"
#include "tests/support/program_folder.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Matches the Dateipasswort value written in SetUp; empty input turns into this password.
const QString Standard = QStringLiteral("quelbron");

class PasswordDialogTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        folder->writeSystemFile(QStringLiteral("Standardwerte.ini"),
                                "[Standardwerte]\r\nDateipasswort=\"quelbron\"\r\n");
    }
    // Drives the next modal window with fn, which acts like the user and returns
    // when the window is closed or given up.
    void Bedienen(std::function<void(QDialog&)> fn) {
        // fn may press OK more than once, since a refused OK leaves the dialog open; the dialog's
        // result is returned once fn is done.
        fenster.every([fn](QDialog& d) {
            fn(d);
            return d.result();
        });
    }
    static QLineEdit* Feld(QDialog& d, const char* name) { return d.findChild<QLineEdit*>(QString::fromLatin1(name)); }
    // Both helpers rely on the object names the OK/Cancel row gives by default.
    static void Ok(QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("ButtonOk"))->click(); }
    static void Abbrechen(QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("ButtonAbbrechen"))->click(); }
    ScriptedWindows fenster;
};

TEST_F(PasswordDialogTest, EntryGivesTheDefaultForAnEmptyFieldAndKeepsThePasswordOnCancel) {
    QString passwort = QStringLiteral("alt");
    Bedienen([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Pasworteingabe"));
        EXPECT_EQ(Feld(d, "EditPasswort")->echoMode(), QLineEdit::Password);
        Feld(d, "EditPasswort")->clear();
        Ok(d);
    });
    // The last argument true asks for the show toggle; OK on an empty field yields the default
    // password from Standardwerte.ini.
    EXPECT_TRUE(PasswortDialogZeigen({}, {}, passwort, true));
    EXPECT_EQ(passwort, Standard);

    Bedienen([](QDialog& d) {
        QTest::keyClicks(Feld(d, "EditPasswort"), QStringLiteral("geheim"));
        Abbrechen(d);
    });
    // Cancel returns false and leaves passwort as it was, although "geheim" was typed.
    EXPECT_FALSE(PasswortDialogZeigen({}, {}, passwort, true));
    EXPECT_EQ(passwort, Standard);
}

TEST_F(PasswordDialogTest, EntryShowsCaptionPromptAndTheShowToggleOnlyWhenAsked) {
    QString passwort = QStringLiteral("abc");
    Bedienen([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Jahrgang öffnen"));
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("LabelPrompt"))->text(), QStringLiteral("Kennwort:"));
        auto* schalter = d.findChild<QCheckBox*>(QStringLiteral("CheckBoxPasswort"));
        EXPECT_FALSE(schalter->isVisibleTo(&d));
        EXPECT_FALSE(schalter->isChecked());
        QLineEdit* feld = Feld(d, "EditPasswort");
        // The field starts with the current password, so End followed by "de" appends to it.
        EXPECT_EQ(feld->text(), QStringLiteral("abc"));
        QTest::keyClick(feld, Qt::Key_End);
        QTest::keyClicks(feld, QStringLiteral("de"));
        Ok(d);
    });
    EXPECT_TRUE(PasswortDialogZeigen(QStringLiteral("Jahrgang öffnen"), QStringLiteral("Kennwort:"), passwort, false));
    EXPECT_EQ(passwort, QStringLiteral("abcde"));

    Bedienen([](QDialog& d) {
        auto* schalter = d.findChild<QCheckBox*>(QStringLiteral("CheckBoxPasswort"));
        EXPECT_TRUE(schalter->isVisibleTo(&d));
        schalter->click();
        EXPECT_EQ(Feld(d, "EditPasswort")->echoMode(), QLineEdit::Normal);
        schalter->click();
        EXPECT_EQ(Feld(d, "EditPasswort")->echoMode(), QLineEdit::Password);
        Abbrechen(d);
    });
    // The result is ignored; this run only checks that the toggle switches the echo mode both
    // ways.
    PasswortDialogZeigen({}, {}, passwort, true);
}

TEST_F(PasswordDialogTest, EntryWithLimitsRefusesShortAndLongPasswords) {
    ScopedDialogs boxen;
    boxen->answer(mrOk);
    boxen->answer(mrOk);
    QString passwort;
    Bedienen([](QDialog& d) {
        QLineEdit* feld = Feld(d, "EditPasswort");
        feld->setText(QStringLiteral("kurz"));
        Ok(d);
        // A refused OK shows a box and leaves the dialog open, so the next setText goes into the
        // same dialog.
        EXPECT_FALSE(d.result() == QDialog::Accepted);
        feld->setText(QStringLiteral("vielzulangespasswort"));
        Ok(d);
        feld->setText(QStringLiteral("passend1"));
        Ok(d);
    });
    // With the limits 6 and 12, "kurz" has 4 characters and the long text 20, so only "passend1"
    // with 8 is accepted.
    EXPECT_TRUE(PasswortDialogZeigen({}, {}, passwort, false, 6, 12));
    EXPECT_EQ(passwort, QStringLiteral("passend1"));
    EXPECT_EQ(boxen->shownTexts(), (QStringList{QStringLiteral("Passwort zu kurz (mind. 6 Zeichen)."),
                                                QStringLiteral("Passwort zu lang (max. 12 Zeichen).")}));
    // Length errors come as Error boxes.
    EXPECT_EQ(boxen->shown().first().kind, MessageKind::Error);
}

// One run of the change dialog with the year-group lengths 8 and 20: what the user
// types, which boxes appear, and what comes out.
struct Aenderung {
    const char* name;
    // 1 asks for the old password unless the current one is empty or the default; 0 hides that
    // panel.
    int modus;
    const char* aktuell;
    const char* alt; // typed into the old-password field when it is shown
    const char* neu; // nullptr: leave the field as the dialog filled it
    const char* neu2;
    QStringList boxen;    // error boxes in order; then the dialog is cancelled
    const char* ergebnis; // password after OK, nullptr when cancelled
};

class PasswordDialogChange : public PasswordDialogTest, public ::testing::WithParamInterface<Aenderung> {};

TEST_P(PasswordDialogChange, AppliesTheRulesInTheirOrder) {
    const Aenderung f = GetParam();
    ScopedDialogs boxen;
    // One answer per box the case expects; all of them come from the first press of OK.
    for (int i = 0; i < f.boxen.size(); ++i)
        boxen->answer(mrOk);
    Bedienen([&f](QDialog& d) {
        auto* panel = d.findChild<QWidget*>(QStringLiteral("PanelPasswortAlt"));
        // The old-password field is filled only when the dialog shows its panel.
        if (panel->isVisibleTo(&d))
            QTest::keyClicks(Feld(d, "EditPasswortAlt"), QString::fromUtf8(f.alt));
        for (const auto& [name, text] : {std::pair{"EditPasswortNeu", f.neu}, std::pair{"EditPasswortNeu2", f.neu2}}) {
            if (!text)
                continue;
            Feld(d, name)->clear();
            QTest::keyClicks(Feld(d, name), QString::fromUtf8(text));
        }
        Ok(d);
        // Any refusal leaves the dialog open; cancelling it ends the run, so
        // PasswortAendernAbfragen returns false.
        if (d.result() != QDialog::Accepted)
            Abbrechen(d);
    });
    QString passwort = QString::fromUtf8(f.aktuell);
    // The limits 8 and 20 apply, and false asks for no show toggle.
    const bool ok = PasswortAendernAbfragen({}, passwort, false, 8, 20, f.modus);
    EXPECT_EQ(boxen->shownTexts(), f.boxen);
    EXPECT_EQ(ok, f.ergebnis != nullptr);
    // A cancelled run must leave the password as it came in.
    EXPECT_EQ(passwort, QString::fromUtf8(f.ergebnis ? f.ergebnis : f.aktuell));
}

const QString PasswortKurz = QStringLiteral("Passwort zu kurz (mind. 8 Zeichen).");
const QString PasswortLang = QStringLiteral("Passwort zu lang (max. 20 Zeichen).");
const QString Ungleich = QStringLiteral("Passwort und Wiederholung sind nicht identisch.");
const QString AltFalsch = QStringLiteral("Altes Passwort falsch.");

// "sieben7" is one character below 8, while the twenty-character text meets the maximum exactly; a
// stored password over the maximum brings the too-long box instead of being shortened. A wrong old
// password yields only its own box even though the new fields also differ and are too short. Names
// come from the index because the case names contain spaces, which gtest does not allow in test
// names.
INSTANTIATE_TEST_SUITE_P(
    Table, PasswordDialogChange,
    ::testing::Values(
        Aenderung{"both empty give the default", 1, "", "", "", "", {}, "quelbron"},
        Aenderung{"seven characters", 1, "", "", "sieben7", "sieben7", {PasswortKurz}, nullptr},
        Aenderung{
            "twenty characters", 1, "", "", "zwanzigzeichenlang20", "zwanzigzeichenlang20", {}, "zwanzigzeichenlang20"},
        Aenderung{"a stored 21-character password is refused, not cut",
                  0,
                  "einundzwanzigzeichen1",
                  "",
                  nullptr,
                  nullptr,
                  {PasswortLang},
                  nullptr},
        Aenderung{"mode 0 keeps the current password", 0, "schulamt2024", "", nullptr, nullptr, {}, "schulamt2024"},
        Aenderung{"mismatch that meets the lengths", 1, "", "", "korrekt123", "korrekt124", {Ungleich}, nullptr},
        Aenderung{"default file password asks for no old one",
                  1,
                  "quelbron",
                  "",
                  "neuespasswort",
                  "neuespasswort",
                  {},
                  "neuespasswort"},
        Aenderung{"wrong old password stops before the other rules",
                  1,
                  "schulamt2024",
                  "falsch",
                  "kurz",
                  "anders",
                  {AltFalsch},
                  nullptr},
        Aenderung{"right old password",
                  1,
                  "schulamt2024",
                  "schulamt2024",
                  "neuespasswort",
                  "neuespasswort",
                  {},
                  "neuespasswort"}),
    [](const ::testing::TestParamInfo<Aenderung>& i) { return "Case" + std::to_string(i.index); });

TEST_F(PasswordDialogTest, ChangeFieldsAcceptNoCharacterBeyondTheMaximumAndStayMasked) {
    Bedienen([](QDialog& d) {
        QLineEdit* neu = Feld(d, "EditPasswortNeu");
        // Typing 21 characters leaves 20, as the field's maximum stops the last one.
        QTest::keyClicks(neu, QStringLiteral("abcdefghijklmnopqrstu"));
        EXPECT_EQ(neu->text(), QStringLiteral("abcdefghijklmnopqrst"));
        for (const char* name : {"EditPasswortAlt", "EditPasswortNeu", "EditPasswortNeu2"})
            EXPECT_EQ(Feld(d, name)->echoMode(), QLineEdit::Password) << name;
        // Asked to show the passwords, the dialog offers a toggle instead of plain text.
        auto* anzeigen = d.findChild<QCheckBox*>(QStringLiteral("CheckBoxAnzeigen"));
        ASSERT_NE(anzeigen, nullptr);
        anzeigen->click();
        EXPECT_EQ(neu->echoMode(), QLineEdit::Normal);
        // With an empty current password the old-password panel stays hidden even in mode 1.
        EXPECT_FALSE(d.findChild<QWidget*>(QStringLiteral("PanelPasswortAlt"))->isVisibleTo(&d));
        Abbrechen(d);
    });
    QString passwort;
    EXPECT_FALSE(PasswortAendernAbfragen(QStringLiteral("Jahrgangspasswort"), passwort, true, 8, 20, 1));
}

TEST_F(PasswordDialogTest, HiddenOldPasswordPanelMakesTheWindowLower) {
    // Built directly: mode 1 shows the old-password panel and mode 0 hides it; with the show flag
    // false no CheckBoxAnzeigen is created.
    TFormPasswortAendernDialog mitAltem(QStringLiteral("schulamt2024"), false, 8, 20, 1);
    TFormPasswortAendernDialog ohneAltes(QStringLiteral("schulamt2024"), false, 8, 20, 0);
    EXPECT_TRUE(mitAltem.PanelPasswortAlt->isVisibleTo(&mitAltem));
    EXPECT_FALSE(ohneAltes.PanelPasswortAlt->isVisibleTo(&ohneAltes));
    EXPECT_EQ(mitAltem.CheckBoxAnzeigen, nullptr);
    // A hidden panel takes no room, so the size hint is lower.
    EXPECT_LT(ohneAltes.sizeHint().height(), mitAltem.sizeHint().height());
}

TEST_F(PasswordDialogTest, MissingDefaultPasswordIsReportedNotTakenAsEmpty) {
    // Rewrites the defaults file without its Dateipasswort entry.
    folder->writeSystemFile(QStringLiteral("Standardwerte.ini"), "[Standardwerte]\r\n");
    ScopedDialogs boxen;
    boxen->answer(mrOk);
    QString passwort = QStringLiteral("x");
    Bedienen([](QDialog& d) {
        Feld(d, "EditPasswort")->clear();
        Ok(d);
        // With no default to fall back on, OK on an empty field is refused and the dialog stays
        // open.
        EXPECT_NE(d.result(), QDialog::Accepted);
        Abbrechen(d);
    });
    EXPECT_FALSE(PasswortDialogZeigen({}, {}, passwort, false));
    ASSERT_EQ(boxen->shownTexts().size(), 1);
    EXPECT_TRUE(boxen->shownTexts().first().contains(QStringLiteral("Dateipasswort")));
    // The single error box names the missing key, and passwort keeps its value.
    EXPECT_EQ(passwort, QStringLiteral("x"));
}

} // namespace
