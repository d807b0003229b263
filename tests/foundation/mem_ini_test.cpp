/*
 * Checks TMemIniFile, an ini file kept in memory as ordered lines. It is loaded from text with
 * SetStrings or from a path, changed with the Write, Erase and Delete calls, and given back with
 * Lines, GetStrings, UpdateFile or SaveToFile. Section and key names match without regard to case.
 * Integers are read as the table below lists, and values holding a line break are refused by
 * exception. Files are read and written back in the encoding found in them unless one is given.
 */
#include "foundation/core/error.h"
#include "foundation/files/mem_ini.h"
#include "tests/support/program_folder.h"

#include <gtest/gtest.h>

namespace {

// Ends every line, the last one too, with CRLF, e.g. {"a","b"} gives "a\r\nb\r\n".
QString crlf(const QStringList& lines) {
    QString text;
    for (const QString& l : lines)
        text += l + QStringLiteral("\r\n");
    return text;
}

// The expected lines show the parse rules: blank lines are dropped, spaces around keys and values
// are trimmed, comments and lines without "=" are kept, and the second "[einstellungen]" joins the
// first at its end. Each section then ends with one empty line.
TEST(MemIni, ParsesAndWritesBackInFileOrder) {
    TMemIniFile ini;
    ini.SetStrings(QStringLiteral("; Kopf\n"
                                  "[Einstellungen]\r\n"
                                  "Jahrgang = 11 \n"
                                  "  KursSuffix=a=b\n"
                                  "\n"
                                  "; Farben\r\n"
                                  "FarbeKern=255\n"
                                  "Ohne Gleichheitszeichen\n"
                                  "[Plan]\n"
                                  "Datum=01.02.2026\n"
                                  "[einstellungen]\n"
                                  "Jahrgang=99\n"
                                  "AutoSicher=1"));
    const QStringList expected{QStringLiteral("; Kopf"),
                               QStringLiteral("[Einstellungen]"),
                               QStringLiteral("Jahrgang=11"),
                               QStringLiteral("KursSuffix=a=b"),
                               QStringLiteral("; Farben"),
                               QStringLiteral("FarbeKern=255"),
                               QStringLiteral("Ohne Gleichheitszeichen"),
                               QStringLiteral("Jahrgang=99"),
                               QStringLiteral("AutoSicher=1"),
                               QString(),
                               QStringLiteral("[Plan]"),
                               QStringLiteral("Datum=01.02.2026"),
                               QString()};
    EXPECT_EQ(ini.Lines(), expected);
    EXPECT_EQ(ini.GetStrings(), crlf(expected));

    // Names without regard to case; the first of two equal keys wins; a section
    // given twice is one.
    EXPECT_EQ(ini.ReadString(QStringLiteral("EINSTELLUNGEN"), QStringLiteral("jahrgang"), QString()),
              QStringLiteral("11"));
    // Only the first "=" splits, so the rest of the line is the value.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Einstellungen"), QStringLiteral("kurssuffix"), QString()),
              QStringLiteral("a=b"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Einstellungen"), QStringLiteral("AutoSicher"), QString()),
              QStringLiteral("1"));
    EXPECT_EQ(ini.ReadSections(), (QStringList{QStringLiteral("Einstellungen"), QStringLiteral("Plan")}));
    // Jahrgang is listed once though written twice, and neither comments nor the line without "="
    // count as keys.
    EXPECT_EQ(ini.ReadSection(QStringLiteral("einstellungen")),
              (QStringList{QStringLiteral("Jahrgang"), QStringLiteral("KursSuffix"), QStringLiteral("FarbeKern"),
                           QStringLiteral("AutoSicher")}));
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("Plan")), QStringList{QStringLiteral("Datum=01.02.2026")});
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Einstellungen"), QStringLiteral("Ohne Gleichheitszeichen")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Kopf")));
}

TEST(MemIni, WritingUpdatesInPlaceAndAppendsWhatIsNew) {
    TMemIniFile ini;
    ini.SetStrings(QStringLiteral("[Schülerdatei]\nSpalte=1\nBreite=2\n"));
    ini.WriteString(QStringLiteral("SCHÜLERDATEI"), QStringLiteral("spalte"), QStringLiteral("neu"));
    ini.WriteInteger(QStringLiteral("Schülerdatei"), QStringLiteral("Zahl"), -4);
    ini.WriteBool(QStringLiteral("Merken"), QStringLiteral("An"), true);
    ini.WriteBool(QStringLiteral("Merken"), QStringLiteral("Aus"), false);
    // Writing "spalte" changes the existing line but keeps the file's spelling "Spalte". The new
    // key goes before the section's closing blank line, a new section is appended with its own
    // blank line, and bools are written as 1 and 0.
    EXPECT_EQ(ini.Lines(),
              (QStringList{QStringLiteral("[Schülerdatei]"), QStringLiteral("Spalte=neu"), QStringLiteral("Breite=2"),
                           QStringLiteral("Zahl=-4"), QString(), QStringLiteral("[Merken]"), QStringLiteral("An=1"),
                           QStringLiteral("Aus=0"), QString()}));
}

TEST(MemIni, IntegersAndSwitchesAsTheClassicReaderTakesThem) {
    struct Fall {
        const char* wert;
        int zahl; // with default 77
    };
    // Accepts decimal with a sign, or hex after "$" or "0x". "$FFFFFFFF" wraps to -1. Anything
    // else, including a decimal above 2147483647, gives the default 77.
    const Fall faelle[] = {{"12", 12},
                           {"-7", -7},
                           {"+3", 3},
                           {"$1F", 31},
                           {"0x1f", 31},
                           {"$FFFFFFFF", -1},
                           {"abc", 77},
                           {"", 77},
                           {"12abc", 77},
                           {"1F", 77},
                           {"2147483647", 2147483647},
                           {"2147483648", 77},
                           {"99999999999", 77}};
    for (const Fall& f : faelle) {
        TMemIniFile ini;
        ini.SetStrings(QStringLiteral("[A]\nk=") + QString::fromUtf8(f.wert));
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("k"), 77), f.zahl) << f.wert;
        // ReadBool goes through the same number, true unless it is 0. A bad value thus reads as
        // the default true.
        EXPECT_EQ(ini.ReadBool(QStringLiteral("A"), QStringLiteral("k"), true), f.zahl != 0) << f.wert;
    }
    TMemIniFile ini;
    ini.SetStrings(QStringLiteral("[A]\nnull=0\nzwei=2\n"));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("A"), QStringLiteral("null"), true));
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("A"), QStringLiteral("zwei"), false));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("A"), QStringLiteral("fehlt"), false));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("B"), QStringLiteral("null"), 5), 5);
}

TEST(MemIni, ErasingAndDeletingKeepTheRestFindable) {
    TMemIniFile ini;
    ini.SetStrings(QStringLiteral("[A]\na=1\n[B]\nb=2\n[C]\nk=1\nm=2\nK=3\n"));
    // "b" erases section B. The case-insensitive name match also holds when erasing.
    ini.EraseSection(QStringLiteral("b"));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("B")));
    // The sections after the erased one are still found, and written in place.
    EXPECT_EQ(ini.ReadString(QStringLiteral("C"), QStringLiteral("m"), QString()), QStringLiteral("2"));
    ini.WriteString(QStringLiteral("C"), QStringLiteral("m"), QStringLiteral("5"));
    EXPECT_EQ(ini.ReadSections(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));

    // Deleting a key removes every entry of it, and the keys after it stay found.
    ini.DeleteKey(QStringLiteral("C"), QStringLiteral("k"));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("C"), QStringLiteral("k")));
    ini.WriteString(QStringLiteral("C"), QStringLiteral("M"), QStringLiteral("6"));
    EXPECT_EQ(ini.Lines(), (QStringList{QStringLiteral("[A]"), QStringLiteral("a=1"), QString(), QStringLiteral("[C]"),
                                        QStringLiteral("m=6"), QString()}));
    // Erasing or deleting in a missing section changes nothing, so two sections remain.
    ini.EraseSection(QStringLiteral("fehlt"));
    ini.DeleteKey(QStringLiteral("fehlt"), QStringLiteral("a"));
    EXPECT_EQ(ini.ReadSections().size(), 2);
}

TEST(MemIni, AValueWithALineBreakIsRefusedAndChangesNothing) {
    TMemIniFile ini;
    ini.WriteString(QStringLiteral("Einstellungen"), QStringLiteral("Name"), QStringLiteral("alt"));
    // The write is refused before anything changes: the old value stays, and no "[Fremd]" section
    // is made from the injected line.
    EXPECT_THROW(ini.WriteString(QStringLiteral("Einstellungen"), QStringLiteral("Name"),
                                 QStringLiteral("neu\r\n[Fremd]\r\nx=1")),
                 Fehler);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Einstellungen"), QStringLiteral("Name"), {}), QStringLiteral("alt"));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Fremd")));
}

// 4000 keys round-trip through GetStrings and SetStrings, in order, and one in the middle is still
// found by value.
TEST(MemIni, ThousandsOfKeysKeepTheirOrder) {
    TMemIniFile ini;
    for (int i = 1; i <= 4000; ++i)
        ini.WriteString(QStringLiteral("Plan"), QString::number(i), QStringLiteral("K%1;1;2;LE;R1;A;").arg(i));
    TMemIniFile copy;
    copy.SetStrings(ini.GetStrings());
    const QStringList keys = copy.ReadSection(QStringLiteral("plan"));
    ASSERT_EQ(keys.size(), 4000);
    EXPECT_EQ(keys.first(), QStringLiteral("1"));
    EXPECT_EQ(keys.last(), QStringLiteral("4000"));
    EXPECT_EQ(copy.ReadString(QStringLiteral("Plan"), QStringLiteral("2718"), QString()),
              QStringLiteral("K2718;1;2;LE;R1;A;"));
}

class MemIniFile : public ProgramFolderTest {};

TEST_F(MemIniFile, ReadsInTheDetectedEncodingAndWritesItBack) {
    const QString path = folder->root() + QStringLiteral("/Jahrgang.ini");
    const QString vorher = QStringLiteral("[Fächer]\r\nDE=Deutsch\r\nMU=Musik\r\n");
    const QString nachher = QStringLiteral("[Fächer]\r\nDE=Deutsch\r\nMU=Musik\r\nFR=Französisch\r\n\r\n");
    // Each encoding must be detected on reading, and UpdateFile must write the grown text back in
    // it. "FÄCHER" finds "Fächer", so non-ASCII letters match without regard to case.
    for (TextEncoding e : {TextEncoding::Ansi, TextEncoding::Utf8, TextEncoding::Utf8Bom}) {
        folder->writeFile(QStringLiteral("Jahrgang.ini"), TextKodieren(vorher, e));
        TMemIniFile ini(path);
        EXPECT_EQ(ini.Encoding(), e);
        EXPECT_EQ(ini.ReadSection(QStringLiteral("FÄCHER")).size(), 2);
        ini.WriteString(QStringLiteral("Fächer"), QStringLiteral("FR"), QStringLiteral("Französisch"));
        ASSERT_TRUE(ini.UpdateFile());
        EXPECT_EQ(readFileBytes(path), TextKodieren(nachher, e)) << int(e);
    }
    // An encoding given is used as it is.
    folder->writeFile(QStringLiteral("Jahrgang.ini"), TextKodieren(vorher, TextEncoding::Utf8));
    // With Ansi forced on UTF-8 bytes, each byte of "ä" reads as its own character, giving
    // "FÃ¤cher".
    EXPECT_EQ(TMemIniFile(path, TextEncoding::Ansi).ReadSections(), QStringList{QStringLiteral("FÃ¤cher")});
    ASSERT_TRUE(TMemIniFile(path).SaveToFile(path, TextEncoding::Ansi));
    // Saving adds the blank line that closes the section, hence the extra CRLF.
    EXPECT_EQ(readFileBytes(path), TextKodieren(vorher + QStringLiteral("\r\n"), TextEncoding::Ansi));
}

TEST_F(MemIniFile, AMissingFileIsEmptyAndAFailedWriteIsReported) {
    const QString path = folder->root() + QStringLiteral("/neu.ini");
    TMemIniFile ini(path);
    EXPECT_EQ(ini.FileName(), path);
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v"));
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(readFileBytes(path), QByteArray("[A]\r\nk=v\r\n\r\n"));

    // A file where a folder should be makes the write fail (also for root).
    EXPECT_FALSE(ini.SaveToFile(path + QStringLiteral("/x.ini"), TextEncoding::Utf8));
    EXPECT_FALSE(TMemIniFile().UpdateFile());
    EXPECT_EQ(readFileBytes(path), QByteArray("[A]\r\nk=v\r\n\r\n"));
}

} // namespace
