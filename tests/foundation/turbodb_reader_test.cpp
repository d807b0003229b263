/*
 * Builds a three-row table in memory, saves it with MemTableJson as SeFach.dat in a temporary
 * directory, and checks what TTurboTabelle reads back from it. SetUp writes the file before each
 * test and keeps its bytes in text; schreiben puts further files into the same directory. The
 * tests read rows by position and fields by name, ask for fields the table lacks, open a file
 * stored in another letter case, and expect Fehler for missing or damaged files. A last test opens
 * randomly damaged copies of text and requires that each either throws Fehler or opens as a table.
 */
#include "foundation/core/error.h"
#include "foundation/core/random_generator.h"
#include "foundation/data/mem_table_json.h"
#include "foundation/data/turbodb_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TurboDbReader : public ::testing::Test {
protected:
    void SetUp() override {
        MemTable t(QStringLiteral("SeFach"));
        t.addColumn(QStringLiteral("Kurzform"), FieldKind::AnsiString, 10);
        t.addColumn(QStringLiteral("Stunden"), FieldKind::WideString, 10);
        t.addColumn(QStringLiteral("Aktiv"), FieldKind::Boolean);
        const struct {
            const char* kurz;
            const char* stunden;
            bool aktiv;
        } zeilen[] = {{"D", "4", true}, {"M", "x", false}, {"E", "", true}};
        for (const auto& z : zeilen) {
            const int r = t.appendRow();
            t.setText(r, 0, QString::fromLatin1(z.kurz));
            t.setText(r, 1, QString::fromLatin1(z.stunden));
            t.setBool(r, 2, z.aktiv);
        }
        // Kept so the mutation test can damage copies of these very bytes.
        text = MemTableJson::SaveToStream(t);
        schreiben(QStringLiteral("SeFach.dat"), text);
    }
    void schreiben(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
    QByteArray text;
};

TEST_F(TurboDbReader, ReadsRowsInTableOrderByPositionAndName) {
    TTurboTabelle t;
    t.Oeffnen(dir.path(), QStringLiteral("SeFach.dat"));
    ASSERT_EQ(t.Zeilen(), 3);
    // The lookup ignores letter case: "stunden" finds the column "Stunden" at position 1.
    EXPECT_EQ(t.FeldNummer(QStringLiteral("stunden")), 1);
    EXPECT_EQ(t.FeldNummer(QStringLiteral("Fehlt")), -1);
    EXPECT_EQ(t.Text(0, 0), QStringLiteral("D"));
    EXPECT_EQ(t.Text(2, 0), QStringLiteral("E"));
    EXPECT_EQ(t.Zahl(0, 1), 4);
    EXPECT_EQ(t.Zahl(1, 1), 0) << "a text that is no number gives 0";
    EXPECT_TRUE(t.Schalter(0, 2));
    EXPECT_FALSE(t.Schalter(1, 2));
}

TEST_F(TurboDbReader, AFieldTheStructureListLacksReadsAsNull) {
    TTurboTabelle t;
    t.Oeffnen(dir.path(), QStringLiteral("SeFach.dat"));
    // The table has three fields (0 to 2), so 3 is one past the last and -1 one before the first.
    for (const int feld : {-1, 3, 1000}) {
        EXPECT_TRUE(t.Feld(0, feld).isNull()) << feld;
        EXPECT_EQ(t.Text(0, feld), QString()) << feld;
        EXPECT_EQ(t.Zahl(0, feld), 0) << feld;
    }
}

TEST_F(TurboDbReader, FindsTheFileInAnotherLetterCase) {
    // Only the name on disk changes. Oeffnen still finds the file, and Datei reports the name that
    // is actually there.
    QFile::rename(dir.filePath(QStringLiteral("SeFach.dat")), dir.filePath(QStringLiteral("SEFACH.DAT")));
    TTurboTabelle t;
    t.Oeffnen(dir.path(), QStringLiteral("SeFach.dat"));
    EXPECT_EQ(t.Zeilen(), 3);
    EXPECT_TRUE(t.Datei().endsWith(QStringLiteral("SEFACH.DAT")));
}

TEST_F(TurboDbReader, MissingAndDamagedFilesAreFehler) {
    // The first of these is JSON cut off midway, the second no JSON at all, and SeKlasse.dat is
    // never written.
    schreiben(QStringLiteral("SeKurs.dat"), "{\"FDBS\":{\"Version\":16,");
    schreiben(QStringLiteral("SeLehrer.dat"), "kein JSON");
    for (const char* name : {"SeKlasse.dat", "SeKurs.dat", "SeLehrer.dat"}) {
        TTurboTabelle t;
        EXPECT_THROW(t.Oeffnen(dir.path(), QString::fromLatin1(name)), Fehler) << name;
        EXPECT_FALSE(t.Offen());
    }
}

// Damaged table files must end in a Fehler or a table, never in a crash.
TEST_F(TurboDbReader, MutatedTableFilesGiveFehlerOrATable) {
    RandomGenerator zufall(20240611);
    for (int runde = 0; runde < 300; ++runde) {
        QByteArray kaputt = text;
        const int aenderungen = 1 + int(zufall.below(4));
        for (int k = 0; k < aenderungen; ++k) {
            // The break below stops the changes once the bytes are empty, so a position is only
            // drawn while there is at least one byte to choose.
            const int pos = int(zufall.below(int(kaputt.size())));
            switch (zufall.below(3)) {
            case 0:
                kaputt[pos] = char(zufall.below(256));
                break;
            case 1:
                kaputt.remove(pos, 1 + int(zufall.below(8)));
                break;
            default:
                kaputt.truncate(pos);
                break;
            }
            if (kaputt.isEmpty())
                break;
        }
        schreiben(QStringLiteral("Kaputt.dat"), kaputt);
        TTurboTabelle t;
        try {
            t.Oeffnen(dir.path(), QStringLiteral("Kaputt.dat"));
            // The field loop runs from -1 to FeldAnzahl, one past each end, so that reads outside
            // the structure are tried on every damaged table as well.
            for (int z = 0; z < t.Zeilen(); ++z)
                for (int f = -1; f <= t.FeldAnzahl(); ++f)
                    (void)t.Text(z, f);
        } catch (const Fehler&) {
        }
    }
}

} // namespace
