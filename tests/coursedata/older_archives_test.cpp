/*
 * Tests the older archive format in three layers: the run-length decoder, the signature check, and
 * the extraction and restore of members. The decoder keeps state between calls, so the tests feed
 * it whole inputs, slices and cut-off runs. The member tests build archives in memory from Member
 * lists with buildArchive, write them under the test folder and read them back through
 * SicherungMitgliedExtrahieren or AltsicherungWiederherstellen. Scripted dialog answers stand in
 * for the user. The texts that were shown are compared to check the order of the reports.
 */
#include "coursedata/older_archives.h"
#include "foundation/core/error.h"
#include "foundation/core/random_generator.h"
#include "tests/coursedata/older_files_world.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

using older::buildArchive;
using older::Member;
using older::rlePack;

// Feeds one decoder slice by slice and joins what each call returns. This only gives the plain
// bytes if the decoder carries an unfinished run over to the next call.
QByteArray entpackenInBloecken(const QByteArray& gepackt, qsizetype block) {
    TLauflaengenEntpacker e;
    QByteArray aus;
    for (qsizetype i = 0; i < gepackt.size(); i += block)
        aus += e.Entpacken(gepackt.mid(i, block));
    return aus;
}

TEST(OlderArchivesRle, DecodesTheThreeKindsOfRun) {
    TLauflaengenEntpacker e;
    // Rest() of 0 shows that the input ended exactly where a run ended.
    EXPECT_EQ(e.Entpacken(QByteArray::fromHex("034182424300")), QByteArray("AAABC"));
    EXPECT_EQ(e.Rest(), 0);
    TLauflaengenEntpacker leer;
    EXPECT_EQ(leer.Entpacken(QByteArray::fromHex("80800000")), QByteArray()) << "empty runs and zeros";
}

// Every seventh index adds nine equal bytes, and the other indexes add a single byte. This mixes
// repeated stretches with single bytes over 3000 steps. The block sizes range from one byte at a
// time to 10000.
TEST(OlderArchivesRle, ARunSplitAtAnyPointDecodesAsInOnePiece) {
    QByteArray klar;
    for (int i = 0; i < 3000; ++i)
        klar.append(i % 7 == 0 ? QByteArray(9, char(i)) : QByteArray(1, char(i * 31)));
    const QByteArray gepackt = rlePack(klar);
    for (const qsizetype block : {1, 2, 3, 127, 128, 129, 10000})
        EXPECT_EQ(entpackenInBloecken(gepackt, block), klar) << block;
}

// An unfinished run gives no output. Rest() counts the bytes it still lacks, and it reaches 3
// after the next two bytes, which finish nothing.
TEST(OlderArchivesRle, AnIncompleteLastRunIsDropped) {
    TLauflaengenEntpacker e;
    EXPECT_EQ(e.Entpacken(QByteArray::fromHex("82414285")), QByteArray("AB"));
    EXPECT_EQ(e.Rest(), 1);
    EXPECT_EQ(e.Entpacken(QByteArray::fromHex("4344")), QByteArray()) << "still 3 bytes short";
    EXPECT_EQ(e.Rest(), 3);
}

// archiv builds and writes an archive with the given signature. m packs a member. alleTabellen
// gives the six tables that a restore expects, each with readable content.
class OlderArchives : public older::OlderFilesWorld {
protected:
    QString archiv(const QList<Member>& mitglieder, const QByteArray& kennung = "Se6-Archiv",
                   const QString& name = QStringLiteral("Kl10.se6")) {
        return writeArchive(name, buildArchive(kennung, mitglieder));
    }
    static Member m(const char* name, const QByteArray& klar) { return Member{name, rlePack(klar)}; }
    QList<Member> alleTabellen() {
        QList<Member> l;
        for (const char* n :
             {"SeFach.dat", "SeKlasse.dat", "SeKurs.dat", "SeLehrer.dat", "SeSchueler.dat", "SeBlockung.dat"})
            l.append(m(n, QByteArray("Inhalt von ") + n));
        return l;
    }
};

struct KennungCase {
    const char* name;
    QByteArray anfang;
    int erwartet;
};

class OlderArchivesSignature : public ::testing::TestWithParam<KennungCase> {};

// Only the first nine characters count. The case whose tenth character differs still gives 1,
// eight characters give 0, and the signature behind a leading byte gives 2.
TEST_P(OlderArchivesSignature, ComparesTheFirstNineCharacters) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("a.se6"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(GetParam().anfang);
    f.close();
    EXPECT_EQ(SicherungKennungPruefen(QStringLiteral("Se6-Archiv"), pfad), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    OlderArchives, OlderArchivesSignature,
    ::testing::Values(KennungCase{"Exact", "Se6-Archiv\x01\x00", 1}, KennungCase{"NineCharacters", "Se6-ArchiX", 1},
                      KennungCase{"EightCharacters", "Se6-Arch", 0}, KennungCase{"Prefixed", "xSe6-Archiv", 2},
                      KennungCase{"OtherVersion", "Se3-Archiv", 0}, KennungCase{"Empty", "", 0}),
    [](const ::testing::TestParamInfo<KennungCase>& info) { return std::string(info.param.name); });

// The lookup matches only the file-name part of the stored path and ignores case. The file written
// keeps the stored case, here sefach.DAT. With 0 as the first argument the bytes are written as
// stored, which the message calls copied packed. With 1 they are unpacked.
TEST_F(OlderArchives, ExtractsAMemberByItsFileNamePartInItsStoredCase) {
    const QString a = archiv({m("SeKurs.dat", "kurse"), m("C:\\Daten\\Alt\\sefach.DAT", "AAAAAAAAAAfach"),
                              Member{"SeLehrer.dat", "\x83roh"}});
    const QString ziel = folder->makeFolder(QStringLiteral("ziel"));
    ASSERT_TRUE(SicherungMitgliedExtrahieren(1, QStringLiteral("Se6-Archiv"), a, QStringLiteral("SeFach.dat"), ziel));
    EXPECT_EQ(dateienIn(ziel), QStringList{QStringLiteral("sefach.DAT")});
    EXPECT_EQ(readFileBytes(ziel + QStringLiteral("/sefach.DAT")), QByteArray("AAAAAAAAAAfach"));
    ASSERT_TRUE(SicherungMitgliedExtrahieren(0, QStringLiteral("Se6-Archiv"), a, QStringLiteral("SELEHRER.DAT"), ziel));
    EXPECT_EQ(readFileBytes(ziel + QStringLiteral("/SeLehrer.dat")), QByteArray("\x83roh")) << "copied packed";
    EXPECT_FALSE(
        SicherungMitgliedExtrahieren(1, QStringLiteral("Se6-Archiv"), a, QStringLiteral("SeKlasse.dat"), ziel));
}

// Members named like these are not found when asked for. Nothing is written into the target
// folder.
TEST_F(OlderArchives, NamesThatLeaveTheFolderAreNotMembers) {
    const QString a = archiv(
        {Member{"..", rlePack("x")}, Member{"SeFach.dat/..", rlePack("x")}, Member{"Se Fach.dat", rlePack("x")}});
    const QString ziel = folder->makeFolder(QStringLiteral("ziel"));
    for (const char* name : {"..", "Se Fach.dat"})
        EXPECT_FALSE(SicherungMitgliedExtrahieren(1, QStringLiteral("Se6-Archiv"), a, QString::fromLatin1(name), ziel));
    EXPECT_TRUE(dateienIn(ziel).isEmpty());
}

// Four kinds of damage: a count of 1001, a count of -1, one entry with a size of -5, and a valid
// archive cut to 20 bytes. Each must throw Fehler rather than return false.
TEST_F(OlderArchives, DamagedHeadersAreFehler) {
    QByteArray zuViele = "Se6-Archiv";
    older::appendInt32(zuViele, 1001);
    QByteArray negativ = "Se6-Archiv";
    older::appendInt32(negativ, -1);
    QByteArray negativeGroesse = "Se6-Archiv";
    older::appendInt32(negativeGroesse, 1);
    older::appendInt32(negativeGroesse, 0);
    older::appendInt32(negativeGroesse, -5);
    older::appendInt32(negativeGroesse, 3);
    negativeGroesse.append("abc");
    const QByteArray abgeschnitten = buildArchive("Se6-Archiv", {m("SeFach.dat", "x")}).left(20);
    const QString ziel = folder->makeFolder(QStringLiteral("ziel"));
    for (const QByteArray& kaputt : {zuViele, negativ, negativeGroesse, abgeschnitten}) {
        const QString a = writeArchive(QStringLiteral("kaputt.se6"), kaputt);
        EXPECT_THROW(
            SicherungMitgliedExtrahieren(1, QStringLiteral("Se6-Archiv"), a, QStringLiteral("SeFach.dat"), ziel),
            Fehler);
    }
}

// With true as the second argument, the restore first asks before overwriting and then reports
// success. Both answers are scripted. The stale configpp.xml must be gone afterwards, because the
// archive has no such member.
TEST_F(OlderArchives, RestoreUnpacksTablesAndOptionalFilesIntoTheWorkFolder) {
    QList<Member> l = alleTabellen();
    l.append(m("Jahrgang.ini", "[Einstellungen]"));
    const QString a = archiv(l);
    writeWork(QStringLiteral("configpp.xml"), "<alt/>"); // left over from an earlier restore
    ScopedDialogs dialogs;
    dialogs->answer(mrOk);
    dialogs->answer(mrOk);
    EXPECT_TRUE(AltsicherungWiederherstellen(QStringLiteral("Se6-Archiv"), true, a));
    EXPECT_EQ(dialogs->shownTexts(),
              (QStringList{QStringLiteral("Aktuelle Daten werden überschrieben!\r\nWollen Sie das wirklich?"),
                           QStringLiteral("Wiederherstellung erfolgreich.")}));
    EXPECT_EQ(readFileBytes(work(QStringLiteral("SeKurs.dat"))), QByteArray("Inhalt von SeKurs.dat"));
    EXPECT_EQ(readFileBytes(work(QStringLiteral("Jahrgang.ini"))), QByteArray("[Einstellungen]"));
    EXPECT_FALSE(QFile::exists(work(QStringLiteral("tmp.se6"))));
    EXPECT_FALSE(QFile::exists(work(QStringLiteral("configpp.xml")))) << "a stale member must not be taken over";
    EXPECT_TRUE(QFile::exists(a)) << "the archive itself stays";
}

// SeFach.dat with a packed size of 0 is reported like the missing SeKurs.dat. The reports come in
// table order, and the summary comes last. The empty table is not written, and the other tables
// are.
TEST_F(OlderArchives, MissingOrEmptyTablesAreReportedOnceEachAndAtTheEnd) {
    QList<Member> l = alleTabellen();
    l.removeAt(2);       // SeKurs.dat
    l[0].packed.clear(); // SeFach.dat of size 0
    ScopedDialogs dialogs;
    for (int i = 0; i < 3; ++i)
        dialogs->answer(mrOk);
    EXPECT_FALSE(AltsicherungWiederherstellen(QStringLiteral("Se6-Archiv"), false, archiv(l)));
    EXPECT_EQ(dialogs->shownTexts(),
              (QStringList{QStringLiteral("Datei SeFach.dat nicht in Sicherungskopie vorhanden."),
                           QStringLiteral("Datei SeKurs.dat nicht in Sicherungskopie vorhanden."),
                           QStringLiteral("Es konnten nicht alle Dateien wiederhergestellt werden.")}));
    EXPECT_FALSE(QFile::exists(work(QStringLiteral("SeFach.dat"))));
    EXPECT_TRUE(QFile::exists(work(QStringLiteral("SeLehrer.dat"))));
}

// Each of the three blocks must fail without writing into the work folder. The last restore asks
// for Se3-Archiv and must succeed, which shows that the expected signature is the argument.
TEST_F(OlderArchives, WrongSignatureCancelAndCopyFailureWriteNothing) {
    const QString se3 = archiv(alleTabellen(), "Se3-Archiv", QStringLiteral("Kl9.se3"));
    {
        ScopedDialogs dialogs;
        dialogs->answer(mrOk);
        EXPECT_FALSE(AltsicherungWiederherstellen(QStringLiteral("Se6-Archiv"), false, se3));
        EXPECT_EQ(dialogs->shownTexts(),
                  QStringList{QStringLiteral("Datei %1 ist keine gültige Sicherungskopie.").arg(se3)});
    }
    {
        ScopedDialogs dialogs;
        dialogs->answer(mrCancel);
        EXPECT_FALSE(AltsicherungWiederherstellen(QStringLiteral("Se3-Archiv"), true, se3));
    }
    {
        ScopedDialogs dialogs;
        dialogs->answer(mrOk);
        const QString fehlt = folder->root() + QStringLiteral("/fehlt.se6");
        EXPECT_FALSE(AltsicherungWiederherstellen(QStringLiteral("Se6-Archiv"), false, fehlt));
        EXPECT_EQ(
            dialogs->shownTexts(),
            QStringList{QStringLiteral("Fehler beim Kopieren! Sicherungsdatei %1 Datei nicht einlesbar.").arg(fehlt)});
    }
    EXPECT_TRUE(dateienIn(PfadTempSe).isEmpty());
    ScopedDialogs dialogs;
    EXPECT_TRUE(AltsicherungWiederherstellen(QStringLiteral("Se3-Archiv"), false, se3)) << "a version-5 archive";
    EXPECT_TRUE(QFile::exists(work(QStringLiteral("SeBlockung.dat"))));
}

// Damaged archives end in a Fehler or a restore that reports, never in a crash or a
// file outside the work folder.
TEST_F(OlderArchives, MutatedArchivesGiveFehlerOrAReport) {
    // A configpp.xml of 300 bytes adds a member that the restore takes over, so mutations also
    // fall inside it.
    QList<Member> l = alleTabellen();
    l.append(m("configpp.xml", QByteArray(300, 'x')));
    const QByteArray gut = buildArchive("Se6-Archiv", l);
    // A fixed seed makes the 60 rounds the same on every run.
    RandomGenerator zufall(4711);
    for (int runde = 0; runde < 60; ++runde) {
        QByteArray kaputt = gut;
        // Positions start at 10, so the signature stays whole and every round reaches the member
        // data.
        const int pos = 10 + zufall.below(int(kaputt.size()) - 10);
        if (zufall.below(2) == 0)
            kaputt[pos] = char(zufall.below(256));
        else
            kaputt.truncate(pos);
        const QString a = writeArchive(QStringLiteral("kaputt.se6"), kaputt);
        ScopedDialogs dialogs;
        // Eight OK answers, enough for each report a damaged restore might show.
        for (int i = 0; i < 8; ++i)
            dialogs->answer(mrOk);
        try {
            AltsicherungWiederherstellen(QStringLiteral("Se6-Archiv"), false, a);
        } catch (const Fehler&) {
        }
        // Clears the work folder so that the next round starts empty.
        for (const QString& datei : dateienIn(PfadTempSe))
            QFile::remove(work(datei));
    }
    // No file may appear directly in the test root. Files outside the work folder would show up
    // there.
    EXPECT_TRUE(dateienIn(folder->root()).isEmpty());
}

} // namespace
