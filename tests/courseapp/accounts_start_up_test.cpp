// Selvaro7 only reads the users file: started alone on a file that still holds plain
// passwords, it signs a user in with one and leaves the file byte for byte as it was.
#include "foundation/ui/login_dialog.h"
#include "tests/courseapp/shell_fixture.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class AccountsSelvaroStartUp : public shell::ShellWorld {};

TEST_F(AccountsSelvaroStartUp, PlainPasswordsSignInAndTheUsersFileStaysAsItWas) {
    const QString jahrgang = jahrgangAnlegen(QStringLiteral("Jahrgang10.jx7"));
    const QByteArray benutzer = "\xEF\xBB\xBF{\"Benutzer\":["
                                "{\"Name\":\"Admin\",\"Beschreibung\":\"\",\"Passwort\":\"geheim-Admin\","
                                "\"Inaktiv\":false,\"Rollen\":[\"Administrator\"]},"
                                "{\"Name\":\"Meier\",\"Beschreibung\":\"\",\"Passwort\":\"geheim-Meier\","
                                "\"Rollen\":[\"Gast\"]}]}";
    const QString datei = folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json"), benutzer);
    ASSERT_EQ(datei, daten(QStringLiteral("benutzer.json")));
    // No token: the login dialog, answered with a plain password of the file.
    fenster.script({[](QDialog& d) {
        auto& login = dynamic_cast<TFormPasswort&>(d);
        login.ComboBoxNamen->setCurrentText(QStringLiteral("Admin"));
        login.EditPasswort->setText(QStringLiteral("geheim-Admin"));
        login.ButtonOk->click();
    }});

    EXPECT_EQ(starten({QStringLiteral("/file:") + jahrgang}), 0);
    EXPECT_EQ(schleifen, 1) << "signed in and opened";
    EXPECT_TRUE(fenster.allShown());
    EXPECT_EQ(readFileBytes(datei), benutzer);
    EXPECT_EQ(shell::NamenIn(PfadDaten, {QStringLiteral("benutzer.json*")}),
              QStringList{QStringLiteral("benutzer.json")});
}

} // namespace
