// Presetting the subjects from the installation's text files: which file a state
// reads, how its lines are taken, and that a broken file leaves the subjects alone.

#include "foundation/core/error.h"
#include "foundation/text/ansi_codec.h"
#include "tests/support/year_group_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Writes preset files into a temporary folder and reads the subjects' array back as a list of
// short forms. addSubject puts in a subject that shows whether a later preset replaced the table.
class FileObjectsPresets : public YearGroupFilesTest {
protected:
    void write(const QString& name, const QByteArray& bytes) {
        // The file is closed when f goes out of scope, so its bytes are on disk before Vorbesetzen
        // reads them.
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void addSubject(const char* kurz) {
        tRecSeFach r;
        r.fKurzform = kurz;
        FaecherDatei->DatensatzNeu(r);
    }
    QStringList keys() const {
        QStringList out;
        FaecherDatei->Arr.InStringList(out);
        return out;
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(FileObjectsPresets, EachStateReadsItsOwnFileOrTheGeneralOne) {
    write(QStringLiteral("FachSn.txt"), "Kurzform\nSN\n");
    write(QStringLiteral("FachTh.txt"), "Kurzform\nTH\n");
    write(QStringLiteral("FachBw.txt"), "Kurzform\nBW\n");
    write(QStringLiteral("FachUni.txt"), "Kurzform\nUNI\n");
    struct Case {
        int bundesland;
        const char* expected;
    };
    // Berlin, Hamburg, Hesse, Rhineland-Palatinate, Saarland, Schleswig-Holstein and
    // the schools abroad have no file of their own.
    const Case cases[] = {{13, "SN"}, {16, "TH"}, {1, "BW"}, {3, "UNI"}, {7, "UNI"}, {17, "UNI"}, {0, "UNI"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundesland);
        // Each call replaces the subjects of the call before, so after every call exactly one
        // short form is left.
        FaecherDatei->Vorbesetzen(dir.path(), c.bundesland);
        EXPECT_EQ(keys(), QStringList{QString::fromLatin1(c.expected)});
    }
    // A state with a file of its own whose file is missing gets nothing, not the general one.
    FaecherDatei->Vorbesetzen(dir.path(), 2);
    EXPECT_EQ(keys(), QStringList{QStringLiteral("UNI")});
}

TEST_F(FileObjectsPresets, LinesAreSplitByTheHeaderAndShortLinesAreSkipped) {
    addSubject("ALT");
    // The header is matched with a byte-order mark in front, spaces around a name, a quoted name,
    // an unknown column and a different case. The single quotes around FR are removed as well.
    write(QStringLiteral("FachUni.txt"),
          "\xEF\xBB\xBF"
          "Kurzform; langform ;\"Stunden\";Unbekannt\r\n"
          "DE;Deutsch;4;x\r\n"
          "MA;Mathematik;2\r\n"                // one part short: skipped
          "\r\n"                               // empty line: skipped
          "'FR';\" Französisch; Ltg\";3;y\r\n" // quotes keep the ";"
          "  BIO ;Biologie;;z\r\n");           // trimmed; empty hours stay null
    FaecherDatei->Vorbesetzen(dir.path(), 3);

    // The subject ALT is gone, and the array is sorted: BIO, DE, FR.
    ASSERT_EQ(keys(), (QStringList{"BIO", "DE", "FR"})) << "the table was emptied, the array rebuilt and sorted";
    const tArrSeFach& f = *FaecherDatei->Arr.Faecher;
    EXPECT_EQ(f[3].fLangform.toString(), QStringLiteral("Französisch; Ltg"));
    EXPECT_EQ(f[3].fStunden, 3);
    EXPECT_EQ(f[2].fStunden, 4);
    // The empty hours of BIO are null in the table and read as 0 in the array.
    EXPECT_EQ(f[1].fStunden, 0);
    // Row 0 is checked because a column absent from the header leaves its cells null.
    EXPECT_TRUE(FaecherDatei->Data.Table.isNull(0, FaecherDatei->Data.FiSeFa_Art)) << "no such field in the file";
    EXPECT_EQ(FaecherDatei->Data.Table.rowCount(), 3);
}

TEST_F(FileObjectsPresets, AnsiFilesAreReadInTheirCodePage) {
    // The bytes are in the ANSI code page, not UTF-8, and the ä still reads back correctly.
    write(QStringLiteral("FachUni.txt"), Ansi::encode(QStringLiteral("Kurzform;Langform\nFR;Französisch\n")));
    FaecherDatei->Vorbesetzen(dir.path(), 3);
    ASSERT_EQ(FaecherDatei->Arr.AnzFaecher, 1);
    EXPECT_EQ((*FaecherDatei->Arr.Faecher)[1].fLangform.toString(), QStringLiteral("Französisch"));
}

TEST_F(FileObjectsPresets, AMissingFileOrOneWithoutSubjectsChangesNothing) {
    addSubject("ALT");
    FaecherDatei->Vorbesetzen(dir.path(), 3);
    EXPECT_EQ(keys(), QStringList{QStringLiteral("ALT")});
    // An empty file and a file with only a header both leave ALT as the single subject, like a
    // missing file does.
    for (const QByteArray& text : {QByteArray(), QByteArray("Kurzform;Langform\r\n")}) {
        write(QStringLiteral("FachUni.txt"), text);
        FaecherDatei->Vorbesetzen(dir.path(), 3);
        EXPECT_EQ(keys(), QStringList{QStringLiteral("ALT")});
        EXPECT_EQ(FaecherDatei->Data.Table.rowCount(), 1);
    }
}

TEST_F(FileObjectsPresets, AValueThatIsNoNumberLeavesTheSubjectsAsTheyWere) {
    addSubject("ALT");
    write(QStringLiteral("FachUni.txt"), "Kurzform;Stunden\nDE;4\nMA;vier\n");
    try {
        FaecherDatei->Vorbesetzen(dir.path(), 3);
        FAIL() << "no Fehler";
    } catch (const Fehler& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("Zeile 3"))) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains(QStringLiteral("vier"))) << e.text().toStdString();
    }
    // The valid line DE was not applied either: after the error the subjects are as before.
    EXPECT_EQ(keys(), QStringList{QStringLiteral("ALT")});
    EXPECT_EQ(FaecherDatei->Data.Table.rowCount(), 1);
}

// The preset files the installation ships, for every state.
TEST_F(FileObjectsPresets, TheShippedFilesFitTheSubjectsTable) {
    const QString shipped = QDir::cleanPath(QStringLiteral(TEST_DATA_DIR "/../../../data/Vorbesetzen/Se/Fach"));
    ASSERT_TRUE(QDir(shipped).exists()) << shipped.toStdString();
    for (int land = 1; land <= 17; ++land) {
        SCOPED_TRACE(land);
        // Emptied before each state, so each state's count and keys come from its own file alone.
        FaecherDatei->DateiLeeren(QString());
        FaecherDatei->Vorbesetzen(shipped, land);
        ASSERT_GE(FaecherDatei->Arr.AnzFaecher, 15);
        EXPECT_EQ(FaecherDatei->Arr.AnzFaecher, FaecherDatei->Data.Table.rowCount());
        const MemTable& t = FaecherDatei->Data.Table;
        for (int r = 0; r < t.rowCount(); ++r) {
            const QString kurz = t.asText(r, FaecherDatei->Data.FiSeFa_Kurzform);
            EXPECT_LE(kurz.size(), 5) << "a longer short form would be cut in the array";
            // Both lookups give the same position for every short form, which the test takes to
            // mean the keys are unique.
            EXPECT_EQ(FaecherDatei->Arr.Index(kurz), FaecherDatei->Arr.Index(kurz, false)) << "unique keys";
            EXPECT_GT(t.asInt(r, FaecherDatei->Data.FiSeFa_Stunden), 0);
            EXPECT_FALSE(t.asText(r, FaecherDatei->Data.FiSeFa_Langform).contains(QLatin1Char('?')));
        }
        // Only state 13's file gives its first subject a kind other than 0.
        const bool mitFacharten = land == 13;
        EXPECT_EQ((*FaecherDatei->Arr.Faecher)[1].fArt != 0, mitFacharten);
    }
}
