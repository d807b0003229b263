/*
 * Tests for the students' table TMemTableSchueler: records go in through DatensatzNeu and are
 * stored per column, and IntoArray rebuilds from the rows a numbered array that starts at 1 and is
 * sorted by the joined names. The tests cover how empty marks are stored, how bad or clashing Ids
 * are replaced, how birth dates and over-wide texts come back, the sort order, and how save,
 * delete and field edit find their row by Id. Each test gets a fresh fixture with one table and
 * one array, so no rows carry over between tests.
 */
#include "table_samples.h"

#include "foundation/core/random_generator.h"
#include "foundation/text/exchange_sort.h"
#include "foundation/text/german_format.h"
#include "tests/support/refusal_text.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace {

class StudentsTable : public ::testing::Test {
protected:
    // Returns the new row's zero-based index, which assumes DatensatzNeu appends at the end; the
    // tests use it for direct cell access.
    int add(const tRecSeSchueler& rec) {
        table.DatensatzNeu(rec);
        return table.Table.rowCount() - 1;
    }
    int rebuild() {
        // Starts at -1, so a rebuild that never sets the count cannot pass an ASSERT_EQ against a
        // real count.
        int anz = -1;
        table.IntoArray(arr.get(), anz);
        return anz;
    }
    // All other fields come from sample 1, so the records differ only in Id and names. The Id is
    // read as Latin-1 because it holds digits only; the names are read as UTF-8 because the source
    // spells umlauts.
    static tRecSeSchueler named(const char* id, const char* nachname, const char* vorname) {
        tRecSeSchueler r = samples::schueler(1);
        r.sId = QString::fromLatin1(id);
        r.sNachname = QString::fromUtf8(nachname);
        r.sVorname = QString::fromUtf8(vorname);
        return r;
    }

    TMemTableSchueler table;
    std::unique_ptr<tArrSeSchueler> arr = std::make_unique<tArrSeSchueler>();
};

// Twenty digits, the length the rebuild keeps an Id as it stands.
const char kId1[] = "11111111111111111111";
const char kId2[] = "22222222222222222222";

} // namespace

TEST_F(StudentsTable, MarksOfZeroAreStoredAsNullAndReadBackAsZero) {
    tRecSeSchueler rec = samples::schueler(1);
    // Bounds 1..5 and 1..4 match how these mark arrays are indexed in the record.
    for (int k = 1; k <= 5; ++k) {
        rec.sPrNote[k] = 0;
        rec.sPrZuhoerer[k] = 0;
        rec.sPrGruppeInd[k] = 0;
    }
    for (int k = 1; k <= 4; ++k) {
        rec.sPrSNote[k] = 0;
        rec.sPrSNoteJ[k] = 0;
    }
    // The one non-zero written mark shows that only zeros become null: at k == 2 the cell is
    // expected to be set.
    rec.sPrSNoteJ[2] = 5;
    const int r = add(rec);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_TRUE(table.Table.isNull(r, table.FiSeSu_PrNote[k])) << k;
        // Listeners and group index are plain numbers: 0 stays 0.
        EXPECT_FALSE(table.Table.isNull(r, table.FiSeSu_PrZuhoerer[k])) << k;
        EXPECT_FALSE(table.Table.isNull(r, table.FiSeSu_PrGruppeInd[k])) << k;
    }
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(table.Table.isNull(r, table.FiSeSu_PrSNote[k])) << k;
        EXPECT_EQ(table.Table.isNull(r, table.FiSeSu_PrSNoteJ[k]), k != 2) << k;
    }
    ASSERT_EQ(rebuild(), 1);
    // Whole-record equality after the rebuild shows that the null cells read back as the zeros
    // that were written.
    EXPECT_TRUE((*arr)[1] == rec);
}

TEST_F(StudentsTable, AnIdThatIsNotTwentyCharactersLongIsReplacedInTableAndArray) {
    // The surnames Abel, Berg, Cramer and Dorn are already in sort order, so array entry i still
    // belongs to table row i - 1.
    add(named("1234567890123456789", "Abel", "Ada"));     // 19 characters
    add(named(kId1, "Berg", "Bea"));                      // kept
    add(named("123456789012345678901", "Cramer", "Cem")); // 21 characters
    const int ohne = add(named("", "Dorn", "Dana"));
    // A null cell takes the same way as a wrong length: it gets a new Id.
    table.Table.setNull(ohne, table.FiSeSu_Id); // a table that arrives without Ids

    ASSERT_EQ(rebuild(), 4);
    QSet<QString> ids;
    for (int i = 1; i <= 4; ++i) {
        const QString id = (*arr)[i].sId;
        EXPECT_EQ(id.size(), 20);
        EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](QChar c) { return c.isDigit(); })) << id.toStdString();
        ids.insert(id);
        // The row took the same Id as the record.
        EXPECT_EQ(table.Table.asText(i - 1, table.FiSeSu_Id), (*arr)[i].sId);
    }
    // Four distinct Ids: the replacements clash neither with each other nor with the Id that was
    // kept.
    EXPECT_EQ(ids.size(), 4);
    EXPECT_EQ((*arr)[2].sId, QString::fromLatin1(kId1));
    EXPECT_NE((*arr)[1].sId, QStringLiteral("1234567890123456789"));
}

TEST_F(StudentsTable, ANewIdIsDrawnAgainWhenAnotherStudentHasItAlready) {
    // The Id the generator will give first is already taken.
    const std::uint64_t seed = 20260613;
    // The generator is seeded and its first Id is drawn, then it is seeded again. The draw during
    // the rebuild therefore starts with that same Id, which Berg already holds, so it must be
    // drawn again.
    RandomGenerator::global().seed(seed);
    const QString first = SchuelerIdErzeugen({});
    RandomGenerator::global().seed(seed);

    add(named("kurz", "Abel", "Ada"));
    // Abel sorts first and Berg second, so array entry 1 is the student whose short Id was
    // replaced.
    add(named(first.toLatin1().constData(), "Berg", "Bea"));
    ASSERT_EQ(rebuild(), 2);
    EXPECT_EQ((*arr)[2].sId, first);
    EXPECT_NE((*arr)[1].sId, first);
    EXPECT_EQ((*arr)[1].sId.size(), 20);
    // A fresh seed keeps later tests from running on this fixed sequence.
    RandomGenerator::global().seed(RandomGenerator::entropySeed());
}

TEST_F(StudentsTable, BirthDatesAreWrittenInFullAndATextThatIsNoDateIsKept) {
    const struct {
        const char* stored;
        const char* inRecord;
    } cases[] = {
        {"1.2.2010", "01.02.2010"},   {"01.02.2010", "01.02.2010"},
        {"31.02.2010", "31.02.2010"}, // no date: kept, the rebuild goes on
        {"unbekannt", "unbekannt"},   {"", ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Every row first gets kId1 and is then given its own numbered 20-character Id and a
        // surname Name1..Name5. This keeps table order equal to sort order and leaves no Id to
        // replace.
        const int r = add(named(kId1, "Name", "Vor"));
        table.Table.setText(r, table.FiSeSu_Id, samples::num(++n, 20));
        table.Table.setText(r, table.FiSeSu_Nachname, QStringLiteral("Name%1").arg(n));
        table.Table.setText(r, table.FiSeSu_Geburtsdatum, QString::fromLatin1(c.stored));
    }
    ASSERT_EQ(rebuild(), 5);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ((*arr)[i].sGeburtsdatum.toString(), QString::fromLatin1(cases[i - 1].inRecord)) << i;
        // The table keeps what it held.
        EXPECT_EQ(table.Table.asText(i - 1, table.FiSeSu_Geburtsdatum), QString::fromLatin1(cases[i - 1].stored));
    }
}

TEST_F(StudentsTable, SortByJoinedNamesInGermanOrderCaseSensitive) {
    add(named(kId1, "Müller", "Anna"));
    add(named(kId2, "Muller", "Anna"));
    add(named("33333333333333333333", "Zander", "Udo"));
    add(named("44444444444444444444", "Özdemir", "Ali"));
    ASSERT_EQ(rebuild(), 4);
    QStringList order;
    for (int i = 1; i <= 4; ++i)
        order << (*arr)[i].sNachname;
    // Muller sorts before Müller, so the German key puts ü after the plain u when all else is
    // equal. Özdemir before Zander shows that Ö sorts with O, not after Z.
    EXPECT_EQ(order, (QStringList{"Muller", "Müller", "Özdemir", "Zander"}));
}

TEST_F(StudentsTable, ManyEqualNamesEndInTheOrderOfTheExchangeSortOfTheRecords) {
    // Full capacity, few names: most keys repeat, in shuffled table order. The rebuild
    // must give exactly what swapping the records themselves at every step gives.
    const char* const nachnamen[] = {"Müller", "Muller", "müller", "Özdemir", "Zander", "Aal", "MÜLLER"};
    const char* const vornamen[] = {"Anna", "anna", "Ben", ""};
    for (int i = 0; i < MaxSchueler; ++i) {
        // The multipliers spread the 7 surnames and 4 first names in a shuffled order. For
        // example, i = 0 gives n = 13 % 7 = 6 (MÜLLER) and v = 5 % 4 = 1 (anna); i = 1 gives n =
        // 7932 % 7 = 1 (Muller) and v = 104734 % 4 = 2 (Ben).
        const int n = (i * 7919 + 13) % int(std::size(nachnamen));
        const int v = (i * 104729 + 5) % int(std::size(vornamen));
        // The Ids are i + 1 padded with zeros to 20 digits, so all are distinct and valid and the
        // rebuild replaces none.
        add(named(QStringLiteral("%1").arg(i + 1, 20, 10, QLatin1Char('0')).toLatin1().constData(), nachnamen[n],
                  vornamen[v]));
    }
    std::vector<tRecSeSchueler> erwartet;
    for (int r = 0; r < table.Table.rowCount(); ++r) {
        erwartet.emplace_back();
        // ToRecord reads each row the way the rebuild does, so the expected sort runs on the same
        // records.
        table.ToRecord(r, erwartet.back());
    }
    // The comparator returns true when a's key is greater, the case in which the exchange sort
    // swaps.
    ExchangeSortArray(erwartet, 0, int(erwartet.size()) - 1, [](const tRecSeSchueler& a, const tRecSeSchueler& b) {
        return GermanFormat::nameSortKey(a.sNachname + a.sVorname)
                   .compare(GermanFormat::nameSortKey(b.sNachname + b.sVorname)) > 0;
    });
    ASSERT_EQ(rebuild(), MaxSchueler);
    QStringList ids;
    QStringList erwarteteIds;
    for (int i = 1; i <= MaxSchueler; ++i) {
        ids << (*arr)[i].sId;
        erwarteteIds << erwartet[std::size_t(i) - 1].sId;
    }
    // Comparing the unique Ids checks the place of every record, including the order among equal
    // keys.
    EXPECT_EQ(ids, erwarteteIds);
}

TEST_F(StudentsTable, SaveDeleteAndFieldEditFindTheRowOfTheirId) {
    add(named(kId1, "Abel", "Ada"));
    add(named(kId2, "Berg", "Bea"));

    tRecSeSchueler rec = named(kId1, "Abel-Neu", "Ada");
    // The record carries kId1, so the row holding kId1 changes, whatever its position.
    table.DatensatzSpeichern(rec);
    EXPECT_EQ(table.Table.asText(0, table.FiSeSu_Nachname), QStringLiteral("Abel-Neu"));
    EXPECT_EQ(table.Table.asText(1, table.FiSeSu_Nachname), QStringLiteral("Berg"));

    // The row is found by the record's Id: row 0 gets 9c while row 1 keeps its sample class 10b.
    table.DatenfeldSpeichern(1, table.FiSeSu_Klasse, rec, MemValue::fromText(QStringLiteral("9c")));
    EXPECT_EQ(table.Table.asText(0, table.FiSeSu_Klasse), QStringLiteral("9c"));
    EXPECT_EQ(table.Table.asText(1, table.FiSeSu_Klasse), QStringLiteral("10b"));
    table.DatenfeldSpeichern(1, table.FiSeSu_PrNote[1], rec, MemValue::fromInt(2));
    EXPECT_EQ(table.Table.asInt(0, table.FiSeSu_PrNote[1]), 2);

    // A student no row has is refused by name.
    tRecSeSchueler fremd = named("99999999999999999999", "X", "Y");
    const QString fehlt = QStringLiteral("Schüler \"X, Y\" nicht gefunden.");
    EXPECT_EQ(FehlerText([&] {
                  table.DatenfeldSpeichern(1, table.FiSeSu_Klasse, fremd, MemValue::fromText(QStringLiteral("5a")));
              }),
              fehlt);
    EXPECT_EQ(FehlerText([&] { table.DatensatzSpeichern(fremd); }), fehlt);
    EXPECT_EQ(FehlerText([&] { table.DatensatzLoeschen(fremd); }), fehlt);
    EXPECT_EQ(table.Table.rowCount(), 2);

    // So is one whose Id two rows hold (as a file of elsewhere holds them): it could be
    // the other student.
    table.WieGelesen([&] { add(named(kId1, "Abel", "Ada")); });
    // The message names the record that was passed (Abel-Neu), not the names of either row.
    const QString doppelt = QStringLiteral("Schüler \"Abel-Neu, Ada\" mehrfach vorhanden.");
    EXPECT_EQ(FehlerText([&] { table.DatensatzSpeichern(rec); }), doppelt);
    EXPECT_EQ(FehlerText([&] { table.DatensatzLoeschen(rec); }), doppelt);
    EXPECT_EQ(FehlerText([&] {
                  table.DatenfeldSpeichern(1, table.FiSeSu_Klasse, rec, MemValue::fromText(QStringLiteral("5a")));
              }),
              doppelt);
    // None of the refused calls changed a cell or removed a row.
    EXPECT_EQ(table.Table.asText(2, table.FiSeSu_Nachname), QStringLiteral("Abel"));
    EXPECT_EQ(table.Table.asText(0, table.FiSeSu_Klasse), QStringLiteral("9c"));
    EXPECT_EQ(table.Table.rowCount(), 3);

    // A delete whose Id only one row holds still works while two other rows share an Id; both rows
    // that remain hold kId1.
    table.DatensatzLoeschen(named(kId2, "Berg", "Bea"));
    ASSERT_EQ(table.Table.rowCount(), 2);
    EXPECT_EQ(table.Table.asText(0, table.FiSeSu_Id), QString::fromLatin1(kId1));
    EXPECT_EQ(table.Table.asText(1, table.FiSeSu_Id), QString::fromLatin1(kId1));
}

TEST_F(StudentsTable, TextsAreCutToTheirRecordFieldsWhileNamesStayWhole) {
    const int r = add(named(kId1, "Sehr-Lange-Doppelnamen-Familie", "Łucja"));
    // Ten characters fit the class field whole, as the rebuild below shows.
    table.Table.setText(r, table.FiSeSu_Klasse, QStringLiteral("10abcdefgh"));
    // Wider than the records only as a stored file may hold them; typed, they are refused.
    EXPECT_THROW(table.Table.setText(r, table.FiSeSu_Fach[1], QStringLiteral("Mathe2")), Fehler);
    EXPECT_THROW(table.Table.setText(r, table.FiSeSu_Kurs[15], QStringLiteral("KU123456x")), Fehler);
    // setStoredValue takes the wide values that setText refused, as loading a stored file does.
    // The rebuild then cuts them to the record fields: 5 characters for the subject and 8 for the
    // course.
    table.Table.setStoredValue(r, table.FiSeSu_Fach[1], MemValue::fromText(QStringLiteral("Mathe2")));
    table.Table.setStoredValue(r, table.FiSeSu_Kurs[15], MemValue::fromText(QStringLiteral("KU123456x")));
    table.Table.setText(r, table.FiSeSu_Geschlecht, QStringLiteral("w"));
    ASSERT_EQ(rebuild(), 1);
    const tRecSeSchueler& s = (*arr)[1];
    EXPECT_EQ(s.sNachname, QStringLiteral("Sehr-Lange-Doppelnamen-Familie"));
    EXPECT_EQ(s.sVorname, QStringLiteral("Łucja"));
    EXPECT_EQ(s.sKlasse.toString(), QStringLiteral("10abcdefgh"));
    EXPECT_EQ(s.sFach[1].toString(), QStringLiteral("Mathe"));
    EXPECT_EQ(s.sKurs[15].toString(), QStringLiteral("KU123456"));
    EXPECT_EQ(s.sGeschlecht.toString(), QStringLiteral("w"));
}
