/*
 * Tests the file helpers inside a temporary program folder, using a fake environment with fixed
 * folder paths. The tests cover folder numbers mapped to paths, emptying folders, copying files,
 * replacing percent-delimited environment variables and handling trailing path separators. The
 * fixture installs its own environment for each test and puts the program folder's environment
 * back afterwards, so every lookup sees only the values a test sets.
 */
#include "foundation/core/error.h"
#include "foundation/files/file_helpers.h"
#include "tests/support/program_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Fixed folders, so that the mapping of the folder numbers shows.
class FolderEnvironment : public FakeEnvironment {
public:
    QString documents = QStringLiteral("/home/lehrer/Dokumente");
    QString local = QStringLiteral("/home/lehrer/.local/share");
    // Only the documents and local data folders have a real-looking path. Every other folder gets
    // one fixed odd path, so a wrong mapping shows up as a mismatch.
    QString specialFolder(SpecialFolder folder) const override {
        switch (folder) {
        case SpecialFolder::Documents:
            return documents;
        case SpecialFolder::LocalAppData:
            return local;
        default:
            return QStringLiteral("/falsch");
        }
    }
};

class FileHelpers : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // Installed after the base SetUp has created folder. TearDown reinstalls folder's own
        // environment before the base TearDown runs, so this member is no longer installed once
        // the fixture is gone.
        Environment::install(&environment);
    }
    void TearDown() override {
        Environment::install(&folder->environment);
        ProgramFolderTest::TearDown();
    }
    FolderEnvironment environment;
};

TEST_F(FileHelpers, SpecialFoldersByNumber) {
    // Numbers 26 and 28 both lead to the local data folder, and number 35 raises Fehler.
    EXPECT_EQ(SystemOrdnerPfad(5), environment.documents);
    EXPECT_EQ(SystemOrdnerPfad(26), environment.local);
    EXPECT_EQ(SystemOrdnerPfad(28), environment.local);
    EXPECT_EQ(EigeneDateienPfad(), environment.documents);
    EXPECT_THROW(SystemOrdnerPfad(35), Fehler);
    // With the documents path empty, the numbered lookup raises, while EigeneDateienPfad returns
    // an empty string instead.
    environment.documents.clear();
    EXPECT_THROW(SystemOrdnerPfad(5), Fehler);
    EXPECT_EQ(EigeneDateienPfad(), QString());
}

TEST_F(FileHelpers, EmptyingAFolderKeepsItsSubFolders) {
    struct Fall {
        bool mitUnterordner;
        bool ordnerLoeschen;
        bool ordnerBleibt;
    };
    // Each case gives whether a subfolder exists, the flag passed to VerzeichnisLeeren, and
    // whether the folder must remain. The folder is removed only when it holds no subfolder and
    // the flag is true, as in the last case.
    for (const Fall& f :
         {Fall{true, false, true}, Fall{true, true, true}, Fall{false, false, true}, Fall{false, true, false}}) {
        const QString dir = folder->makeFolder(QStringLiteral("Qv7Temp"));
        folder->writeFile(QStringLiteral("Qv7Temp/a.txt"), "a");
        // A hidden file and a file without an extension, to show that every file goes and not only
        // those matching a pattern.
        folder->writeFile(QStringLiteral("Qv7Temp/.versteckt"), "b");
        folder->writeFile(QStringLiteral("Qv7Temp/ohne_endung"), "c");
        if (f.mitUnterordner)
            folder->writeFile(QStringLiteral("Qv7Temp/Unter/bleibt.txt"), "d");
        VerzeichnisLeeren(dir, f.ordnerLoeschen);
        EXPECT_EQ(QDir(dir).exists(), f.ordnerBleibt);
        const QStringList left = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_EQ(left, f.mitUnterordner ? QStringList{QStringLiteral("Unter")} : QStringList());
        if (f.mitUnterordner) {
            EXPECT_TRUE(QFile::exists(dir + QStringLiteral("/Unter/bleibt.txt")));
        }
        // Removes what is left, so the next case starts from a fresh folder of the same name.
        QDir(dir).removeRecursively();
    }
    // A missing folder and an empty path must both return without raising and without touching the
    // root.
    VerzeichnisLeeren(folder->root() + QStringLiteral("/fehlt"), true);
    VerzeichnisLeeren(QString(), true);
    EXPECT_TRUE(QDir(folder->root()).exists());
}

TEST_F(FileHelpers, CopyingReplacesTheTarget) {
    const QString source = folder->writeFile(QStringLiteral("quelle.txt"), "neu");
    const QString target = folder->writeFile(QStringLiteral("ziel.txt"), "alter, längerer Inhalt");
    // 1 means success. The shorter source must replace the whole longer target, with no old bytes
    // left at its end.
    EXPECT_EQ(DateiKopieren(source, target), 1);
    EXPECT_EQ(readFileBytes(target), QByteArray("neu"));
    EXPECT_EQ(readFileBytes(source), QByteArray("neu"));

    folder->writeFile(QStringLiteral("ziel.txt"), "bleibt");
    // Each failure returns -1 and leaves the target as it was.
    EXPECT_EQ(DateiKopieren(folder->root() + QStringLiteral("/fehlt.txt"), target), -1);
    EXPECT_EQ(DateiKopieren(folder->root(), target), -1); // a folder is no file
    EXPECT_EQ(readFileBytes(target), QByteArray("bleibt"));
    EXPECT_EQ(DateiKopieren(source, folder->root() + QStringLiteral("/fehlt/ziel.txt")), -1);
    EXPECT_EQ(DateiKopieren(source, target + QStringLiteral("/ziel.txt")), -1); // parent is a file
}

TEST_F(FileHelpers, TheFirstPercentPairIsReplacedRegardlessOfCase) {
    environment.variables.insert(QStringLiteral("APPDATA"), QStringLiteral("/home/lehrer/.local/share"));
    environment.variables.insert(QStringLiteral("SCHULE"), QStringLiteral("Gymnasium"));
    struct Fall {
        const char* text;
        const char* erwartet;
    };
    // Only the first %…% pair is looked up, by its name in any case. Its value replaces the pair,
    // an unset name gives an empty string, and a lone percent sign leaves the text unchanged.
    const Fall faelle[] = {
        {"%appdata%/Taveno", "/home/lehrer/.local/share/Taveno"},
        {"%APPDATA%/Taveno", "/home/lehrer/.local/share/Taveno"},
        {"x%AppData%", "x/home/lehrer/.local/share"},
        {"%Schule%/%APPDATA%", "Gymnasium/%APPDATA%"}, // further pairs stay
        {"%TAVENO_NICHT_GESETZT%/x", "/x"},
        {"50% Rabatt", "50% Rabatt"}, // one percent sign
        {"ohne", "ohne"},
        {"", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(UmgebungsvariableErsetzen(QString::fromUtf8(f.text)), QString::fromUtf8(f.erwartet)) << f.text;
    // Lookups ignore case too: "schule" finds the variable inserted as SCHULE.
    EXPECT_EQ(UmgebungsvariableLesen(QStringLiteral("schule")), QStringLiteral("Gymnasium"));
    EXPECT_EQ(UmgebungsvariableLesen(QStringLiteral("TAVENO_NICHT_GESETZT")), QString());
}

TEST(FileHelpersSeparators, TrailingSeparators) {
    struct Fall {
        const char* pfad;
        bool endet;
        const char* ohne;
    };
    // Both slash and backslash count as separators. Only one trailing separator is removed, so
    // "/a//" keeps one and "/" becomes empty.
    for (const Fall& f :
         {Fall{"/a/b/", true, "/a/b"}, Fall{"C:\\Schule\\", true, "C:\\Schule"}, Fall{"/a/b", false, "/a/b"},
          Fall{"/a//", true, "/a/"}, Fall{"/", true, ""}, Fall{"", false, ""}}) {
        EXPECT_EQ(EndetMitPfadtrenner(QString::fromUtf8(f.pfad)), f.endet) << f.pfad;
        EXPECT_EQ(PfadtrennerEntfernen(QString::fromUtf8(f.pfad)), QString::fromUtf8(f.ohne)) << f.pfad;
    }
}

} // namespace
