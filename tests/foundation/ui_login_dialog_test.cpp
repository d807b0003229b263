/*
 * Tests the sign-in dialog TFormPasswort as Anmelden drives it. A fixture writes a users file with
 * an inactive, an administrator and a guest entry. A scripted window callback plays the user, and
 * queued answers close each message box. The callback is registered before Anmelden runs and works
 * the dialog from inside that call. Afterwards each test checks the return value, the signed-in
 * name, the boxes shown and the security log lines written since set-up.
 */
#include "tests/foundation/users_fixture.h"

#include "foundation/core/error.h"
#include "foundation/ui/login_dialog.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

class LoginDialog : public UsersWorld {
protected:
    // All three entries carry the same hash, so one password fits each user; Alt is marked
    // inactive. Globals are loaded after the file is written so that Anmelden sees these users.
    void SetUp() override {
        UsersWorld::SetUp();
        folder->writeFile(
            QStringLiteral("Programm/Daten/benutzer.json"),
            "{\"Benutzer\":["
            "{\"Name\":\"Alt\",\"Beschreibung\":\"\",\"PasswortHash\":\"6B0121B724F802917A793470E78F29AB\","
            "\"Inaktiv\":true,\"Rollen\":[\"Administrator\"]},"
            "{\"Name\":\"Admin\",\"Beschreibung\":\"\",\"PasswortHash\":\"6B0121B724F802917A793470E78F29AB\","
            "\"Rollen\":[\"Administrator\"]},"
            "{\"Name\":\"Gast\",\"Beschreibung\":\"\",\"PasswortHash\":\"6B0121B724F802917A793470E78F29AB\","
            "\"Rollen\":[\"Gast\"]}]}");
        loadGlobals();
        // Log lines before this count come from set-up, so logged() and events() see only what the
        // test itself caused.
        m_anfang = logLines().size();
    }

    // Runs the login with a user driving the dialog.
    bool login(const std::function<void(TFormPasswort&)>& user, const QString& name = {},
               const QString& passwort = {}) {
        // Registered before Anmelden so the callback works the dialog while Anmelden shows it;
        // when the given name and password already sign in, it is never called.
        fenster.each<TFormPasswort>(user);
        return Anmelden(name, passwort);
    }

    // Clearing first matters because the field still holds the text of the last attempt; each call
    // is one press of OK.
    static void tryPassword(TFormPasswort& form, const QString& passwort) {
        form.EditPasswort->clear();
        QTest::keyClicks(form.EditPasswort, passwort);
        QTest::mouseClick(form.ButtonOk, Qt::LeftButton);
    }

    // Field nr of the security log lines written since the set-up.
    QStringList logged(int nr) const { return logField(nr).mid(m_anfang); }
    // Field 1 holds the event code: in these tests 100 follows a sign-in, 101 a wrong password and
    // 102 an inactive user.
    QStringList events() const { return logged(1); }

    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};
    int m_anfang = 0;
};

} // namespace

TEST_F(LoginDialog, ThreeWrongPasswordsCloseTheDialogAsCancelled) {
    // A last user preselects that name in the combo box.
    Benutzersitzung.FUserName = QStringLiteral("Gast"); // the last user
    ScopedDialogs dialoge;
    // One answer per expected "Passwort falsch!" box: three wrong tries, three boxes.
    for (int i = 0; i < 3; ++i)
        dialoge->answer(mrOk);

    const bool ok = login([](TFormPasswort& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Passworteingabe"));
        QStringList namen;
        for (int i = 0; i < form.ComboBoxNamen->count(); ++i)
            namen.append(form.ComboBoxNamen->itemText(i));
        // Alt is not offered because it is inactive, though it comes first in the file.
        EXPECT_EQ(namen, QStringList({"Admin", "Gast"}));
        EXPECT_EQ(form.ComboBoxNamen->currentText(), QStringLiteral("Gast"));
        EXPECT_EQ(form.focusWidget(), form.EditPasswort);
        EXPECT_EQ(form.EditPasswort->echoMode(), QLineEdit::Password);
        // After the third wrong password the dialog closes by itself, so no fourth try follows;
        // "gerbal1" and "Gerbal" show that neither an added character nor different case is
        // accepted.
        for (const char* falsch : {"gerbal1", "Gerbal", "x"}) {
            EXPECT_TRUE(form.isVisible());
            tryPassword(form, QString::fromLatin1(falsch));
        }
    });

    EXPECT_FALSE(ok);
    EXPECT_GT(fenster.shown(), 0);
    EXPECT_EQ(dialoge->shownTexts(), QStringList(3, QStringLiteral("Passwort falsch!")));
    EXPECT_EQ(events(), QStringList(3, QStringLiteral("101")));
    // Field 3 names the user each attempt was made for.
    EXPECT_EQ(logged(3), QStringList(3, QStringLiteral("Gast")));
    EXPECT_EQ(Benutzersitzung.FUserName, QStringLiteral("Gast")); // unchanged, not signed in
}

TEST_F(LoginDialog, TheRightPasswordOnTheThirdPressSignsIn) {
    ScopedDialogs dialoge;
    dialoge->answer(mrOk);
    dialoge->answer(mrOk);

    // Two wrong tries leave the dialog open; the right password on the third press still signs in
    // within the limit of three.
    const bool ok = login([](TFormPasswort& form) {
        // Without a last user the first active user is shown.
        EXPECT_EQ(form.ComboBoxNamen->currentText(), QStringLiteral("Admin"));
        tryPassword(form, QStringLiteral("falsch"));
        tryPassword(form, QStringLiteral("auch falsch"));
        tryPassword(form, QStringLiteral("gerbal"));
    });

    EXPECT_TRUE(ok);
    EXPECT_EQ(Benutzersitzung.FUserName, QStringLiteral("Admin"));
    EXPECT_EQ(events(), QStringList({"101", "101", "100"}));
}

TEST_F(LoginDialog, AnInactiveUserTypedByHandIsRefusedAndHelpShowsTheDefaultPassword) {
    ScopedDialogs dialoge;
    dialoge->answer(mrOk);
    dialoge->answer(mrOk);

    const bool ok = login([](TFormPasswort& form) {
        // The combo box is editable, so a name can be typed; "alt" still finds the inactive Alt,
        // as names match without regard to case.
        form.ComboBoxNamen->lineEdit()->clear();
        QTest::keyClicks(form.ComboBoxNamen->lineEdit(), QStringLiteral("alt"));
        tryPassword(form, QStringLiteral("gerbal"));
        // Help shows an information box that points to the defaults file without giving the
        // password, and the dialog stays open.
        QTest::mouseClick(form.ButtonHilfe, Qt::LeftButton);
        EXPECT_TRUE(form.isVisible());
        QTest::mouseClick(form.ButtonAbbrechen, Qt::LeftButton);
    });

    EXPECT_FALSE(ok);
    EXPECT_EQ(dialoge->shownTexts(),
              QStringList({"Benutzer ist inaktiv!",
                           "Standardpasswort: siehe \"Standardwerte.ini\" im Systemordner der Installation."}));
    EXPECT_EQ(dialoge->shown().at(1).kind, MessageKind::Information);
    EXPECT_FALSE(dialoge->shownTexts().join(QString()).contains(QStringLiteral("gerbal")));
    // Only the refusal is logged; neither help nor cancel writes a line.
    EXPECT_EQ(events(), QStringList{"102"});
    EXPECT_EQ(logged(2), QStringList{"Anmeldung abgewiesen: Benutzer inaktiv"});
}

TEST_F(LoginDialog, AGivenNameAndPasswordSignInWithoutTheDialog) {
    ScopedDialogs dialoge;
    // A matching pair signs in before any window is shown, and "gast" resolves to Gast.
    EXPECT_TRUE(login([](TFormPasswort&) { ADD_FAILURE() << "dialog shown"; }, "gast", "gerbal"));
    EXPECT_EQ(fenster.shown(), 0);
    EXPECT_EQ(Benutzersitzung.FUserName, QStringLiteral("Gast"));

    // A wrong pair shows its box and then the dialog, which the user cancels.
    Benutzersitzung = TUserSession();
    dialoge->answer(mrOk);
    EXPECT_FALSE(login([](TFormPasswort& form) { form.reject(); }, "gast", "falsch"));
    EXPECT_GT(fenster.shown(), 0);
    EXPECT_EQ(dialoge->shownTexts(), QStringList{"Passwort falsch!"});
}

TEST_F(LoginDialog, AUsersFileWithoutUsersCannotShowTheDialog) {
    folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json"), "{\"Benutzer\":[]}");
    bool neu = false;
    Benutzerverwaltung->LadenAusJSON(neu);
    // With no users to list, Anmelden throws Fehler instead of opening the dialog.
    EXPECT_THROW(login([](TFormPasswort&) { ADD_FAILURE() << "dialog shown"; }), Fehler);
    EXPECT_EQ(fenster.shown(), 0);
}
