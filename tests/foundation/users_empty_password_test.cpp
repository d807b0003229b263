// Users stored with an empty password (files of earlier versions: the hash of "", the
// MD5 form of "", a plain empty "Passwort") never sign in with it; an administrator of
// that kind signs in with the installation's default user password and is told to set
// one, so that the only administrator is never locked out.
#include "tests/foundation/users_fixture.h"

#include "foundation/users/password_hash.h"
#include "tests/support/scripted_dialogs.h"

namespace {

using UsersEmptyPassword = UsersWorld;

// Builds one user object with the password member spliced in as given, so each case puts the same
// empty-password form on both users. With leerKlar and "Gast" it yields
// {"Name":"Gast","Beschreibung":"","Passwort":"","Rollen":["Gast"]}.
QByteArray LeerBenutzer(const char* aName, const char* aRolle, const QByteArray& aPasswortMitglied) {
    return QByteArray("{\"Name\":\"") + aName + "\",\"Beschreibung\":\"\"," + aPasswortMitglied + ",\"Rollen\":[\"" +
           aRolle + "\"]}";
}

} // namespace

// Ten cases cross the three stored forms of an empty password with the two users and with an empty
// or the default password. Only the administrator who types the default gets in.
TEST_F(UsersEmptyPassword, AnEmptyStoredPasswordNeverSignsInAndAnAdministratorUsesTheDefault) {
    // A hash of the empty text in the current form; its salt makes the value differ from run to
    // run.
    const QByteArray leerHash = "\"PasswortHash\":\"" + PasswortHashErzeugen(QString()).toLatin1() + "\"";
    const QByteArray leerMd5 = "\"PasswortHash\":\"" + AlterPasswortHash(QString()).toLatin1() + "\"";
    const QByteArray leerKlar = "\"Passwort\":\"\"";
    // Message for a refused sign-in; %1 is filled with the user name of each case.
    const QString kein =
        QStringLiteral("Für den Benutzer \"%1\" ist kein Passwort gesetzt. Ein Administrator muss in der "
                       "Benutzerverwaltung eines vergeben.");
    // Message for the administrator let in with the default password, asking to set one now.
    const QString setzen = QStringLiteral("Für den Benutzer \"%1\" ist kein Passwort gesetzt. Bitte jetzt unter "
                                          "\"System\" / \"Benutzerverwaltung\" ein Passwort vergeben.");
    const struct Fall {
        const char* art;
        QByteArray mitglied;
        const char* name;
        const char* passwort;
        bool angemeldet;
        QString box;
    } faelle[] = {
        {"Hash von \"\"", leerHash, "Gast", "", false, kein.arg("Gast")},
        {"Hash von \"\"", leerHash, "Gast", "gerbal", false, kein.arg("Gast")},
        {"Hash von \"\"", leerHash, "Admin", "", false, kein.arg("Admin")},
        {"Hash von \"\"", leerHash, "Admin", "gerbal", true, setzen.arg("Admin")},
        {"MD5 von \"\"", leerMd5, "Gast", "", false, kein.arg("Gast")},
        {"MD5 von \"\"", leerMd5, "Admin", "", false, kein.arg("Admin")},
        {"MD5 von \"\"", leerMd5, "Admin", "gerbal", true, setzen.arg("Admin")},
        {"Klartext \"\"", leerKlar, "Gast", "", false, kein.arg("Gast")},
        {"Klartext \"\"", leerKlar, "Admin", "", false, kein.arg("Admin")},
        {"Klartext \"\"", leerKlar, "Admin", "gerbal", true, setzen.arg("Admin")},
    };
    // Each case writes its own file and reloads the globals from it, so no user state carries over
    // between cases.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.art) + " " + f.name + " \"" + f.passwort + "\"");
        const QByteArray datei = "{\"Benutzer\":[" + LeerBenutzer("Admin", "Administrator", f.mitglied) + "," +
                                 LeerBenutzer("Gast", "Gast", f.mitglied) + "]}";
        folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json"), datei);
        // The previous case's managers are freed before loadGlobals replaces the pointers; the
        // fixture's TearDown frees the last pair.
        delete Benutzerverwaltung;
        delete Rollenverwaltung;
        loadGlobals();
        // A cleared session keeps an earlier successful case from passing the user-name check
        // below.
        Benutzersitzung = TUserSession();
        ScopedDialogs dialoge;
        // Queues OK as the answer to the one message box each case expects.
        dialoge->answer(mrOk);
        EXPECT_EQ(AnmeldungPruefen(QString::fromLatin1(f.name), QString::fromLatin1(f.passwort)), f.angemeldet);
        EXPECT_EQ(dialoge->shownTexts(), QStringList{f.box});
        // The session holds the name only after a successful sign-in and stays empty after a
        // refusal.
        EXPECT_EQ(Benutzersitzung.FUserName, f.angemeldet ? QString::fromLatin1(f.name) : QString());
        EXPECT_TRUE(logLines().last().contains(f.angemeldet ? QStringLiteral("; Anmeldung erfolgreich; ")
                                                            : QStringLiteral("; Anmeldung abgewiesen: kein Passwort "
                                                                             "gesetzt; ")))
            << logLines().last().toStdString();
        // Nothing of the file changes: the password stays to be set.
        EXPECT_EQ(readFileBytes(dataFile(QStringLiteral("benutzer.json"))), datei);
    }
}

// A user built with an empty password gets no hash at all, and an empty hash matches nothing, not
// even the empty text. With a password set, only that password matches.
TEST_F(UsersEmptyPassword, AUserMadeWithoutAPasswordHasNoneAnyoneCanType) {
    const TBenutzer ohne(QStringLiteral("Neu"), false, {}, QString(), QString());
    EXPECT_TRUE(ohne.FPasswortHash.isEmpty());
    EXPECT_FALSE(ohne.VerifyPassword(QString()));
    const TBenutzer mit(QStringLiteral("Neu"), false, {}, QStringLiteral("x"), QString());
    EXPECT_TRUE(mit.VerifyPassword(QStringLiteral("x")));
    EXPECT_FALSE(mit.VerifyPassword(QString()));
}
