/*
 * Turns the columns and cell values of a stored table text into table columns and cell values,
 * using one set of rules for the tree reader and the streaming reader. readColumns adds each
 * "ColumnList" entry to the table and records it as a ReadColumn. The cellValue overloads and
 * storedValue then map each row value to a MemValue for its column: null stays null, date and time
 * strings in the stored form are parsed, a number that is no 32-bit integer becomes text, and
 * small-integer columns are range-checked. Every refusal goes through damaged, so the only
 * exception is Fehler.
 */
#include "foundation/data/mem_table_json_values.h"

#include "foundation/core/error.h"

#include <limits>

namespace MemTableJson::Values {

namespace {

// Kept as 64-bit so that hours * kMsecsPerHour cannot overflow, even with five hour digits.
constexpr std::int64_t kMsecsPerHour = 60 * 60 * 1000;

template <typename Char> bool isDigit(Char c) {
    return c >= Char('0') && c <= Char('9');
}

// An empty range counts as all digits, so callers check the length first.
template <typename Char> bool allDigits(const Char* text, qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to; ++i) {
        if (!isDigit(text[i]))
            return false;
    }
    return true;
}

// The value of digits that allDigits has checked.
template <typename Char> std::int64_t digitsValue(const Char* text, qsizetype from, qsizetype to) {
    // At most nine digits are ever summed here (the hours of a time), which fits easily in 64
    // bits.
    std::int64_t n = 0;
    for (qsizetype i = from; i < to; ++i)
        n = n * 10 + (text[i] - Char('0'));
    return n;
}

// The stored forms are plain ASCII, so they are read alike from the UTF-16 of a
// string and from the bytes of the text; textOf gives the string for a message.

// "yyyyMMdd"; false when the text has another form. An impossible day is damage.
template <typename Char, typename TextOf>
bool parseStoredDate(const Char* text, qsizetype size, MemValue& out, TextOf&& textOf) {
    // Returning false, not failing, lets the caller keep a string of another shape as plain text.
    if (size != 8 || !allDigits(text, 0, 8))
        return false;
    const QDate date(int(digitsValue(text, 0, 4)), int(digitsValue(text, 4, 6)), int(digitsValue(text, 6, 8)));
    // A well-formed but impossible date, such as month 13, is damage rather than text, so it never
    // reaches the table as a string.
    if (!date.isValid())
        damaged(QStringLiteral("das Datum \"%1\" gibt es nicht").arg(textOf()));
    out = MemValue::fromDate(date);
    return true;
}

// "hhmmss.zzz", hours of two or more digits, "-" in front of a negative time;
// fewer than three digits of milliseconds are tenths or hundredths.
template <typename Char, typename TextOf>
bool parseStoredTime(const Char* text, qsizetype size, MemValue& out, TextOf&& textOf) {
    const bool negative = size > 0 && text[0] == Char('-');
    const qsizetype start = negative ? 1 : 0;
    // point ends up at the '.' or, if there is none, at size.
    qsizetype point = start;
    while (point < size && text[point] != Char('.'))
        ++point;
    const qsizetype digits = point - start;
    // With no '.', fraction is -1, but it is only checked when a point exists.
    const qsizetype fraction = size - point - 1;
    // Six to nine digits before the point mean two to five hour digits, followed by four for
    // minutes and seconds.
    if (digits < 6 || digits > 9 || !allDigits(text, start, point))
        return false;
    // A trailing point with no digits ("123045.") or more than three fraction digits is not the
    // stored form.
    if (point < size && (fraction < 1 || fraction > 3 || !allDigits(text, point + 1, size)))
        return false;
    // Trace for "123045.5": point is 6, hours 12, minutes 30, seconds 45, millis 5 scaled to 500,
    // total 45045500 ms.
    const std::int64_t hours = digitsValue(text, start, point - 4);
    const int minutes = int(digitsValue(text, point - 4, point - 2));
    const int seconds = int(digitsValue(text, point - 2, point));
    int millis = 0;
    if (point < size) {
        millis = int(digitsValue(text, point + 1, size));
        // Pads to milliseconds: ".5" gives 500, ".05" gives 50, ".123" stays 123.
        for (qsizetype i = fraction; i < 3; ++i)
            millis *= 10;
    }
    if (minutes > 59 || seconds > 59)
        damaged(QStringLiteral("die Uhrzeit \"%1\" gibt es nicht").arg(textOf()));
    std::int64_t total = hours * kMsecsPerHour + minutes * 60000 + seconds * 1000 + millis;
    // A time must fit an int of milliseconds, which is about 596 hours. Three or more hour digits
    // can go past that.
    if (total > std::numeric_limits<int>::max())
        damaged(QStringLiteral("die Uhrzeit \"%1\" liegt außerhalb des Wertebereichs").arg(textOf()));
    out = MemValue::fromTimeMs(static_cast<int>(negative ? -total : total));
    return true;
}

// Reads the QString's UTF-16 units as char16_t, so the same templates serve strings and raw bytes.
bool parseStored(FieldKind kind, const QString& text, MemValue& out) {
    const auto textOf = [&text] { return text; };
    const char16_t* chars = reinterpret_cast<const char16_t*>(text.constData());
    return kind == FieldKind::Date ? parseStoredDate(chars, text.size(), out, textOf)
                                   : parseStoredTime(chars, text.size(), out, textOf);
}

// A number as the closest cell value; the table converts it to the column's kind.
MemValue numberValue(const JsonValue& number) {
    // A double that is a whole number within range becomes an integer (3.0 gives 3). A fraction
    // such as 2.5, or a value beyond 64 bits, yields the int64 maximum here, which is outside the
    // int range.
    const std::int64_t n = number.toInt64(std::numeric_limits<std::int64_t>::max());
    if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
        return MemValue::fromInt(static_cast<int>(n));
    // A fraction or a number beyond 32 bits: as text, so that a text column keeps
    // it and a number column refuses it.
    JsonWriter w;
    w.value(number);
    // The compact writer's form of the number, for example "2.5" or "5000000000".
    return MemValue::fromText(QString::fromLatin1(w.text()));
}

// A scalar as the closest cell value.
MemValue scalarValue(const Scalar& v) {
    switch (v.type) {
    case JsonValue::Type::Bool:
        return MemValue::fromBool(v.boolean);
    case JsonValue::Type::Integer:
        // Integers that fit 32 bits become int cells. Wider ones go through numberValue and end up
        // as text.
        if (v.integer >= std::numeric_limits<int>::min() && v.integer <= std::numeric_limits<int>::max())
            return MemValue::fromInt(static_cast<int>(v.integer));
        return numberValue(JsonValue(v.integer));
    case JsonValue::Type::Double:
        return numberValue(JsonValue(v.real));
    case JsonValue::Type::String:
        return MemValue::fromText(v.text);
    default:
        return MemValue();
    }
}

// Copies only the field that matches the type. Other fields keep their zero defaults, and null
// leaves type Null.
Scalar scalarOf(const JsonValue& v) {
    Scalar s;
    s.type = v.type();
    switch (v.type()) {
    case JsonValue::Type::Bool:
        s.boolean = v.toBool();
        break;
    case JsonValue::Type::Integer:
        s.integer = v.toInt64();
        break;
    case JsonValue::Type::Double:
        s.real = v.toDouble();
        break;
    case JsonValue::Type::String:
        s.text = v.toString();
        break;
    default:
        break;
    }
    return s;
}

} // namespace

// Wraps every message in one sentence about the table data, so all faults read alike.
void damaged(const QString& what) {
    throw Fehler(QStringLiteral("Die Tabellendaten sind ungültig: %1.").arg(what));
}

const JsonValue& member(const JsonValue& object, const char* name, JsonValue::Type type, const QString& where) {
    // value() returns the first member of that name, so a duplicated key is read from its first
    // occurrence.
    const JsonValue& v = object.value(QString::fromLatin1(name));
    if (!v.isNull() && v.type() != type)
        damaged(QStringLiteral("\"%1\" %2 hat den falschen Typ").arg(QLatin1String(name), where));
    return v;
}

void readColumns(const JsonValue& columnList, MemTable& table, std::vector<ReadColumn>& columns) {
    for (int i = 0; i < columnList.size(); ++i) {
        const JsonValue& c = columnList.at(i);
        // Columns are numbered from 1 in messages.
        const QString where = QStringLiteral("der Spalte %1").arg(i + 1);
        if (!c.isObject())
            damaged(QStringLiteral("die Spalte %1 ist kein Objekt").arg(i + 1));
        ReadColumn column;
        const JsonValue& name = member(c, "Name", JsonValue::Type::String, where);
        // A column without a name is called "Column".
        column.name = name.isNull() ? QStringLiteral("Column") : name.toString();
        const JsonValue& dataType = member(c, "DataType", JsonValue::Type::String, where);
        // An unknown or missing kind is remembered in known and then read as wide text.
        column.known = fieldKindFromName(dataType.toString(), column.kind);
        if (!column.known)
            column.kind = FieldKind::WideString;
        int size = 0;
        // Size is read by hand because it may be an integer or a double. toInt64(0) accepts 3.0 as
        // 3, while 3.5, zero, a negative value or one beyond int all give 0.
        const JsonValue& sizeValue = c.value(u"Size");
        if (!sizeValue.isNull()) {
            if (!sizeValue.isNumber())
                damaged(QStringLiteral("\"Size\" %1 hat den falschen Typ").arg(where));
            const std::int64_t n = sizeValue.toInt64(0);
            size = n > 0 && n <= std::numeric_limits<int>::max() ? static_cast<int>(n) : 0;
        }
        // A kind we do not know keeps its values uncut as text.
        if (!column.known)
            size = 0;
        const JsonValue& allowNull = member(c, "AllowNull", JsonValue::Type::Bool, where);
        // The negation of AllowNull is passed on, so a missing AllowNull passes true.
        table.addColumn(column.name, column.kind, size, !allowNull.toBool(false));
        columns.push_back(column);
    }
}

MemValue cellValue(const Scalar& v, const ReadColumn& column) {
    if (v.type == JsonValue::Type::Null)
        return MemValue();
    // A column of unknown kind takes the closest value without the kind-specific rules below.
    if (!column.known)
        return scalarValue(v);
    MemValue value;
    if (v.type == JsonValue::Type::String) {
        if (column.kind == FieldKind::Date || column.kind == FieldKind::Time) {
            // An empty string in a date or time column is null, not an error.
            if (v.text.isEmpty())
                return MemValue();
            if (parseStored(column.kind, v.text, value))
                return value;
        }
        // A string that is not in the stored form stays text, and the table's conversion to the
        // column's kind decides.
        value = MemValue::fromText(v.text);
    } else {
        value = scalarValue(v);
    }
    // The table keeps any 32-bit number; a small-integer column may hold only 16 bits.
    if (column.kind == FieldKind::Int16) {
        value = value.convertedTo(FieldKind::Int16);
        if (value.toInt() < -32768 || value.toInt() > 32767)
            damaged(QStringLiteral("der Wert %1 liegt außerhalb des Wertebereichs").arg(value.toInt()));
    }
    return value;
}

// The streaming reader's shortcut: it works on the unescaped bytes of the text and needs no
// QString unless the value is damaged.
bool storedValue(const char* text, qsizetype size, const ReadColumn& column, MemValue& out) {
    if (!column.known || (column.kind != FieldKind::Date && column.kind != FieldKind::Time))
        return false;
    // Captures the pointer and size by value and builds the string only when a message needs it.
    const auto textOf = [=] { return QString::fromUtf8(text, size); };
    return column.kind == FieldKind::Date ? parseStoredDate(text, size, out, textOf)
                                          : parseStoredTime(text, size, out, textOf);
}

MemValue cellValue(const JsonValue& v, const ReadColumn& column) {
    // Only a column of unknown kind keeps a nested value, as its compact JSON text.
    if (v.isArray() || v.isObject()) {
        if (column.known)
            damaged(QStringLiteral("der Wert der Spalte \"%1\" ist kein einfacher Wert").arg(column.name));
        return MemValue::fromText(QString::fromUtf8(v.toJson()));
    }
    return cellValue(scalarOf(v), column);
}

} // namespace MemTableJson::Values
