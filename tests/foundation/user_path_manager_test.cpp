/*
 * Tests TUserPathManager, which picks the per-user data folder and reads and writes settings files
 * in it. The folder comes from AppData.json in the system folder: first an entry under the login
 * name with its dots removed, then "default", and otherwise .local/share under home. Percent
 * variables from the fake environment are expanded, and the chosen folder is created. A blank
 * login or an empty special folder raises Fehler, and so does a failed write.
 */
#include "foundation/core/error.h"
#include "foundation/files/user_path_manager.h"
#include "tests/support/program_folder.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class UserPathManager : public ProgramFolderTest {
protected:
    // The fallback is expected with a trailing slash, while folders taken from the JSON have none.
    QString lokal() const { return folder->home() + QStringLiteral("/.local/share/"); }
};

} // namespace

TEST_F(UserPathManager, AppDataJsonChoosesTheFolderByUserThenDefault) {
    const QString r = folder->root();
    // %PROFILE% is expanded from this variable, and "%profile%" resolves too, so the variable name
    // is matched without regard to case.
    folder->environment.variables.insert(QStringLiteral("PROFILE"), r + QStringLiteral("/Profile"));
    struct Fall {
        const char* name;
        QString login;
        QByteArray json; // empty: no AppData.json
        QString ordner;
    };
    // The JSON backslash in "%PROFILE%\\alle" comes out as a slash, giving root + "/Profile/alle".
    // "Lehrer" does not hit the "lehrer" entry, so the lookup by login is case-sensitive; an entry
    // that is not a string, broken JSON or no usable member falls through to default or to the
    // local folder.
    const QList<Fall> faelle = {
        {"no file", QStringLiteral("lehrer"), {}, lokal()},
        {"default for everyone", QStringLiteral("lehrer"), R"({"default": "%PROFILE%\\alle"})", r + "/Profile/alle"},
        {"own entry wins", QStringLiteral("lehrer"), R"({"default": "/x", "lehrer": "%profile%/eigen"})",
         r + "/Profile/eigen"},
        {"dots are left out of the name", QStringLiteral("max.mu.ster"),
         R"({"max.mu.ster": "/falsch", "maxmuster": "%PROFILE%/max"})", r + "/Profile/max"},
        {"name compared with regard to case", QStringLiteral("Lehrer"),
         R"({"lehrer": "/falsch", "default": "%PROFILE%/alle"})", r + "/Profile/alle"},
        {"own entry that is no text", QStringLiteral("lehrer"), R"({"lehrer": 7, "default": "%PROFILE%/alle"})",
         r + "/Profile/alle"},
        {"no JSON at all", QStringLiteral("lehrer"), R"({"default": "/x",)", lokal()},
        {"neither member", QStringLiteral("lehrer"), R"({"meier": "/x"})", lokal()},
    };
    for (const Fall& fall : faelle) {
        // Each case starts without the file, so an earlier case's file cannot remain for a case
        // that writes none.
        QFile::remove(folder->systemFolder() + QStringLiteral("/AppData.json"));
        if (!fall.json.isEmpty())
            folder->writeSystemFile(QStringLiteral("AppData.json"), fall.json);
        folder->environment.login = fall.login;

        // A new manager for each case, built after the login and the file are in place.
        const TUserPathManager manager(folder->systemFolder());

        EXPECT_EQ(manager.UserPath(), fall.ordner) << fall.name;
        // The chosen folder exists afterwards, whichever rule picked it.
        EXPECT_TRUE(QFileInfo(fall.ordner).isDir()) << fall.name;
    }
}

TEST_F(UserPathManager, RaisesWithoutUserNameOrFolder) {
    // A login made only of blanks counts as no user name.
    folder->environment.login = QStringLiteral("   ");
    try {
        TUserPathManager manager(folder->systemFolder());
        ADD_FAILURE() << "no exception";
    } catch (const Fehler& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Benutzername konnte nicht ermittelt werden."));
    }

    struct OhneOrdner : FakeEnvironment {
        // An empty answer for every special folder leads to the second error.
        QString specialFolder(SpecialFolder) const override { return {}; }
    } umgebung;
    Environment::install(&umgebung);
    try {
        TUserPathManager manager(folder->systemFolder());
        ADD_FAILURE() << "no exception";
    } catch (const Fehler& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Konnte den speziellen Ordner nicht ermitteln."));
    }
    // Puts back the fixture's environment so that teardown and later tests use it.
    Environment::install(&folder->environment);
}

TEST_F(UserPathManager, SettingsRoundTripAndFailedWritesRaise) {
    const TUserPathManager manager(folder->systemFolder());
    // A missing settings file loads as an empty string, not as an error.
    EXPECT_EQ(manager.LoadSettings(QStringLiteral("Fehlt.json")), QString());

    manager.SaveSettings(QStringLiteral("Ansicht.json"), QStringLiteral("{\"Größe\": 3}"));
    EXPECT_EQ(manager.LoadSettings(QStringLiteral("Ansicht.json")), QStringLiteral("{\"Größe\": 3}"));
    // Settings are stored as UTF-8 in the local folder, so the umlaut comes back byte for byte.
    EXPECT_EQ(readFileBytes(lokal() + QStringLiteral("Ansicht.json")), QStringLiteral("{\"Größe\": 3}").toUtf8());

    // A file where a folder is needed makes the write fail, also for root.
    folder->writeFile(QStringLiteral("home/.local/share/Blockiert"), "Datei");
    EXPECT_THROW(manager.SaveSettings(QStringLiteral("Blockiert/x.json"), QStringLiteral("x")), Fehler);
}
