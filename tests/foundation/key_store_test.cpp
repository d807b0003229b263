/*
 * Checks the key store: SchluesselSchuetzen turns a key into Base64 text, SchluesselEntschuetzen
 * turns it back only under the same config folder, machine id and entropy value from
 * "Standardwerte.ini", and SchluesselspeicherHmac signs text with the same binding. Each failure
 * tested here shows as an empty result. Before each test the fixture writes the entropy file into
 * the system folder, and it resets the paths before and after each test. The first protection in a
 * test then makes a 32-byte master key in the test's own home. The case tables pair a lambda that
 * changes one input with one that restores it.
 */
#include "foundation/crypto/crypto_primitives.h"
#include "foundation/crypto/key_store.h"
#include "foundation/files/paths.h"
#include "tests/support/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Builds the ini text with CRLF line ends and the value in quotes, e.g. standardwerte("abc") gives
// [Standardwerte], CRLF, SchluesselEntropie="abc", CRLF.
QByteArray standardwerte(const char* entropie) {
    return QByteArray("[Standardwerte]\r\nSchluesselEntropie=\"") + entropie + "\"\r\n";
}

class KeyStoreTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // "Standardwerte.ini" is found through the program folder of this test.
        PfadeZuruecksetzen();
        folder->writeSystemFile(QStringLiteral("Standardwerte.ini"), standardwerte("Taveno-Schluessel-2026"));
    }
    void TearDown() override {
        PfadeZuruecksetzen();
        ProgramFolderTest::TearDown();
    }

    // lstat reports a link's own mode rather than its target's. Its result is not checked, so a
    // missing path leaves st zeroed and yields 0. The 07777 mask keeps the permission, setuid,
    // setgid and sticky bits and drops the file type, e.g. 0100600 becomes 0600.
    static mode_t modus(const QString& pfad) {
        struct stat st {};
        ::lstat(QFile::encodeName(pfad).constData(), &st);
        return st.st_mode & 07777;
    }
};

TEST_F(KeyStoreTest, ProtectedKeyComesBackForTheSameUser) {
    const QByteArray schluessel = ZufallsBytes(32);
    const QString text = SchluesselSchuetzen(schluessel);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_FALSE(Base64ZuBytes(text).isEmpty());
    // The decoded bytes must not hold the plain key anywhere, so the text is more than an encoding
    // of it.
    EXPECT_FALSE(Base64ZuBytes(text).contains(schluessel));
    EXPECT_EQ(SchluesselEntschuetzen(text), schluessel);
    EXPECT_NE(SchluesselSchuetzen(schluessel), text) << "each protection draws a fresh nonce";
    // An empty key gives empty text rather than a protected empty value.
    EXPECT_TRUE(SchluesselSchuetzen({}).isEmpty());
}

TEST_F(KeyStoreTest, MasterKeyIsTheUsersOwnFile) {
    // The file is looked at only after a first protection, which is what makes the master key.
    ASSERT_FALSE(SchluesselSchuetzen("x").isEmpty());
    const QString datei = SchluesselspeicherDatei();
    EXPECT_TRUE(datei.startsWith(folder->home() + QStringLiteral("/.config/")));
    EXPECT_EQ(QFileInfo(datei).size(), 32);
    EXPECT_EQ(modus(datei), 0600u);
    EXPECT_EQ(modus(QFileInfo(datei).absolutePath()), 0700u);
    EXPECT_EQ(QFileInfo(datei).ownerId(), ::geteuid());
    const QByteArray inhalt = readFileBytes(datei);
    // A second protection must reuse the existing master key, leaving its bytes unchanged.
    ASSERT_FALSE(SchluesselSchuetzen("y").isEmpty());
    EXPECT_EQ(readFileBytes(datei), inhalt);
    // Nothing is left beside it from making it.
    EXPECT_EQ(QDir(QFileInfo(datei).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(KeyStoreTest, AnotherStoreCannotUnprotect) {
    const QByteArray schluessel = ZufallsBytes(32);
    const QString text = SchluesselSchuetzen(schluessel);
    ASSERT_FALSE(text.isEmpty());
    const QString eigeneKonfig = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString fremdeKonfig = folder->makeFolder(QStringLiteral("anderer/.config"));

    struct Fall {
        const char* name;
        std::function<void()> anders;
        std::function<void()> zurueck;
    };
    // Each case changes one input of the binding: the config folder (another user), the machine
    // id, the entropy value, or removes the entropy file altogether.
    const Fall faelle[] = {
        {"anderer Benutzer", [&] { qputenv("XDG_CONFIG_HOME", QFile::encodeName(fremdeKonfig)); },
         [&] { qputenv("XDG_CONFIG_HOME", QFile::encodeName(eigeneKonfig)); }},
        {"anderer Rechner", [&] { folder->environment.machine = QStringLiteral("fedcba9876543210"); },
         [&] { folder->environment.machine = QStringLiteral("0123456789abcdef0123456789abcdef"); }},
        {"andere Entropie",
         [&] { folder->writeSystemFile(QStringLiteral("Standardwerte.ini"), standardwerte("Taveno-Schluessel-2027")); },
         [&] {
             folder->writeSystemFile(QStringLiteral("Standardwerte.ini"), standardwerte("Taveno-Schluessel-2026"));
         }},
        {"keine Entropie", [&] { QFile::remove(folder->systemFolder() + QStringLiteral("/Standardwerte.ini")); },
         [&] {
             folder->writeSystemFile(QStringLiteral("Standardwerte.ini"), standardwerte("Taveno-Schluessel-2026"));
         }},
    };
    for (const Fall& f : faelle) {
        f.anders();
        EXPECT_TRUE(SchluesselEntschuetzen(text).isEmpty()) << f.name;
        // The other side's own protection works and stays its own.
        const QString fremd = SchluesselSchuetzen(schluessel);
        f.zurueck();
        EXPECT_EQ(SchluesselEntschuetzen(text), schluessel) << f.name << ": nothing was lost";
        EXPECT_TRUE(SchluesselEntschuetzen(fremd).isEmpty()) << f.name;
    }
    // The other user got a master key of their own; ours was not touched.
    EXPECT_NE(readFileBytes(fremdeKonfig + QStringLiteral("/Taveno/Schluesselspeicher.bin")),
              readFileBytes(SchluesselspeicherDatei()));
}

TEST_F(KeyStoreTest, DamagedTextsGiveEmptyBytes) {
    const QString text = SchluesselSchuetzen(ZufallsBytes(32));
    QByteArray bytes = Base64ZuBytes(text);
    QByteArray gekippt = bytes;
    // Flips the lowest bit of byte 20. The other damaged texts are cut to 29 bytes, lose their
    // last byte, or have their first byte set to 2.
    gekippt[20] = char(gekippt[20] ^ 0x01);
    QByteArray version = bytes;
    version[0] = 2;
    const QString faelle[] = {
        QString(),
        QStringLiteral("!!!"),
        BytesZuBase64(bytes.left(29)),
        BytesZuBase64(gekippt),
        BytesZuBase64(version),
        BytesZuBase64(bytes.left(bytes.size() - 1)),
    };
    for (const QString& f : faelle)
        EXPECT_TRUE(SchluesselEntschuetzen(f).isEmpty()) << qPrintable(f);
}

// Each case spoils the master key file or its folder. All three calls must then fail and leave the
// file's bytes as they were. The repair rewrites the 32 bytes with mode 0600 and folder mode 0700
// and checks the first text again, so every case starts from a good store.
TEST_F(KeyStoreTest, ForeignOrLooseMasterKeyFilesAreRefusedNotReplaced) {
    const QString text = SchluesselSchuetzen("geheim");
    const QString datei = SchluesselspeicherDatei();
    const QByteArray d = QFile::encodeName(datei);
    const QByteArray inhalt = readFileBytes(datei);
    ASSERT_EQ(inhalt.size(), 32);

    struct Fall {
        const char* name;
        std::function<void()> verderben;
    };
    const Fall faelle[] = {
        {"lesbar fuer alle", [&] { ::chmod(d.constData(), 0644); }},
        {"31 Bytes", [&] { folder->writeFile(QDir(folder->root()).relativeFilePath(datei), inhalt.left(31)); }},
        {"Verknuepfung",
         [&] {
             const QString echt = folder->writeFile(QStringLiteral("echt.bin"), inhalt);
             QFile::remove(datei);
             QFile::link(echt, datei);
         }},
        {"Ordner fuer alle beschreibbar", [&] { ::chmod(QFile::encodeName(QFileInfo(datei).absolutePath()), 0777); }},
        {"fremder Besitzer",
         [&] {
             // Only root can give a file away. Any other account falls back to mode 0640, which
             // also differs from the 0600 the store requires.
             if (::geteuid() == 0)
                 ASSERT_EQ(::chown(d.constData(), 4711, 4711), 0);
             else
                 ::chmod(d.constData(), 0640);
         }},
    };
    for (const Fall& f : faelle) {
        f.verderben();
        // Read after the spoiling, so the check below compares against the spoiled state, not the
        // good key.
        const QByteArray vorher = readFileBytes(datei);
        EXPECT_TRUE(SchluesselEntschuetzen(text).isEmpty()) << f.name;
        EXPECT_TRUE(SchluesselSchuetzen("neu").isEmpty()) << f.name;
        EXPECT_TRUE(SchluesselspeicherHmac("x").isEmpty()) << f.name;
        EXPECT_EQ(readFileBytes(datei), vorher) << f.name << ": never replaced";
        // Repair for the next case.
        QFile::remove(datei);
        folder->writeFile(QDir(folder->root()).relativeFilePath(datei), inhalt);
        ::chmod(d.constData(), 0600);
        ::chmod(QFile::encodeName(QFileInfo(datei).absolutePath()), 0700);
        ASSERT_EQ(SchluesselEntschuetzen(text), QByteArray("geheim")) << f.name;
    }
}

// Eight threads, each in 20 rounds, each protecting its own byte 'a'+i. If two threads kept
// different master keys, some text could not be unprotected with the one key left on disk.
TEST_F(KeyStoreTest, FirstUseFromManyThreadsMakesOneMasterKey) {
    // Several rounds, each from no key at all: a first use that finds the key made by
    // another one a moment ago must take that key, not give up.
    const int kAnzahl = 8;
    for (int runde = 0; runde < 20; ++runde) {
        QFile::remove(SchluesselspeicherDatei());
        std::vector<QString> texte(kAnzahl);
        std::atomic<bool> los{false};
        std::vector<std::thread> threads;
        for (int i = 0; i < kAnzahl; ++i) {
            threads.emplace_back([&, i] {
                // The threads spin until los is set, so all eight reach SchluesselSchuetzen at
                // about the same moment.
                while (!los)
                    std::this_thread::yield();
                texte[size_t(i)] = SchluesselSchuetzen(QByteArray(1, char('a' + i)));
            });
        }
        los = true;
        for (auto& t : threads)
            t.join();
        for (int i = 0; i < kAnzahl; ++i)
            ASSERT_EQ(SchluesselEntschuetzen(texte[size_t(i)]), QByteArray(1, char('a' + i)))
                << "round " << runde << ", thread " << i;
    }
}

// The MAC is 32 bytes and the same for the same text. It changes with a one-character change to
// the text and with another machine id.
TEST_F(KeyStoreTest, HmacIsTiedToTheUserAndTheMachine) {
    const QByteArray mac = SchluesselspeicherHmac("lehrer|2026-12-13 08:00:00");
    ASSERT_EQ(mac.size(), 32);
    EXPECT_EQ(SchluesselspeicherHmac("lehrer|2026-12-13 08:00:00"), mac);
    EXPECT_NE(SchluesselspeicherHmac("lehrer|2026-12-13 08:00:01"), mac);
    folder->environment.machine = QStringLiteral("anderer-rechner");
    EXPECT_NE(SchluesselspeicherHmac("lehrer|2026-12-13 08:00:00"), mac);
}

} // namespace
