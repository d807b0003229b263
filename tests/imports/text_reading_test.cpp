/*
 * Checks the reading side of text import: splitting one line into fields by a delimiter, building
 * the header's field names, and turning a file's bytes into lines. TextFeldLesen and
 * TextFelderTrennen run against the same table of cases, so the single-field form and the
 * split-once form must agree. ImportKopfLesen is checked for its field-count and name-length
 * limits. ImportdateiZeilenLesen and ImportTextZeilen are checked for encodings, line endings,
 * refused files, and randomly damaged input in which only Fehler may be thrown.
 */
#include "foundation/core/error.h"
#include "foundation/core/random_generator.h"
#include "imports/text_file_reading.h"
#include "tests/imports/import_fixture.h"

#include <gtest/gtest.h>

namespace {

// One row of the split table: a line, its delimiter, a field number counted from 1, whether the
// line is read as a header, and the field text expected.
struct FeldFall {
    const char* zeile;
    const char* trenn;
    int n;
    // With kopf set, an empty field between two delimiters is named "F" plus its number instead of
    // staying empty, as the "Name;;Klasse" cases show.
    bool kopf;
    const char* erwartet;
};

class TextFields : public ::testing::TestWithParam<FeldFall> {};

TEST_P(TextFields, ReadsTheFieldAsTheSplitterDefinesIt) {
    const FeldFall& f = GetParam();
    const QString zeile = QString::fromUtf8(f.zeile);
    const QString trenn = QString::fromUtf8(f.trenn);
    EXPECT_EQ(TextFeldLesen(f.n, trenn, zeile, f.kopf), QString::fromUtf8(f.erwartet)) << f.zeile << " field " << f.n;
    // The split-once form gives the same field.
    const QStringList felder = TextFelderTrennen(trenn, zeile, f.kopf);
    // Out-of-range numbers map to an empty string, so the list form is held to the same rule as
    // TextFeldLesen. For example, n = 4 on "Name;Vorname;Klasse" gives three fields, so the
    // expected value is "".
    EXPECT_EQ(f.n >= 1 && f.n <= felder.size() ? felder.at(f.n - 1) : QString(), QString::fromUtf8(f.erwartet));
}

// The quote cases show the split happens before quotes are stripped. "\"a;b\";c" gives "a" and
// "b", a lone leading quote is dropped ("\"offen" gives "offen"), and a quote inside a field
// stays. A quoted empty header field stays empty rather than becoming "F1". An empty delimiter
// returns the whole line as field 1.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, TextFields,
    ::testing::Values(FeldFall{"", ";", 1, false, ""}, FeldFall{"", ";", 2, true, ""},
                      FeldFall{"Name;Vorname;Klasse", ";", 1, false, "Name"},
                      FeldFall{"Name;Vorname;Klasse", ";", 3, false, "Klasse"},
                      FeldFall{"Name;Vorname;Klasse", ";", 4, false, ""},
                      // two delimiters in a row: the header names field 2 "F2"
                      FeldFall{"Name;;Klasse", ";", 2, true, "F2"}, FeldFall{"Name;;Klasse", ";", 2, false, ""},
                      // a header ending with the delimiter offers one more field
                      FeldFall{"Name;Vorname;", ";", 3, true, "F3"}, FeldFall{"Name;Vorname;", ";", 4, true, ""},
                      // a leading delimiter: no first field, numbering kept
                      FeldFall{";Vorname", ";", 1, true, ""}, FeldFall{";Vorname", ";", 2, true, "Vorname"},
                      FeldFall{";Müller;Jörg", ";", 2, false, "Müller"},
                      // quotes: both removed, only a leading one, a single quote, split inside
                      FeldFall{"\"Größe\";x", ";", 1, false, "Größe"}, FeldFall{"\"offen;x", ";", 1, false, "offen"},
                      FeldFall{"\";x", ";", 1, false, ""}, FeldFall{"\"\";x", ";", 1, true, ""},
                      FeldFall{"\"a;b\";c", ";", 1, false, "a"}, FeldFall{"\"a;b\";c", ";", 2, false, "b"},
                      FeldFall{"a\"b\";c", ";", 1, false, "a\"b"},
                      // other delimiters; a longer one is taken whole
                      FeldFall{"a\tb\tc", "\t", 2, false, "b"}, FeldFall{"a,b;c", ",", 2, false, "b;c"},
                      FeldFall{"a::b:c", "::", 2, false, "b:c"}, FeldFall{"a::b::", "::", 3, true, "F3"},
                      FeldFall{"a;b", "", 1, false, "a;b"}, FeldFall{"a;b", "", 2, false, ""},
                      FeldFall{"a;b", ";", 0, false, ""}));

// Header names are cut to 100 characters, fields past 500 are dropped, and an empty name becomes
// "F" plus its number; index 0 of the result is not a field.
TEST(TextFieldsHeader, NamesFieldsUpTo500AndCutsNamesTo100) {
    QStringList namen;
    for (int i = 1; i <= 510; ++i)
        namen.append(QStringLiteral("Feld%1").arg(i));
    // Index 1 of namen is field 2 and index 4 is field 5, so the checks below read kopf at 2 and
    // 5.
    namen[1] = QString(120, QLatin1Char('x'));
    namen[4].clear();
    const QStringList kopf = ImportKopfLesen(QStringLiteral(";"), namen.join(QLatin1Char(';')));
    // 501 entries are the unused slot 0 plus fields 1 to 500; the ten names after field 500 are
    // gone.
    ASSERT_EQ(kopf.size(), 501);
    EXPECT_EQ(kopf.at(1), QStringLiteral("Feld1"));
    EXPECT_EQ(kopf.at(2), QString(100, QLatin1Char('x')));
    EXPECT_EQ(kopf.at(5), QStringLiteral("F5"));
    EXPECT_EQ(kopf.at(500), QStringLiteral("Feld500"));

    // In a header, a leading delimiter leaves field 1 empty instead of naming it "F1", and the
    // quoted empty third field adds no entry at all, so the list ends after "Name".
    const QStringList luecke = ImportKopfLesen(QStringLiteral(";"), QStringLiteral(";Name;\"\""));
    EXPECT_EQ(luecke, (QStringList{QString(), QString(), QStringLiteral("Name")}));
}

class TextFileReading : public ImportTest {};

TEST_F(TextFileReading, ReadsAnsiAndUtf8WithAndWithoutBomInCrLfAndLf) {
    const QStringList zeilen{QStringLiteral("Name;Vorname"), QStringLiteral("Müller;Jörg"),
                             QStringLiteral("Weiß;Ännchen")};
    struct Fall {
        bool ansi;
        bool bom;
        const char* umbruch;
    };
    // Covers ANSI and UTF-8, with and without a byte order mark, and line breaks of CR LF, LF and
    // a lone CR; each case must give back the same three lines.
    for (const Fall& f : {Fall{true, false, "\r\n"}, Fall{true, false, "\n"}, Fall{false, false, "\r\n"},
                          Fall{false, true, "\n"}, Fall{false, true, "\r\n"}, Fall{false, false, "\r"}}) {
        const QString datei = TextDatei(QStringLiteral("s.csv"), zeilen, f.ansi, f.bom, f.umbruch);
        EXPECT_EQ(ImportdateiZeilenLesen(datei), zeilen) << f.ansi << f.bom << f.umbruch;
    }
}

TEST_F(TextFileReading, AMissingFileHasNoLinesAndEmptyLinesStay) {
    // A missing file gives an empty list, not a Fehler.
    EXPECT_TRUE(ImportdateiZeilenLesen(folder->root() + QStringLiteral("/fehlt.csv")).isEmpty());
    // Empty lines between others are kept as empty strings whatever the line break, so later
    // stages can stop at the first empty line.
    EXPECT_EQ(ImportTextZeilen("a\r\n\r\nb\n\nc", QStringLiteral("x")), (QStringList{"a", "", "b", "", "c"}));
}

// Once the UTF-8 sequence is cut, the whole text is decoded as ANSI. The expected line is
// therefore the ANSI reading of the raw bytes, including the stray lead byte.
TEST_F(TextFileReading, AFileCutInsideAUtf8SequenceReadsAsAnsi) {
    QByteArray bytes = QStringLiteral("Name\r\nMüller;Jö").toUtf8();
    bytes.chop(1); // half of "ö"
    const QStringList zeilen = ImportTextZeilen(bytes, QStringLiteral("x"));
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_EQ(zeilen.at(1), Ansi::decode(QStringLiteral("Müller;J").toUtf8() + QByteArray("\xC3")));
}

// The UTF-16 content is built as a little-endian byte order mark, then each character's low byte
// followed by its high byte. The binary file holds a NUL among control bytes, and the 17 MB file
// exceeds the 8 MB limit named in the message.
TEST_F(TextFileReading, RefusesUtf16BinaryAndOversizedFiles) {
    QByteArray utf16("\xFF\xFE", 2);
    for (const QChar c : QStringLiteral("Name;Vorname\r\n")) {
        utf16.append(char(c.unicode() & 0xFF));
        utf16.append(char(c.unicode() >> 8));
    }
    const QString u = folder->writeFile(QStringLiteral("u.csv"), utf16);
    const QString b = folder->writeFile(QStringLiteral("b.csv"), QByteArray("\x01\x00\x02\x03", 4));
    const QString g = folder->writeFile(QStringLiteral("g.csv"), QByteArray(17 * 1024 * 1024, 'a'));
    // Returns the Fehler text, or an empty string when reading throws nothing, so a file that is
    // wrongly accepted fails the comparison.
    const auto meldung = [](const QString& datei) {
        try {
            ImportdateiZeilenLesen(datei);
        } catch (const Fehler& f) {
            return f.text();
        }
        return QString();
    };
    EXPECT_EQ(meldung(u), QStringLiteral("Die Datei „u.csv“ ist keine Textdatei im ANSI- oder UTF-8-Format."));
    EXPECT_EQ(meldung(b), QStringLiteral("Die Datei „b.csv“ ist keine Textdatei im ANSI- oder UTF-8-Format."));
    EXPECT_EQ(meldung(g), QStringLiteral("Die Datei „g.csv“ ist zu groß (höchstens 8 MB)."));
}

// Runs 2000 rounds of one to four random replacements, insertions or deletions on a valid file,
// then reads, splits and parses the header. The fixed seed makes every run repeat the same rounds.
TEST_F(TextFileReading, AMutationSweepRaisesOnlyFehler) {
    const QByteArray vorlage =
        QStringLiteral("Name;Vorname;\"Klasse\"\r\nMüller;Jörg;10a\r\nWeiß;\"Anna;10b\"\n").toUtf8();
    RandomGenerator zufall(39);
    for (int runde = 0; runde < 2000; ++runde) {
        QByteArray bytes = vorlage;
        const int aenderungen = 1 + zufall.below(4);
        for (int k = 0; k < aenderungen; ++k) {
            const int art = zufall.below(3);
            // The position may equal the size, so an insertion can append at the end, while a
            // replacement or removal there is skipped.
            const int stelle = zufall.below(int(bytes.size()) + 1);
            if (art == 0 && stelle < bytes.size())
                bytes[stelle] = char(zufall.below(256));
            else if (art == 1)
                bytes.insert(stelle, char(zufall.below(256)));
            else if (stelle < bytes.size())
                bytes.remove(stelle, 1);
        }
        try {
            const QStringList zeilen = ImportTextZeilen(bytes, QStringLiteral("m.csv"));
            for (const QString& z : zeilen)
                (void)TextFelderTrennen(QStringLiteral(";"), z, true);
            if (!zeilen.isEmpty())
                (void)ImportKopfLesen(QStringLiteral(";"), zeilen.first());
        } catch (const Fehler&) {
            // A Fehler is allowed only when the bytes hold a NUL; any other exception escapes the
            // try and fails the test.
            EXPECT_TRUE(bytes.contains('\0'));
        }
    }
}

} // namespace
