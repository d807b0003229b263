// The shell's logic without windows: the command line, the version file and the
// downloaded update information.
#include "courseapp/core/command_line.h"
#include "courseapp/core/shell_globals.h"
#include "courseapp/core/version_info.h"
#include "foundation/files/paths.h"
#include "tests/support/program_folder.h"

#include <gtest/gtest.h>

namespace {

class ShellCommandLine : public ProgramFolderTest {};

TEST_F(ShellCommandLine, FileAndNewArguments) {
    // a and b exist (b has a space in its name), fehlt does not exist, and ordner is an existing
    // folder.
    const QString a = folder->writeFile(QStringLiteral("Daten/Jahrgaenge/A.jx7"), "a");
    const QString b = folder->writeFile(QStringLiteral("Daten/Jahrgaenge/Mit Leerzeichen.jx7"), "b");
    const QString fehlt = folder->root() + QStringLiteral("/fehlt.jx7");
    const QString ordner = folder->dataFolder();
    // Each row gives the arguments and the expected file and new flag. Any argument starting with
    // "/new", in any position, clears the file and sets Neu. A file that is missing or is a folder
    // leaves the earlier file in place. A quote only at the start is not removed, so that path is
    // not found.
    const struct Fall {
        const char* name;
        QStringList argumente;
        QString datei;
        bool neu;
    } faelle[] = {
        {"none", {}, QString(), false},
        {"a file", {QStringLiteral("/file:") + a}, a, false},
        {"the launcher's quotes are dropped", {QStringLiteral("/file:\"") + b + QLatin1Char('"')}, b, false},
        {"a missing file is ignored", {QStringLiteral("/file:") + fehlt}, QString(), false},
        {"a folder is no file", {QStringLiteral("/file:") + ordner}, QString(), false},
        {"a later file replaces an earlier one",
         {QStringLiteral("/file:") + a, QStringLiteral("/file:") + b},
         b,
         false},
        {"a missing later file keeps the earlier",
         {QStringLiteral("/file:") + a, QStringLiteral("/file:") + fehlt},
         a,
         false},
        {"the prefix is case-sensitive", {QStringLiteral("/File:") + a}, QString(), false},
        {"/new clears the file", {QStringLiteral("/file:") + a, QStringLiteral("/new")}, QString(), true},
        {"/new before the file clears it too", {QStringLiteral("/new"), QStringLiteral("/file:") + a}, QString(), true},
        {"anything beginning with /new", {QStringLiteral("/newer")}, QString(), true},
        {"/NEW is no new year group", {QStringLiteral("/NEW"), QStringLiteral("/file:") + a}, a, false},
        {"only one quote is kept as it is", {QStringLiteral("/file:\"") + a}, QString(), false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const TKommandozeile k = KommandozeileLesen(fall.argumente);
        EXPECT_EQ(k.Datei, fall.datei);
        EXPECT_EQ(k.Neu, fall.neu);
    }
}

// SetUp resets the paths and reads them for the module, so the Pfad globals point into the
// temporary folder. TearDown clears the globals that the reads set.
class ShellVersionInfo : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        PfadeZuruecksetzen();
        ModulPfadeEinlesen(true);
    }
    void TearDown() override {
        ShellGlobaleZuruecksetzen();
        PfadeZuruecksetzen();
        ProgramFolderTest::TearDown();
    }
    // writeFile takes a path relative to the folder's root, so the download path is made relative
    // first.
    void updateInfo(const QByteArray& aText) const {
        folder->writeFile(
            QDir(folder->root()).relativeFilePath(PfadUpdatesDownload + QStringLiteral("/Se/updatese7.txt")), aText);
    }
};

// With no version file, Version is "7" and the build is empty. With the file, line one is the
// version, line two the build, and line three is ignored.
TEST_F(ShellVersionInfo, TheVersionFileGivesVersionAndBuild) {
    VersionsdateiLesen();
    EXPECT_EQ(Version, QStringLiteral("7"));
    EXPECT_EQ(VersionBuild, QString());
    folder->writeFile(QStringLiteral("Programm/Updates/versionse.txt"), "7.3\r\n512\r\nnicht benutzt\r\n");
    VersionsdateiLesen();
    EXPECT_EQ(Version, QStringLiteral("7.3"));
    EXPECT_EQ(VersionBuild, QStringLiteral("512"));
}

TEST_F(ShellVersionInfo, AStatesBlockOverridesTheGeneralLines) {
    EXPECT_EQ(UpdateInfoLesen(13).Version, QString()) << "no file: three empty values";
    // The file has three general lines and two skipped lines, then blocks headed "Bundesland=..."
    // that each carry version, build and text. By these rows, 13 takes the Sn block, 2 takes the
    // By block, and 9 matches none and keeps the general lines.
    updateInfo("7.2\r\n130\r\nAllgemein\r\n--\r\n--\r\nBundesland=By\r\n7.4\r\n140\r\nBayern\r\n"
               "Bundesland=Sn\r\n7.5\r\n150\r\nSachsen\r\n");
    const struct Fall {
        int bundesland;
        const char* version;
        const char* build;
        const char* text;
    } faelle[] = {
        {13, "7.5", "150", "Sachsen"},
        {2, "7.4", "140", "Bayern"},
        {9, "7.2", "130", "Allgemein"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.bundesland);
        const TUpdateInfo info = UpdateInfoLesen(fall.bundesland);
        EXPECT_EQ(info.Version, QString::fromLatin1(fall.version));
        EXPECT_EQ(info.Build, QString::fromLatin1(fall.build));
        EXPECT_EQ(info.Text, QString::fromLatin1(fall.text));
    }
    // The two skipped lines are never a block's heading.
    updateInfo("7.2\r\n130\r\nAllgemein\r\nBundesland=Sn\r\n7.9\r\n");
    EXPECT_EQ(UpdateInfoLesen(13).Version, QStringLiteral("7.2"));
}

// "99" against "100" is available, which shows the builds compare as numbers, not as text. The
// rows fit a non-number counting as 0: "abc" against "1" is available, while "abc" against "0" and
// "100" against "x" are not.
TEST(ShellUpdateNotice, BuildsCompareAsWholeNumbers) {
    const struct Fall {
        const char* lokal;
        const char* neu;
        bool verfuegbar;
    } faelle[] = {
        {"120", "130", true}, {"130", "130", false}, {"140", "130", false}, {"abc", "1", true},
        {"abc", "0", false},  {"", "", false},       {"99", "100", true},   {"100", "x", false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.lokal) + " / " + fall.neu);
        EXPECT_EQ(UpdateVerfuegbar(QString::fromLatin1(fall.lokal), QString::fromLatin1(fall.neu)), fall.verfuegbar);
    }
}

} // namespace
