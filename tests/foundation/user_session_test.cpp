/*
 * Tests the sign-in session that is handed from one program to the next. The first program writes
 * the last user name and a JSON token of name, a 64-digit upper-case hex hash and a millisecond
 * timestamp. The next program reads both files and accepts the token through PruefeUserToken only
 * while it is less than an hour old in either direction and every field still matches its hash.
 * AnmeldungPruefen is checked against users in benutzer.json: each attempt adds one log line and a
 * syslog entry, a failure shows one error box, and an older stored hash is replaced by a pbkdf2
 * form, but only in a file that has not changed since it was loaded. Benutzersitzung is shared by
 * all steps and is reset with TUserSession() before each check.
 */
#include "tests/foundation/users_fixture.h"

#include "foundation/core/clock.h"
#include "foundation/crypto/crypto_primitives.h"
#include "tests/support/scripted_dialogs.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace {

// The writing time has milliseconds, so the tests can see the timestamp kept to the millisecond.
const QDateTime kGeschrieben(QDate(2026, 12, 13), QTime(7, 45, 12, 345));

class UserSession : public UsersWorld {
protected:
    QString tokenFile() const { return folder->home() + QStringLiteral("/UserToken.json"); }
    QString lastUserFile() const { return folder->home() + QStringLiteral("/LastUser.txt"); }

    // What the next program's start-up does: read both files, check the token.
    bool acceptedAt(const QDateTime& now) {
        folder->clock.time = now;
        // A fresh session, so that the check stands only on what the two files hold.
        Benutzersitzung = TUserSession();
        Benutzersitzung.FUserName = LetztenBenutzerLesen(lastUserFile());
        Benutzersitzung.FUserToken = UserTokenLesen(tokenFile());
        return Benutzersitzung.PruefeUserToken();
    }
};

QString tokenText(const QString& name, const QString& hash, const QString& zeit) {
    // Members come in the same order as in a real token, so each forged case differs only in the
    // value it changes.
    return QStringLiteral("{\"username\":\"%1\",\"hash\":\"%2\",\"timestamp\":\"%3\"}").arg(name, hash, zeit);
}

} // namespace

// Runs in a child process only: the program that signs the user in and writes
// the token, with its own environment object and clock.
TEST(UserSessionChild, WritesTokenAsAnotherProgram) {
    // In a normal run no child number is set and the test skips; only runChildren starts it with
    // TAVENO_KIND=token.
    if (childNumber("token") < 0)
        GTEST_SKIP() << "child process only";
    FakeEnvironment umgebung;
    // The child gets the parent's program path, so it finds the same program folder and settings
    // as the parent.
    umgebung.program = qEnvironmentVariable("TAVENO_PROGRAMM");
    Environment::install(&umgebung);
    FakeClock uhr;
    // The time is parsed with milliseconds, so the child's token carries the same timestamp as
    // kGeschrieben.
    uhr.time = QDateTime::fromString(qEnvironmentVariable("TAVENO_ZEIT"), Qt::ISODateWithMs);
    Clock::install(&uhr);
    Benutzersitzung.FUserName = qEnvironmentVariable("TAVENO_BENUTZER");
    Benutzersitzung.ErzeugeUserToken();
    LetztenBenutzerSpeichern(Benutzersitzung.FUserName, qEnvironmentVariable("TAVENO_LASTUSER"));
    UserTokenSpeichern(Benutzersitzung.FUserToken, qEnvironmentVariable("TAVENO_TOKEN"));
    // Both seams are removed before the last check, which only needs the session fields.
    Environment::install(nullptr);
    Clock::install(nullptr);
    EXPECT_FALSE(Benutzersitzung.FHash.isEmpty());
}

TEST_F(UserSession, TokenOfAnotherProgramIsFreshForFiftyNineMinutesEitherWay) {
    // One child runs, with its inputs passed through the environment.
    ASSERT_TRUE(runChildren(QStringLiteral("UserSessionChild.*"), 1,
                            {{"TAVENO_KIND", "token"},
                             {"TAVENO_PROGRAMM", folder->environment.program},
                             {"TAVENO_ZEIT", kGeschrieben.toString(Qt::ISODateWithMs)},
                             {"TAVENO_BENUTZER", "Łukasz"},
                             {"TAVENO_LASTUSER", lastUserFile()},
                             {"TAVENO_TOKEN", tokenFile()}}));

    const QString token = UserTokenLesen(tokenFile());
    // The name is kept as Unicode, the hash is 64 upper-case hex digits, and the timestamp is ISO
    // with milliseconds and no zone.
    static const QRegularExpression form(QStringLiteral(
        "^\\{\"username\":\"Łukasz\",\"hash\":\"[0-9A-F]{64}\",\"timestamp\":\"2026-12-13T07:45:12\\.345\"\\}$"));
    EXPECT_TRUE(form.match(token).hasMatch()) << token.toStdString();

    // The limit is below one hour in both directions. For example, +3599 s reads the token at
    // 08:45:11.345 and accepts it, +3600 s reads it at 08:45:12.345 and refuses it, and 26 hours
    // ahead is refused as well.
    const struct {
        qint64 sekunden;
        bool gueltig;
    } faelle[] = {
        {0, true},         {59 * 60 + 59, true}, {60 * 60, false}, {-30 * 60, true}, {-(59 * 60 + 59), true},
        {-60 * 60, false}, {26 * 3600, false},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(acceptedAt(kGeschrieben.addSecs(fall.sekunden)), fall.gueltig) << fall.sekunden << " s";
        if (fall.gueltig) {
            // An accepted token fills FTimeStamp with the text exactly as written.
            EXPECT_EQ(Benutzersitzung.FTimeStamp, QStringLiteral("2026-12-13T07:45:12.345"));
        }
    }
}

TEST_F(UserSession, AlteredOrForgedTokensAreRefused) {
    folder->clock.time = kGeschrieben;
    Benutzersitzung.FUserName = QStringLiteral("Admin");
    Benutzersitzung.ErzeugeUserToken();
    const QString echt = Benutzersitzung.FUserToken;
    const QString hash = Benutzersitzung.FHash;
    const QString zeit = Benutzersitzung.FTimeStamp;
    // A hash in the older form, MD5 over name, time and the sign-in text; it must not pass the
    // current check.
    const QString md5Alt = QString::fromLatin1(
        QCryptographicHash::hash((QStringLiteral("Admin") + zeit + QStringLiteral("TavenoAnmeldung")).toLatin1(),
                                 QCryptographicHash::Md5)
            .toHex()
            .toUpper());
    QString fremd;
    {
        // The same user name and time signed with another user's key store.
        TestProgramFolder anderer;
        anderer.writeSystemFile(QStringLiteral("Standardwerte.ini"),
                                "[Standardwerte]\r\nAnmeldetext=\"TavenoAnmeldung\"\r\n");
        // Computed while the inner folder is active, so this hash comes from that folder's key
        // store.
        fremd = UserTokenHash(QStringLiteral("Admin"), zeit);
        ASSERT_FALSE(fremd.isEmpty());
    }
    // The inner folder restored the process's real seams; this test's come back.
    Environment::install(&folder->environment);
    Clock::install(&folder->clock);
    Shell::install(&folder->shell);
    SyslogSink::install(&folder->syslog);
    // A hash over the same name and time made with a guessed key instead of the real one.
    const QString geraten = QString::fromLatin1(
        HmacSha256(QByteArray(32, '\0'), (QStringLiteral("Admin") + zeit).toUtf8()).toHex().toUpper());

    const struct {
        const char* was;
        QString name;
        QString token;
        bool gueltig;
    } faelle[] = {
        {"echt", "Admin", echt, true},
        {"name in other case", "admin", echt, false},
        {"time changed", "Admin", tokenText("Admin", hash, QStringLiteral("2026-12-13T07:46:12.345")), false},
        {"hash in lower case", "Admin", tokenText("Admin", hash.toLower(), zeit), false},
        {"old md5 hash", "Admin", tokenText("Admin", md5Alt, zeit), false},
        {"another user's key", "Admin", tokenText("Admin", fremd, zeit), false},
        {"guessed key", "Admin", tokenText("Admin", geraten, zeit), false},
        {"not a date", "Admin",
         tokenText("Admin", UserTokenHash(QStringLiteral("Admin"), QStringLiteral("bald")), QStringLiteral("bald")),
         false},
        {"no hash", "Admin", QStringLiteral("{\"username\":\"Admin\",\"timestamp\":\"%1\"}").arg(zeit), false},
        {"not json", "Admin", QStringLiteral("Admin"), false},
        {"empty", "Admin", QString(), false},
    };
    for (const auto& fall : faelle) {
        // Each case starts from a fresh session, so no field of the last case helps the check.
        Benutzersitzung = TUserSession();
        Benutzersitzung.FUserName = fall.name;
        Benutzersitzung.FUserToken = fall.token;
        EXPECT_EQ(Benutzersitzung.PruefeUserToken(), fall.gueltig) << fall.was;
    }
}

TEST_F(UserSession, OneLineFilesKeepANameOutsideWindows1252AndReadOldAnsiFiles) {
    LetztenBenutzerSpeichern(QStringLiteral("Łukasz"), lastUserFile());
    // Stored as UTF-8 without BOM and ended with CRLF, so "Ł" is written as two bytes.
    EXPECT_EQ(readFileBytes(lastUserFile()), QByteArray("\xC5\x81ukasz\r\n"));
    EXPECT_EQ(LetztenBenutzerLesen(lastUserFile()), QStringLiteral("Łukasz"));

    folder->writeFile(QStringLiteral("home/alt.txt"), "M\xFCller\r\nzweite Zeile\r\n");
    // Only the first line is read; bytes that are not valid UTF-8 are read as Windows-1252, so
    // this gives "Müller".
    EXPECT_EQ(LetztenBenutzerLesen(folder->home() + QStringLiteral("/alt.txt")), QStringLiteral("Müller"));
    folder->writeFile(QStringLiteral("home/bom.txt"), "\xEF\xBB\xBFJos\xC3\xA9\n");
    // A UTF-8 BOM is skipped and a bare LF also ends the line.
    EXPECT_EQ(LetztenBenutzerLesen(folder->home() + QStringLiteral("/bom.txt")), QStringLiteral("José"));
    EXPECT_EQ(UserTokenLesen(folder->home() + QStringLiteral("/fehlt.json")), QString());
    // alt.txt is a file, so no path below it can be written and the save raises Fehler.
    EXPECT_THROW(LetztenBenutzerSpeichern(QStringLiteral("x"), folder->home() + QStringLiteral("/alt.txt/x")), Fehler);

    // The whole road of such a user: sign-in, files, the next program's token
    // check and the module right.
    folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json"),
                      "{\"Benutzer\":[{\"Name\":\"\xC5\x81ukasz\",\"Beschreibung\":\"\",\"PasswortHash\":\"" +
                          TBenutzer::HashPasswort("geheim").toLatin1() + "\",\"Rollen\":[\"Oberstufe\"]}]}");
    loadGlobals();
    ASSERT_TRUE(AnmeldungPruefen(QStringLiteral("Łukasz"), QStringLiteral("geheim")));
    LetztenBenutzerSpeichern(Benutzersitzung.FUserName, lastUserFile());
    Benutzersitzung.ErzeugeUserToken();
    UserTokenSpeichern(Benutzersitzung.FUserToken, tokenFile());
    // The name read back from the file must still match the token ten minutes later.
    EXPECT_TRUE(acceptedAt(folder->clock.time.addSecs(600)));
    // The name read back must still find the user for the module right.
    EXPECT_EQ(ModulRecht(Benutzersitzung.FUserName, kModulSelvaro), 2);
}

TEST_F(UserSession, EachSignInAttemptIsLoggedAndAFailureShowsItsBox) {
    folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json"),
                      "{\"Benutzer\":["
                      "{\"Name\":\"Admin\",\"Beschreibung\":\"\",\"PasswortHash\":\"6B0121B724F802917A793470E78F29AB\","
                      "\"Rollen\":[\"Administrator\"]},"
                      "{\"Name\":\"Alt\",\"Beschreibung\":\"\",\"PasswortHash\":\"6B0121B724F802917A793470E78F29AB\","
                      "\"Inaktiv\":true,\"Rollen\":[]}]}");
    loadGlobals();
    // Lines written before this point are skipped, so each attempt has to add exactly one line.
    const int anfang = logLines().size();

    const struct {
        const char* name;
        const char* passwort;
        bool ergebnis;
        const char* box;   // nullptr: no box
        // "ALT" and "admin" find Alt and Admin, so the user lookup ignores case and the log gives
        // the stored name; the password does not, as "Gerbal" fails.
        const char* zeile; // event; action; program user
    } faelle[] = {
        {"niemand", "gerbal", false, "Benutzer nicht gefunden!",
         "102; Anmeldung abgewiesen: Benutzer unbekannt; niemand; Benutzername: niemand"},
        {"ALT", "gerbal", false, "Benutzer ist inaktiv!",
         "102; Anmeldung abgewiesen: Benutzer inaktiv; Alt; Benutzername: Alt"},
        {"admin", "Gerbal", false, "Passwort falsch!",
         "101; Anmeldung fehlgeschlagen: falsches Passwort; Admin; Benutzername: Admin"},
        {"admin", "gerbal", true, nullptr, "100; Anmeldung erfolgreich; Admin; Benutzername: Admin"},
    };
    int zeile = anfang;
    for (const auto& fall : faelle) {
        Benutzersitzung = TUserSession();
        // A new dialog script for each case; an OK answer is queued only where a box is expected.
        ScopedDialogs dialoge;
        if (fall.box)
            dialoge->answer(mrOk);
        EXPECT_EQ(AnmeldungPruefen(fall.name, fall.passwort), fall.ergebnis) << fall.name;
        if (fall.box) {
            ASSERT_EQ(dialoge->shown().size(), 1);
            EXPECT_EQ(dialoge->shown().at(0).text, QString::fromUtf8(fall.box));
            EXPECT_EQ(dialoge->shown().at(0).kind, MessageKind::Error);
            EXPECT_EQ(folder->syslog.entries.last().severity, SyslogSink::Severity::Warning);
        } else {
            EXPECT_TRUE(dialoge->shown().isEmpty());
            EXPECT_EQ(Benutzersitzung.FUserName, QStringLiteral("Admin"));
            EXPECT_EQ(folder->syslog.entries.last().severity, SyslogSink::Severity::Information);
        }
        ASSERT_EQ(logLines().size(), zeile + 1);
        const QStringList f = logLines().at(zeile).split(QStringLiteral("; "));
        // Only the event number, action, program user and user-name fields are compared; the other
        // fields are not checked.
        EXPECT_EQ(QStringList({f.value(1), f.value(2), f.value(3), f.value(7)}).join(QStringLiteral("; ")),
                  QString::fromUtf8(fall.zeile));
        ++zeile;
    }
}

namespace {

// The stored legacy-form hash that these tests sign in against with "gerbal".
const QString kMd5Gerbal = QStringLiteral("6B0121B724F802917A793470E78F29AB");

// Two users with the MD5 hash of earlier versions, and members that only other
// programs know. The suite's JSON writer escapes "/".
QByteArray alteBenutzerdatei(const QString& adminHash) {
    // A BOM, the members Telefon and Nr, and the escaped "/" must all come through a rewrite,
    // because the tests compare the file byte for byte.
    return "\xEF\xBB\xBF{\"Benutzer\":["
           "{\"Name\":\"Admin\",\"Beschreibung\":\"Verwaltung\",\"PasswortHash\":\"" +
           adminHash.toLatin1().replace("/", "\\/") +
           "\",\"Inaktiv\":false,\"Rollen\":[\"Administrator\",\"Gast\"],\"Telefon\":\"0351\\/47 11\",\"Nr\":7},"
           "{\"Name\":\"Gast\",\"Beschreibung\":\"\",\"PasswortHash\":\"" +
           kMd5Gerbal.toLatin1() + "\",\"Rollen\":[\"Gast\"]}]}";
}

} // namespace

TEST_F(UserSession, AnOldMd5HashSignsInAndIsThenStoredSaltedWithNothingElseChanged) {
    const QString datei = dataFile(QStringLiteral("benutzer.json"));
    folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json"), alteBenutzerdatei(kMd5Gerbal));
    loadGlobals();
    const int anfang = logLines().size();
    {
        ScopedDialogs dialoge;
        dialoge->answer(mrOk);
        // A wrong password must leave the old hash in the file.
        EXPECT_FALSE(AnmeldungPruefen(QStringLiteral("admin"), QStringLiteral("Gerbal")));
    }
    EXPECT_EQ(readFileBytes(datei), alteBenutzerdatei(kMd5Gerbal)) << "a failed sign-in changes nothing";

    ScopedDialogs dialoge;
    ASSERT_TRUE(AnmeldungPruefen(QStringLiteral("admin"), QStringLiteral("gerbal")));
    const QString neu = Benutzerverwaltung->BenutzerSuchen(QStringLiteral("Admin"))->FPasswortHash;
    // After a sign-in with the right password, Admin's hash is rewritten in pbkdf2 form with the
    // count 64 in front.
    EXPECT_TRUE(neu.startsWith(QStringLiteral("pbkdf2-sha256$64$"))) << neu.toStdString();
    // Only Admin's hash changed; Gast keeps the old form, and every other byte is the same.
    EXPECT_EQ(readFileBytes(datei), alteBenutzerdatei(neu));
    // One line for the failed attempt and one for the successful one.
    ASSERT_EQ(logLines().size(), anfang + 2);
    EXPECT_TRUE(logLines().last().contains(QStringLiteral("; Anmeldung erfolgreich; ")));

    // The file as the launcher's screens load it.
    TBenutzerVerwaltung launcher(datei);
    bool neuSchreiben = true;
    launcher.LadenAusJSON(neuSchreiben);
    // The launcher's loader finds nothing it must rewrite in the file as saved.
    EXPECT_FALSE(neuSchreiben);
    const TBenutzer* admin = launcher.BenutzerSuchen(QStringLiteral("Admin"));
    ASSERT_NE(admin, nullptr);
    EXPECT_EQ(admin->FBeschreibung, QStringLiteral("Verwaltung"));
    EXPECT_EQ(admin->FRollen, QStringList({"Administrator", "Gast"}));
    EXPECT_TRUE(admin->VerifyPassword(QStringLiteral("gerbal")));
    EXPECT_FALSE(admin->VerifyPassword(QStringLiteral("Gerbal")));
    EXPECT_EQ(launcher.BenutzerSuchen(QStringLiteral("Gast"))->FPasswortHash, kMd5Gerbal);

    // The new form signs in and stays as it is; a later save logs no password change.
    Benutzersitzung = TUserSession();
    ASSERT_TRUE(AnmeldungPruefen(QStringLiteral("Admin"), QStringLiteral("gerbal")));
    EXPECT_EQ(readFileBytes(datei), alteBenutzerdatei(neu));
    const int vorSpeichern = logLines().size();
    Benutzerverwaltung->SpeichernInJSON();
    // The hash is unchanged, so saving adds no log line for a password change.
    EXPECT_EQ(logLines().size(), vorSpeichern);
}

TEST_F(UserSession, TheOldHashStaysWhereTheFileChangedOrCannotBeWritten) {
    const QString datei = dataFile(QStringLiteral("benutzer.json"));
    folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json"), alteBenutzerdatei(kMd5Gerbal));
    loadGlobals();

    // Another program set a new password since this one loaded the file.
    const QByteArray anders = alteBenutzerdatei(TBenutzer::HashPasswort(QStringLiteral("anders")));
    folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json"), anders);
    ScopedDialogs dialoge;
    // The sign-in still succeeds with the hash held in memory, but the file written by the other
    // program is not overwritten.
    EXPECT_TRUE(AnmeldungPruefen(QStringLiteral("Admin"), QStringLiteral("gerbal")));
    EXPECT_EQ(readFileBytes(datei), anders);

    // A file damaged since the load: the sign-in stands, the hash stays in memory.
    folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json"), "{\"Benutzer\":[");
    Benutzersitzung = TUserSession();
    EXPECT_TRUE(AnmeldungPruefen(QStringLiteral("Gast"), QStringLiteral("gerbal")));
    EXPECT_EQ(Benutzerverwaltung->BenutzerSuchen(QStringLiteral("Gast"))->FPasswortHash, kMd5Gerbal);
    // Neither case shows a box; a failed upgrade stays silent.
    EXPECT_TRUE(dialoge->shown().isEmpty());
}

TEST_F(UserSession, ADamagedHashFieldRefusesTheSignInAsAWrongPassword) {
    // The three inputs are an empty salt and key, a count that is not a number, and a hex hash cut
    // short.
    for (const char* hash : {"pbkdf2-sha256$64$$", "pbkdf2-sha256$x$AAECAwQFBgcICQoLDA0ODw==$AAAA", "6B84B324"}) {
        SCOPED_TRACE(hash);
        // Each hash gets a fresh folder and fresh globals, so no earlier upgrade or log line
        // carries over.
        TearDown();
        SetUp();
        folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json"), alteBenutzerdatei(QString::fromLatin1(hash)));
        loadGlobals();
        ScopedDialogs dialoge;
        dialoge->answer(mrOk);
        EXPECT_FALSE(AnmeldungPruefen(QStringLiteral("Admin"), QStringLiteral("gerbal")));
        ASSERT_EQ(dialoge->shown().size(), 1);
        EXPECT_EQ(dialoge->shown().at(0).text, QStringLiteral("Passwort falsch!"));
        EXPECT_TRUE(logLines().last().contains(QStringLiteral("; Anmeldung fehlgeschlagen: falsches Passwort; ")));
        // A refused sign-in leaves the damaged field in the file as it was.
        EXPECT_EQ(readFileBytes(dataFile(QStringLiteral("benutzer.json"))),
                  alteBenutzerdatei(QString::fromLatin1(hash)));
    }
}
