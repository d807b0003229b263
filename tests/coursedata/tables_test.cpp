/*
 * Checks the in-memory coursedata tables one behaviour at a time. The behaviours are column layout
 * and published field positions, keyed save and delete with their refusals, each table's sort in
 * IntoArray, copying from another MemTable by column name, the CSV export hook, and the twenty-row
 * rails table. Tables are filled through DatensatzNeu, WieGelesen, FromArray or raw MemTable
 * calls, then read back through the Table accessors, keysOf or arrays. Errors are observed as text
 * through FehlerText or as a thrown Fehler, and the export is observed by swapping the global
 * TabellenExportHook for a recording lambda.
 */
#include "table_samples.h"

#include "foundation/core/error.h"
#include "tests/support/refusal_text.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Collects the text of column 0 for every row in table order; column 0 is the key column, for
// example Kurzform for subjects.
QStringList keysOf(const TMemTableBasis& t) {
    QStringList out;
    for (int r = 0; r < t.Table.rowCount(); ++r)
        out << t.Table.asText(r, 0);
    return out;
}

// Sets only the key and Langform. Langform serves as a tag that shows which row an operation
// reached.
tRecSeFach subject(const char* kurz, const char* lang) {
    tRecSeFach r;
    r.fKurzform = kurz;
    r.fLangform = lang;
    return r;
}

} // namespace

TEST(TablesLayout, ColumnsStandInTheirFixedPositionsWithTheirKinds) {
    TMemTableFaecher faecher;
    TMemTableKlassen klassen;
    TMemTableKurse kurse;
    TMemTableLehrer lehrer;
    TMemTableBlockung schienen;
    TMemTableSchueler schueler;
    TMemTablePpFpa fpa;
    TMemTablePpAufsichten aufsichten;
    TMemTablePruefungen pruefungen;

    // Each case names a table, its expected name and column count, and one column's position,
    // name, kind, size and required flag. Size is 0 for every non-text column listed.
    struct Case {
        const TMemTableBasis* table;
        const char* name;
        int columns;
        int position;
        const char* column;
        FieldKind kind;
        int size;
        bool required;
    };
    const Case cases[] = {
        {&faecher, "SeFaecher", 8, 0, "Kurzform", FieldKind::AnsiString, 10, true},
        {&faecher, "SeFaecher", 8, 1, "Langform", FieldKind::AnsiString, 100, false},
        {&faecher, "SeFaecher", 8, 7, "MaxKursProSchiene", FieldKind::Int16, 0, false},
        {&klassen, "SeKlassen", 45, 4, "Stufe", FieldKind::Int32, 0, false},
        {&klassen, "SeKlassen", 45, 44, "Fachlehrer20", FieldKind::AnsiString, 10, false},
        {&kurse, "SeKurse", 13, 8, "Merkmal4", FieldKind::AnsiString, 5, false},
        {&kurse, "SeKurse", 13, 9, "MerkmalUnbedingt1", FieldKind::Boolean, 0, false},
        {&lehrer, "SeLehrer", 12, 1, "Langform", FieldKind::WideString, 100, false},
        {&schueler, "SeSchueler", 92, 1, "Nachname", FieldKind::WideString, 100, false},
        {&schueler, "SeSchueler", 92, 2, "Vorname", FieldKind::WideString, 100, false},
        {&aufsichten, "SePpAufsichten", 9, 3, "Raum", FieldKind::AnsiString, 100, false},
        {&pruefungen, "SePruefungen", 20, 4, "VRaum", FieldKind::AnsiString, 100, false},
        {&pruefungen, "SePruefungen", 20, 18, "Gruppe", FieldKind::AnsiString, 10, false},
        {&lehrer, "SeLehrer", 12, 11, "Fach10", FieldKind::AnsiString, 10, false},
        {&schienen, "SeSchienen", 41, 0, "Nummer", FieldKind::Int16, 0, true},
        {&schienen, "SeSchienen", 41, 21, "Stunden1", FieldKind::Int16, 0, false},
        {&schueler, "SeSchueler", 92, 0, "Id", FieldKind::AnsiString, 50, true},
        {&schueler, "SeSchueler", 92, 45, "Bemerkungen", FieldKind::AnsiString, 100, false},
        {&schueler, "SeSchueler", 92, 56, "PrNote1", FieldKind::Int32, 0, false},
        {&schueler, "SeSchueler", 92, 91, "PrGruppeInd5", FieldKind::Int32, 0, false},
        {&fpa, "SePpFpa", 8, 7, "Lehrer6", FieldKind::AnsiString, 10, false},
        {&aufsichten, "SePpAufsichten", 9, 1, "Datum", FieldKind::Date, 0, true},
        {&aufsichten, "SePpAufsichten", 9, 5, "ZeitBis", FieldKind::Time, 0, false},
        {&pruefungen, "SePruefungen", 20, 5, "Beginn", FieldKind::Time, 0, false},
        {&pruefungen, "SePruefungen", 20, 11, "Schueler", FieldKind::WideString, 202, false},
        {&pruefungen, "SePruefungen", 20, 19, "Zuhoerer", FieldKind::Int16, 0, false},
    };
    for (const Case& c : cases) {
        const MemTable& t = c.table->Table;
        // Labels any failure with table.column. The ASSERT_LT keeps column() within range before
        // the column is read.
        SCOPED_TRACE(std::string(c.name) + "." + c.column);
        EXPECT_EQ(t.name(), QString::fromLatin1(c.name));
        EXPECT_EQ(t.columnCount(), c.columns);
        ASSERT_LT(c.position, t.columnCount());
        const MemColumn& col = t.column(c.position);
        EXPECT_EQ(col.name, QString::fromLatin1(c.column));
        EXPECT_EQ(col.kind, c.kind);
        EXPECT_EQ(col.size, c.size);
        EXPECT_EQ(col.required, c.required);
    }

    // The published positions are the columns' positions.
    struct Position {
        const TMemTableBasis* table;
        int field;
        const char* column;
    };
    const Position positions[] = {
        {&faecher, faecher.FiSeFa_DiffSchueler, "DiffSchueler"},
        {&lehrer, lehrer.FiSeLe_Fach[1], "Fach1"},
        {&schueler, schueler.FiSeSu_Merkmal[3], "Merkmal3"},
        {&schueler, schueler.FiSeSu_Bemerkungen, "Bemerkungen"},
        {&schueler, schueler.FiSeSu_PrSNachtermin[4], "PrSNachtermin4"},
        {&fpa, fpa.FiSePpFpa_Klasse, "Klasse"},
        {&aufsichten, aufsichten.FiSePpAuf_Lehrer[3], "Lehrer3"},
        {&pruefungen, pruefungen.FiSePr_Nr, "Leiste"},
        {&pruefungen, pruefungen.FiSePr_DauerB, "DauerB"},
        {&pruefungen, pruefungen.FiSePr_Schueler, "Schueler"},
    };
    for (const Position& p : positions)
        EXPECT_EQ(p.field, p.table->Table.indexOf(QString::fromLatin1(p.column))) << p.column;

    // The list starts with "alt" and ends with eight names headed by Kurzform. FeldnamenInListe
    // therefore replaces the content rather than appending to it.
    QStringList names{"alt"};
    faecher.FeldnamenInListe(names);
    EXPECT_EQ(names.size(), 8);
    EXPECT_EQ(names.first(), QStringLiteral("Kurzform"));
}

TEST(TablesRecords, SaveAndDeleteReachTheOneRowOfTheirKeyAndRefuseAKeyTwoRowsHold) {
    // Rows of one key as a file of elsewhere holds them: the table's write refuses them.
    TMemTableFaecher t;
    // The rows are added through WieGelesen, the route these tests use whenever keys repeat or
    // differ only in case.
    t.WieGelesen([&] {
        for (const char* k : {"MA", "DE", "ma"})
            t.DatensatzNeu(subject(k, "alt"));
    });

    // The save reaches only row 0, whose key is exactly "MA". Row 2, "ma", keeps "alt".
    t.DatensatzSpeichern(subject("MA", "Mathematik"));
    EXPECT_EQ(t.Table.asText(0, t.FiSeFa_Langform), QStringLiteral("Mathematik"));
    EXPECT_EQ(t.Table.asText(2, t.FiSeFa_Langform), QStringLiteral("alt")); // the key compares exactly

    // A record no row has is refused naming it, never reported saved or deleted.
    const QString fehlt = QStringLiteral("Fach \"EN\" nicht gefunden.");
    // FehlerText returns the message of the error raised inside the lambda. Saving and deleting
    // the absent key "EN" give the same text, and the keys stay unchanged.
    EXPECT_EQ(FehlerText([&] { t.DatensatzSpeichern(subject("EN", "Englisch")); }), fehlt);
    EXPECT_EQ(FehlerText([&] { t.DatensatzLoeschen(QStringLiteral("EN")); }), fehlt);
    EXPECT_EQ(keysOf(t), (QStringList{"MA", "DE", "ma"}));

    // Nor one whose key two rows hold: either could be another record than the one meant.
    t.WieGelesen([&] { t.DatensatzNeu(subject("MA", "zweite")); });
    const QString doppelt = QStringLiteral("Fach \"MA\" mehrfach vorhanden.");
    // With two "MA" rows, both save and delete refuse, so row 0 keeps "Mathematik" and row 3 keeps
    // "zweite".
    EXPECT_EQ(FehlerText([&] { t.DatensatzSpeichern(subject("MA", "Neu")); }), doppelt);
    EXPECT_EQ(FehlerText([&] { t.DatensatzLoeschen(QStringLiteral("MA")); }), doppelt);
    EXPECT_EQ(keysOf(t), (QStringList{"MA", "DE", "ma", "MA"}));
    EXPECT_EQ(t.Table.asText(0, t.FiSeFa_Langform), QStringLiteral("Mathematik"));
    EXPECT_EQ(t.Table.asText(3, t.FiSeFa_Langform), QStringLiteral("zweite"));

    // "DE" has exactly one row, so the delete succeeds and the remaining rows keep their order.
    t.DatensatzLoeschen(QStringLiteral("DE"));
    EXPECT_EQ(keysOf(t), (QStringList{"MA", "ma", "MA"}));

    // The other record tables behave alike; one check each on their own key.
    TMemTableLehrer lehrer;
    // Teachers are keyed by lKurzform, so sample 1 has the key "L001", the one the later delete
    // names.
    lehrer.DatensatzNeu(samples::lehrer(1));
    tRecSeLehrer geaendert = samples::lehrer(1);
    geaendert.lLangform = QStringLiteral("Neu");
    lehrer.DatensatzSpeichern(geaendert);
    EXPECT_EQ(lehrer.Table.asText(0, lehrer.FiSeLe_Langform), QStringLiteral("Neu"));
    lehrer.WieGelesen([&] { lehrer.DatensatzNeu(samples::lehrer(1)); });
    EXPECT_EQ(FehlerText([&] { lehrer.DatensatzLoeschen(QStringLiteral("L001")); }),
              QStringLiteral("Lehrer \"L001\" mehrfach vorhanden."));
    ASSERT_EQ(lehrer.Table.rowCount(), 2);

    TMemTableKlassen klassen;
    TMemTableKurse kurse;
    // DatensatzNeu reports success with true, and each table then deletes its single row by key,
    // leaving it empty.
    EXPECT_TRUE(klassen.DatensatzNeu(samples::klasse(1)));
    EXPECT_TRUE(kurse.DatensatzNeu(samples::kurs(1)));
    klassen.DatensatzLoeschen(QStringLiteral("K001"));
    kurse.DatensatzLoeschen(QStringLiteral("KU001"));
    EXPECT_TRUE(klassen.Table.isEmpty());
    EXPECT_TRUE(kurse.Table.isEmpty());
}

TEST(TablesSort, EqualKeysEndInTheExchangeSortsOrder) {
    // Keys MA, DE, MA, DE tagged a, b, c, d: the exchange sort gives b d c a, where a
    // stable sort would give b d a c.
    TMemTableFaecher t;
    t.WieGelesen([&] {
        t.DatensatzNeu(subject("MA", "a"));
        t.DatensatzNeu(subject("DE", "b"));
        t.DatensatzNeu(subject("MA", "c"));
        t.DatensatzNeu(subject("DE", "d"));
    });
    auto arr = std::make_unique<tArrSeFach>();
    int anz = 0;
    // IntoArray copies the rows and sorts the array by key, so the order of equal keys reveals
    // which sort is used.
    t.IntoArray(arr.get(), anz);
    ASSERT_EQ(anz, 4);
    QString tags;
    // The tags are read in array order from slot 1 onward.
    for (int i = 1; i <= anz; ++i)
        tags += (*arr)[i].fLangform.toString();
    EXPECT_EQ(tags, QStringLiteral("bdca"));
}

TEST(TablesSort, EachTableSortsByItsOwnKey) {
    // Courses by bytes: MA1 before ma1, whatever the table order.
    TMemTableKurse kurse;
    auto kurs = samples::kurs(1);
    // "ma1" goes in first and "MA1" second. Byte order puts 'M' (0x4D) before 'm' (0x6D), so "MA1"
    // lands in slot 1.
    kurs.kKurzform = "ma1";
    kurse.DatensatzNeu(kurs);
    kurs.kKurzform = "MA1";
    kurse.WieGelesen([&] { kurse.DatensatzNeu(kurs); });
    auto kursArr = std::make_unique<tArrSeKurs>();
    int anz = 0;
    kurse.IntoArray(kursArr.get(), anz);
    EXPECT_EQ((*kursArr)[1].kKurzform.toString(), QStringLiteral("MA1"));

    // Classes by level first: 9a (level 9) before 10b (level 10).
    TMemTableKlassen klassen;
    auto klasse = samples::klasse(1);
    // As plain text "10b" would precede "9a", so finding "9a" first shows that the level decides.
    klasse.kKurzform = "10b";
    klasse.kStufe = 10;
    klassen.DatensatzNeu(klasse);
    klasse.kKurzform = "9a";
    klasse.kStufe = 9;
    klassen.DatensatzNeu(klasse);
    auto klassenArr = std::make_unique<tArrSeKlasse>();
    klassen.IntoArray(klassenArr.get(), anz);
    EXPECT_EQ((*klassenArr)[1].kKurzform.toString(), QStringLiteral("9a"));

    // Boards by UTF-16 code: Z (0x5A) before Ä (0xC4), unlike the German order.
    TMemTablePpFpa fpa;
    auto fpaArr = std::make_unique<tArrSePpFpa>();
    (*fpaArr)[1].Fach = QStringLiteral("Äk");
    (*fpaArr)[2].Fach = QStringLiteral("Z");
    (*fpaArr)[3].Fach = QStringLiteral("B");
    // The Fach values are written straight into slots 1 to 3. FromArray with a count of 3 loads
    // them, and IntoArray writes them back sorted into the same array.
    fpa.FromArray(fpaArr.get(), 3);
    fpa.IntoArray(fpaArr.get(), anz);
    EXPECT_EQ((*fpaArr)[1].Fach + (*fpaArr)[2].Fach + (*fpaArr)[3].Fach, QStringLiteral("BZÄk"));

    // Supervisions by number, then time range; examinations by bar, then start.
    TMemTablePpAufsichten aufsichten;
    auto aufArr = std::make_unique<tArrSePpAufsichten>();
    // Each pair is {Nr, ZeitNr}, given out of order.
    const int auf[][2] = {{2, 1}, {1, 2}, {2, 0}, {1, 1}};
    for (int i = 1; i <= 4; ++i) {
        (*aufArr)[i].Nr = auf[i - 1][0];
        (*aufArr)[i].ZeitNr = auf[i - 1][1];
    }
    aufsichten.FromArray(aufArr.get(), 4);
    aufsichten.IntoArray(aufArr.get(), anz);
    QString order;
    for (int i = 1; i <= anz; ++i)
        order += QStringLiteral("%1/%2 ").arg((*aufArr)[i].Nr).arg((*aufArr)[i].ZeitNr);
    EXPECT_EQ(order, QStringLiteral("1/1 1/2 2/0 2/1 "));

    TMemTablePruefungen pruefungen;
    auto prArr = std::make_unique<tArrSePruefungen>();
    // Each pair is {Leiste, start minutes}, and PrNr tags the original slot. The sort gives slot 3
    // (bar 1, 8:20), then slot 2 (bar 1, 9:20), then slot 1 (bar 2, 8:00), which reads as 321.
    const int pr[][2] = {{2, 8 * 60}, {1, 9 * 60 + 20}, {1, 8 * 60 + 20}};
    for (int i = 1; i <= 3; ++i) {
        (*prArr)[i].Leiste = pr[i - 1][0];
        (*prArr)[i].Beginn = TimeMsToDateTime(pr[i - 1][1] * 60000);
        (*prArr)[i].PrNr = i;
    }
    pruefungen.FromArray(prArr.get(), 3);
    pruefungen.IntoArray(prArr.get(), anz);
    EXPECT_EQ((*prArr)[1].PrNr * 100 + (*prArr)[2].PrNr * 10 + (*prArr)[3].PrNr, 321);
}

TEST(TablesCopy, VonTableKopierenTakesColumnsByNameAndNeedsTheKeyColumn) {
    TMemTableFaecher t;
    t.DatensatzNeu(subject("MA", "Mathematik"));

    // This table has no column named Kurzform, so the copy yields 0 rows. Even with the second
    // argument true, row "MA" stays.
    MemTable fremd(QStringLiteral("Fremd"));
    const int kurz = fremd.addColumn(QStringLiteral("Kurz"), FieldKind::AnsiString, 10);
    fremd.setText(fremd.appendRow(), kurz, QStringLiteral("DE"));
    EXPECT_EQ(t.VonTableKopieren(fremd, true), 0);
    EXPECT_EQ(keysOf(t), (QStringList{"MA"}));

    // Names match ignoring case; missing columns stay null; extra ones are ignored;
    // values convert to this table's kinds.
    MemTable alt(QStringLiteral("Alt"));
    const int k = alt.addColumn(QStringLiteral("KURZFORM"), FieldKind::WideString, 20);
    const int st = alt.addColumn(QStringLiteral("Stunden"), FieldKind::AnsiString, 5);
    const int extra = alt.addColumn(QStringLiteral("Farbe"), FieldKind::Int32);
    for (const char* key : {"DE", "Englisch"}) {
        const int r = alt.appendRow();
        alt.setText(r, k, QString::fromLatin1(key));
        alt.setText(r, st, QStringLiteral("4"));
        alt.setInt(r, extra, 7);
    }
    // With false the copy appends: "MA" stays, and "DE" and "Englisch" follow.
    EXPECT_EQ(t.VonTableKopieren(alt, false), 2);
    EXPECT_EQ(keysOf(t), (QStringList{"MA", "DE", "Englisch"}));
    // The text "4" in an AnsiString column arrives as the integer 4 in the Int16 column Stunden.
    EXPECT_EQ(t.Table.asInt(1, t.FiSeFa_Stunden), 4);
    EXPECT_EQ(t.Table.value(1, t.FiSeFa_Stunden).type(), MemValue::Type::Integer);
    EXPECT_TRUE(t.Table.isNull(1, t.FiSeFa_Langform));

    // With true the existing rows are replaced by the two copied ones.
    EXPECT_EQ(t.VonTableKopieren(alt, true), 2);
    EXPECT_EQ(keysOf(t), (QStringList{"DE", "Englisch"}));

    // A stored value that does not convert fails the copy.
    alt.setText(0, st, QStringLiteral("vier"));
    EXPECT_THROW(t.VonTableKopieren(alt, true), Fehler);
}

TEST(TablesExport, ExportTabelleHandsTheTableToTheExportWithACsvName) {
    struct Call {
        QString table, folder, file, separator;
        bool order = true;
    } call;
    // Records every argument of the export call and reports success.
    TabellenExportHook = [&](MemTable& tabelle, QString& pfad, QString& datei, QString& trenner,
                             const QStringList* reihenfolge) {
        call = {tabelle.name(), pfad, datei, trenner, reihenfolge != nullptr};
        return true;
    };
    TMemTableLehrer t;
    // Only a dot in the file part counts as a suffix, and the last such dot is replaced by .csv;
    // "ordner.x/datei" gets .csv appended.
    const struct {
        const char* in;
        const char* out;
    } names[] = {{"Lehrer.dat", "Lehrer.csv"},
                 {"Lehrer", "Lehrer.csv"},
                 {"a.b.c", "a.b.csv"},
                 {"ordner.x/datei", "ordner.x/datei.csv"}};
    for (const auto& n : names) {
        t.ExportTabelle(QStringLiteral("/nicht/benutzt"), QString::fromLatin1(n.in));
        EXPECT_EQ(call.file, QString::fromLatin1(n.out));
    }
    EXPECT_EQ(call.table, QStringLiteral("SeLehrer"));
    // The folder given to ExportTabelle does not reach the hook, which receives an empty path, a
    // ";" separator and no column order.
    EXPECT_EQ(call.folder, QString());
    EXPECT_EQ(call.separator, QStringLiteral(";"));
    EXPECT_FALSE(call.order);
    TabellenExportHook = nullptr;
    t.ExportTabelle(QString(), QStringLiteral("x")); // without the export nothing happens
}

TEST(Rails, ZeroHoursAreStoredAsNullAndTwentyRailsComeBack) {
    TMemTableBlockung t;
    auto arr = std::make_unique<tArrSeSchiene>();
    for (int i = 1; i <= 20; ++i)
        (*arr)[i] = samples::schiene(i);
    // A second FromArray replaces the table, so it ends with 20 rows, not 40.
    t.FromArray(arr.get());
    t.FromArray(arr.get());
    ASSERT_EQ(t.Table.rowCount(), 20);
    const int stunden1 = t.Table.indexOf(QStringLiteral("Stunden1"));
    for (int r = 0; r < 20; ++r) {
        // Column 0 holds the rail number, r+1 for row r.
        EXPECT_EQ(t.Table.asInt(r, 0), r + 1);
        for (int k = 1; k <= 20; ++k)
            EXPECT_EQ(t.Table.isNull(r, stunden1 + k - 1), (*arr)[r + 1].siStunden[k] == 0);
    }
    auto back = std::make_unique<tArrSeSchiene>();
    t.IntoArray(back.get());
    EXPECT_TRUE(*back == *arr);
}

TEST(Rails, RowsOutsideOneToTwentyAreSkippedAndTheLaterOfTwoWins) {
    TMemTableBlockung t;
    // Rails 0, 21 and -1 have no slot and are skipped. The two rows for rail 5 both go in, and the
    // later one, KU5b, wins.
    const int kurs1 = t.Table.indexOf(QStringLiteral("Kurs1"));
    const int stunden1 = t.Table.indexOf(QStringLiteral("Stunden1"));
    const struct {
        int nummer;
        const char* kurs;
    } rows[] = {{0, "KU0"}, {21, "KU21"}, {-1, "KUm"}, {5, "KU5a"}, {5, "KU5b"}};
    for (const auto& row : rows) {
        const int r = t.Table.appendRow();
        t.Table.setInt(r, 0, row.nummer);
        t.Table.setText(r, kurs1, QString::fromLatin1(row.kurs));
        t.Table.setInt(r, stunden1, 2);
    }
    // Whatever the array held before is cleared.
    auto arr = std::make_unique<tArrSeSchiene>();
    // The array is filled with samples first to show that IntoArray clears every slot before
    // writing.
    for (int i = 1; i <= 20; ++i)
        (*arr)[i] = samples::schiene(i);
    t.IntoArray(arr.get());
    for (int i = 1; i <= 20; ++i) {
        tRecSeSchiene expected;
        if (i == 5) {
            expected.siKurs[1] = "KU5b";
            expected.siStunden[1] = 2;
        }
        EXPECT_TRUE((*arr)[i] == expected) << "rail " << i;
    }
    // Slot 0 is never written, so it stays a default record.
    EXPECT_TRUE((*arr)[0] == tRecSeSchiene()); // index 0 stays empty
}
