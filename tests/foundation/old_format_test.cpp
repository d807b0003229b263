/*
 * Checks the old scrambled file format through its in-memory encrypt and decrypt calls and through
 * AltformatVerarbeiten, which turns one file into another in either direction. Known inputs must
 * give fixed bytes. Contents must survive a round trip through files. A wrong password, a
 * truncated input or a missing source must fail without writing to the target.
 */
#include "foundation/crypto/old_format.h"
#include "tests/support/program_folder.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class OldFormatTest : public ProgramFolderTest {
protected:
    // Builds a path below the test folder's root without creating anything, so it serves for
    // output targets and for inputs that must be missing.
    QString pfad(const QString& name) const { return folder->root() + QLatin1Char('/') + name; }
};

// The format's constants are shared with the suite's other programs; these bytes
// were computed apart from this code from the format's description.
TEST(OldFormat, KnownScrambledBytes) {
    EXPECT_EQ(AltformatVerschluesseln("Jahrgang", QStringLiteral("quelbron")).toHex(),
              QByteArray("fad286e9d3d0b9f0f1af758727b85dc292e9d0e888ab06b1001121c3bdcdf3dc96cb5c23a3305d581fb8efafaa2a"
                         "cacd355f19c705521f200ced68badba4c624e33628d739233b14"));
    // A password beyond ASCII: UTF-16LE for the hash, UTF-8 for the check block.
    EXPECT_EQ(AltformatVerschluesseln(QByteArray("\x00\xff", 2), QStringLiteral("Prüfung€")).toHex(),
              QByteArray("fb11c887dc7c17f99bc3ad825de8baa34b4414d6ae9af9e108bbb085b3bdc7bfe394b4f7952db796aae8bda9aa98"
                         "89b0895cb4f22873dcc5369c85db407a698057a8"));
}

TEST_F(OldFormatTest, RoundTripsThroughFiles) {
    const std::pair<const char*, QByteArray> faelle[] = {
        {"", QByteArray()},
        {"quelbron", QByteArray("Kurse\r\nSchueler\r\n")},
        {"Prüfung€", QByteArray(3000, '\0') + QByteArray("\xff\xfe", 2)},
    };
    for (const auto& [passwort, inhalt] : faelle) {
        SCOPED_TRACE(passwort);
        // The literal is UTF-8 source text, so the third password reaches the code with its umlaut
        // and euro sign intact.
        const QString pw = QString::fromUtf8(passwort);
        const QString quelle = folder->writeFile(QStringLiteral("klar.bin"), inhalt);
        const QString verschluesselt = pfad(QStringLiteral("alt.se6"));
        const QString zurueck = pfad(QStringLiteral("zurueck.bin"));
        ASSERT_TRUE(AltformatVerarbeiten(quelle, verschluesselt, pw, true));
        const QByteArray bytes = readFileBytes(verschluesselt);
        // The output is the content plus a 64-byte check block, so even the empty content gives 64
        // bytes.
        EXPECT_EQ(bytes.size(), 64 + inhalt.size());
        // For contents over 16 bytes, here the two non-empty cases, no 16-byte run of the plain
        // text may appear anywhere in the output.
        EXPECT_FALSE(inhalt.size() > 16 && bytes.contains(inhalt.left(16)));
        ASSERT_TRUE(AltformatVerarbeiten(verschluesselt, zurueck, pw, false));
        EXPECT_EQ(readFileBytes(zurueck), inhalt);
        // The decrypted file must be unreadable for group and others.
        EXPECT_FALSE(QFileInfo(zurueck).permissions() & (QFile::ReadOther | QFile::ReadGroup));
    }
}

TEST_F(OldFormatTest, WrongPasswordOrShortFileWritesNothing) {
    const QString ziel = folder->writeFile(QStringLiteral("ziel.bin"), "alt");
    const QByteArray gut = AltformatVerschluesseln("Daten", QStringLiteral("quelbron"));
    const std::pair<const char*, QByteArray> faelle[] = {
        {"anderes Passwort", gut},
        {"63 Bytes", gut.left(63)},
        {"leer", QByteArray()},
    };
    for (const auto& [name, bytes] : faelle) {
        const QString quelle = folder->writeFile(QStringLiteral("alt.se6"), bytes);
        // The password differs from the one used for gut only in the letter case of its first
        // letter, so the first case also shows that the password is case-sensitive; 63 bytes is
        // one short of the check block.
        EXPECT_FALSE(AltformatVerarbeiten(quelle, ziel, QStringLiteral("Quelbron"), false)) << name;
        QByteArray klar = "vorher";
        // klar is filled beforehand so the test sees that a failed decryption clears it rather
        // than leaving the old bytes.
        EXPECT_FALSE(AltformatEntschluesseln(bytes, QStringLiteral("Quelbron"), klar)) << name;
        EXPECT_TRUE(klar.isEmpty());
    }
    // After every failed call the target still holds its original three bytes.
    EXPECT_EQ(readFileBytes(ziel), QByteArray("alt"));
    // A missing source fails in both directions and leaves the target as it was.
    EXPECT_FALSE(AltformatVerarbeiten(pfad(QStringLiteral("fehlt.se6")), ziel, QStringLiteral("quelbron"), false));
    EXPECT_FALSE(AltformatVerarbeiten(pfad(QStringLiteral("fehlt.bin")), ziel, QStringLiteral("quelbron"), true));
    EXPECT_EQ(readFileBytes(ziel), QByteArray("alt"));

    // Exactly the check block reads as an empty file.
    QByteArray klar;
    // Decryption of the check block alone succeeds, so the length rule is at least 64 bytes, not
    // more than 64.
    EXPECT_TRUE(AltformatEntschluesseln(gut.left(64), QStringLiteral("quelbron"), klar));
    EXPECT_TRUE(klar.isEmpty());
}

} // namespace
