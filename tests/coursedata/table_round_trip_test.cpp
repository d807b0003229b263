// FromArray then IntoArray for every table with a count, and the capacity rule:
// stop with one warning, leave the array unsorted, keep every row in the table,
// also through a whole-array rewrite.

#include "table_samples.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Binds one table type to its array type, record type, sample function and expected overflow text,
// so that a single typed suite runs unchanged over all eight counted tables. The capacity comes
// from the array's own Capacity constant, and the capacity tests use it to size their rows.
template <typename TableT, typename ArrayT, typename RecordT, RecordT (*Sample)(int), const char* Limit> struct Traits {
    using Table = TableT;
    using Array = ArrayT;
    using Record = RecordT;
    static constexpr int capacity = ArrayT::Capacity;
    static Record sample(int i) { return Sample(i); }
    static QString limitText() { return QString::fromUtf8(Limit); }
};

// These are the warning texts that IntoArray must show word for word when a table holds more rows
// than its array can take. Each instantiation compares the shown dialog text with the one bound in
// its Traits.
constexpr char kFaecher[] = "Zu viele Fächer in Fachdatei (max. 255).";
constexpr char kKlassen[] = "Zu viele Klassen in Klassendatei (max. 255).";
constexpr char kKurse[] = "Zu viele Kurse in Kursdatei (max. 600).";
constexpr char kLehrer[] = "Zu viele Lehrer in Lehrerdatei (max. 255).";
constexpr char kSchueler[] = "Zu viele Schueler in Schülerdatei (max. 500).";
constexpr char kPpFpa[] = "Zu viele Fachprüfungsausschüsse (max. 300).";
constexpr char kAufsichten[] = "Zu viele Aufsichten (max. 100).";
constexpr char kPruefungen[] = "Zu viele Prüfungen (max. 3000).";

using AllTables = ::testing::Types<
    Traits<TMemTableFaecher, tArrSeFach, tRecSeFach, samples::fach, kFaecher>,
    Traits<TMemTableKlassen, tArrSeKlasse, tRecSeKlasse, samples::klasse, kKlassen>,
    Traits<TMemTableKurse, tArrSeKurs, tRecSeKurs, samples::kurs, kKurse>,
    Traits<TMemTableLehrer, tArrSeLehrer, tRecSeLehrer, samples::lehrer, kLehrer>,
    Traits<TMemTableSchueler, tArrSeSchueler, tRecSeSchueler, samples::schueler, kSchueler>,
    Traits<TMemTablePpFpa, tArrSePpFpa, tRecSePpFpa, samples::fpa, kPpFpa>,
    Traits<TMemTablePpAufsichten, tArrSePpAufsichten, tRecSePpAufsicht, samples::aufsicht, kAufsichten>,
    Traits<TMemTablePruefungen, tArrSePruefungen, tRecSePruefung, samples::pruefung, kPruefungen>>;

template <typename T> class FromArrayIntoArray : public ::testing::Test {
protected:
    using Record = typename T::Record;
    typename T::Table table;
    std::unique_ptr<typename T::Array> source = std::make_unique<typename T::Array>();
    std::unique_ptr<typename T::Array> target = std::make_unique<typename T::Array>();

    // Appends rows for the samples given, in that order.
    void appendRows(const std::vector<int>& numbers) {
        // appendRow followed by FromRecord fills each new row at the end, so table order equals
        // the order of numbers. The overflow test relies on this to predict which records reach
        // the unsorted array.
        for (int i : numbers)
            table.FromRecord(table.Table.appendRow(), T::sample(i));
    }
};
TYPED_TEST_SUITE(FromArrayIntoArray, AllTables);

TYPED_TEST(FromArrayIntoArray, GivesTheSameRecordsSortedAndLeavesTheRestOfTheArray) {
    // Array order 5, 1, 4, 2, 3: the rebuild sorts them back to 1..5.
    const int order[] = {5, 1, 4, 2, 3};
    // The arrays are used from index 1, so slots 1 to 5 receive samples 5, 1, 4, 2 and 3, and slot
    // 0 is never touched.
    for (int i = 1; i <= 5; ++i)
        (*this->source)[i] = TypeParam::sample(order[i - 1]);
    // Slot 6 of the target holds a record of its own; an IntoArray that yields five rows must
    // leave it exactly as it was.
    const auto sentinel = TypeParam::sample(77);
    (*this->target)[6] = sentinel;

    this->table.FromArray(this->source.get(), 5);
    this->table.FromArray(this->source.get(), 5); // a rewrite replaces, it does not add
    EXPECT_EQ(this->table.Table.rowCount(), 5);

    // The count starts at -1 so that a call which never writes it fails the assertion that
    // follows.
    int anz = -1;
    this->table.IntoArray(this->target.get(), anz);
    ASSERT_EQ(anz, 5);
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE((*this->target)[i] == TypeParam::sample(i)) << "record " << i;
    EXPECT_TRUE((*this->target)[6] == sentinel);

    // The table takes the array's order.
    typename TypeParam::Record first;
    // Row 0 still holds sample 5, the first array slot, so the sorting happened only in the copy
    // out to the array.
    this->table.ToRecord(0, first);
    EXPECT_TRUE(first == TypeParam::sample(5));

    // A count of 0 empties the table, and IntoArray then reports 0 records.
    this->table.FromArray(this->source.get(), 0);
    this->table.IntoArray(this->target.get(), anz);
    EXPECT_EQ(anz, 0);
    EXPECT_EQ(this->table.Table.rowCount(), 0);
}

TYPED_TEST(FromArrayIntoArray, ExactlyTheCapacityFillsAndSortsWithoutAMessage) {
    const int cap = TypeParam::capacity;
    // Rows go in from cap down to 1, so a correct sort has to reverse the whole table: sample 1
    // lands in slot 1 and sample cap in slot cap.
    std::vector<int> descending;
    for (int i = cap; i >= 1; --i)
        descending.push_back(i);
    this->appendRows(descending);

    int anz = 0;
    this->table.IntoArray(this->target.get(), anz);
    ASSERT_EQ(anz, cap);
    EXPECT_TRUE((*this->target)[1] == TypeParam::sample(1));
    EXPECT_TRUE((*this->target)[cap] == TypeParam::sample(cap));
}

TYPED_TEST(FromArrayIntoArray, OneRowMoreWarnsOnceLeavesTheArrayUnsortedAndTheTableWhole) {
    const int cap = TypeParam::capacity;
    std::vector<int> descending;
    // The table order becomes cap+1, cap, ..., 1, which is one row more than the array can hold.
    for (int i = cap + 1; i >= 1; --i)
        descending.push_back(i);
    this->appendRows(descending);

    ScopedDialogs dialogs;
    // The scripted dialogs are given mrOk as the answer to the single warning that is expected.
    dialogs->answer(mrOk);
    int anz = 0;
    this->table.IntoArray(this->target.get(), anz);
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].kind, MessageKind::Warning);
    EXPECT_EQ(dialogs->shown()[0].buttons, MessageButtons(mbOK));
    EXPECT_EQ(dialogs->shown()[0].text, TypeParam::limitText());
    // The count is capped at cap, not cap+1, and the array takes the first cap rows in table
    // order.
    ASSERT_EQ(anz, cap);
    // The first rows in table order, unsorted: record 1 is row 1 (sample cap+1).
    EXPECT_TRUE((*this->target)[1] == TypeParam::sample(cap + 1));
    // The last slot receives the row at index cap-1. For a capacity of 255, slots 1 to 255 hold
    // samples 256 down to 2, and sample 1, the final row, is left out.
    EXPECT_TRUE((*this->target)[cap] == TypeParam::sample(2));
    // The overflow is reported, but the table still keeps all cap+1 rows.
    EXPECT_EQ(this->table.Table.rowCount(), cap + 1);

    // A whole-array rewrite keeps the row the array could not hold.
    this->table.FromArray(this->target.get(), anz);
    // Rewriting from an array of cap records still leaves cap+1 rows. The extra row survives the
    // rewrite.
    ASSERT_EQ(this->table.Table.rowCount(), cap + 1);
    typename TypeParam::Record last;
    // Index cap is the last row, and it still holds sample 1, the record the array had no room
    // for.
    this->table.ToRecord(cap, last);
    EXPECT_TRUE(last == TypeParam::sample(1));

    dialogs->answer(mrOk);
    this->table.IntoArray(this->target.get(), anz);
    // A second IntoArray warns again, so the shown list grows to two entries.
    EXPECT_EQ(dialogs->shown().size(), 2);
    EXPECT_EQ(anz, cap);
}

} // namespace
