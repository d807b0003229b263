#pragma once

#include "foundation/data/ordered_json.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// A pull reader over JSON text: the caller walks the text value by value and takes
// only what it needs, so that large texts need no value tree. It is the one grammar
// of the suite's JSON: JsonValue::parse is built on it, and every text it reads to
// the end is one that JsonValue::parse accepts. Faults throw Fehler with the same
// German texts (line and column) as JsonValue::parse, at the same places.
//
// Walking an object:
//     cursor.beginObject();
//     while (cursor.nextMember()) {
//         if (cursor.nameIs("Name")) ... read the value ... else cursor.skipValue();
//     }
// Every value must be read or skipped before the next member or element is asked for.
class JsonCursor {
public:
    enum class Token { Object, Array, String, Number, True, False, Null };
    struct Number {
        bool integer = true;    // no fraction, no exponent, and within 64 bits
        std::int64_t whole = 0; // for an integer
        double real = 0.0;      // for every other number
    };

    // The text must outlive the cursor. Fehler when it exceeds the byte limit.
    JsonCursor(const QByteArray& utf8, const JsonValue::Limits& limits);
    JsonCursor(QByteArray&& utf8, const JsonValue::Limits& limits) = delete;

    // Before the top-level value: skips a byte-order mark and blanks; an empty text is
    // a Fehler. After it: only blanks may follow.
    void beginDocument();
    void endDocument();

    // The kind of the value at the cursor; Fehler when no value starts there.
    Token peek() const;

    // Containers. nextMember reads the next member's name and its colon; nextElement
    // only steps to the next element. Both give false after the closing bracket.
    void beginObject();
    bool nextMember();
    void beginArray();
    bool nextElement();

    // The name that nextMember read, compared exactly: an escaped name is decoded
    // first. ascii holds only characters below U+0080.
    bool nameIs(const char* ascii) const;
    QString name() const;
    // The name as it stands in the text, between the quotes, and whether it holds
    // escapes (without them these bytes are its UTF-8 form, or invalid UTF-8).
    const char* nameData() const { return m_name; }
    qsizetype nameSize() const { return m_nameSize; }
    bool nameEscaped() const { return m_nameEscaped; }

    // Scalars. Invalid UTF-8 inside a string becomes U+FFFD; a \u escape of a
    // surrogate is kept as it comes.
    QString readString();
    // A string as it stands in the text, between its quotes, checked but not decoded
    // (it stays valid as long as the text); decode() gives what readString gives.
    struct RawString {
        const char* data = nullptr;
        qsizetype size = 0;
        bool escaped = false;
    };
    RawString readRawString();
    static QString decode(const RawString& raw);
    Number readNumber();
    bool readBoolean();
    void readNull();
    // Steps over the value, checking it as strictly as reading it would.
    void skipValue();

    // The whole text, once it has been read: Fehler at the first byte that is no part
    // of a valid UTF-8 sequence ("ein Zeichen, das nicht in UTF-8 kodiert ist"), for
    // readers that must not take a replacement character for the text.
    void checkUtf8() const;

    [[noreturn]] void fail(const QString& what) const;

private:
    [[noreturn]] void failAt(const char* where, const QString& what) const;
    [[noreturn]] void failUnexpected() const;
    void skipBlanks() {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }
    void expectWord(const char* word);
    void enter();
    // Checks a string and steps over it; true when it holds escapes.
    bool scanString();
    const char* scanEscape(const char* p) const;

    const char* m_begin;
    const char* m_p;
    const char* m_end;
    JsonValue::Limits m_limits;
    int m_depth = 0;
    // Set by beginObject / beginArray: the next step finds no comma before its entry.
    bool m_opened = false;
    const char* m_name = nullptr;
    qsizetype m_nameSize = 0;
    bool m_nameEscaped = false;
};
