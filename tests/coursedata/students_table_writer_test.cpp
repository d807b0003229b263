/*
 * Tests for SchuelerTabelleSchreiben, which writes an edited student array back into a students'
 * table, and SchuelerTabelleGanzSchreibbar, which tells whether the table can be rewritten whole.
 * When it can, the rows are rewritten in array order with every field. When it cannot, only the
 * group columns passed in are written: each record goes into a row found by its Id, rows sharing
 * an Id are filled one after another, and rows beyond the array keep their values. The fixture
 * fills the table from samples and copies the rows in table order into an array that starts at 1.
 */
#include "coursedata/students_table_writer.h"
#include "table_samples.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A students' table of sample rows and an array read from it, whose group column of
// position 1 the tests change before writing back.
class StudentsTableWriter : public ::testing::Test {
protected:
    void zeilen(int anzahl) {
        for (int i = 1; i <= anzahl; ++i)
            table.DatensatzNeu(samples::schueler(i));
    }
    void einlesen() {
        // Rows are copied in table order without sorting, so array entry i is row i - 1. Rows
        // beyond MaxSchueler are not read.
        for (int r = 0; r < std::min(table.Table.rowCount(), MaxSchueler); ++r)
            table.ToRecord(r, (*arr)[r + 1]);
        anz = std::min(table.Table.rowCount(), MaxSchueler);
    }
    // The five group columns, the only columns a partial write changes.
    QList<int> gruppenSpalten() const {
        QList<int> s;
        for (int k = 1; k <= 5; ++k)
            s << table.FiSeSu_PrGruppe[k];
        return s;
    }
    // A whole row's values, so a test can compare every cell at once.
    QList<MemValue> zeile(int r) const {
        QList<MemValue> werte;
        for (int c = 0; c < table.Table.columnCount(); ++c)
            werte.append(table.Table.value(r, c));
        return werte;
    }

    TMemTableSchueler table;
    std::unique_ptr<tArrSeSchueler> arr = std::make_unique<tArrSeSchueler>();
    int anz = 0;
};

TEST_F(StudentsTableWriter, ATableThatLosesNothingIsRewrittenWholeInArrayOrder) {
    zeilen(3);
    einlesen();
    // After the swap the array order differs from the table order, so a whole rewrite moves
    // student 3 to row 0.
    std::swap((*arr)[1], (*arr)[3]);
    (*arr)[1].sPrGruppe[1] = QStringLiteral("12");
    (*arr)[1].sBemerkungen = QStringLiteral("neu");
    ASSERT_TRUE(SchuelerTabelleGanzSchreibbar(table));
    SchuelerTabelleSchreiben(table, *arr, anz, gruppenSpalten());
    ASSERT_EQ(table.Table.rowCount(), 3);
    EXPECT_EQ(table.Table.asText(0, table.FiSeSu_Id), samples::schueler(3).sId);
    EXPECT_EQ(table.Table.asText(0, table.FiSeSu_PrGruppe[1]), QStringLiteral("12"));
    EXPECT_EQ(table.Table.asText(0, table.FiSeSu_Bemerkungen), QStringLiteral("neu"));
}

TEST_F(StudentsTableWriter, AValueTheRecordWouldCutKeepsEveryOtherCell) {
    zeilen(3);
    // A feature of 8 characters, as a stored file may hold it: the record holds 5.
    table.Table.setStoredValue(1, table.FiSeSu_Merkmal[1], MemValue::fromText(QStringLiteral("SPORTLER")));
    einlesen();
    ASSERT_FALSE(SchuelerTabelleGanzSchreibbar(table));
    (*arr)[2].sPrGruppe[1] = QStringLiteral("500");
    (*arr)[2].sPrGruppe[5].clear();
    (*arr)[2].sBemerkungen = QStringLiteral("nicht geschrieben");
    // The expected row is the old row with only the two group cells changed. The edit to the
    // remarks must not reach the table.
    QList<MemValue> erwartet = zeile(1);
    erwartet[table.FiSeSu_PrGruppe[1]] = MemValue::fromText(QStringLiteral("500"));
    // A cleared group is written as an empty text.
    erwartet[table.FiSeSu_PrGruppe[5]] = MemValue::fromText(QString());
    SchuelerTabelleSchreiben(table, *arr, anz, gruppenSpalten());
    EXPECT_EQ(zeile(1), erwartet);
    // The wide feature survives because the partial write leaves that cell alone.
    EXPECT_EQ(table.Table.asText(1, table.FiSeSu_Merkmal[1]), QStringLiteral("SPORTLER"));
}

TEST_F(StudentsTableWriter, RowsBeyondTheArrayStayAndRowsOfOneIdAreTakenInTurn) {
    zeilen(MaxSchueler);
    // Two rows share an Id; a row beyond the capacity.
    tRecSeSchueler doppelt = samples::schueler(7);
    doppelt.sNachname = QStringLiteral("Zweiter");
    // The duplicate lands in row MaxSchueler, beyond what einlesen reads, and one more row follows
    // it.
    table.WieGelesen([&] { table.DatensatzNeu(doppelt); });
    table.DatensatzNeu(samples::schueler(MaxSchueler + 1));
    einlesen();
    ASSERT_FALSE(SchuelerTabelleGanzSchreibbar(table));
    (*arr)[7].sPrGruppe[2] = QStringLiteral("7a");
    (*arr)[8] = doppelt;
    (*arr)[8].sPrGruppe[2] = QStringLiteral("7b");
    // The last row is beyond the array, so it must come out of the write unchanged.
    const QList<MemValue> letzte = zeile(MaxSchueler + 1);
    SchuelerTabelleSchreiben(table, *arr, anz, gruppenSpalten());
    // The partial write neither adds nor removes rows.
    ASSERT_EQ(table.Table.rowCount(), MaxSchueler + 2);
    EXPECT_EQ(table.Table.asText(6, table.FiSeSu_PrGruppe[2]), QStringLiteral("7a"));
    EXPECT_EQ(table.Table.asText(MaxSchueler, table.FiSeSu_PrGruppe[2]), QStringLiteral("7b"));
    EXPECT_EQ(table.Table.asText(MaxSchueler, table.FiSeSu_Nachname), QStringLiteral("Zweiter"));
    // Row 8 kept its own Id and values: the record of student 7 went to the second row of that Id.
    EXPECT_EQ(table.Table.asText(7, table.FiSeSu_Id), samples::schueler(8).sId);
    EXPECT_EQ(zeile(MaxSchueler + 1), letzte);
}

} // namespace
