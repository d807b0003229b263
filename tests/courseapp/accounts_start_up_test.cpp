// Selvaro7 only reads the users file: started alone on a file that still holds plain
// passwords or old hashes, it signs a user in with one and leaves the file byte for
// byte as it was.
#include "foundation/ui/login_dialog.h"
#include "tests/courseapp/shell_fixture.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class AccountsSelvaroStartUp : public shell::ShellWorld {};

TEST_F(AccountsSelvaroStartUp, ASignInLeavesTheUsersFileAsItWas) {
    const QString jahrgang = jahrgangAnlegen(QStringLiteral("Jahrgang10.jx7"));
    const struct {
        const char* was;
        QByteArray admin; // Admin's password member
        const char* passwort;
    } faelle[] = {
        {"plain passwords of the older form", "\"Passwort\":\"geheim-Admin\"", "geheim-Admin"},
        {"the MD5 hash of earlier versions", "\"PasswortHash\":\"6B84B324A5A17D0B75E78711D7316E82\"", "gerbal"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const QByteArray benutzer = "\xEF\xBB\xBF{\"Benutzer\":[{\"Name\":\"Admin\",\"Beschreibung\":\"\"," +
                                    fall.admin +
                                    ",\"Inaktiv\":false,\"Rollen\":[\"Administrator\"]},"
                                    "{\"Name\":\"Meier\",\"Beschreibung\":\"\",\"Passwort\":\"geheim-Meier\","
                                    "\"Rollen\":[\"Gast\"]}]}";
        const QString datei = folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json"), benutzer);
        ASSERT_EQ(datei, daten(QStringLiteral("benutzer.json")));
        // No token: the login dialog, answered with the password the file holds.
        const QString passwort = QString::fromLatin1(fall.passwort);
        fenster.script({[passwort](QDialog& d) {
            auto& login = dynamic_cast<TFormPasswort&>(d);
            login.ComboBoxNamen->setCurrentText(QStringLiteral("Admin"));
            login.EditPasswort->setText(passwort);
            login.ButtonOk->click();
        }});
        schleifen = 0;
        QFile::remove(lokal(QStringLiteral("UserToken.json")));

        EXPECT_EQ(starten({QStringLiteral("/file:") + jahrgang}), 0);
        EXPECT_EQ(schleifen, 1) << "signed in and opened";
        EXPECT_TRUE(fenster.allShown());
        EXPECT_EQ(readFileBytes(datei), benutzer);
        EXPECT_EQ(shell::NamenIn(PfadDaten, {QStringLiteral("benutzer.json*")}),
                  QStringList{QStringLiteral("benutzer.json")});
    }
}

} // namespace
