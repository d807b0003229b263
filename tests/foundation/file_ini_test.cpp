/*
 * Tests TIniFile, which rewrites an INI file in place on each write and reads it with
 * case-insensitive section and key names. The tests write raw bytes into a temporary program
 * folder, drive the class, and then compare the file's exact bytes. They check that comments,
 * order and encoding are kept and that lines end with CR LF. An ANSI file turns UTF-8 when ANSI
 * could not carry a text back unchanged. Reads follow fixed quoting and duplicate-section rules,
 * and failing writes raise Fehler without changing the file.
 */
#include "foundation/core/error.h"
#include "foundation/files/file_ini.h"
#include "tests/support/program_folder.h"

#include <gtest/gtest.h>

namespace {

class FileIni : public ProgramFolderTest {
protected:
    QString path() const { return folder->root() + QStringLiteral("/Netz.ini"); }
    void schreiben(const QByteArray& bytes) { folder->writeFile(QStringLiteral("Netz.ini"), bytes); }
};

TEST_F(FileIni, AnInPlaceUpdateKeepsCommentsOrderAndEncoding) {
    // LF line ends, comments, blank lines and a section with a blank line before the next.
    const QString vorher = QStringLiteral("; Einstellungen der Schule\n"
                                          "[Netz]\n"
                                          "; Pfad zur Installation\n"
                                          "PfadInstall = 0\n"
                                          "Server=Schulserver\n"
                                          "\n"
                                          "[Räume]\n"
                                          "A1=Aula\n");
    // After the writes every line ends with CR LF. The changed key keeps its spelling but loses
    // the blanks around "=". A new key goes at the end of its section, before the blank line, and
    // a new section is added at the end of the file.
    const QString nachher = QStringLiteral("; Einstellungen der Schule\r\n"
                                           "[Netz]\r\n"
                                           "; Pfad zur Installation\r\n"
                                           "PfadInstall=1\r\n"
                                           "Server=Schulserver\r\n"
                                           "Größe=groß\r\n"
                                           "\r\n"
                                           "[Räume]\r\n"
                                           "A1=Aula\r\n"
                                           "[Neu]\r\n"
                                           "Wert=ä\r\n");
    // Each run writes the same text in one encoding and expects the result in that same encoding,
    // byte order mark included.
    for (TextEncoding e : {TextEncoding::Ansi, TextEncoding::Utf8, TextEncoding::Utf8Bom}) {
        schreiben(TextKodieren(vorher, e));
        TIniFile ini(path());
        // Section and key are found regardless of case, and WriteBool stores true as 1.
        ini.WriteBool(QStringLiteral("NETZ"), QStringLiteral("pfadinstall"), true);
        ini.WriteString(QStringLiteral("Netz"), QStringLiteral("Größe"), QStringLiteral("groß"));
        ini.WriteString(QStringLiteral("Neu"), QStringLiteral("Wert"), QStringLiteral("ä"));
        EXPECT_EQ(readFileBytes(path()), TextKodieren(nachher, e)) << int(e);
        EXPECT_TRUE(ini.ReadBool(QStringLiteral("netz"), QStringLiteral("PfadInstall"), false));
        EXPECT_EQ(ini.ReadString(QStringLiteral("räume"), QStringLiteral("a1"), QString()), QStringLiteral("Aula"));
    }
}

TEST_F(FileIni, ANewFileIsAnsiAndAnAnsiFileThatCannotHoldATextBecomesUtf8) {
    // The file does not exist yet; the first write creates it as Windows-1252, with FC for "ü".
    TIniFile ini(path());
    ini.WriteString(QStringLiteral("Schüler"), QStringLiteral("Name"), QStringLiteral("Müller"));
    EXPECT_EQ(readFileBytes(path()), QByteArray("[Sch\xFCler]\r\nName=M\xFCller\r\n"));
    // A plain 7-bit file is taken for ANSI as well.
    schreiben("[A]\r\nx=1\r\n");
    ini.WriteString(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("é"));
    EXPECT_EQ(readFileBytes(path()), QByteArray("[A]\r\nx=1\r\ny=\xE9\r\n"));
    // A Turkish name has no place in Windows-1252: the whole file turns UTF-8
    // instead of losing the letter to a "?".
    ini.WriteString(QStringLiteral("A"), QStringLiteral("Name"), QStringLiteral("Yıldız"));
    // After the switch, the earlier "é" is rewritten as UTF-8 too and still reads back unchanged.
    EXPECT_EQ(readFileBytes(path()), QStringLiteral("[A]\r\nx=1\r\ny=é\r\nName=Yıldız\r\n").toUtf8());
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("y"), QString()), QStringLiteral("é"));
}

TEST_F(FileIni, AFileIsNeverWrittenSoThatItReadsBackDifferently) {
    // In ANSI, "ß²" is DF B2, a valid UTF-8 sequence; only the "ü" (FC) keeps the
    // file from being taken for UTF-8. Once that key is gone, ANSI bytes would read
    // back as a different character, so the file is written as UTF-8.
    schreiben("[A]\r\nEinheit=Ma\xDF\xB2\r\nName=M\xFCller\r\n");
    TIniFile ini(path());
    ASSERT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("Einheit"), QString()), QStringLiteral("Maß²"));
    // Deleting a line is a write, so the remaining content is encoded anew, here as UTF-8.
    ini.DeleteKey(QStringLiteral("A"), QStringLiteral("Name"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("Einheit"), QString()), QStringLiteral("Maß²"));
    EXPECT_EQ(readFileBytes(path()), QStringLiteral("[A]\r\nEinheit=Maß²\r\n").toUtf8());
}

TEST_F(FileIni, ReadsAsTheClassicReader) {
    schreiben("[A]\r\n"
              "dq=\"  x  \"\r\n"
              "sq='y'\r\n"
              "mixed=\"z'\r\n"
              "inner=\"a\"b\"\r\n"
              "one=\"\r\n"
              "empty=\r\n"
              "blanks =   w   \r\n"
              "[B]\r\n"
              "k=1\r\n"
              "[a]\r\n"
              "later=2\r\n"
              "dq=overshadowed\r\n");
    // A value wrapped in matching double or single quotes loses them but keeps its inner blanks.
    // Mismatched quotes, inner quotes and a lone quote stay as they are, and blanks around key and
    // value are trimmed. The later "[a]" joins section A, so "later" is found there, while the
    // first "dq" wins over its repeat.
    const TIniFile ini(path());
    struct Fall {
        const char* section;
        const char* key;
        const char* erwartet;
    };
    const Fall faelle[] = {{"A", "dq", "  x  "},   {"A", "SQ", "y"},    {"a", "mixed", "\"z'"},
                           {"A", "inner", "a\"b"}, {"A", "one", "\""},  {"A", "empty", ""},
                           {"A", "blanks", "w"},   {"A", "later", "2"}, {"A", "fehlt", "vorgabe"},
                           {"C", "k", "vorgabe"}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(ini.ReadString(QString::fromUtf8(f.section), QString::fromUtf8(f.key), QStringLiteral("vorgabe")),
                  QString::fromUtf8(f.erwartet))
            << f.key;
    }
    // A repeated section is listed once, under its first spelling. Its key list runs over both
    // parts, without the repeated "dq".
    EXPECT_EQ(ini.ReadSections(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("a")),
              (QStringList{QStringLiteral("dq"), QStringLiteral("sq"), QStringLiteral("mixed"), QStringLiteral("inner"),
                           QStringLiteral("one"), QStringLiteral("empty"), QStringLiteral("blanks"),
                           QStringLiteral("later")}));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("B"), QStringLiteral("K")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("B"), QStringLiteral("dq")));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("B"), QStringLiteral("k"), 0), 1);
    // A missing file reads as empty, so every read returns its default.
    const TIniFile missing(folder->root() + QStringLiteral("/fehlt.ini"));
    EXPECT_EQ(missing.ReadString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("d")), QStringLiteral("d"));
}

TEST_F(FileIni, ErasingASectionOrKeyKeepsTheRest) {
    schreiben("; Kopf\r\n[A]\r\nk=1\r\nK=2\r\nm=3\r\n\r\n[B]\r\nk=4\r\n[a]\r\nk=5\r\n");
    TIniFile ini(path());
    // Removes every line in the section whose key matches in any case: "k" and "K" in A, and "k"
    // in the later [a] part. Other sections and the header comment stay.
    ini.DeleteKey(QStringLiteral("A"), QStringLiteral("k"));
    EXPECT_EQ(readFileBytes(path()), QByteArray("; Kopf\r\n[A]\r\nm=3\r\n\r\n[B]\r\nk=4\r\n[a]\r\n"));
    // Removes both parts of the section, including the blank line that ended the first part.
    ini.EraseSection(QStringLiteral("a"));
    EXPECT_EQ(readFileBytes(path()), QByteArray("; Kopf\r\n[B]\r\nk=4\r\n"));
    // Nothing to erase leaves the file alone; a missing file is not created.
    ini.EraseSection(QStringLiteral("fehlt"));
    EXPECT_EQ(readFileBytes(path()), QByteArray("; Kopf\r\n[B]\r\nk=4\r\n"));
    const TIniFile missing(folder->root() + QStringLiteral("/fehlt.ini"));
    // A fresh object on the missing path; the delete finds nothing and must not create the file.
    TIniFile(missing.FileName()).DeleteKey(QStringLiteral("A"), QStringLiteral("k"));
    EXPECT_FALSE(QFile::exists(missing.FileName()));
}

TEST_F(FileIni, WritesThatCannotBeDoneRaiseAndLeaveTheFile) {
    schreiben("[A]\r\nk=1\r\n");
    TIniFile ini(path());
    // A value with a line break would add lines of its own, here a section, and a key holding "="
    // would not read back as that key. So both raise, and the file stays byte for byte.
    EXPECT_THROW(ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("1\n[B]")), Fehler);
    EXPECT_THROW(ini.WriteString(QStringLiteral("A"), QStringLiteral("x=y"), QStringLiteral("1")), Fehler);
    EXPECT_EQ(readFileBytes(path()), QByteArray("[A]\r\nk=1\r\n"));
    // A folder in place of the file cannot be read, so it is not written either.
    const QString dir = folder->makeFolder(QStringLiteral("ordner.ini"));
    // A folder in place of the file and a path below a file both raise on write.
    EXPECT_THROW(TIniFile(dir).WriteInteger(QStringLiteral("A"), QStringLiteral("k"), 1), Fehler);
    EXPECT_THROW(TIniFile(path() + QStringLiteral("/x.ini")).WriteInteger(QStringLiteral("A"), QStringLiteral("k"), 1),
                 Fehler);
}

} // namespace
