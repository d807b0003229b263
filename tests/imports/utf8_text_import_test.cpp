// A student file in Windows-1252 whose bytes look like UTF-8 sequences that are not
// allowed (overlong forms, surrogates, values beyond U+10FFFF, lead bytes F5 and
// above) is imported with its letters; a UTF-8 file stays UTF-8.
#include "imports/import_records.h"
#include "imports/import_targets.h"
#include "imports/text_file_reading.h"
#include "imports/text_import_links.h"
#include "imports/text_import_writing.h"
#include "tests/imports/import_fixture.h"

#include <gtest/gtest.h>

namespace {

// One import case: a name for the trace and the file, the surname to round-trip, and the two flags
// handed to TextDatei that choose how the file is written; ansi is set for every case whose
// surname bytes must not be taken as UTF-8.
struct U8Name {
    const char* fall;
    QString nachname;
    bool ansi;
    bool bom;
};

// In each ansi case the surname, written as single-byte text, gives a lead byte followed by
// continuation-range bytes of a form UTF-8 forbids, so the reader has to fall back instead of
// rejecting the file; the last two cases are real UTF-8, with and without a BOM.
const U8Name kU8Namen[] = {
    {"ueberlang_c0", QStringLiteral("MÀ¯ller"), true, false},  {"ueberlang_c1", QStringLiteral("Á¿ngel"), true, false},
    {"ueberlang_drei", QStringLiteral("Bà‚¬r"), true, false},  {"surrogat", QStringLiteral("Kí¼€n"), true, false},
    {"ueberlang_vier", QStringLiteral("Lð‚¬¬e"), true, false}, {"ueber_10ffff", QStringLiteral("Sô°€€"), true, false},
    {"lead_f5", QStringLiteral("Tõ¬¬¬"), true, false},         {"lead_f7", QStringLiteral("W÷±±±"), true, false},
    {"utf8", QStringLiteral("Müller-Weiß"), false, false},     {"utf8_bom", QStringLiteral("Müller-Weiß"), false, true},
};

class Utf8TextImport : public ImportTest {};

TEST_F(Utf8TextImport, ReadsTheNamesAsTheirLettersAndImportsThem) {
    const TMemTableSchueler& s = SchuelerDatei->Data;
    for (const U8Name& n : kU8Namen) {
        SCOPED_TRACE(n.fall);
        // A header plus one data row with an empty Id; reading must give back exactly these two
        // lines, so no character may be lost or replaced.
        const QStringList zeilen{QStringLiteral("Id;Nachname;Vorname"), QStringLiteral(";%1;Anna").arg(n.nachname)};
        const QString datei = TextDatei(QStringLiteral("%1.csv").arg(QLatin1String(n.fall)), zeilen, n.ansi, n.bom);
        const QStringList gelesen = ImportdateiZeilenLesen(datei);
        EXPECT_EQ(gelesen, zeilen);

        // Emptying the student table makes the row-count check below count only this case's
        // import.
        SchuelerDatei->Data.Table.clear();
        MemTable import = ImportTabelleErzeugen(ImportZielSchueler);
        const QStringList kopf = ImportKopfLesen(QStringLiteral(";"), gelesen.first());
        TImportVerbindungen verbindungen;
        // kopf.mid(1) drops the Id column, so only Nachname and Vorname are linked to target
        // fields of the same name.
        GleicheNamenVerbinden(kopf.mid(1), ImportZielFeldnamen(ImportZielSchueler), verbindungen);
        ImportTabelleFuellen(import, gelesen, kopf, verbindungen, QStringLiteral(";"));
        TImportDatensaetze datensaetze = ImportDatensaetzeLesen(import);
        // The single data row becomes one record; the assertion below expects exactly one written
        // row.
        for (TImportDatensatz& d : datensaetze)
            d.Gewaehlt = true;
        TextImportDatensaetzeSchreiben(ImportZielSchueler, import, datensaetze);
        ASSERT_EQ(SchuelerDatei->Data.Table.rowCount(), 1);
        EXPECT_EQ(SchuelerFeld(0, s.FiSeSu_Nachname), n.nachname);
    }
}

} // namespace
