/*
 * Tests a zip writer and reader pair that work on in-memory byte arrays. Members written by
 * TZipSchreiber must come back from TZipLeser in the same order, with exact names and data, each
 * stored deflated. Further cases check the member-name rule that ZipMitgliedNameSicher and the
 * writer share, the refusal of damaged, cut or foreign bytes, and the caps set through
 * TZipGrenzen. They also cover unpacking to disk with ZipMitgliedAblegen and reading after seeded
 * random byte changes. Helpers build an archive and read or patch little-endian header fields at
 * fixed offsets to tamper with it.
 */
#include "foundation/data/zip_archive.h"

#include "foundation/core/random_generator.h"
#include "foundation/crypto/crypto_primitives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Adds each pair as a member in list order and returns the finished bytes. A refused member or a
// failed Erzeugen is only a non-fatal expectation, so the calling test goes on with whatever bytes
// result.
QByteArray archivAus(const QList<QPair<QString, QByteArray>>& aMitglieder) {
    TZipSchreiber schreiber;
    for (const auto& m : aMitglieder)
        EXPECT_TRUE(schreiber.Hinzufuegen(m.first, m.second));
    QByteArray archiv;
    EXPECT_TRUE(schreiber.Erzeugen(archiv));
    return archiv;
}

// Assembles four bytes low byte first; each goes through quint8 so a char with its high bit set is
// not sign-extended. Example: E8 03 00 00 gives 1000.
quint32 le32(const QByteArray& b, qsizetype at) {
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16 |
           quint32(quint8(b[at + 3])) << 24;
}
// Inverse of le32: stores v low byte first.
void setLe32(QByteArray& b, qsizetype at, quint32 v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}
quint16 le16(const QByteArray& b, qsizetype at) {
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

} // namespace

TEST(ZipArchive, MembersRoundTripDeflatedInOrder) {
    const QByteArray zufall = ZufallsBytes(64 * 1024); // does not shrink: must still be deflated
    const QList<QPair<QString, QByteArray>> mitglieder = {
        {QStringLiteral("SeLehrer.json"), QByteArray("{\"FDBS\":{}}")},
        {QStringLiteral("leer.txt"), QByteArray()},
        {QStringLiteral("Ordner/Zufall.bin"), zufall},
        {QStringLiteral("Notizen ÄÖÜ.txt"), QStringLiteral("Grüße").toUtf8()},
    };
    const QByteArray archiv = archivAus(mitglieder);

    TZipLeser leser;
    ASSERT_TRUE(leser.Oeffnen(archiv));
    QStringList namen;
    for (const auto& m : mitglieder)
        namen.append(m.first);
    // Namen must list the members in the order they were written.
    EXPECT_EQ(leser.Namen(), namen);
    for (const auto& m : mitglieder) {
        QByteArray daten;
        ASSERT_TRUE(leser.Lesen(m.first, daten)) << m.first.toStdString();
        EXPECT_EQ(daten, m.second);
        // 8 is the zip method number for deflate; every member, even the empty one, must report
        // it.
        EXPECT_EQ(leser.Methode(m.first), 8) << m.first.toStdString();
    }
    EXPECT_FALSE(leser.Enthaelt(QStringLiteral("selehrer.json"))); // letter case counts
    // The buffer starts non-empty so the check below proves that a failed read clears it.
    QByteArray daten("x");
    EXPECT_FALSE(leser.Lesen(QStringLiteral("fehlt.json"), daten));
    EXPECT_TRUE(daten.isEmpty());

    // An archive without members is still an archive.
    const QByteArray leer = archivAus({});
    // The same reader is reopened on new bytes, so opening replaces what it held before.
    EXPECT_TRUE(leser.Oeffnen(leer));
    EXPECT_TRUE(leser.Namen().isEmpty());
}

TEST(ZipArchive, NamesThatWouldLeaveTheFolderAreRefused) {
    // Accepted are a plain name, a subfolder path and a name that only begins with dots. Refused
    // are: empty, absolute, parent steps, dot or empty segments, a trailing slash, backslash
    // paths, a drive prefix and a control character.
    const std::pair<const char*, bool> faelle[] = {
        {"Tv.ini", true},
        {"Ordner/Tv.ini", true},
        {"..Tv.ini", true},
        {"", false},
        {"/etc/passwd", false},
        {"../Tv.ini", false},
        {"a/../../Tv.ini", false},
        {"a/./b", false},
        {"a//b", false},
        {"Ordner/", false},
        {"..", false},
        {"a\\..\\b", false},
        {"C:Tv.ini", false},
        {"Tv\n.ini", false},
    };
    TZipSchreiber schreiber;
    for (const auto& [name, sicher] : faelle) {
        const QString n = QString::fromUtf8(name);
        EXPECT_EQ(ZipMitgliedNameSicher(n), sicher) << name;
        // The writer must accept exactly the names the shared rule accepts; the accepted names
        // differ, so none collides with another.
        EXPECT_EQ(schreiber.Hinzufuegen(n, "x"), sicher) << name;
    }
    // "Tv.ini" was added in the loop, so a second member of that name is refused.
    EXPECT_FALSE(schreiber.Hinzufuegen(QStringLiteral("Tv.ini"), "zweimal"));
}

TEST(ZipArchive, DamagedOrForeignBytesAreRefused) {
    const QByteArray archiv =
        archivAus({{QStringLiteral("a.txt"), QByteArray(5000, 'a')}, {QStringLiteral("b.txt"), QByteArray("bbbb")}});
    TZipLeser leser;
    EXPECT_FALSE(leser.Oeffnen(QByteArray()));
    EXPECT_FALSE(leser.Oeffnen(QByteArray("kein Archiv, nur Text")));
    // Dropping the last 10 bytes cuts into the end-of-central-directory record, so the bytes are
    // no archive.
    EXPECT_FALSE(leser.Oeffnen(archiv.left(archiv.size() - 10)));
    EXPECT_FALSE(leser.Offen());

    // One byte of a member's compressed data changed: that member fails, the other reads.
    QByteArray kaputt = archiv;
    // A local header has 30 fixed bytes, followed by the name whose length is at offset 26 and the
    // extra field whose length is at 28. For "a.txt" with extra length e, a.txt's data starts at
    // 35 + e.
    const qsizetype daten = 30 + le16(kaputt, 26) + le16(kaputt, 28);
    // Changes one byte inside a.txt's compressed data only; b.txt's entry is untouched.
    kaputt[daten + 3] = char(kaputt[daten + 3] ^ 0x5A);
    ASSERT_TRUE(leser.Oeffnen(kaputt));
    QByteArray inhalt;
    EXPECT_FALSE(leser.Lesen(QStringLiteral("a.txt"), inhalt));
    // A failed read leaves the output empty, not partly filled.
    EXPECT_TRUE(inhalt.isEmpty());
    EXPECT_TRUE(leser.Lesen(QStringLiteral("b.txt"), inhalt));
    EXPECT_EQ(inhalt, QByteArray("bbbb"));
}

TEST(ZipArchive, SizeCapsHoldAlsoWhenTheRecordedSizeLies) {
    const QByteArray archiv =
        archivAus({{QStringLiteral("a.txt"), QByteArray(1000, 'a')}, {QStringLiteral("b.txt"), QByteArray(1000, 'b')}});
    QByteArray daten;
    {
        TZipGrenzen grenzen;
        // One byte below a.txt's 1000 bytes, so reading it must fail.
        grenzen.MaxMitglied = 999;
        TZipLeser leser(grenzen);
        ASSERT_TRUE(leser.Oeffnen(archiv));
        EXPECT_FALSE(leser.Lesen(QStringLiteral("a.txt"), daten));
    }
    {
        TZipGrenzen grenzen;
        // a.txt's 1000 bytes fit, but b.txt would bring the total to 2000.
        grenzen.MaxGesamt = 1500;
        TZipLeser leser(grenzen);
        ASSERT_TRUE(leser.Oeffnen(archiv));
        EXPECT_TRUE(leser.Lesen(QStringLiteral("a.txt"), daten));
        EXPECT_FALSE(leser.Lesen(QStringLiteral("b.txt"), daten));
    }
    {
        TZipGrenzen grenzen;
        // Two members exceed a limit of one, so the archive is refused at opening.
        grenzen.MaxMitglieder = 1;
        TZipLeser leser(grenzen);
        EXPECT_FALSE(leser.Oeffnen(archiv));
    }
    // The member claims 10 bytes in both headers but unpacks to 1000.
    QByteArray gelogen = archiv;
    // Finds the first central directory header, which belongs to a.txt; the local header sits at
    // 0, so a hit must lie after it.
    const qsizetype zentral = gelogen.indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_GT(zentral, 0);
    // The uncompressed size is at offset 22 in a local header and at offset 24 in a central
    // header.
    ASSERT_EQ(le32(gelogen, 22), 1000u);
    ASSERT_EQ(le32(gelogen, zentral + 24), 1000u);
    setLe32(gelogen, 22, 10);
    setLe32(gelogen, zentral + 24, 10);
    TZipLeser leser;
    // The && runs Lesen only after a successful open, so the test passes if either step refuses.
    EXPECT_FALSE(leser.Oeffnen(gelogen) && leser.Lesen(QStringLiteral("a.txt"), daten));
}

TEST(ZipArchive, MembersAreUnpackedOnlyInsideTheFolder) {
    QTemporaryDir wurzel;
    ASSERT_TRUE(wurzel.isValid());
    const QString ziel = wurzel.filePath(QStringLiteral("ziel"));
    const QString draussen = wurzel.filePath(QStringLiteral("draussen"));
    ASSERT_TRUE(QDir().mkpath(ziel));
    ASSERT_TRUE(QDir().mkpath(draussen));

    // The path creates the subfolder "Unter" below ziel.
    ASSERT_TRUE(ZipMitgliedAblegen(ziel, QStringLiteral("Unter/Tv.ini"), "[Tv]"));
    const QString datei = ziel + QStringLiteral("/Unter/Tv.ini");
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[Tv]"));
    // The written file must grant no group read and no other read or write.
    EXPECT_EQ(QFileInfo(datei).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);

    EXPECT_FALSE(ZipMitgliedAblegen(ziel, QStringLiteral("../draussen/x.ini"), "x"));
    // A link inside the folder that points outside it.
    ASSERT_TRUE(QFile::link(draussen, ziel + QStringLiteral("/Verweis")));
    EXPECT_FALSE(ZipMitgliedAblegen(ziel, QStringLiteral("Verweis/x.ini"), "x"));
    // Neither refused call may leave a file in the outside folder.
    EXPECT_TRUE(QDir(draussen).entryList(QDir::Files).isEmpty());
}

// Seeded mutations of an archive: the reader never crashes, and a member it does
// return is the member that was written.
TEST(ZipArchive, MutatedArchivesAreReadSafely) {
    const QList<QPair<QString, QByteArray>> mitglieder = {
        {QStringLiteral("SeLehrer.json"), QByteArray(3000, 'l')},
        {QStringLiteral("Config.Ini"), QByteArray("[Einstellungen]\r\nJahrgang=10\r\n")},
        {QStringLiteral("SeNotizen.txt"), QStringLiteral("Notizen äöü").toUtf8()},
    };
    const QByteArray archiv = archivAus(mitglieder);
    // A fixed seed makes every run mutate the same bytes.
    RandomGenerator zufall(2026);
    int gelesen = 0;
    for (int runde = 0; runde < 400; ++runde) {
        QByteArray kaputt = archiv;
        const int stellen = zufall.between(1, 4);
        for (int s = 0; s < stellen; ++s) {
            // Any byte may be hit, headers as well as data.
            const int at = zufall.below(int(kaputt.size()));
            kaputt[at] = char(zufall.below(256));
        }
        TZipLeser leser;
        // Refusing a changed archive is allowed; only what is read gets checked.
        if (!leser.Oeffnen(kaputt))
            continue;
        for (const QString& name : leser.Namen()) {
            QByteArray daten;
            if (!leser.Lesen(name, daten))
                continue;
            ++gelesen;
            for (const auto& m : mitglieder) {
                // A name changed into one that was never written matches no entry and goes
                // unchecked.
                if (m.first == name) {
                    EXPECT_EQ(daten, m.second) << "round " << runde << " " << name.toStdString();
                }
            }
        }
    }
    EXPECT_GT(gelesen, 0); // most rounds leave some member readable
}
