/*
 * Tests the encrypted container format end to end. It writes containers by password or by a
 * 32-byte raw key, with or without a maker copy of the data key, then reads them back through the
 * file, memory and mode-based readers and parses the header field by field. The fixture lowers the
 * PBKDF2 iteration count and installs a generated maker public key before each test, and restores
 * both afterwards, so containers are cheap to make and the maker's private key is at hand. The
 * tests rely on this layout: a header of 88 bytes, or kMakerKopf with a maker copy, then a 12-byte
 * nonce, the cipher text and a 16-byte tag. Failure cases check that a refused read or write
 * leaves the target untouched and leaves no ".~neu" file behind.
 */
#include "foundation/crypto/crypto_primitives.h"
#include "foundation/crypto/file_container.h"
#include "foundation/crypto/maker_key.h"
#include "foundation/crypto/old_format.h"
#include "foundation/crypto/rsa_blob.h"
#include "foundation/files/atomic_file.h"
#include "tests/support/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A maker pair made once per run; the private part never leaves the test.
struct TestHersteller {
    // privat is the private blob that opens maker copies; oeffentlich is the public blob derived
    // from it, which SetUp installs as the maker key.
    QByteArray privat, oeffentlich;
};

// Generating a 3072-bit key is slow, so the pair is made on first use and then shared by every
// test in the run.
const TestHersteller& testHersteller() {
    static const TestHersteller h = [] {
        TestHersteller t;
        t.privat = RsaPrivatBlobErzeugen(3072);
        t.oeffentlich = OeffentlichenSchluesselErmitteln(t.privat);
        return t;
    }();
    return h;
}

// A second private key, unrelated to the installed maker key, so a test can show that a maker copy
// opens only with the matching key.
const QByteArray& fremderHersteller() {
    static const QByteArray privat = RsaPrivatBlobErzeugen(3072);
    return privat;
}

// Keeps PBKDF2 fast; WritesTheRealIterationCountByDefault shows that the header carries whatever
// count was set at write time.
const quint32 kTestIterationen = 64;
// 384 is 3072 / 8, the size of one RSA block; the little-endian length field at offsets 96 and 97
// holds it, as HeaderRejectionRules checks.
const int kMakerKopf = 98 + 384; // H with the maker copy of a 3072-bit key

class ContainerTest : public ProgramFolderTest {
protected:
    // The current count is saved before it is lowered so TearDown can put it back; the ASSERT
    // stops the test before any container is written if key generation produced nothing.
    void SetUp() override {
        ProgramFolderTest::SetUp();
        m_iterationen = ContainerIterationen();
        ContainerIterationenSetzen(kTestIterationen);
        ASSERT_FALSE(testHersteller().oeffentlich.isEmpty());
        HerstellerSchluesselSetzen(testHersteller().oeffentlich);
    }
    // Undoes SetUp in reverse order; the reset brings back the built-in maker key instead of
    // leaving the test key installed for other suites.
    void TearDown() override {
        ContainerIterationenSetzen(m_iterationen);
        HerstellerSchluesselZuruecksetzen();
        ProgramFolderTest::TearDown();
    }

    // Builds a path under the fixture folder without creating anything, so a test can check for
    // files a writer must not leave behind.
    QString pfad(const QString& name) const { return folder->root() + QLatin1Char('/') + name; }
    // Writes the bytes and returns the path that writeFile gives back, so one call yields both a
    // fixture file and its path.
    QString datei(const QString& name, const QByteArray& inhalt) const { return folder->writeFile(name, inhalt); }
    bool existiert(const QString& name) const { return QFileInfo::exists(pfad(name)); }

    // A container of the given form, in memory.
    QByteArray container(const QByteArray& klartext, bool mitHersteller, const QByteArray& schluessel = {}) {
        // Uses EXPECT and not ASSERT because gtest's ASSERT macros only work in void functions; on
        // failure an empty array comes back, and the caller's size checks then fail.
        QByteArray c;
        EXPECT_TRUE(ContainerErzeugen(klartext, QStringLiteral("Geheim123"), mitHersteller, schluessel, c));
        return c;
    }

    // The count in force when SetUp ran, which WritesTheRealIterationCountByDefault expects to be
    // the default of 600000.
    quint32 m_iterationen = 0;
};

// Exactly 32 bytes; FailedWritesLeaveTheTargetAsItWas shows that 31, 33 and 0 bytes are refused.
const QByteArray kSchluessel = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
// What a target file holds before a refused operation; comparing against it proves nothing was
// written.
const QByteArray kAlt = "alter Inhalt, der bleiben muss";

// Runs four container forms against three contents, twelve cases in all, and for each checks the
// size, that the data are encrypted, the header fields, and the read-back by its own kind of key.
TEST_F(ContainerTest, RoundTripsByPasswordRawKeyAndMakerKey) {
    struct Form {
        const char* name;
        bool mitHersteller;
        QByteArray schluessel;
        int art;
        // kopfLaenge is the header size: 88 without a maker copy, kMakerKopf with one.
        int kopfLaenge;
    };
    const Form formen[] = {
        {"passwort", false, {}, kPasswortContainer, 88},
        {"passwortHersteller", true, {}, kPasswortContainer, kMakerKopf},
        {"schluessel", false, kSchluessel, kSchluesselContainer, 88},
        {"schluesselHersteller", true, kSchluessel, kSchluesselContainer, kMakerKopf},
    };
    // The empty content gives a container of only header, nonce and tag; the 100000 random bytes
    // give a payload far larger than the header.
    const std::pair<const char*, QByteArray> inhalte[] = {
        {"leer", QByteArray()},
        {"text", QByteArray("Faecher;Kurse;Schueler\r\n")},
        {"gross", ZufallsBytes(100000)},
    };
    for (const Form& f : formen) {
        for (const auto& [inhaltName, inhalt] : inhalte) {
            SCOPED_TRACE(std::string(f.name) + "/" + inhaltName);
            const QString quelle = datei(QStringLiteral("klar.bin"), inhalt);
            const QString ziel = pfad(QStringLiteral("Jahrgang.jx7"));
            const QString zurueck = pfad(QStringLiteral("zurueck.bin"));
            const bool geschrieben =
                f.schluessel.isEmpty() ? DateiVerschluesseln(quelle, ziel, QStringLiteral("Geheim123"), f.mitHersteller)
                                       : DateiMitSchluesselVerschluesseln(quelle, ziel, f.schluessel, f.mitHersteller);
            ASSERT_TRUE(geschrieben);
            // The writer works through a ".~neu" file beside the target; after a successful write
            // that file must be gone.
            EXPECT_FALSE(existiert(QStringLiteral("Jahrgang.jx7.~neu")));
            EXPECT_EQ(ContainerArtErmitteln(ziel), f.art);

            const QByteArray c = readFileBytes(ziel);
            // For the 24-byte text without a maker copy this is 88 + 12 + 24 + 16 = 140 bytes.
            EXPECT_EQ(c.size(), f.kopfLaenge + 12 + inhalt.size() + 16);
            // An empty slice always equals empty content, so equality is expected only for "leer";
            // a match for any other content would mean the data were stored in clear.
            EXPECT_EQ(c.mid(f.kopfLaenge + 12, inhalt.size()) == inhalt, inhalt.isEmpty()) << "data are encrypted";
            TAesKopf kopf;
            ASSERT_TRUE(ContainerKopfLesen(c, kopf));
            // A raw-key container derives no key from a password, so its header records 0
            // iterations.
            EXPECT_EQ(kopf.Iterationen, f.schluessel.isEmpty() ? kTestIterationen : 0u);
            EXPECT_EQ(kopf.AadLaenge, f.kopfLaenge);
            EXPECT_EQ(kopf.DatenLaenge, inhalt.size());

            // Removes the file left by the previous case, so the exists check below proves that
            // this read created it.
            QFile::remove(zurueck);
            if (f.schluessel.isEmpty())
                ASSERT_TRUE(DateiEntschluesseln(ziel, zurueck, QStringLiteral("Geheim123")));
            else
                ASSERT_TRUE(DateiMitSchluesselEntschluesseln(ziel, zurueck, f.schluessel));
            EXPECT_TRUE(QFileInfo::exists(zurueck));
            EXPECT_EQ(readFileBytes(zurueck), inhalt);

            // kContainerModusHersteller opens the same file with only the maker's private blob,
            // without password or raw key.
            if (f.mitHersteller) {
                QFile::remove(zurueck);
                ASSERT_TRUE(ContainerLesen(ziel, zurueck, kContainerModusHersteller, testHersteller().privat, {}));
                EXPECT_EQ(readFileBytes(zurueck), inhalt);
                // The header's Id must be SchluesselId of the installed public key, which ties the
                // maker copy to that key.
                EXPECT_EQ(kopf.Id, SchluesselId(testHersteller().oeffentlich));
            }
        }
    }
}

TEST_F(ContainerTest, WritesTheRealIterationCountByDefault) {
    // Undoes the fixture's lowered count for this one write; with 600000 iterations this is the
    // slowest container here.
    ContainerIterationenSetzen(m_iterationen);
    ASSERT_EQ(ContainerIterationen(), 600000u);
    const QString ziel = pfad(QStringLiteral("echt.jx7"));
    // This overload takes the plain text as bytes instead of a source path.
    ASSERT_TRUE(DateiVerschluesseln(QByteArray("Notizen"), ziel, QStringLiteral("quelbron"), true));
    TAesKopf kopf;
    ASSERT_TRUE(ContainerKopfLesen(readFileBytes(ziel), kopf));
    EXPECT_EQ(kopf.Iterationen, 600000u);
    // The reader takes the count from the header, whatever the writer's setting is now.
    ContainerIterationenSetzen(kTestIterationen);
    QByteArray klar;
    ASSERT_TRUE(DateiEntschluesseln(ziel, klar, QStringLiteral("quelbron")));
    EXPECT_EQ(klar, QByteArray("Notizen"));
}

// Changes a valid maker-copy container of "abc" one field at a time and checks which of the
// results ContainerKopfLesen accepts.
TEST_F(ContainerTest, HeaderRejectionRules) {
    const QByteArray gut = container("abc", true);
    // 482 + 12 + 3 + 16 = 513 bytes.
    ASSERT_EQ(gut.size(), kMakerKopf + 12 + 3 + 16);
    // Overwrites the four-byte little-endian iteration count at offset 8.
    const auto mitIterationen = [&](quint32 n) {
        QByteArray c = gut;
        qToLittleEndian<quint32>(n, c.data() + 8);
        return c;
    };
    const auto mitByte = [&](int pos, char wert) {
        QByteArray c = gut;
        c[pos] = wert;
        return c;
    };
    struct Fall {
        const char* name;
        QByteArray daten;
        bool gueltig;
    };
    // Byte 3 is the last magic byte and byte 4 the version; 10000000 iterations pass and one more
    // fails. The maker length 384 is stored as 0x80 0x01, so 0x7F at byte 97 turns it into 0x7F80
    // = 32640, far past the end of the file. Byte 6 is ignored. 482 + 12 + 16 = 510 bytes is the
    // minimum, so 507 bytes fail, and a 97-byte prefix cuts the length field in half.
    const Fall faelle[] = {
        {"27 Bytes", gut.left(27), false},
        {"28 Bytes", gut.left(28), false},
        {"ohne Datentag", gut.left(kMakerKopf + 12 + 15 - 3), false},
        {"nur Nonce und Tag", gut.left(kMakerKopf + 12 + 16), true},
        {"Magie", mitByte(3, 'Y'), false},
        {"Version 2", mitByte(4, 2), false},
        {"Version 0", mitByte(4, 0), false},
        {"10000001 Iterationen", mitIterationen(10000001), false},
        {"10000000 Iterationen", mitIterationen(10000000), true},
        {"Herstellerkopie zu lang", mitByte(97, char(0x7F)), false},
        {"reservierte Bytes", mitByte(6, 1), true},
        {"ohne Herstellerlaenge", gut.left(96 + 1), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TAesKopf kopf;
        // A marker value in Flags reveals whether a rejected read wrote anything into the record.
        kopf.Flags = 0xEE;
        EXPECT_EQ(ContainerKopfLesen(f.daten, kopf), f.gueltig);
        if (!f.gueltig) {
            EXPECT_EQ(kopf.Flags, 0xEE) << "a rejected header leaves the record alone";
        }
    }

    TAesKopf kopf;
    ASSERT_TRUE(ContainerKopfLesen(gut, kopf));
    EXPECT_EQ(kopf.Flags, kContainerHerstellerKopie);
    // Salt is at 12, the key nonce at 28, the 32-byte wrapped key at 40 and its tag at 72; the
    // data nonce follows the header, and the data start 12 bytes after it.
    EXPECT_EQ(kopf.Salt, gut.mid(12, 16));
    EXPECT_EQ(kopf.NonceK, gut.mid(28, 12));
    EXPECT_EQ(kopf.Verpackt, gut.mid(40, 32));
    EXPECT_EQ(kopf.TagK, gut.mid(72, 16));
    EXPECT_EQ(kopf.Hersteller.size(), 384);
    EXPECT_EQ(qFromLittleEndian<quint16>(gut.constData() + 96), 384);
    EXPECT_EQ(kopf.NonceD, gut.mid(kMakerKopf, 12));
    EXPECT_EQ(kopf.DatenStart, kMakerKopf + 12);
    EXPECT_EQ(kopf.DatenLaenge, 3);
}

TEST_F(ContainerTest, KeyWrappingIsBoundToTheFirst28Bytes) {
    // With a raw key the key-encryption key is known, so the wrapping can be checked alone.
    const QByteArray gut = container("abc", false, kSchluessel);
    // Unwraps the data key with the raw key, using bytes 0 to 27 as additional data; a false from
    // AesGcm means the wrapping no longer authenticates.
    const auto auspacken = [&](const QByteArray& c) {
        TAesKopf kopf;
        if (!ContainerKopfLesen(c, kopf))
            return false;
        // The tag is copied into a local because AesGcm takes it as a non-const reference.
        QByteArray datenschluessel, tag = kopf.TagK;
        return AesGcm(false, kSchluessel, kopf.NonceK, c.left(28), kopf.Verpackt, datenschluessel, tag);
    };
    ASSERT_TRUE(auspacken(gut));
    // Flips the lowest bit of each of the first 28 bytes, magic through salt; unwrapping must fail
    // each time, so none of these bytes can change unnoticed.
    for (int i = 0; i < 28; ++i) {
        QByteArray c = gut;
        c[i] = char(c[i] ^ 0x01);
        EXPECT_FALSE(auspacken(c)) << i;
    }
}

// Every single-byte change and every truncation must make reading fail, by password
// and by the maker's key, and leave the target as it was.
TEST_F(ContainerTest, EveryChangedByteAndEveryTruncationIsRefused) {
    // The source path and the target are fixed; only the bytes under the source path change from
    // case to case.
    const QByteArray gut = container("Jahrgang 10", true);
    const QString quelle = pfad(QStringLiteral("kaputt.jx7"));
    const QString ziel = datei(QStringLiteral("ziel.bin"), kAlt);
    // Each candidate goes to disk for the path-based password reader and is also passed directly
    // to the in-memory maker reader, whose output must come back empty even though it started out
    // non-empty.
    const auto pruefen = [&](const QByteArray& daten) {
        folder->writeFile(QStringLiteral("kaputt.jx7"), daten);
        EXPECT_FALSE(ContainerLesen(quelle, ziel, kContainerModusPasswort, {}, QStringLiteral("Geheim123")));
        QByteArray klar = "unberuehrt";
        EXPECT_FALSE(ContainerEntschluesseln(daten, kContainerModusHersteller, testHersteller().privat, {}, klar));
        EXPECT_TRUE(klar.isEmpty());
    };
    for (int i = 0; i < gut.size(); ++i) {
        SCOPED_TRACE(i);
        QByteArray c = gut;
        // With a count of 64 stored as 40 00 00 00, flipping byte 8 gives 191 iterations, byte 9
        // gives 65344, and byte 10 gives 16711744, above the 10000000 limit.
        c[i] = char(c[i] ^ 0xFF); // keeps a changed iteration count cheap or above the limit
        pruefen(c);
        // Stops at the first failing offset instead of piling up hundreds of follow-up failures.
        if (HasFailure())
            return;
    }
    // Covers every length from 0 to size - 1, including cuts inside the header, the nonce and the
    // tag.
    for (int n = 0; n < gut.size(); ++n) {
        SCOPED_TRACE(n);
        pruefen(gut.left(n));
        if (HasFailure())
            return;
    }
    // One trailing byte beyond a valid container must also be refused.
    pruefen(gut + '\0');
    // After every refusal above, the target still holds kAlt and no temporary file is left.
    EXPECT_EQ(readFileBytes(ziel), kAlt);
    EXPECT_FALSE(existiert(QStringLiteral("ziel.bin.~neu")));
    // The unchanged container still reads.
    folder->writeFile(QStringLiteral("kaputt.jx7"), gut);
    EXPECT_TRUE(ContainerLesen(quelle, ziel, kContainerModusPasswort, {}, QStringLiteral("Geheim123")));
    EXPECT_EQ(readFileBytes(ziel), QByteArray("Jahrgang 10"));
}

TEST_F(ContainerTest, KeyKindsAndModesMustMatch) {
    // A password container without a maker copy and a key container with one; each case below
    // misuses one of them.
    const QString mitPasswort = datei(QStringLiteral("p.jx7"), container("klar", false));
    const QString mitSchluessel = datei(QStringLiteral("s.jx7"), container("klar", true, kSchluessel));
    const QString ziel = datei(QStringLiteral("ziel.bin"), kAlt);
    QByteArray andererSchluessel = kSchluessel;
    // Only the last of the 32 bytes differs, so the key has the correct length and is simply
    // wrong.
    andererSchluessel[31] = 'x';
    const QString pw = QStringLiteral("Geheim123");
    struct Fall {
        const char* name;
        bool ergebnis;
    };
    // Each call runs while the array is built, before the loop, so the one content check after the
    // loop covers every case. Modes 3 and -1 fail whatever key is given.
    const Fall faelle[] = {
        {"Schluesselcontainer per Passwort", DateiEntschluesseln(mitSchluessel, ziel, pw)},
        {"Schluesselcontainer Modus 0", ContainerLesen(mitSchluessel, ziel, kContainerModusPasswort, {}, pw)},
        {"Passwortcontainer per Schluessel", DateiMitSchluesselEntschluesseln(mitPasswort, ziel, kSchluessel)},
        {"falsches Passwort", DateiEntschluesseln(mitPasswort, ziel, QStringLiteral("geheim123"))},
        {"falscher Schluessel", DateiMitSchluesselEntschluesseln(mitSchluessel, ziel, andererSchluessel)},
        {"31 Bytes", DateiMitSchluesselEntschluesseln(mitSchluessel, ziel, kSchluessel.left(31))},
        {"Modus 2 ohne Herstellerkopie",
         ContainerLesen(mitPasswort, ziel, kContainerModusHersteller, testHersteller().privat, {})},
        {"Modus 2 fremder Herstellerschluessel",
         ContainerLesen(mitSchluessel, ziel, kContainerModusHersteller, fremderHersteller(), {})},
        {"Modus 2 mit oeffentlichem Schluessel",
         ContainerLesen(mitSchluessel, ziel, kContainerModusHersteller, testHersteller().oeffentlich, {})},
        {"Modus 3", ContainerLesen(mitSchluessel, ziel, 3, kSchluessel, pw)},
        {"Modus -1", ContainerLesen(mitPasswort, ziel, -1, kSchluessel, pw)},
    };
    for (const Fall& f : faelle)
        EXPECT_FALSE(f.ergebnis) << f.name;
    EXPECT_EQ(readFileBytes(ziel), kAlt);
    // The right way in still works.
    EXPECT_TRUE(DateiMitSchluesselEntschluesseln(mitSchluessel, ziel, kSchluessel));
    EXPECT_TRUE(ContainerLesen(mitSchluessel, ziel, kContainerModusHersteller, testHersteller().privat, {}));
    EXPECT_EQ(readFileBytes(ziel), QByteArray("klar"));
}

TEST_F(ContainerTest, FailedWritesLeaveTheTargetAsItWas) {
    const QString quelle = datei(QStringLiteral("klar.bin"), "neuer Inhalt");
    const QString ziel = datei(QStringLiteral("Jahrgang.jx7"), kAlt);
    const QString pw = QStringLiteral("Geheim123");
    // One byte longer than the 32-byte key.
    QByteArray schluessel33 = kSchluessel + 'x';

    struct Fall {
        const char* name;
        // std::function defers each write until the loop, so the target check runs right after
        // that write.
        std::function<bool()> schreiben;
    };
    const Fall faelle[] = {
        {"31 Bytes", [&] { return DateiMitSchluesselVerschluesseln(quelle, ziel, kSchluessel.left(31), false); }},
        {"33 Bytes", [&] { return DateiMitSchluesselVerschluesseln(quelle, ziel, schluessel33, false); }},
        {"leerer Schluessel", [&] { return DateiMitSchluesselVerschluesseln(quelle, ziel, {}, false); }},
        {"31 Bytes im Speicher",
         [&] { return DateiMitSchluesselVerschluesseln(QByteArray("x"), ziel, kSchluessel.left(31), false); }},
        {"gemeinsamer Schreiber", [&] { return ContainerSchreiben(quelle, ziel, pw, false, kSchluessel.left(31)); }},
        {"keine Quelle", [&] { return DateiVerschluesseln(pfad(QStringLiteral("fehlt.bin")), ziel, pw, false); }},
        {"kein Herstellerschluessel",
         [&] {
             // A case that changes the maker key puts the test key back before returning, so later
             // cases and tests see the installed key.
             HerstellerSchluesselSetzen({});
             const bool ok = DateiVerschluesseln(quelle, ziel, pw, true);
             HerstellerSchluesselSetzen(testHersteller().oeffentlich);
             return ok;
         }},
        {"kaputter Herstellerschluessel",
         [&] {
             // A 200-byte prefix of the public blob is not a usable key, so the write must fail
             // and leave the target untouched.
             HerstellerSchluesselSetzen(testHersteller().oeffentlich.left(200));
             const bool ok = DateiVerschluesseln(quelle, ziel, pw, true);
             HerstellerSchluesselSetzen(testHersteller().oeffentlich);
             return ok;
         }},
    };
    for (const Fall& f : faelle) {
        EXPECT_FALSE(f.schreiben()) << f.name;
        EXPECT_EQ(readFileBytes(ziel), kAlt) << f.name;
        EXPECT_FALSE(existiert(QStringLiteral("Jahrgang.jx7.~neu"))) << f.name;
    }

    // The target cannot be written: its parent is a file (tests run as root).
    const QString unterDatei = pfad(QStringLiteral("klar.bin/Jahrgang.jx7"));
    // No path can be created below a regular file, even for root; the source file must come
    // through unchanged.
    EXPECT_FALSE(DateiVerschluesseln(quelle, unterDatei, pw, true));
    EXPECT_FALSE(QFileInfo::exists(unterDatei + QStringLiteral(".~neu")));
    EXPECT_EQ(readFileBytes(quelle), QByteArray("neuer Inhalt"));
    // A folder of the target's name cannot be replaced; nothing is left beside it.
    QDir().mkpath(pfad(QStringLiteral("Ordner.jx7/inhalt")));
    // The writer may not replace a directory with a file; the directory's content stays and no
    // temporary sibling is left.
    EXPECT_FALSE(DateiVerschluesseln(quelle, pfad(QStringLiteral("Ordner.jx7")), pw, false));
    EXPECT_TRUE(QFileInfo(pfad(QStringLiteral("Ordner.jx7/inhalt"))).isDir());
    EXPECT_FALSE(existiert(QStringLiteral("Ordner.jx7.~neu")));
}

TEST_F(ContainerTest, PlainBytesStayInMemoryBothWays) {
    const QByteArray klartext = ZufallsBytes(5000);
    const QString ziel = pfad(QStringLiteral("speicher.jx7"));
    // The plain text goes in as bytes and comes back as bytes, with no plain file in between.
    ASSERT_TRUE(DateiVerschluesseln(klartext, ziel, QStringLiteral("Geheim123"), true));
    QByteArray zurueck;
    ASSERT_TRUE(DateiEntschluesseln(ziel, zurueck, QStringLiteral("Geheim123")));
    EXPECT_EQ(zurueck, klartext);
    EXPECT_FALSE(DateiEntschluesseln(ziel, zurueck, QStringLiteral("falsch")));
    // A failed decryption empties the output array instead of leaving the earlier result in it.
    EXPECT_TRUE(zurueck.isEmpty());

    // Overwrites the same path, this time with a raw-key container.
    ASSERT_TRUE(DateiMitSchluesselVerschluesseln(klartext, ziel, kSchluessel, false));
    ASSERT_TRUE(DateiMitSchluesselEntschluesseln(ziel, zurueck, kSchluessel));
    EXPECT_EQ(zurueck, klartext);
    ASSERT_TRUE(ContainerLesen(ziel, zurueck, kContainerModusSchluessel, kSchluessel, {}));
    EXPECT_EQ(zurueck, klartext);
    // A raw-key container does not open by password, even with the password used earlier for this
    // path.
    EXPECT_FALSE(DateiEntschluesseln(ziel, zurueck, QStringLiteral("Geheim123")));

    // The plain file that a reader writes is for this user only.
    const QString klarDatei = pfad(QStringLiteral("klar.bin"));
    ASSERT_TRUE(DateiMitSchluesselEntschluesseln(ziel, klarDatei, kSchluessel));
    // The decrypted file may give neither group nor others read or write access.
    EXPECT_EQ(QFileInfo(klarDatei).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
}

TEST_F(ContainerTest, FilesWithoutTheMagicAreReadInTheOlderFormat) {
    // AltformatVerschluesseln writes files that carry no container magic.
    const QString alt = datei(QStringLiteral("alt.se6"), AltformatVerschluesseln("alte Daten", QStringLiteral("pw")));
    // A file without the magic is kKeinContainer, yet DateiEntschluesseln still opens it by
    // password.
    EXPECT_EQ(ContainerArtErmitteln(alt), kKeinContainer);
    const QString ziel = datei(QStringLiteral("ziel.bin"), kAlt);
    // The password is case-sensitive: "PW" fails and the target keeps kAlt.
    EXPECT_FALSE(DateiEntschluesseln(alt, ziel, QStringLiteral("PW")));
    EXPECT_EQ(readFileBytes(ziel), kAlt);
    EXPECT_TRUE(DateiEntschluesseln(alt, ziel, QStringLiteral("pw")));
    EXPECT_EQ(readFileBytes(ziel), QByteArray("alte Daten"));
    // A raw key never opens one.
    EXPECT_FALSE(DateiMitSchluesselEntschluesseln(alt, ziel, kSchluessel));
}

TEST_F(ContainerTest, KindIsTakenFromTheFirstSixBytes) {
    // Bytes 0 to 3 must be "QRAX", upper case exactly. Byte 4 does not change the kind. Byte 5
    // values 0 and 1 mean password, 2 and 3 mean raw key.
    const std::pair<QByteArray, int> faelle[] = {
        {QByteArray("QRAX\x01\x00", 6), kPasswortContainer},   {QByteArray("QRAX\x07\x01", 6), kPasswortContainer},
        {QByteArray("QRAX\x01\x02", 6), kSchluesselContainer}, {QByteArray("QRAX\x01\x03", 6), kSchluesselContainer},
        {QByteArray("QRAY\x01\x00", 6), kKeinContainer},       {QByteArray("qrax\x01\x00", 6), kKeinContainer},
    };
    for (const auto& [anfang, art] : faelle) {
        EXPECT_EQ(ContainerArtErmitteln(datei(QStringLiteral("art.bin"), anfang)), art) << anfang.toHex().constData();
        // Bytes after the first six do not change the kind.
        EXPECT_EQ(ContainerArtErmitteln(datei(QStringLiteral("art.bin"), anfang + "rest")), art);
    }
    // Five bytes are too short to decide, and a missing file also yields kKeinContainer rather
    // than an error.
    EXPECT_EQ(ContainerArtErmitteln(datei(QStringLiteral("kurz.bin"), "QRAX\x01")), kKeinContainer);
    EXPECT_EQ(ContainerArtErmitteln(pfad(QStringLiteral("fehlt.bin"))), kKeinContainer);
}

TEST_F(ContainerTest, CheckComparesWithThePlainBytes) {
    QByteArray c;
    // No password is given because a raw key is used.
    ASSERT_TRUE(ContainerErzeugen("Klartext", {}, false, kSchluessel, c));
    QByteArray anderer = kSchluessel;
    anderer[0] = 'x';
    // ContainerPruefen compares the decrypted bytes with the expected ones; a changed byte, an
    // extra byte, a wrong key or a 40-byte prefix each give false.
    EXPECT_TRUE(ContainerPruefen(c, kSchluessel, "Klartext"));
    EXPECT_FALSE(ContainerPruefen(c, kSchluessel, "Klartexx"));
    EXPECT_FALSE(ContainerPruefen(c, kSchluessel, "Klartext!"));
    EXPECT_FALSE(ContainerPruefen(c, anderer, "Klartext"));
    EXPECT_FALSE(ContainerPruefen(c.left(40), kSchluessel, "Klartext"));
    // An empty container content matches an empty expectation.
    ASSERT_TRUE(ContainerErzeugen({}, {}, false, kSchluessel, c));
    EXPECT_TRUE(ContainerPruefen(c, kSchluessel, {}));
}

} // namespace
