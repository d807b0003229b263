#include "tests/foundation/users_fixture.h"

#include "foundation/core/error.h"

#include <QFileInfo>

namespace {

class Users : public UsersWorld {
protected:
    QString usersFile() const { return dataFile(QStringLiteral("benutzer.json")); }
    void writeUsers(const QByteArray& json) const {
        folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json"), json);
    }
    // Event, action and details of the log lines from `from` on.
    QStringList logged(int from = 0) const {
        QStringList out;
        for (const QString& line : logLines().mid(from)) {
            const QStringList f = line.split(QStringLiteral("; "));
            out.append(f.value(1) + QLatin1Char('|') + f.value(2) + QLatin1Char('|') +
                       f.mid(7).join(QStringLiteral("; ")));
        }
        return out;
    }
};

const char kGerbal[] = "6B84B324A5A17D0B75E78711D7316E82";

} // namespace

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
    for (const TBenutzer* b : alle) {
        EXPECT_FALSE(b->FInaktiv);
        EXPECT_EQ(b->FPasswortHash, QLatin1String(kGerbal));
        EXPECT_TRUE(b->VerifyPassword(QStringLiteral("gerbal")));
        EXPECT_FALSE(b->VerifyPassword(QStringLiteral("Gerbal")));
    }

    EXPECT_EQ(benutzer.BenutzerSuchen(QStringLiteral("admin")), alle[0]);
    EXPECT_EQ(benutzer.BenutzerSuchen(QStringLiteral("GAST")), alle[1]);
    EXPECT_EQ(benutzer.BenutzerSuchen(QStringLiteral("Admin ")), nullptr);
    try {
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
    writeUsers("\xEF\xBB\xBF{\"Benutzer\":["
               "{\"Rollen\":[\"Gast\",7,\"Oberstufe\"],\"Passwort\":\"geheim\",\"Beschreibung\":\"Lehrerin\","
               "\"Name\":\"Meier\"},"
               "{\"Name\":\"Lutz\",\"Beschreibung\":\"\",\"Passwort\":\"alt\",\"PasswortHash\":\"" +
               QByteArray(kGerbal) + "\",\"Inaktiv\":true}]}");
    TBenutzerVerwaltung benutzer(usersFile());
    bool neu = false;
    benutzer.LadenAusJSON(neu);

    EXPECT_TRUE(neu);
    const TBenutzer* meier = benutzer.BenutzerSuchen(QStringLiteral("Meier"));
    ASSERT_NE(meier, nullptr);
    EXPECT_TRUE(meier->VerifyPassword(QStringLiteral("geheim")));
    EXPECT_EQ(meier->FRollen, QStringList({"Gast", "Oberstufe"}));
    EXPECT_FALSE(meier->FInaktiv);
    const TBenutzer* lutz = benutzer.BenutzerSuchen(QStringLiteral("Lutz"));
    EXPECT_TRUE(lutz->VerifyPassword(QStringLiteral("gerbal"))); // the hash wins over the plain text
    EXPECT_TRUE(lutz->FInaktiv);

    benutzer.SpeichernInJSON();
    EXPECT_EQ(readFileBytes(usersFile()),
              "\xEF\xBB\xBF{\"Benutzer\":["
              "{\"Name\":\"Meier\",\"Beschreibung\":\"Lehrerin\",\"PasswortHash\":\"E8636EA013E682FAF61F56CE1CB1AB5C\","
              "\"Inaktiv\":false,\"Rollen\":[\"Gast\",\"Oberstufe\"]},"
              "{\"Name\":\"Lutz\",\"Beschreibung\":\"\",\"PasswortHash\":\"" +
                  QByteArray(kGerbal) + "\",\"Inaktiv\":true,\"Rollen\":[]}]}");
    // Re-reading the plain password gave the same hash: nothing to log.
    EXPECT_TRUE(logLines().isEmpty());
}

TEST_F(Users, PasswordHashCountsEveryCharacterOutsideAsciiAsQuestionMark) {
    const struct {
        const char* passwort;
        const char* hash;
    } faelle[] = {
        {"gerbal", kGerbal},
        {"Passwört", "F127DA5139AEF03A80EE2AAD7C6F7DD3"},
        {"Passwärt", "F127DA5139AEF03A80EE2AAD7C6F7DD3"},
        {"Passw?rt", "F127DA5139AEF03A80EE2AAD7C6F7DD3"},
        {"Passw\u20ACrt", "F127DA5139AEF03A80EE2AAD7C6F7DD3"},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(TBenutzer::HashPasswort(QString::fromUtf8(fall.passwort)), QLatin1String(fall.hash)) << fall.passwort;
}

TEST_F(Users, SaveLogsEachKindOfChangeAndNothingForAReorderedRoleList) {
    writeUsers("{\"Benutzer\":["
               "{\"Name\":\"Anna\",\"Beschreibung\":\"\",\"PasswortHash\":\"A\",\"Rollen\":[\"Gast\",\"Oberstufe\"]},"
               "{\"Name\":\"Bert\",\"Beschreibung\":\"\",\"PasswortHash\":\"B\",\"Rollen\":[\"Oberstufe\",\"Gast\"]},"
               "{\"Name\":\"Carl\",\"Beschreibung\":\"\",\"PasswortHash\":\"C\",\"Rollen\":[\"Gast\"]},"
               "{\"Name\":\"Dora\",\"Beschreibung\":\"\",\"PasswortHash\":\"D\",\"Inaktiv\":true,\"Rollen\":[]},"
               "{\"Name\":\"Emil\",\"Beschreibung\":\"\",\"PasswortHash\":\"E\",\"Rollen\":[]}]}");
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
    benutzer.SpeichernInJSON();
    EXPECT_EQ(logLines().size(), anzahl);
}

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
    EXPECT_EQ(anna->FRollen, QStringList({"administrator", "Gast", "Gast", "gast"}));
    anna->RemoveRolle("Gast");
    EXPECT_EQ(anna->FRollen, QStringList({"administrator", "Gast", "gast"}));
    benutzer.RolleUmbenennen("Gast", "Besucher");
    EXPECT_EQ(anna->FRollen, QStringList({"administrator", "Besucher", "gast"}));
    EXPECT_EQ(benutzer.BenutzerSuchen("Bert")->FRollen, QStringList{"Besucher"});

    try {
        benutzer.BenutzerEntfernen("Carl");
        ADD_FAILURE() << "missing user removed";
    } catch (const Fehler& f) {
        EXPECT_EQ(f.text(), QStringLiteral("Benutzer \"Carl\" wurde nicht gefunden."));
    }
    benutzer.BenutzerEntfernen("bert");
    EXPECT_EQ(benutzer.AlleBenutzer().size(), 1);
}
