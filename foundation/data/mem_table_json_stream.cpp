#include "foundation/data/mem_table_json_stream.h"

#include "foundation/core/error.h"
#include "foundation/data/json_cursor.h"
#include "foundation/data/mem_table_json.h"
#include "foundation/data/mem_table_json_values.h"

#include <QHash>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace MemTableJson {

namespace {

using namespace Values;
using Token = JsonCursor::Token;

// Thrown where the text leaves the layout this pass reads; the tree reader decides.
struct Declined {};

[[noreturn]] void decline() {
    throw Declined{};
}

// The column a member of a row's value object names, as the tree reader finds it:
// the first column of exactly that name, else the first one without regard to
// letter case. Members come in column order, so the search starts after the
// column found last, and compares the bytes of the text without decoding them.
class ColumnMatcher {
public:
    ColumnMatcher(const MemTable& table, const std::vector<ReadColumn>& columns) : m_table(table) {
        const int n = int(columns.size());
        for (int i = n - 1; i >= 0; --i)
            m_exact.insert(columns[std::size_t(i)].name, i);
        m_names.resize(std::size_t(n));
        m_first.resize(std::size_t(n));
        m_bytesOnly.resize(std::size_t(n));
        for (int i = 0; i < n; ++i) {
            const QString& name = columns[std::size_t(i)].name;
            m_names[std::size_t(i)] = name.toUtf8();
            // A name with an unpaired surrogate has no UTF-8 form of its own.
            m_bytesOnly[std::size_t(i)] = QString::fromUtf8(m_names[std::size_t(i)]) == name;
            m_first[std::size_t(i)] = m_exact.value(name);
        }
    }

    int match(const JsonCursor& cursor) {
        if (!cursor.nameEscaped()) {
            const int n = int(m_names.size());
            for (int c = m_next; c < n; ++c) {
                if (sameBytes(c, cursor))
                    return found(c);
            }
            for (int c = 0; c < m_next; ++c) {
                if (sameBytes(c, cursor))
                    return found(c);
            }
        }
        const QString name = cursor.name();
        const int column = m_exact.value(name, -1);
        return column >= 0 ? column : m_table.indexOf(name);
    }

private:
    bool sameBytes(int c, const JsonCursor& cursor) const {
        const QByteArray& name = m_names[std::size_t(c)];
        return name.size() == cursor.nameSize() && m_bytesOnly[std::size_t(c)] &&
               std::memcmp(name.constData(), cursor.nameData(), std::size_t(name.size())) == 0;
    }

    int found(int c) {
        m_next = c + 1;
        return m_first[std::size_t(c)];
    }

    const MemTable& m_table;
    QHash<QString, int> m_exact;
    std::vector<QByteArray> m_names;
    std::vector<int> m_first;
    std::vector<bool> m_bytesOnly;
    int m_next = 0;
};

// The cell values of one value object of a row ("Original" or "Current"), kept
// until the row's end shows which of them the row takes. A value the tree reader
// would refuse, or could take only as JSON text, marks the object as failed
// instead: that matters only when the row takes this object.
struct RowValues {
    std::vector<std::pair<int, MemValue>> cells;
    bool failed = false;

    void clear() {
        cells.clear();
        failed = false;
    }
};

class StreamReader {
public:
    explicit StreamReader(const QByteArray& text) : m_cursor(text, limits()) {}

    MemTable read() {
        JsonCursor& c = m_cursor;
        c.beginDocument();
        if (c.peek() != Token::Object)
            decline();
        c.beginObject();
        bool seen = false;
        while (c.nextMember()) {
            if (!seen && c.nameIs("FDBS")) {
                seen = true;
                readFdbs();
            } else {
                c.skipValue();
            }
        }
        if (!seen)
            decline();
        c.endDocument();
        return std::move(m_table);
    }

private:
    static JsonValue::Limits limits() {
        JsonValue::Limits l;
        l.maxBytes = kMaxTextBytes;
        return l;
    }

    // "Version" (16 when missing) changes nothing for the layout read here.
    void readFdbs() {
        JsonCursor& c = m_cursor;
        if (c.peek() != Token::Object)
            decline();
        c.beginObject();
        bool seen = false;
        while (c.nextMember()) {
            if (!seen && c.nameIs("Manager")) {
                seen = true;
                readManager();
            } else {
                c.skipValue();
            }
        }
        if (!seen)
            decline();
    }

    void readManager() {
        JsonCursor& c = m_cursor;
        if (c.peek() != Token::Object)
            decline();
        c.beginObject();
        bool seen = false;
        while (c.nextMember()) {
            if (!seen && c.nameIs("TableList")) {
                seen = true;
                readTableList();
            } else {
                c.skipValue();
            }
        }
        if (!seen)
            decline();
    }

    // The first table is the one; further tables are passed over.
    void readTableList() {
        JsonCursor& c = m_cursor;
        if (c.peek() != Token::Array)
            decline();
        c.beginArray();
        if (!c.nextElement())
            decline();
        readTable();
        while (c.nextElement())
            c.skipValue();
    }

    void readTable() {
        JsonCursor& c = m_cursor;
        if (c.peek() != Token::Object)
            decline();
        c.beginObject();
        bool nameSeen = false;
        bool columnsSeen = false;
        bool rowsSeen = false;
        QString name;
        while (c.nextMember()) {
            if (!rowsSeen && c.nameIs("RowList")) {
                rowsSeen = true;
                if (!columnsSeen)
                    decline();
                readRows();
            } else if (!columnsSeen && c.nameIs("ColumnList")) {
                columnsSeen = true;
                // A few dozen columns with many properties: the tree reader's own rules.
                if (c.peek() != Token::Array)
                    decline();
                readColumns(JsonValue::read(c), m_table, m_columns);
                m_matcher = std::make_unique<ColumnMatcher>(m_table, m_columns);
            } else if (!nameSeen && c.nameIs("Name")) {
                nameSeen = true;
                if (c.peek() == Token::String)
                    name = c.readString();
                else if (c.peek() == Token::Null)
                    c.readNull();
                else
                    decline();
            } else {
                c.skipValue();
            }
        }
        if (!columnsSeen)
            decline();
        m_table.setName(name);
    }

    void readRows() {
        JsonCursor& c = m_cursor;
        if (c.peek() == Token::Null) {
            c.readNull();
            return;
        }
        if (c.peek() != Token::Array)
            decline();
        c.beginArray();
        while (c.nextElement())
            readRow();
    }

    enum class Seen { No, Null, Object, Other };

    void readRow() {
        JsonCursor& c = m_cursor;
        if (c.peek() != Token::Object)
            decline();
        c.beginObject();
        Seen original = Seen::No;
        Seen current = Seen::No;
        bool stateSeen = false;
        bool deleted = false;
        while (c.nextMember()) {
            if (original == Seen::No && c.nameIs("Original")) {
                original = readValueObject(m_original);
            } else if (current == Seen::No && c.nameIs("Current")) {
                current = readValueObject(m_current);
            } else if (!stateSeen && c.nameIs("RowState")) {
                stateSeen = true;
                if (c.peek() == Token::String)
                    deleted = c.readString() == QLatin1String("Deleted");
                else if (c.peek() == Token::Null)
                    c.readNull();
                else
                    decline();
            } else {
                c.skipValue();
            }
        }
        // A deleted row is no longer part of the table; it only waits for its update.
        if (deleted)
            return;
        // "Current" when present, else "Original"; a null object counts as missing.
        const RowValues* values = nullptr;
        if (current == Seen::Object)
            values = &m_current;
        else if (current == Seen::Other)
            decline();
        else if (original == Seen::Object)
            values = &m_original;
        else if (original == Seen::Other)
            decline();
        if (values && values->failed)
            decline();
        const int target = m_table.appendRow();
        if (!values)
            return;
        for (const auto& [column, value] : values->cells)
            m_table.setStoredValue(target, column, value);
    }

    Seen readValueObject(RowValues& out) {
        JsonCursor& c = m_cursor;
        out.clear();
        switch (c.peek()) {
        case Token::Object:
            readValues(out);
            return Seen::Object;
        case Token::Null:
            c.readNull();
            return Seen::Null;
        default:
            c.skipValue();
            return Seen::Other;
        }
    }

    void readValues(RowValues& out) {
        JsonCursor& c = m_cursor;
        c.beginObject();
        while (c.nextMember()) {
            const int column = m_matcher->match(c);
            if (column < 0 || out.failed) {
                c.skipValue();
                continue;
            }
            Scalar value;
            JsonCursor::RawString text;
            switch (c.peek()) {
            case Token::Object:
            case Token::Array:
                out.failed = true;
                c.skipValue();
                continue;
            case Token::String:
                value.type = JsonValue::Type::String;
                text = c.readRawString();
                break;
            case Token::Number: {
                const JsonCursor::Number n = c.readNumber();
                value.type = n.integer ? JsonValue::Type::Integer : JsonValue::Type::Double;
                value.integer = n.whole;
                value.real = n.real;
                break;
            }
            case Token::True:
            case Token::False:
                value.type = JsonValue::Type::Bool;
                value.boolean = c.readBoolean();
                break;
            case Token::Null:
                c.readNull();
                break;
            }
            // Only the conversion is caught here; a fault of the text itself ends the pass.
            const ReadColumn& target = m_columns[std::size_t(column)];
            try {
                MemValue cell;
                // Dates and times in their stored form need no text of their own.
                if (value.type != JsonValue::Type::String || text.escaped ||
                    !storedValue(text.data, text.size, target, cell)) {
                    if (value.type == JsonValue::Type::String)
                        value.text = JsonCursor::decode(text);
                    cell = cellValue(value, target);
                }
                out.cells.emplace_back(column, std::move(cell));
            } catch (const Fehler&) {
                out.failed = true;
            }
        }
    }

    JsonCursor m_cursor;
    MemTable m_table;
    std::vector<ReadColumn> m_columns;
    std::unique_ptr<ColumnMatcher> m_matcher;
    RowValues m_original;
    RowValues m_current;
};

} // namespace

std::optional<MemTable> LoadStreaming(const QByteArray& text) {
    try {
        StreamReader reader(text);
        return reader.read();
    } catch (const Declined&) {
    } catch (const Fehler&) {
        // Damaged text: the tree reader names the fault.
    }
    return std::nullopt;
}

} // namespace MemTableJson
