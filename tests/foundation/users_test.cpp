/*
 * Tests the users manager and its password hashes. It covers loading the users file, or two
 * in-memory default users when the file is missing, and turning plain passwords into salted PBKDF2
 * hashes while still accepting the old MD5 form. It also covers rejecting damaged hashes, keeping
 * the users loaded before when a file is broken, and checking roles and administrators. Saving
 * writes a fixed member order and logs each change against the snapshot of the last load or save.
 * logged() reduces the security-log lines to the fields these tests compare.
 */
#include "tests/foundation/users_fixture.h"

#include "foundation/core/error.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

class Users : public UsersWorld {
protected:
    QString usersFile() const { return dataFile(QStringLiteral("benutzer.json")); }
    void writeUsers(const QByteArray& json) const {
        // The data folder the fixture points PfadDaten at is the folder's Programm/Daten, so
        // dataFile("benutzer.json") reads back what this writes.
        folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json"), json);
    }
    // Event, action and details of the log lines from `from` on.
    QStringList logged(int from = 0) const {
        QStringList out;
        for (const QString& line : logLines().mid(from)) {
            const QStringList f = line.split(QStringLiteral("; "));
            // Fields are split at "; ": field 1 is the event number, field 2 the action, and
            // fields from 7 on the details. The details are joined again with "; " so that details
            // holding that separator stay whole. A line yields e.g. "110|Benutzer
            // angelegt|Benutzer: Gast, Rollen: Gast".
            out.append(f.value(1) + QLatin1Char('|') + f.value(2) + QLatin1Char('|') +
                       f.mid(7).join(QStringLiteral("; ")));
        }
        return out;
    }
};

// The old-form value that the MD5 test below pairs with the password "gerbal"; here it serves as a
// stored hash that load and save keep unchanged.
const char kGerbal[] = "6B84B324A5A17D0B75E78711D7316E82";

} // namespace

// With no users file, loading leaves neu false, creates no file and fills in Admin and Gast, both
// verifying the configured default password.
TEST_F(Users, WithoutAFileTheTwoDefaultUsersStandInMemoryOnly) {
    TBenutzerVerwaltung benutzer(usersFile());
    bool neu = true;
    benutzer.LadenAusJSON(neu);

    EXPECT_FALSE(neu);
    EXPECT_FALSE(QFileInfo::exists(usersFile()));
    const QList<TBenutzer*> alle = benutzer.AlleBenutzer();
    ASSERT_EQ(alle.size(), 2);
    EXPECT_EQ(alle[0]->FName, QStringLiteral("Admin"));
    EXPECT_EQ(alle[0]->FBeschreibung, QStringLiteral("Administrator des Systems"));
    EXPECT_EQ(alle[0]->FRollen, QStringList{QStringLiteral("Administrator")});
    EXPECT_EQ(alle[1]->FName, QStringLiteral("Gast"));
    EXPECT_EQ(alle[1]->FBeschreibung, QStringLiteral("Gast mit eingeschränktem Zugriff"));
    EXPECT_EQ(alle[1]->FRollen, QStringList{QStringLiteral("Gast")});
    EXPECT_NE(alle[0]->FPasswortHash, alle[1]->FPasswortHash) << "each with a salt of its own";
    for (const TBenutzer* b : alle) {
        EXPECT_FALSE(b->FInaktiv);
        EXPECT_TRUE(b->FPasswortHash.startsWith(QStringLiteral("pbkdf2-sha256$"))) << b->FPasswortHash.toStdString();
        EXPECT_TRUE(b->VerifyPassword(QStringLiteral("gerbal")));
        EXPECT_FALSE(b->VerifyPassword(QStringLiteral("Gerbal")));
    }

    // Lookup ignores case but not surrounding spaces.
    EXPECT_EQ(benutzer.BenutzerSuchen(QStringLiteral("admin")), alle[0]);
    EXPECT_EQ(benutzer.BenutzerSuchen(QStringLiteral("GAST")), alle[1]);
    EXPECT_EQ(benutzer.BenutzerSuchen(QStringLiteral("Admin ")), nullptr);
    try {
        // A name that differs only in case counts as a duplicate and is refused, leaving two
        // users.
        benutzer.BenutzerHinzufuegen(std::make_unique<TBenutzer>("ADMIN", false, QStringList(), "x", ""));
        ADD_FAILURE() << "duplicate accepted";
    } catch (const Fehler& f) {
        EXPECT_EQ(f.text(), QStringLiteral("Benutzer \"ADMIN\" existiert bereits."));
    }
    EXPECT_EQ(benutzer.AlleBenutzer().size(), 2);

    // No snapshot was taken: the first save logs both as created.
    benutzer.SpeichernInJSON();
    EXPECT_EQ(logged(), QStringList({"110|Benutzer angelegt|Benutzer: Admin, Rollen: Administrator",
                                     "110|Benutzer angelegt|Benutzer: Gast, Rollen: Gast"}));
}

// Rewriting Standardwerte.ini without Benutzerpasswort leaves the default users with a password
// that neither the empty text nor "gerbal" matches.
TEST_F(Users, WithoutAConfiguredDefaultPasswordNobodySignsInAsADefaultUser) {
    folder->writeSystemFile(QStringLiteral("Standardwerte.ini"), "[Standardwerte]\r\n");
    TBenutzerVerwaltung benutzer(usersFile());
    bool neu = false;
    benutzer.LadenAusJSON(neu);
    for (const TBenutzer* b : benutzer.AlleBenutzer()) {
        EXPECT_FALSE(b->VerifyPassword(QString()));
        EXPECT_FALSE(b->VerifyPassword(QStringLiteral("gerbal")));
    }
}

TEST_F(Users, PlainPasswordsAreHashedAndTheSavedFileHoldsOnlyHashesInMemberOrder) {
    // The file has a BOM, members in another order, a role that is a number, a plain password, and
    // a user with both a plain password and a stored hash.
    writeUsers("\xEF\xBB\xBF{\"Benutzer\":["
               "{\"Rollen\":[\"Gast\",7,\"Oberstufe\"],\"Passwort\":\"geheim\",\"Beschreibung\":\"Lehrerin\","
               "\"Name\":\"Meier\"},"
               "{\"Name\":\"Lutz\",\"Beschreibung\":\"\",\"Passwort\":\"alt\",\"PasswortHash\":\"" +
               QByteArray(kGerbal) + "\",\"Inaktiv\":true}]}");
    const QByteArray geladen = readFileBytes(usersFile());
    TBenutzerVerwaltung benutzer(usersFile());
    bool neu = false;
    benutzer.LadenAusJSON(neu);

    // The caller that writes the users file is told; the load itself writes nothing.
    EXPECT_TRUE(neu);
    EXPECT_EQ(readFileBytes(usersFile()), geladen);
    const TBenutzer* meier = benutzer.BenutzerSuchen(QStringLiteral("Meier"));
    ASSERT_NE(meier, nullptr);
    EXPECT_TRUE(meier->VerifyPassword(QStringLiteral("geheim")));
    // The numeric role 7 is dropped; the text roles keep their order.
    EXPECT_EQ(meier->FRollen, QStringList({"Gast", "Oberstufe"}));
    EXPECT_FALSE(meier->FInaktiv);
    const TBenutzer* lutz = benutzer.BenutzerSuchen(QStringLiteral("Lutz"));
    EXPECT_TRUE(lutz->VerifyPassword(QStringLiteral("gerbal"))); // the hash wins over the plain text
    EXPECT_TRUE(lutz->FInaktiv);

    benutzer.SpeichernInJSON();
    EXPECT_TRUE(meier->FPasswortHash.startsWith(QStringLiteral("pbkdf2-sha256$"))) << "a plain password is salted";
    // The saved file keeps the BOM and writes Name, Beschreibung, PasswortHash, Inaktiv, Rollen in
    // that order. It drops every plain Passwort, escapes "/" in the hash as "\/" and keeps Lutz's
    // old-form hash as loaded.
    EXPECT_EQ(readFileBytes(usersFile()), "\xEF\xBB\xBF{\"Benutzer\":["
                                          "{\"Name\":\"Meier\",\"Beschreibung\":\"Lehrerin\",\"PasswortHash\":\"" +
                                              meier->FPasswortHash.toLatin1().replace("/", "\\/") +
                                              "\","
                                              "\"Inaktiv\":false,\"Rollen\":[\"Gast\",\"Oberstufe\"]},"
                                              "{\"Name\":\"Lutz\",\"Beschreibung\":\"\",\"PasswortHash\":\"" +
                                              QByteArray(kGerbal) + "\",\"Inaktiv\":true,\"Rollen\":[]}]}");
    // Re-reading the plain password gave the same hash: nothing to log.
    EXPECT_TRUE(logLines().isEmpty());
}

// The old form turns each non-ASCII character into "?" before hashing. So "Passwört", "Passwärt",
// "Passw€rt" and "Passw?rt" share one value, and PasswortHashPruefen accepts each of them against
// it.
TEST_F(Users, TheOldMd5FormCountsEveryCharacterOutsideAsciiAsQuestionMark) {
    const struct {
        const char* passwort;
        const char* hash;
    } faelle[] = {
        {"gerbal", kGerbal},
        {"Passwört", "F1A7F2AFA00A86A2BAEFB76A04FAC2B8"},
        {"Passwärt", "F1A7F2AFA00A86A2BAEFB76A04FAC2B8"},
        {"Passw?rt", "F1A7F2AFA00A86A2BAEFB76A04FAC2B8"},
        {"Passw\u20ACrt", "F1A7F2AFA00A86A2BAEFB76A04FAC2B8"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(AlterPasswortHash(QString::fromUtf8(fall.passwort)), QLatin1String(fall.hash)) << fall.passwort;
        EXPECT_TRUE(PasswortHashPruefen(QLatin1String(fall.hash), QString::fromUtf8(fall.passwort))) << fall.passwort;
    }
}

TEST_F(Users, NewHashesAreSaltedPbkdf2OverTheWholePassword) {
    const QString mueller = QStringLiteral("Müller1");
    const QString fragezeichen = QStringLiteral("M?ller1");
    const QString hash = TBenutzer::HashPasswort(mueller);
    // Fields are the algorithm, the count, a base64 salt and a base64 key, separated by "$". The
    // count is 64, as the fixture set it. 22 characters plus "==" decode to a 16-byte salt, and 43
    // plus "=" to a 32-byte key.
    const QRegularExpression form(QStringLiteral("^pbkdf2-sha256\\$64\\$[A-Za-z0-9+/]{22}==\\$[A-Za-z0-9+/]{43}=$"));
    EXPECT_TRUE(form.match(hash).hasMatch()) << hash.toStdString();
    EXPECT_NE(TBenutzer::HashPasswort(mueller), hash) << "a fresh salt each time";
    EXPECT_TRUE(PasswortHashPruefen(hash, mueller));
    // The current form hashes every character, so "Müller1" and "M?ller1" no longer match each
    // other.
    EXPECT_FALSE(PasswortHashPruefen(hash, fragezeichen));
    EXPECT_FALSE(PasswortHashPruefen(TBenutzer::HashPasswort(fragezeichen), mueller));
    EXPECT_FALSE(PasswortHashPruefen(hash, QStringLiteral("Muller1")));

    // Values written by another implementation of the same form, and the MD5 value
    // of earlier versions, which could not tell the two apart.
    const QString vonAussen = QStringLiteral("pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw==$"
                                             "g76uF+Y/QxQPvbYKjH8MUdUvyhxKOhDj73N7QlvcNVw=");
    // The count is read from the stored value (1000), not from the configured 64.
    EXPECT_TRUE(PasswortHashPruefen(vonAussen, mueller));
    EXPECT_FALSE(PasswortHashPruefen(vonAussen, fragezeichen));
    EXPECT_TRUE(PasswortHashPruefen(QStringLiteral("pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw==$"
                                                   "5hCJa8i7NCsdr7cGfZc7uol4mGJNJ/w+5AmALvVfM1c="),
                                    fragezeichen));
    // The old form matches both texts, since "ü" becomes "?" before hashing.
    const QString md5 = QStringLiteral("F98CAC932D6F9E79D8E67DD6FED84B7F");
    EXPECT_EQ(AlterPasswortHash(mueller), md5);
    EXPECT_TRUE(PasswortHashPruefen(md5, mueller));
    EXPECT_TRUE(PasswortHashPruefen(md5, fragezeichen));
}

// Each value is wrong in one way. The cases are an empty value, a part missing or extra, another
// algorithm, a count that is zero, negative, too large or not a number, an empty or non-base64
// salt, a short key, and an old-form value in lower case or one digit short.
TEST_F(Users, ADamagedHashMatchesNoPassword) {
    const QString salt = QStringLiteral("AAECAwQFBgcICQoLDA0ODw==");
    const QString gut = QStringLiteral("g76uF+Y/QxQPvbYKjH8MUdUvyhxKOhDj73N7QlvcNVw=");
    const QString faelle[] = {
        QString(),
        QStringLiteral("pbkdf2-sha256$1000$") + salt,
        QStringLiteral("pbkdf2-sha256$1000$") + salt + QLatin1Char('$') + gut + QStringLiteral("$x"),
        QStringLiteral("pbkdf2-sha1$1000$") + salt + QLatin1Char('$') + gut,
        QStringLiteral("pbkdf2-sha256$0$") + salt + QLatin1Char('$') + gut,
        QStringLiteral("pbkdf2-sha256$-1000$") + salt + QLatin1Char('$') + gut,
        QStringLiteral("pbkdf2-sha256$4294967295$") + salt + QLatin1Char('$') + gut,
        QStringLiteral("pbkdf2-sha256$zehn$") + salt + QLatin1Char('$') + gut,
        QStringLiteral("pbkdf2-sha256$1000$$") + gut,
        QStringLiteral("pbkdf2-sha256$1000$AAEC%wQF$") + gut,
        QStringLiteral("pbkdf2-sha256$1000$") + salt + QStringLiteral("$g76uF+Y/QxQPvbYK"),
        QStringLiteral("f98cac932d6f9e79d8e67dd6fed84b7f"),
        QStringLiteral("F98CAC932D6F9E79D8E67DD6FED84B7"),
    };
    for (const QString& hash : faelle)
        EXPECT_FALSE(PasswortHashPruefen(hash, QStringLiteral("Müller1"))) << hash.toStdString();
}

// Five users are loaded, then one change of each kind is made in memory before a single save.
TEST_F(Users, SaveLogsEachKindOfChangeAndNothingForAReorderedRoleList) {
    writeUsers("{\"Benutzer\":["
               "{\"Name\":\"Anna\",\"Beschreibung\":\"\",\"PasswortHash\":\"A\",\"Rollen\":[\"Gast\",\"Oberstufe\"]},"
               "{\"Name\":\"Bert\",\"Beschreibung\":\"\",\"PasswortHash\":\"B\",\"Rollen\":[\"Oberstufe\",\"Gast\"]},"
               "{\"Name\":\"Carl\",\"Beschreibung\":\"\",\"PasswortHash\":\"C\",\"Rollen\":[\"Gast\"]},"
               "{\"Name\":\"Dora\",\"Beschreibung\":\"\",\"PasswortHash\":\"D\",\"Inaktiv\":true,\"Rollen\":[]},"
               "{\"Name\":\"Emil\",\"Beschreibung\":\"\",\"PasswortHash\":\"E\",\"Rollen\":[]}]}");
    // The session user is what every log line carries in field 3, checked below.
    Benutzersitzung.FUserName = QStringLiteral("Admin");
    TBenutzerVerwaltung benutzer(usersFile());
    bool neu = false;
    benutzer.LadenAusJSON(neu);

    TBenutzer* anna = benutzer.BenutzerSuchen("Anna");
    anna->FPasswortHash = TBenutzer::HashPasswort("neu");
    anna->FRollen = {"Oberstufe", "Gast"}; // order only
    anna->FInaktiv = true;
    benutzer.BenutzerSuchen("Bert")->RemoveRolle("Gast");
    benutzer.BenutzerSuchen("Carl")->FBeschreibung = "nicht geloggt";
    benutzer.BenutzerSuchen("Dora")->FInaktiv = false;
    benutzer.BenutzerEntfernen("emil");
    benutzer.BenutzerHinzufuegen(
        std::make_unique<TBenutzer>("Fritz", false, QStringList{"Gast", "Administrator"}, "pw", "neu"));
    benutzer.SpeichernInJSON();

    // Lines follow the users' file order, then the added user, then the removed one. Role lists
    // are logged sorted, as for Bert and Fritz, while Anna's reordered roles and Carl's new
    // description log nothing. The removed user is named as stored, "Emil", though removed as
    // "emil".
    EXPECT_EQ(logged(), QStringList({
                            "112|Passwort geändert|Benutzer: Anna",
                            "114|Benutzer deaktiviert|Benutzer: Anna",
                            "113|Rollen geändert|Benutzer: Bert, vorher: Gast, Oberstufe, jetzt: Oberstufe",
                            "114|Benutzer aktiviert|Benutzer: Dora",
                            "110|Benutzer angelegt|Benutzer: Fritz, Rollen: Administrator, Gast",
                            "111|Benutzer gelöscht|Benutzer: Emil",
                        }));
    EXPECT_EQ(logField(3), QStringList(6, QStringLiteral("Admin")));
    const int anzahl = logLines().size();
    // The save takes a new snapshot, so saving again unchanged logs nothing.
    benutzer.SpeichernInJSON();
    EXPECT_EQ(logLines().size(), anzahl);
}

// Each broken content must raise Fehler on reload and leave the single user from the good load.
// The cases are not JSON, a wrong top member, a user without Name, a user without Beschreibung,
// and a user that is not an object.
TEST_F(Users, BrokenFilesRaiseAndKeepTheUsersLoadedBefore) {
    const QByteArray faelle[] = {
        "kein JSON",
        "{\"Nutzer\":[]}",
        "{\"Benutzer\":[{\"Beschreibung\":\"\"}]}",
        "{\"Benutzer\":[{\"Name\":\"Anna\"}]}",
        "{\"Benutzer\":[\"Anna\"]}",
    };
    for (const QByteArray& inhalt : faelle) {
        writeUsers("{\"Benutzer\":[{\"Name\":\"Vorher\",\"Beschreibung\":\"\"}]}");
        TBenutzerVerwaltung benutzer(usersFile());
        bool neu = false;
        benutzer.LadenAusJSON(neu);
        writeUsers(inhalt);
        EXPECT_THROW(benutzer.LadenAusJSON(neu), Fehler) << inhalt.toStdString();
        ASSERT_EQ(benutzer.AlleBenutzer().size(), 1);
        EXPECT_EQ(benutzer.AlleBenutzer().at(0)->FName, QStringLiteral("Vorher"));
    }
}

// IstAdmin matches the user name without regard to case and counts "administrator" in lower case
// as the Administrator role; an unknown name is no administrator.
TEST_F(Users, RolesOfUsersAndAdministratorChecks) {
    TBenutzerVerwaltung benutzer(usersFile());
    benutzer.BenutzerHinzufuegen(
        std::make_unique<TBenutzer>("Anna", false, QStringList{"administrator", "Gast", "Gast"}, "x", ""));
    benutzer.BenutzerHinzufuegen(std::make_unique<TBenutzer>("Bert", false, QStringList{"Gast"}, "x", ""));

    EXPECT_TRUE(benutzer.IstAdmin(QStringLiteral("ANNA")));
    EXPECT_FALSE(benutzer.IstAdmin(QStringLiteral("Bert")));
    EXPECT_FALSE(benutzer.IstAdmin(QStringLiteral("Niemand")));

    TBenutzer* anna = benutzer.BenutzerSuchen("Anna");
    anna->AddRolle("Gast");
    anna->AddRolle("gast");
    // The list holds "Gast" twice and also "gast", so roles are compared with case here.
    EXPECT_EQ(anna->FRollen, QStringList({"administrator", "Gast", "Gast", "gast"}));
    // RemoveRolle takes out a single "Gast", not every one.
    anna->RemoveRolle("Gast");
    EXPECT_EQ(anna->FRollen, QStringList({"administrator", "Gast", "gast"}));
    // Renaming changes exact "Gast" entries of every user but leaves "gast".
    benutzer.RolleUmbenennen("Gast", "Besucher");
    EXPECT_EQ(anna->FRollen, QStringList({"administrator", "Besucher", "gast"}));
    EXPECT_EQ(benutzer.BenutzerSuchen("Bert")->FRollen, QStringList{"Besucher"});

    // Removing an unknown user raises with its name, while removal of a known one matches without
    // regard to case.
    try {
        benutzer.BenutzerEntfernen("Carl");
        ADD_FAILURE() << "missing user removed";
    } catch (const Fehler& f) {
        EXPECT_EQ(f.text(), QStringLiteral("Benutzer \"Carl\" wurde nicht gefunden."));
    }
    benutzer.BenutzerEntfernen("bert");
    EXPECT_EQ(benutzer.AlleBenutzer().size(), 1);
}
