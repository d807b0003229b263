#pragma once

#include "foundation/data/copy_on_write_vector.h"
#include "foundation/text/field_limits.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTime>

#include <cstdint>
#include <vector>

// Kinds of column of a memory table, named as the stored table text names them
// ("DataType"): text (n), wide text (n), small integer, integer, Boolean, date, time.
enum class FieldKind : std::uint8_t { AnsiString, WideString, Int16, Int32, Boolean, Date, Time };

// "AnsiString", "WideString", "Int16", "Int32", "Boolean", "Date", "Time".
QString fieldKindName(FieldKind kind);
// The kind of a name as fieldKindName gives it (exact spelling); false for any other name.
bool fieldKindFromName(const QString& name, FieldKind& kind);
inline bool isTextKind(FieldKind kind) {
    return kind == FieldKind::AnsiString || kind == FieldKind::WideString;
}

// One cell value: null, or a text, number, Boolean, date or time. Plain value, no
// heap object of its own (a text shares its QString).
class MemValue {
public:
    enum class Type : std::uint8_t { Null, Text, Integer, Boolean, Date, Time };

    MemValue() = default; // null
    static MemValue fromText(const QString& text);
    static MemValue fromInt(int value);
    static MemValue fromBool(bool value);
    static MemValue fromDate(const QDate& date); // an invalid date gives null
    static MemValue fromTimeMs(int msecs);       // milliseconds since midnight; may be negative
    static MemValue fromTime(const QTime& time); // an invalid time gives null

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }

    // Reading the way the platform's fields read: null gives an empty text, 0, false,
    // an invalid date or 0 ms. A value of another type is converted when it can be;
    // ok (when given) tells whether it could. These never throw.
    QString toText() const; // integers decimal, Booleans "True"/"False", dates "dd.MM.yyyy", times "hh:mm:ss"
    int toInt(bool* ok = nullptr) const;
    bool toBool(bool* ok = nullptr) const;
    QDate toDate(bool* ok = nullptr) const;
    int toTimeMs(bool* ok = nullptr) const;
    QTime toTime() const; // invalid for null and for times outside one day

    // The value converted to the kind's type; a text stays as it is (never mapped to
    // a code page or cut: whether a column can hold it is the table's to judge). Null
    // stays null, and so does an empty text put into a column that is no text column.
    // Integers are kept whole also for a small-integer column. Throws Fehler when the
    // value does not convert (text "abc" into an integer).
    MemValue convertedTo(FieldKind kind) const;

    // Same type and same content.
    bool operator==(const MemValue& other) const;
    bool operator!=(const MemValue& other) const { return !(*this == other); }

private:
    QString m_text;
    std::int64_t m_number = 0; // integer, Boolean 0/1, date as Julian day, time in ms
    Type m_type = Type::Null;
};

// One column definition. Its position is its index in the table, counted from 0.
struct MemColumn {
    QString name;
    FieldKind kind = FieldKind::WideString;
    int size = 0;          // width of a text column; 0 for the other kinds
    bool required = false; // stored as a property only; not enforced on rows
    // What a value set into the column must keep: by default the column's own width,
    // code page and (small integers) range; a table over records narrows it to what
    // the record field keeps. Named after the column.
    TFeldGrenzen limits;
    // Part of the record's key (the columns so marked form it together): where a user
    // types it, a key another row holds (the letters a to z compared without regard to
    // case) is refused. The table itself enforces nothing: rows of one key may come
    // from a stored file.
    bool uniqueKey = false;
};

// The form in which two keys are the same record's: letters compared without regard to
// their case. The opening's mending of double keys, the table's write and a typed key
// all judge by it.
QString keyCompareForm(const QString& key);

// The message a value would be refused with by a column (its limits), or empty; a
// value that does not convert to the column's kind gets the conversion's message.
QString columnValueError(const MemColumn& column, const MemValue& value);
// What a column keeps of a text that a caller shortens on purpose, saying so (the
// imports): mapped to its code page and cut to the width of its limits.
QString columnKeptText(const MemColumn& column, const QString& text);
// Whether a record writing `written` back into a cell that holds `stored` leaves the
// cell as it is: `stored` is a text wider than the column's limits (a file of an
// earlier version) and `written` is exactly what a record kept of it. Nobody changed
// that value, so a rewrite must not cut it.
bool columnKeepsStored(const MemColumn& column, const MemValue& stored, const MemValue& written);

// The values stored rows hold that their column's limits refuse (a file of an earlier
// version: a text wider than its record, a number out of range), column by column.
// Records rewritten from those rows carry them back: nobody typed them.
class MemCarriedValues {
public:
    // Adds the cell's value when the column refuses it; true when it did.
    bool addWhenRefused(const MemColumn& column, int position, const MemValue& value);
    // Adds a value the caller knows its column refuses.
    void add(int position, const MemValue& value);
    // Whether the value (converted to its column's kind) was added for the column.
    bool holds(int position, const MemValue& value) const;

private:
    // By column, the values as text: a column's values are all of its kind.
    std::vector<QSet<QString>> m_values;
};

// An in-memory table: named, typed columns in a fixed order and rows of values,
// any of which may be null. Rows stay in the order they were appended or inserted;
// there are no indexes and nothing enforces unique keys. Every change to a cell is
// at once part of the row (there is no separate edit buffer to post or cancel).
// A copy of a table shares its rows, and a row its cells, until one side writes them:
// copying a table costs its columns, and a write duplicates only the row it changes
// (and the list of rows, once), so a change of the year group can keep a copy of
// every table at the cost of what it changes.
class MemTable {
public:
    explicit MemTable(const QString& name = {});

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    // Columns. addColumn returns the new column's position; existing rows get null in it.
    int addColumn(const QString& name, FieldKind kind, int size = 0, bool required = false);
    // The column's limits (named after the column when aLimits has no name).
    void setColumnLimits(int column, const TFeldGrenzen& aLimits);
    // Marks the column as part of the record's key (MemColumn::uniqueKey).
    void setColumnUniqueKey(int column) { m_columns.at(std::size_t(column)).uniqueKey = true; }
    // The column alone is the record's key, and no two rows may hold one (compared by
    // keyCompareForm): setValue refuses a key another row holds, whatever path writes
    // it. The readers (setStoredValue, adoptRows) still take a file's rows as they
    // stand, so that the opening can mend a file that holds a key twice.
    void setColumnSoleKey(int column);
    // While set, setValue takes a key another row holds, as the readers do: a table
    // built from the records of an older file is mended at opening as a read one is.
    void setTakingStoredKeys(bool aTaking) { m_takingStoredKeys = aTaking; }
    // The sole key column, or -1.
    int soleKeyColumn() const { return m_soleKey; }
    // The row other than `exceptRow` whose key compares equal to `key` (keyCompareForm),
    // or -1; always -1 for a table without a sole key.
    int rowHoldingKey(const QString& key, int exceptRow = -1) const;
    int columnCount() const { return int(m_columns.size()); }
    const MemColumn& column(int position) const { return m_columns.at(std::size_t(position)); }
    const std::vector<MemColumn>& columns() const { return m_columns; }
    // Position of the column of that name, -1 when there is none; names are compared
    // ignoring letter case, as the platform's field look-up does.
    int indexOf(const QString& name) const;
    QStringList columnNames() const;

    // Rows.
    int rowCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    int appendRow();           // a row of nulls at the end; returns its index
    int insertRow(int before); // a row of nulls before row `before` (rowCount() appends)
    void deleteRow(int row);
    void deleteRows(int first, int count); // rows first .. first+count-1, as far as they exist
    void clear();                          // removes all rows; the columns stay
    void reserveRows(int count);           // room for that many rows, for a fill of known size
    // Takes the rows of a table of the same columns (as read from a file); this
    // table's column definitions and limits stay.
    void adoptRows(MemTable&& other);
    // The row's identifier, unique within the table, given when the row was made
    // (counting from 0 after the last clear()).
    std::int64_t rowId(int row) const { return m_rows.at(std::size_t(row)).id; }

    // Cells.
    const MemValue& value(int row, int column) const { return cell(row, column); }
    bool isNull(int row, int column) const { return cell(row, column).isNull(); }
    QString asText(int row, int column) const { return cell(row, column).toText(); }
    int asInt(int row, int column) const { return cell(row, column).toInt(); }
    bool asBool(int row, int column) const { return cell(row, column).toBool(); }
    QDate asDate(int row, int column) const { return cell(row, column).toDate(); }
    int asTimeMs(int row, int column) const { return cell(row, column).toTimeMs(); }

    // Sets a cell to the value converted to the column's kind. A value the column's
    // limits refuse (too wide, a letter outside its code page, an empty required text,
    // a number out of range) or that does not convert throws Fehler with the field's
    // message, and the cell keeps its value: nothing is cut or mapped on the way in.
    // What the table already holds is not judged again: the value the cell holds, and
    // while a rewrite carries them (setCarried), the values the rewritten rows held in
    // that column.
    void setValue(int row, int column, const MemValue& value);
    // The values a rewrite of rows from their records carries, or none (nullptr); the
    // caller keeps them alive until it sets none again.
    void setCarried(const MemCarriedValues* carried) { m_carried = carried; }
    // Sets a cell to a value as a stored table held it (the readers): converted to the
    // column's kind only, a text kept whole even where it is wider than the column's
    // limits, so that a file opens and saves with what it holds.
    void setStoredValue(int row, int column, const MemValue& value);
    void setText(int row, int column, const QString& text) { setValue(row, column, MemValue::fromText(text)); }
    void setInt(int row, int column, int value) { setValue(row, column, MemValue::fromInt(value)); }
    void setBool(int row, int column, bool value) { setValue(row, column, MemValue::fromBool(value)); }
    void setDate(int row, int column, const QDate& date) { setValue(row, column, MemValue::fromDate(date)); }
    void setTimeMs(int row, int column, int msecs) { setValue(row, column, MemValue::fromTimeMs(msecs)); }
    void setNull(int row, int column);

    // The whole judgement of a text a user types into a cell, as it would be stored:
    // an empty value in a required column (of any kind), the column's limits and the
    // rules judged when a value is taken (FeldWertFehler), a value that does not
    // convert, and a key another row holds. The message, or empty.
    QString typedValueError(int row, int column, const QString& text) const;
    // The first required column whose cell in the row was never filled (a row added by
    // hand), or -1. An empty text a stored row brought counts as filled.
    int firstUnfilledRequired(int row) const;

    // Sorting: rows ordered by the keys in turn; rows with equal keys keep their order.
    // Null sorts before every value; texts compare by UTF-16 code units, or ignoring
    // letter case when asked.
    struct SortKey {
        int column = 0;
        bool descending = false;
        bool caseInsensitive = false;
    };
    void sort(const std::vector<SortKey>& keys);

    // Locating: the first row from `fromRow` on whose cell equals the value (converted
    // to the column's kind first; a value that does not convert finds nothing); -1 when
    // none. PartialKey matches texts that begin with the value.
    enum LocateOption : unsigned { CaseInsensitive = 1u << 0, PartialKey = 1u << 1 };
    int locate(int column, const MemValue& value, unsigned options = 0, int fromRow = 0) const;

private:
    // A row holds its cells up to the last one ever set; the cells behind are null.
    // A table of a hundred columns of which a file fills ten thus takes a tenth of the
    // memory per row, and a large import is not spent allocating nulls.
    struct Row {
        std::int64_t id = 0;
        CopyOnWriteVector<MemValue> cells;
    };
    static const MemValue& nullValue();
    const MemValue& cell(const Row& row, int column) const {
        // Inline: a rebuild of an array reads every cell of the table.
        if (column < 0 || column >= columnCount())
            noSuchColumn();
        return std::size_t(column) < row.cells.size() ? row.cells[std::size_t(column)] : nullValue();
    }
    [[noreturn]] static void noSuchColumn();
    const MemValue& cell(int row, int column) const { return cell(m_rows.at(std::size_t(row)), column); }
    MemValue& cell(int row, int column);
    // Sets a cell; a value equal to the cell's leaves the row shared.
    void store(int row, int column, MemValue&& value);
    // The count of rows per key form of the sole key column: built when first asked,
    // kept up by the writes of that column, dropped by changes of several rows.
    void keyIndexBuild() const;
    void keyIndexChange(int row, int column, const MemValue& newValue);
    void keyIndexRemoveRows(int first, int count);
    // The row takes the cells of the row at its place before the last clear(), where
    // another copy still holds that row and it held the same values.
    void takeEarlierCells(int row);

    QString m_name;
    std::vector<MemColumn> m_columns;
    CopyOnWriteVector<Row> m_rows;
    std::weak_ptr<const std::vector<Row>> m_beforeClear; // see clear()
    std::int64_t m_nextRowId = 0;
    const MemCarriedValues* m_carried = nullptr;
    int m_soleKey = -1;
    bool m_takingStoredKeys = false;
    mutable QHash<QString, int> m_keyIndex;
    mutable bool m_keyIndexValid = false;
};
