#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <concepts>
#include <cstdint>
#include <vector>

class JsonCursor;

// A small JSON value whose objects keep their members in file order. QJsonObject
// sorts its members, so it cannot write the suite's files whose member order is
// fixed (roles, users, sign-in token, table members).
//
// Numbers keep integers exact: a number without fraction and exponent that fits
// into 64 bits is an Integer, every other number a Double.
//
// Objects may hold a name twice (as the suite's files were never checked for
// it); look-ups by name find the first member of that name.
class JsonValue {
public:
    enum class Type { Null, Bool, Integer, Double, String, Array, Object };

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : m_type(Type::Bool), m_bool(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) JsonValue(T value)
        : m_type(Type::Integer), m_int(static_cast<std::int64_t>(value)) {}
    JsonValue(double value) : m_type(Type::Double), m_double(value) {}
    JsonValue(const QString& value) : m_type(Type::String), m_string(value) {}
    JsonValue(QStringView value) : m_type(Type::String), m_string(value.toString()) {}
    // UTF-8 text; without this overload a literal would silently become a Boolean.
    JsonValue(const char* utf8) : m_type(Type::String), m_string(QString::fromUtf8(utf8)) {}

    static JsonValue array();
    static JsonValue object();

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }
    bool isBool() const { return m_type == Type::Bool; }
    bool isInteger() const { return m_type == Type::Integer; }
    bool isDouble() const { return m_type == Type::Double; }
    bool isNumber() const { return m_type == Type::Integer || m_type == Type::Double; }
    bool isString() const { return m_type == Type::String; }
    bool isArray() const { return m_type == Type::Array; }
    bool isObject() const { return m_type == Type::Object; }

    // Conversions give def when the value is of another type. toInt64 also takes a
    // Double that holds a whole number within range.
    bool toBool(bool def = false) const;
    std::int64_t toInt64(std::int64_t def = 0) const;
    double toDouble(double def = 0.0) const;
    QString toString(const QString& def = QString()) const;

    // Arrays and objects: number of elements or members; 0 for every other type.
    int size() const { return static_cast<int>(m_items.size()); }

    // Array elements. at() of a position outside the array gives null; the other
    // accessors by position expect a valid position.
    const JsonValue& at(int index) const;
    JsonValue& operator[](int index) { return m_items.at(static_cast<std::size_t>(index)); }
    void append(JsonValue value); // turns a null value into an array first
    void removeAt(int index);     // array element or object member at that position

    // Object members by position.
    const QString& keyAt(int index) const { return m_keys.at(static_cast<std::size_t>(index)); }
    const JsonValue& valueAt(int index) const { return m_items.at(static_cast<std::size_t>(index)); }
    JsonValue& valueAt(int index) { return m_items.at(static_cast<std::size_t>(index)); }
    // Renames the member in place; it keeps its position.
    void setKeyAt(int index, const QString& key) { m_keys.at(static_cast<std::size_t>(index)) = key; }

    // Object members by name (exact comparison). value() of a missing name gives null.
    int indexOf(QStringView key) const;
    bool contains(QStringView key) const { return indexOf(key) >= 0; }
    const JsonValue& value(QStringView key) const;
    // Sets the first member of that name, or appends it at the end; turns a null
    // value into an object first.
    void insert(const QString& key, JsonValue value);
    // Appends a member even when the name exists.
    void appendMember(const QString& key, JsonValue value);
    // Removes every member of that name; false when there was none.
    bool remove(QStringView key);
    const std::vector<QString>& keys() const { return m_keys; }
    // Array elements, or object member values in member order.
    const std::vector<JsonValue>& items() const { return m_items; }

    // Deep comparison; member order counts. An Integer equals a Double of the same value.
    friend bool operator==(const JsonValue& a, const JsonValue& b);

    // Parses UTF-8 JSON text; a leading byte-order mark is skipped. Throws Fehler
    // (from foundation/core/error.h) with a German text naming line and column when
    // the text is no valid JSON or exceeds the limits.
    // The suite's JSON texts are kilobytes to a few megabytes; the byte limit
    // keeps a damaged or foreign file from taking all memory (a value takes
    // about a hundred bytes), the depth limit keeps nesting from the stack.
    struct Limits {
        int maxDepth = 256;                       // nested arrays and objects
        std::int64_t maxBytes = 64 * 1024 * 1024; // the whole text
    };
    static JsonValue parse(const QByteArray& utf8);
    static JsonValue parse(const QByteArray& utf8, const Limits& limits);
    // The value at the cursor (foundation/data/json_cursor.h), read to its end.
    static JsonValue read(JsonCursor& cursor);

    // Compact text (no blanks, no line breaks) in the default write options.
    QByteArray toJson() const;

private:
    friend class JsonParser;
    Type m_type = Type::Null;
    bool m_bool = false;
    std::int64_t m_int = 0;
    double m_double = 0.0;
    QString m_string;
    std::vector<JsonValue> m_items; // array elements or object member values
    std::vector<QString> m_keys;    // object member names, parallel to m_items
};

// How strings are escaped. Always: double quote, backslash, the short forms
// \b \t \n \f \r, every other character below U+0020 as \u and four upper-case
// hexadecimal digits, a surrogate pair as one four-byte UTF-8 sequence and an
// unpaired surrogate as U+FFFD.
struct JsonWriteOptions {
    bool escapeSlash = true;     // "/" as "\/", as the suite's programs have always written it
    bool escapeNonAscii = false; // every character above U+007F as \uXXXX (surrogate pairs as two)
    bool nulEndsString = false;  // U+0000 ends the string (the memory-table format); else \u0000
};

// Compact JSON written token by token, so that large texts need no value tree.
// The caller keeps the structure balanced; commas and colons are placed here.
class JsonWriter {
public:
    explicit JsonWriter(JsonWriteOptions options = {}) : m_options(options) {}

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // A member name inside an object; the next call writes its value.
    void key(QStringView name);
    void key(const char* latin1Name);
    // A member name already in its written form, quotes included (see quoted()).
    void keyQuoted(const QByteArray& quotedName);

    void null();
    void boolean(bool value);
    void integer(std::int64_t value);
    void number(double value); // shortest exact form; not finite as null
    void string(QStringView text);
    // A string given as UTF-8 bytes that need no escaping (digits, fixed names).
    void plainString(const char* text, qsizetype size);
    void value(const JsonValue& value);

    // Member helpers: name and value in one call.
    void member(const char* name, bool value) {
        key(name);
        boolean(value);
    }
    // Without this overload a literal text would be taken for a Boolean.
    void member(const char* name, const char* latin1Text) {
        key(name);
        string(QString::fromLatin1(latin1Text));
    }
    template <std::integral T>
    requires(!std::same_as<T, bool>) void member(const char* name, T value) {
        key(name);
        integer(static_cast<std::int64_t>(value));
    }
    void member(const char* name, QStringView text) {
        key(name);
        string(text);
    }
    void member(const char* name, const QString& text) {
        key(name);
        string(text);
    }

    const QByteArray& text() const { return m_out; }
    QByteArray take() { return std::move(m_out); }
    void reserve(qsizetype bytes) { m_out.reserve(bytes); }

    // The escaped form of one string, quotes included.
    static QByteArray quoted(QStringView text, const JsonWriteOptions& options = {});

private:
    void separate();
    void appendString(QStringView text);

    JsonWriteOptions m_options;
    QByteArray m_out;
    bool m_needComma = false;
};
