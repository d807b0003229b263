/*
 * Stores a MemTable as JSON text and reads it back. SaveToStream writes an "FDBS" object holding a
 * manager with a one-table "TableList": its columns, empty constraint and view lists, and one
 * "Original" object per row with only the non-null cells. SaveToFile puts three BOM bytes ahead of
 * that text and replaces the file atomically. LoadFromStream first tries the one-pass
 * LoadStreaming. When that yields nothing, it reads the text as a tree: readColumns builds the
 * table's columns, then readRows fills its rows. Dates and times travel as the compact digit texts
 * of dateText and timeText.
 */
#include "foundation/data/mem_table_json.h"

#include "foundation/core/error.h"
#include "foundation/data/mem_table_json_stream.h"
#include "foundation/data/mem_table_json_values.h"
#include "foundation/data/ordered_json.h"
#include "foundation/files/atomic_file.h"

#include <QFile>
#include <QHash>

#include <cstdio>

namespace MemTableJson {

using namespace Values;

namespace {

constexpr int kStorageVersion = 16;
constexpr std::int64_t kMsecsPerHour = 60 * 60 * 1000;

// Written ahead of the JSON text by SaveToFile.
const char kBom[] = "\xEF\xBB\xBF";

// Used both by the writer and for the column names quoted in advance, so a name escapes the same
// either way.
JsonWriteOptions storageOptions() {
    JsonWriteOptions options;
    options.escapeSlash = true;
    options.escapeNonAscii = false;
    options.nulEndsString = true;
    return options;
}

// ------------------------------------------------------------ writing

void writeColumn(JsonWriter& w, const MemColumn& column, int position) {
    w.beginObject();
    w.member("class", "Column");
    // The default name is the kind name "Column".
    if (column.name != QLatin1String("Column"))
        w.member("Name", column.name);
    // Positions count from 0, SourceID from 1: the first column is written as SourceID 1.
    w.member("SourceID", position + 1);
    w.member("DataType", fieldKindName(column.kind));
    // Only a text column of nonzero width writes "Size"; other kinds and width 0 leave it out.
    if (isTextKind(column.kind) && column.size != 0)
        w.member("Size", column.size);
    w.member("Searchable", true);
    // A required column is marked by leaving "AllowNull" out.
    if (!column.required)
        w.member("AllowNull", true);
    w.member("Base", true);
    w.endObject();
}

// Writes a cell according to its column's kind, not the value's own type, reading it through the
// matching MemValue conversion. An invalid date becomes an empty string. Date and time texts hold
// only digits, '-' and '.', so they are written without escaping.
void writeValue(JsonWriter& w, const MemValue& value, FieldKind kind) {
    switch (kind) {
    case FieldKind::AnsiString:
    case FieldKind::WideString:
        w.string(value.toText());
        return;
    case FieldKind::Int16:
    case FieldKind::Int32:
        w.integer(value.toInt());
        return;
    case FieldKind::Boolean:
        w.boolean(value.toBool());
        return;
    case FieldKind::Date: {
        const QByteArray text = dateText(value.toDate());
        w.plainString(text.constData(), text.size());
        return;
    }
    case FieldKind::Time: {
        const QByteArray text = timeText(value.toTimeMs());
        w.plainString(text.constData(), text.size());
        return;
    }
    }
}

// ------------------------------------------------------------ reading

void readRows(const JsonValue& rowList, MemTable& table, const std::vector<ReadColumn>& columns) {
    // Members are matched by exact name first, then without regard to case, as the
    // platform's field look-up does; the first column of a name wins.
    QHash<QString, int> exact;
    // Runs backwards so the lowest position is inserted last: with "A" at positions 0 and 2, "A"
    // maps to 0.
    for (int i = int(columns.size()) - 1; i >= 0; --i)
        exact.insert(columns[std::size_t(i)].name, i);

    for (int r = 0; r < rowList.size(); ++r) {
        const JsonValue& row = rowList.at(r);
        // Rows are counted from 1 in messages, by their place in the file, including any deleted
        // rows skipped before them.
        const QString where = QStringLiteral("der Zeile %1").arg(r + 1);
        if (!row.isObject())
            damaged(QStringLiteral("die Zeile %1 ist kein Objekt").arg(r + 1));
        // A deleted row is no longer part of the table; it only waits for its update.
        const JsonValue& state = member(row, "RowState", JsonValue::Type::String, where);
        if (state.toString() == QLatin1String("Deleted"))
            continue;
        const JsonValue& current = member(row, "Current", JsonValue::Type::Object, where);
        // Uses the "Current" values when present, otherwise "Original".
        const JsonValue& values = current.isNull() ? member(row, "Original", JsonValue::Type::Object, where) : current;

        // The row is appended before its members are read, so a row with no known member still
        // becomes a row of nulls.
        const int target = table.appendRow();
        for (int m = 0; m < values.size(); ++m) {
            const QString& name = values.keyAt(m);
            int column = exact.value(name, -1);
            // A member without an exact name match falls back to the table's case-insensitive
            // look-up; a name matching no column is skipped.
            if (column < 0)
                column = table.indexOf(name);
            if (column < 0)
                continue;
            const ReadColumn& c = columns[std::size_t(column)];
            try {
                // setStoredValue keeps a text wider than the column's limits. A value that does
                // not convert throws, and the message is rethrown naming the table, row and
                // column.
                table.setStoredValue(target, column, cellValue(values.valueAt(m), c));
            } catch (const Fehler& e) {
                throw Fehler(QStringLiteral("Tabelle \"%1\", Zeile %2, Spalte \"%3\": %4")
                                 .arg(table.name())
                                 .arg(r + 1)
                                 .arg(c.name, e.text()));
            }
        }
    }
}

} // namespace

// Year with at least four digits, then two-digit month and day, with no separators; an invalid
// date gives an empty array.
QByteArray dateText(const QDate& date) {
    if (!date.isValid())
        return QByteArray();
    char buffer[32];
    const int n = std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", date.year(), date.month(), date.day());
    return QByteArray(buffer, n);
}

// Hours are not wrapped at 24 and may take more than two digits. Example: 3723004 ms gives
// "010203.004"; -1500 ms gives "-000001.500".
QByteArray timeText(int msecs) {
    const bool negative = msecs < 0;
    // Widened before negating, so the most negative int does not overflow.
    const std::int64_t total = negative ? -static_cast<std::int64_t>(msecs) : msecs;
    char buffer[40];
    const int n = std::snprintf(buffer, sizeof buffer, "%s%02lld%02d%02d.%03d", negative ? "-" : "",
                                static_cast<long long>(total / kMsecsPerHour), int(total / 60000 % 60),
                                int(total / 1000 % 60), int(total % 1000));
    return QByteArray(buffer, n);
}

QByteArray SaveToStream(const MemTable& table) {
    JsonWriter w(storageOptions());
    // Only a capacity hint: 100 rows of 10 columns reserve 1024 + 100 * 272 = 28224 bytes.
    w.reserve(1024 + qsizetype(table.rowCount()) * (32 + 24 * table.columnCount()));

    w.beginObject();
    w.key("FDBS");
    w.beginObject();
    w.member("Version", kStorageVersion);
    w.key("Manager");
    w.beginObject(); // every manager property has its default
    w.key("TableList");
    w.beginArray();

    w.beginObject();
    w.member("class", "Table");
    w.member("Name", table.name());
    w.member("TabID", 0); // its position in the manager; the default is -1

    w.key("ColumnList");
    w.beginArray();
    for (int c = 0; c < table.columnCount(); ++c)
        writeColumn(w, table.column(c), c);
    w.endArray();
    w.key("ConstraintList");
    w.beginArray();
    w.endArray();
    w.key("ViewList");
    w.beginArray();
    w.endArray();

    // Each column's name is escaped once, not once per row.
    std::vector<QByteArray> names;
    names.reserve(std::size_t(table.columnCount()));
    for (const MemColumn& column : table.columns())
        names.push_back(JsonWriter::quoted(column.name, storageOptions()));

    w.key("RowList");
    w.beginArray();
    for (int r = 0; r < table.rowCount(); ++r) {
        w.beginObject();
        // Row ids restart at 0 after MemTable::clear, so they are unique only within one saved
        // table.
        w.member("RowID", table.rowId(r));
        // Every row is posted and unchanged: only its original values.
        w.key("Original");
        w.beginObject();
        for (int c = 0; c < table.columnCount(); ++c) {
            const MemValue& value = table.value(r, c);
            // Null cells are left out; on reading, a missing member leaves the appended row's cell
            // null.
            if (value.isNull())
                continue;
            w.keyQuoted(names[std::size_t(c)]);
            writeValue(w, value, table.column(c).kind);
        }
        w.endObject();
        w.endObject();
    }
    w.endArray();
    w.endObject(); // table

    w.endArray(); // TableList
    w.key("RelationList");
    w.beginArray();
    w.endArray();
    w.endObject(); // Manager
    w.endObject(); // FDBS
    w.endObject();
    return w.take();
}

void SaveToFile(const MemTable& table, const QString& fileName) {
    const QByteArray text = SaveToStream(table);
    AtomareErsetzung file(fileName);
    // The calls run in order and stop at the first failure, so the file is replaced only when both
    // writes succeeded.
    if (!file.schreiben(kBom, 3) || !file.schreiben(text) || !file.ersetzen()) {
        throw Fehler(
            MitSchreibfehlerGrund(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(fileName)));
    }
}

MemTable LoadFromStream(const QByteArray& text) {
    // LoadStreaming gives no table for damaged text or a layout it does not handle.
    if (std::optional<MemTable> table = LoadStreaming(text))
        return std::move(*table);
    // Damaged text, or a layout the one pass leaves alone: the tree reader reads it,
    // or names the fault.
    return LoadThroughTree(text);
}

// Reads only the first entry of "TableList"; any further tables are ignored, and "Version" is not
// checked.
MemTable LoadThroughTree(const QByteArray& text) {
    JsonValue::Limits limits;
    limits.maxBytes = kMaxTextBytes;
    // The byte limit is the one LoadFromFile checks against the file size.
    const JsonValue document = JsonValue::parse(text, limits);
    if (!document.isObject())
        damaged(QStringLiteral("kein JSON-Objekt"));
    const JsonValue& fdbs = member(document, "FDBS", JsonValue::Type::Object, QStringLiteral("des Textes"));
    if (fdbs.isNull())
        damaged(QStringLiteral("\"FDBS\" fehlt"));
    // "Version" (16 when missing) changes nothing for the layout read here.
    const JsonValue& manager = member(fdbs, "Manager", JsonValue::Type::Object, QStringLiteral("von \"FDBS\""));
    const JsonValue& tableList = member(manager, "TableList", JsonValue::Type::Array, QStringLiteral("des Managers"));
    if (tableList.size() == 0)
        damaged(QStringLiteral("keine Tabelle enthalten"));
    const JsonValue& tableObject = tableList.at(0);
    if (!tableObject.isObject())
        damaged(QStringLiteral("die Tabelle ist kein Objekt"));

    const QString where = QStringLiteral("der Tabelle");
    MemTable table(member(tableObject, "Name", JsonValue::Type::String, where).toString());
    const JsonValue& columnList = member(tableObject, "ColumnList", JsonValue::Type::Array, where);
    if (columnList.isNull())
        damaged(QStringLiteral("\"ColumnList\" fehlt"));
    std::vector<ReadColumn> columns;
    // Must come before readRows: it adds the table's columns and fills the list the rows are
    // matched against.
    readColumns(columnList, table, columns);
    readRows(member(tableObject, "RowList", JsonValue::Type::Array, where), table, columns);
    return table;
}

MemTable LoadFromFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Fehler(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(fileName));
    // The size is checked before readAll, so an oversized file is never read into memory.
    if (file.size() > kMaxTextBytes)
        throw Fehler(QStringLiteral("Die Datei \"%1\" ist zu groß für eine Tabelle.").arg(fileName));
    const QByteArray text = file.readAll();
    // readAll reports no failure itself, so the device's error state is checked afterwards.
    if (file.error() != QFileDevice::NoError)
        throw Fehler(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(fileName));
    return LoadFromStream(text);
}

} // namespace MemTableJson
