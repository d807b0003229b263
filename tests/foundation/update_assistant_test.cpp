/*
 * Tests the update assistant's helpers against the local HTTPS server and scratch program folder
 * that the fixture sets up. UpdateTextAuswerten reads a version text whose first lines give the
 * general version and setup name, and a later block headed by Bundesland= for the asked state can
 * replace them. The name checks decide which setup names may be used and how a name is rewritten
 * for a run without administrator rights. UpdateModulSetzen fills the global UpdateZustand from
 * its Modul number, and the remaining tests go through the ini files and registry that the paths
 * point at.
 */
#include "foundation/net/update_assistant.h"

#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/files/registry.h"
#include "tests/foundation/update_fixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// An empty subclass, so that TEST_F gets the server fixture under this suite's name.
class UpdateAssistantTest : public UpdateServerTest {};

// Every call writes to the same file name, so each case's text replaces the one written before it.
QString textDatei(TestProgramFolder& folder, const QByteArray& inhalt) {
    return folder.writeFile(QStringLiteral("update.txt"), inhalt);
}

TEST_F(UpdateAssistantTest, StateBlockReplacesTheFirstFiveLines) {
    // The first line is read back as Version and the fourth as Setup; the cases append state
    // blocks after these five lines.
    const QByteArray allgemein = "7.3\r\n1200\r\n01.03.2026\r\nsetupse7.run\r\n12 MB\r\n";
    // A block repeats the layout after its header. For "matching block" the first line after
    // Bundesland=NW gives Version "7.5" and the fourth gives Setup "nw.run".
    const struct Case {
        const char* name;
        QByteArray text;
        const char* version;
        const char* setup;
    } cases[] = {
        {"no block", allgemein + "sonstiges\r\n", "7.3", "setupse7.run"},
        {"block of another state ignored", allgemein + "Bundesland=BY\r\n7.4\r\n1\r\nd\r\nby.run\r\nr\r\n", "7.3",
         "setupse7.run"},
        {"matching block", allgemein + "Bundesland=NW\r\n7.5\r\n2\r\nd\r\nnw.run\r\nr\r\n", "7.5", "nw.run"},
        {"first matching block wins",
         allgemein + "Bundesland=NW\nerste\n2\nd\nerste.run\nr\nBundesland=NW\nzweite\n2\nd\nzweite.run\nr\n", "erste",
         "erste.run"},
        {"LF only and short text", "7.6\n1\n2026\n", "7.6", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // "NW" is the state asked for, so the BY block is skipped and only NW blocks count.
        const TUpdateText t = UpdateTextAuswerten(textDatei(*folder, c.text), QStringLiteral("NW"));
        EXPECT_EQ(t.Version, QLatin1String(c.version));
        EXPECT_EQ(t.Setup, QLatin1String(c.setup));
    }
    // A missing file gives an empty Version rather than an error.
    EXPECT_TRUE(
        UpdateTextAuswerten(folder->root() + QStringLiteral("/fehlt.txt"), QStringLiteral("NW")).Version.isEmpty());
}

TEST(UpdateAssistantNames, OnlyBareSetupNamesAreAccepted) {
    for (const char* gut : {"setupse7.run", "Selvaro7_7.3-1.run", "a"})
        EXPECT_TRUE(SetupNameZulaessig(QLatin1String(gut))) << gut;
    // Refused are path separators of either kind, any "..", a leading dot or dash, blanks and
    // control characters; "x..y" fails even without a separator.
    for (const char* schlecht : {"", "../setup", "a/b", "..", "x..y", ".hidden", "a b", "setup\\x", "-rf", "a\nb"})
        EXPECT_FALSE(SetupNameZulaessig(QLatin1String(schlecht))) << schlecht;
    // A 101-character name is refused, however plain its characters.
    EXPECT_FALSE(SetupNameZulaessig(QString(101, QLatin1Char('a'))));
}

TEST(UpdateAssistantNames, WithoutAdministratorRightsTheNameEndsInUser) {
    // A trailing ".run" is dropped before "user" is appended, so "setup7.3.run" keeps its inner
    // dot and a name without ".run" only gets the suffix.
    EXPECT_EQ(SetupNameOhneAdministrator(QStringLiteral("setupse7.run")), QStringLiteral("setupse7user"));
    EXPECT_EQ(SetupNameOhneAdministrator(QStringLiteral("setup7.3.run")), QStringLiteral("setup7.3user"));
    EXPECT_EQ(SetupNameOhneAdministrator(QStringLiteral("setupse7")), QStringLiteral("setupse7user"));
}

TEST_F(UpdateAssistantTest, ModuleTableSetsAddressesAndFolders) {
    // UpdateZustand is global, so it is reset to keep fields from an earlier test out of the
    // checks.
    UpdateZustand = TUpdateZustand{};
    UpdateZustand.Modul = 3;
    UpdateModulSetzen(true);
    EXPECT_EQ(UpdateZustand.TextUrl, server->baseUrl() + QStringLiteral("/texte/se7/updatebetase7.txt"));
    EXPECT_EQ(UpdateZustand.SetupUrlBasis, server->baseUrl() + QStringLiteral("/downloads/se7/"));
    EXPECT_EQ(UpdateZustand.LokaleKopie, PfadUpdatesDownload + QStringLiteral("/Se/updatese7.txt"));
    EXPECT_EQ(UpdateZustand.VersionDatei, PfadUpdates + QStringLiteral("/versionse.txt"));
    // The download folder exists after the call, so UpdateModulSetzen creates it.
    EXPECT_TRUE(QFileInfo(UpdateZustand.DownloadOrdner).isDir());
    // The second call runs on the same state and shows the address and local copy being
    // overwritten for module 2.
    UpdateZustand.Modul = 2;
    UpdateModulSetzen(false);
    EXPECT_EQ(UpdateZustand.SetupUrlBasis, server->baseUrl() + QStringLiteral("/downloads/ot7/setups/"));
    EXPECT_EQ(UpdateZustand.LokaleKopie, PfadUpdatesDownload + QStringLiteral("/Ot/updateot7.txt"));
}

TEST_F(UpdateAssistantTest, PasswordIsStoredProtectedAndReadBack) {
    UpdateZugangsdatenSpeichern(QStringLiteral("schule"), QStringLiteral("Geheim-123"));
    // The stored file must show the user name in quotes but must not contain the password as clear
    // text.
    const QByteArray datei = readFileBytes(DateiMerkenGlobal);
    EXPECT_TRUE(datei.contains("Benutzer=\"schule\""));
    EXPECT_FALSE(datei.contains("Geheim-123"));
    QString benutzer, passwort;
    // Reading back turns the stored form into the original password again.
    UpdateZugangsdatenLesen(benutzer, passwort);
    EXPECT_EQ(benutzer, QStringLiteral("schule"));
    EXPECT_EQ(passwort, QStringLiteral("Geheim-123"));

    // A clear-text password of an older version is not taken as it stands.
    IniTextSchreiben(DateiMerkenGlobal, QStringLiteral("UpdateAssistent"), QStringLiteral("Passwort"),
                     QStringLiteral("Geheim-123"));
    UpdateZugangsdatenLesen(benutzer, passwort);
    // An unprotected value under Passwort comes back as an empty password.
    EXPECT_TRUE(passwort.isEmpty());
}

TEST_F(UpdateAssistantTest, InstallationRecordAndInstalledVersion) {
    InstallIniSchreiben(folder->root());
    EXPECT_EQ(IniTextLesen(folder->root() + QStringLiteral("/Install.ini"), QStringLiteral("install"),
                           QStringLiteral("pfad"), QString()),
              PfadProgramm);
    // The path is written in quotes in the [install] section.
    EXPECT_TRUE(readFileBytes(folder->root() + QStringLiteral("/Install.ini")).contains("pfad=\""));
    InstallPfadEintragen();
    // InstallPfadEintragen writes the program path as Pfad under this LocalMachine key.
    EXPECT_EQ(TRegistry(RegistryRoot::LocalMachine)
                  .ReadString(QStringLiteral("Software\\Taveno\\Quorvant7"), QStringLiteral("Pfad")),
              PfadProgramm);

    const QString version = folder->writeFile(QStringLiteral("version.txt"), "7.2\r\n1100\r\n01.09.2025\r\nx\r\n");
    // The result joins the first and third lines: "7.2" and "01.09.2025" give "7.2 (01.09.2025)".
    EXPECT_EQ(InstallierteVersionLesen(version), QStringLiteral("7.2 (01.09.2025)"));
    // A missing version file gives an empty text.
    EXPECT_TRUE(InstallierteVersionLesen(folder->root() + QStringLiteral("/fehlt.txt")).isEmpty());
}

} // namespace
