/*
 * Holds JSON values as a tree that keeps object members in their order, with keys and values in
 * two parallel vectors (m_keys, m_items) that must stay the same length for objects. JsonParser
 * builds such a tree from a JsonCursor, which owns the grammar and the limits. JsonWriter appends
 * compact text to one byte array and uses m_needComma to place separators, so callers only issue
 * begin/key/value/end calls in document order. appendEscaped is the single escaping routine for
 * keys and strings, steered by JsonWriteOptions.
 */
#include "foundation/data/ordered_json.h"

#include "foundation/core/error.h"
#include "foundation/data/json_cursor.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>

// ---------------------------------------------------------------- value

JsonValue JsonValue::array() {
    // The default value is Null. array() and object() give empty containers that differ from null.
    JsonValue v;
    v.m_type = Type::Array;
    return v;
}

JsonValue JsonValue::object() {
    JsonValue v;
    v.m_type = Type::Object;
    return v;
}

bool JsonValue::toBool(bool def) const {
    return m_type == Type::Bool ? m_bool : def;
}

// Example: Integer 7 gives 7, Double 3.0 gives 3, while Double 2.5, NaN or 1e19 give def.
std::int64_t JsonValue::toInt64(std::int64_t def) const {
    if (m_type == Type::Integer)
        return m_int;
    // 2^63 is exactly representable; everything below it in magnitude converts.
    constexpr double limit = 9223372036854775808.0;
    if (m_type == Type::Double && std::isfinite(m_double) && std::trunc(m_double) == m_double && m_double >= -limit &&
        m_double < limit)
        return static_cast<std::int64_t>(m_double);
    return def;
}

double JsonValue::toDouble(double def) const {
    if (m_type == Type::Double)
        return m_double;
    if (m_type == Type::Integer)
        return static_cast<double>(m_int);
    return def;
}

QString JsonValue::toString(const QString& def) const {
    return m_type == Type::String ? m_string : def;
}

// Returns a shared static null for a non-array or an index out of range, so callers always get a
// valid reference.
const JsonValue& JsonValue::at(int index) const {
    static const JsonValue nullValue;
    if (m_type != Type::Array || index < 0 || index >= size())
        return nullValue;
    return m_items[static_cast<std::size_t>(index)];
}

void JsonValue::append(JsonValue value) {
    // Appending to a null turns it into an array.
    if (m_type == Type::Null)
        m_type = Type::Array;
    m_items.push_back(std::move(value));
}

void JsonValue::removeAt(int index) {
    if (index < 0 || index >= size())
        return;
    m_items.erase(m_items.begin() + index);
    // For objects the key is erased at the same index, keeping both vectors aligned.
    if (m_type == Type::Object)
        m_keys.erase(m_keys.begin() + index);
}

// A linear search that returns the first match. The parser keeps duplicate keys, so later
// duplicates are hidden from value() and indexOf.
int JsonValue::indexOf(QStringView key) const {
    if (m_type != Type::Object)
        return -1;
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        if (m_keys[i] == key)
            return static_cast<int>(i);
    }
    return -1;
}

const JsonValue& JsonValue::value(QStringView key) const {
    static const JsonValue nullValue;
    const int i = indexOf(key);
    return i < 0 ? nullValue : m_items[static_cast<std::size_t>(i)];
}

void JsonValue::insert(const QString& key, JsonValue value) {
    const int i = indexOf(key);
    // Replaces the first member of that name in place, keeping its position in the order.
    if (i >= 0) {
        m_items[static_cast<std::size_t>(i)] = std::move(value);
        return;
    }
    appendMember(key, std::move(value));
}

void JsonValue::appendMember(const QString& key, JsonValue value) {
    if (m_type == Type::Null)
        m_type = Type::Object;
    m_keys.push_back(key);
    m_items.push_back(std::move(value));
}

bool JsonValue::remove(QStringView key) {
    bool found = false;
    // Walks backwards so that erasing does not shift members not yet checked. Every member with
    // that key is removed.
    for (int i = size() - 1; i >= 0; --i) {
        if (m_type == Type::Object && m_keys[static_cast<std::size_t>(i)] == key) {
            removeAt(i);
            found = true;
        }
    }
    return found;
}

bool operator==(const JsonValue& a, const JsonValue& b) {
    using T = JsonValue::Type;
    // Numbers compare by value across kinds, so 3 equals 3.0. Two integers compare exactly, so
    // large values are not rounded through double.
    if (a.isNumber() && b.isNumber()) {
        if (a.m_type == T::Integer && b.m_type == T::Integer)
            return a.m_int == b.m_int;
        return a.toDouble() == b.toDouble();
    }
    if (a.m_type != b.m_type)
        return false;
    switch (a.m_type) {
    case T::Null:
        return true;
    case T::Bool:
        return a.m_bool == b.m_bool;
    case T::String:
        return a.m_string == b.m_string;
    case T::Object:
        // Objects are equal only with the same keys in the same order, then the same values.
        if (a.m_keys != b.m_keys)
            return false;
        [[fallthrough]];
    case T::Array:
        return a.m_items == b.m_items;
    default:
        return false;
    }
}

QByteArray JsonValue::toJson() const {
    JsonWriter writer;
    writer.value(*this);
    return writer.take();
}

// ---------------------------------------------------------------- parser

// Builds the tree of the value at a cursor; the grammar and its faults are the cursor's.
class JsonParser {
public:
    // Each member or element slot is appended before recursing into it. The recursion fills only
    // that child's own vectors, so the reference from back() stays valid.
    static void read(JsonCursor& cursor, JsonValue& out) {
        using Token = JsonCursor::Token;
        switch (cursor.peek()) {
        case Token::Object:
            out = JsonValue::object();
            cursor.beginObject();
            while (cursor.nextMember()) {
                out.m_keys.push_back(cursor.name());
                out.m_items.emplace_back();
                read(cursor, out.m_items.back());
            }
            return;
        case Token::Array:
            out = JsonValue::array();
            cursor.beginArray();
            while (cursor.nextElement()) {
                out.m_items.emplace_back();
                read(cursor, out.m_items.back());
            }
            return;
        case Token::String:
            out.m_type = JsonValue::Type::String;
            out.m_string = cursor.readString();
            return;
        case Token::Number: {
            const JsonCursor::Number n = cursor.readNumber();
            // The cursor decides whether the number is an integer. Integers become Integer, all
            // others Double.
            out = n.integer ? JsonValue(n.whole) : JsonValue(n.real);
            return;
        }
        case Token::True:
        case Token::False:
            out = JsonValue(cursor.readBoolean());
            return;
        case Token::Null:
            cursor.readNull();
            out = JsonValue();
            return;
        }
    }
};

JsonValue JsonValue::read(JsonCursor& cursor) {
    JsonValue result;
    JsonParser::read(cursor, result);
    return result;
}

JsonValue JsonValue::parse(const QByteArray& utf8) {
    return parse(utf8, Limits());
}

// beginDocument and endDocument bracket a single top-level value, and the cursor applies the
// limits to the whole text.
JsonValue JsonValue::parse(const QByteArray& utf8, const Limits& limits) {
    JsonCursor cursor(utf8, limits);
    cursor.beginDocument();
    JsonValue result = read(cursor);
    cursor.endDocument();
    return result;
}

// ---------------------------------------------------------------- writer

void JsonWriter::separate() {
    // m_needComma is true after a finished value and false after an opening bracket or a key. For
    // example, [1,2] gets exactly one comma.
    if (m_needComma)
        m_out.append(',');
}

void JsonWriter::beginObject() {
    separate();
    m_out.append('{');
    m_needComma = false;
}

void JsonWriter::endObject() {
    m_out.append('}');
    m_needComma = true;
}

void JsonWriter::beginArray() {
    separate();
    m_out.append('[');
    m_needComma = false;
}

void JsonWriter::endArray() {
    m_out.append(']');
    m_needComma = true;
}

void JsonWriter::key(QStringView name) {
    separate();
    appendString(name);
    m_out.append(':');
    // No comma may follow the colon, so the next value starts clean.
    m_needComma = false;
}

// Only names of printable ASCII without quote, backslash or slash are copied raw. Any other name
// goes through the full escaping, which also applies the escapeSlash option.
void JsonWriter::key(const char* latin1Name) {
    // Fixed names are plain ASCII; only they skip the conversion.
    const char* p = latin1Name;
    for (; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\' || c == '/')
            break;
    }
    if (*p) {
        key(QString::fromLatin1(latin1Name));
        return;
    }
    separate();
    m_out.append('"');
    m_out.append(latin1Name, p - latin1Name);
    m_out.append("\":", 2);
    m_needComma = false;
}

// quotedName must already include its quotes and escapes, for example from quoted(), so a repeated
// name is escaped once.
void JsonWriter::keyQuoted(const QByteArray& quotedName) {
    separate();
    m_out.append(quotedName);
    m_out.append(':');
    m_needComma = false;
}

void JsonWriter::null() {
    separate();
    m_out.append("null", 4);
    m_needComma = true;
}

void JsonWriter::boolean(bool value) {
    separate();
    if (value)
        m_out.append("true", 4);
    else
        m_out.append("false", 5);
    m_needComma = true;
}

void JsonWriter::integer(std::int64_t value) {
    separate();
    char buffer[24];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_out.append(buffer, r.ptr - buffer);
    m_needComma = true;
}

void JsonWriter::number(double value) {
    // JSON has no NaN or infinity, so such values are written as null.
    if (!std::isfinite(value)) {
        null();
        return;
    }
    separate();
    // The shortest form that reads back to the same double.
    m_out.append(QByteArray::number(value, 'g', QLocale::FloatingPointShortest));
    m_needComma = true;
}

void JsonWriter::string(QStringView text) {
    separate();
    appendString(text);
    m_needComma = true;
}

// Copies the bytes unescaped. The text must need no escaping and must not contain a quote.
void JsonWriter::plainString(const char* text, qsizetype size) {
    separate();
    m_out.append('"');
    m_out.append(text, size);
    m_out.append('"');
    m_needComma = true;
}

void JsonWriter::value(const JsonValue& value) {
    using T = JsonValue::Type;
    switch (value.type()) {
    case T::Null:
        null();
        break;
    case T::Bool:
        boolean(value.toBool());
        break;
    case T::Integer:
        integer(value.toInt64());
        break;
    case T::Double:
        number(value.toDouble());
        break;
    case T::String:
        string(value.toString());
        break;
    case T::Array:
        beginArray();
        for (const JsonValue& item : value.items())
            this->value(item);
        endArray();
        break;
    case T::Object:
        beginObject();
        for (int i = 0; i < value.size(); ++i) {
            key(value.keyAt(i));
            this->value(value.valueAt(i));
        }
        endObject();
        break;
    }
}

namespace {
const char hexDigits[] = "0123456789ABCDEF";

void appendUnicodeEscape(QByteArray& out, char16_t code) {
    const char escape[6] = {'\\',
                            'u',
                            hexDigits[(code >> 12) & 0xF],
                            hexDigits[(code >> 8) & 0xF],
                            hexDigits[(code >> 4) & 0xF],
                            hexDigits[code & 0xF]};
    out.append(escape, 6);
}

// Encodes one code point in one to four bytes. Example: 0xE9 gives 0xC3 0xA9.
void appendUtf8(QByteArray& out, char32_t code) {
    if (code < 0x80) {
        out.append(static_cast<char>(code));
    } else if (code < 0x800) {
        const char bytes[2] = {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
        out.append(bytes, 2);
    } else if (code < 0x10000) {
        const char bytes[3] = {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                               static_cast<char>(0x80 | (code & 0x3F))};
        out.append(bytes, 3);
    } else {
        const char bytes[4] = {static_cast<char>(0xF0 | (code >> 18)), static_cast<char>(0x80 | ((code >> 12) & 0x3F)),
                               static_cast<char>(0x80 | ((code >> 6) & 0x3F)), static_cast<char>(0x80 | (code & 0x3F))};
        out.append(bytes, 4);
    }
}

void appendEscaped(QByteArray& out, QStringView text, const JsonWriteOptions& options) {
    out.append('"');
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x20 && c < 0x80) {
            if (c == '"' || c == '\\' || (c == '/' && options.escapeSlash))
                out.append('\\');
            out.append(static_cast<char>(c));
            continue;
        }
        switch (c) {
        case 0x00:
            // With nulEndsString, the string is closed at the first NUL and the rest is dropped.
            if (options.nulEndsString) {
                out.append('"');
                return;
            }
            appendUnicodeEscape(out, c);
            continue;
        case 0x08:
            out.append("\\b", 2);
            continue;
        case 0x09:
            out.append("\\t", 2);
            continue;
        case 0x0A:
            out.append("\\n", 2);
            continue;
        case 0x0C:
            out.append("\\f", 2);
            continue;
        case 0x0D:
            out.append("\\r", 2);
            continue;
        default:
            break;
        }
        if (c < 0x20) {
            appendUnicodeEscape(out, c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            const char16_t low = text[i + 1].unicode();
            ++i;
            if (options.escapeNonAscii) {
                appendUnicodeEscape(out, c);
                appendUnicodeEscape(out, low);
            } else {
                // Example: the pair 0xD800 0xDC00 gives code point 0x10000, written as F0 90 80
                // 80.
                appendUtf8(out, QChar::surrogateToUcs4(c, low));
            }
        } else if (QChar::isSurrogate(c)) {
            if (options.escapeNonAscii)
                appendUnicodeEscape(out, 0xFFFD);
            else
                appendUtf8(out, 0xFFFD);
        } else if (options.escapeNonAscii) {
            appendUnicodeEscape(out, c);
        } else {
            appendUtf8(out, c);
        }
    }
    out.append('"');
}
} // namespace

void JsonWriter::appendString(QStringView text) {
    appendEscaped(m_out, text, m_options);
}

QByteArray JsonWriter::quoted(QStringView text, const JsonWriteOptions& options) {
    QByteArray out;
    // Size plus the two quotes. Escapes or multi-byte characters grow the array further.
    out.reserve(text.size() + 2);
    appendEscaped(out, text, options);
    return out;
}
