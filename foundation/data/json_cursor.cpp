/*
 * A pull parser over a UTF-8 byte buffer that the caller drives. The order is beginDocument; then
 * peek for the next value's kind and the matching read or begin call; then nextMember or
 * nextElement to walk objects and arrays; and finally endDocument. It points into the caller's
 * QByteArray, so that array must outlive the cursor. Strings are first only scanned for their end
 * and escapes, and are decoded when asked for, with a fast path for plain ASCII. Every error
 * throws Fehler with a line and column found by rescanning from the start. The byte size and the
 * nesting depth are bounded by the limits.
 */
#include "foundation/data/json_cursor.h"

#include "foundation/core/error.h"
#include "foundation/text/utf8_check.h"

#include <charconv>
#include <cstring>

namespace {

// Returns -1 for any byte that is not a hex digit.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The text of a string that scanString has already checked, between its quotes.
QString decodeEscaped(const char* p, const char* end) {
    QString result;
    const char* run = p;
    while (p < end) {
        if (*p != '\\') {
            ++p;
            continue;
        }
        // Each run between escapes is decoded on its own, so that an invalid UTF-8
        // sequence cut by an escape becomes its own replacement character.
        if (p > run)
            result.append(QString::fromUtf8(run, p - run));
        // Steps onto the character after the backslash.
        ++p;
        switch (*p) {
        case 'b':
            result.append(QChar(0x08));
            break;
        case 'f':
            result.append(QChar(0x0C));
            break;
        case 'n':
            result.append(QChar(0x0A));
            break;
        case 'r':
            result.append(QChar(0x0D));
            break;
        case 't':
            result.append(QChar(0x09));
            break;
        case 'u': {
            int code = 0;
            // For example, 00E9 gives 0, 0, 14, 9, and so 0xE9.
            for (int i = 1; i <= 4; ++i)
                code = code * 16 + hexDigit(p[i]);
            // Surrogates are kept as they come: a pair forms its character in
            // UTF-16, an unpaired one is left for the writer to replace.
            result.append(QChar(static_cast<char16_t>(code)));
            // Stops on the last hex digit; the ++p below steps past it.
            p += 4;
            break;
        }
        default: // the quote, the backslash and the slash stand for themselves
            // Only '"', '\\' and '/' reach this point after scanString.
            result.append(QChar(static_cast<unsigned char>(*p)));
            break;
        }
        ++p;
        run = p;
    }
    // The text after the last escape, or the whole string when it has no escape.
    if (p > run)
        result.append(QString::fromUtf8(run, p - run));
    return result;
}

// The length of the valid UTF-8 sequence at p, 0 when there is none.
qsizetype utf8Laenge(const char* p, const char* end) {
    return Utf8FolgeLaenge(reinterpret_cast<const unsigned char*>(p), reinterpret_cast<const unsigned char*>(end));
}

} // namespace

JsonCursor::JsonCursor(const QByteArray& utf8, const JsonValue::Limits& limits)
    : m_begin(utf8.constData()), m_p(utf8.constData()), m_end(utf8.constData() + utf8.size()), m_limits(limits) {
    // A buffer that is too large is refused before anything is read.
    if (utf8.size() > limits.maxBytes)
        throw Fehler(QStringLiteral("Die JSON-Daten sind zu groß (%1 Bytes, höchstens %2 Bytes).")
                         .arg(utf8.size())
                         .arg(limits.maxBytes));
}

void JsonCursor::fail(const QString& what) const {
    failAt(m_p, what);
}

// Always throws. Columns count characters, not bytes: UTF-8 continuation bytes are skipped, so a
// two-byte "ä" advances the column by one.
void JsonCursor::failAt(const char* where, const QString& what) const {
    int line = 1;
    int column = 1;
    for (const char* q = m_begin; q < where && q < m_end; ++q) {
        if (*q == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(*q) & 0xC0) != 0x80) {
            ++column;
        }
    }
    throw Fehler(
        QStringLiteral("Die JSON-Daten sind ungültig (Zeile %1, Spalte %2): %3.").arg(line).arg(column).arg(what));
}

// Each fail throws, so each test runs only when the ones before it did not apply. An ASCII
// character is quoted, a control byte is named as such, and a non-ASCII byte is decoded as a whole
// character first.
void JsonCursor::failUnexpected() const {
    if (m_p >= m_end)
        fail(QStringLiteral("unerwartetes Ende der Daten"));
    const unsigned char c = static_cast<unsigned char>(*m_p);
    if (c >= 0x20 && c < 0x7F)
        fail(QStringLiteral("unerwartetes Zeichen \"%1\"").arg(QChar(c)));
    if (c < 0x80)
        fail(QStringLiteral("unerwartetes Steuerzeichen"));
    // The user reads characters, not byte values: a letter is named as it looks.
    const qsizetype laenge = utf8Laenge(m_p, m_end);
    if (laenge == 0)
        fail(QStringLiteral("unerwartetes Zeichen, das nicht in UTF-8 kodiert ist"));
    const QString zeichen = QString::fromUtf8(m_p, laenge);
    // Never empty here, because laenge is above zero.
    const char32_t code = zeichen.toUcs4().value(0);
    if (QChar::isSpace(code))
        fail(QStringLiteral("unerwartetes Leerzeichen"));
    if (!QChar::isPrint(code) || QChar::category(code) == QChar::Other_Format)
        fail(QStringLiteral("unerwartetes unsichtbares Zeichen"));
    fail(QStringLiteral("unerwartetes Zeichen \"%1\"").arg(zeichen));
}

// Reports the first invalid byte of the whole buffer with its position.
void JsonCursor::checkUtf8() const {
    const qsizetype stelle = Utf8FehlerStelle(QByteArrayView(m_begin, m_end - m_begin));
    if (stelle >= 0)
        failAt(m_begin + stelle, QStringLiteral("ein Zeichen, das nicht in UTF-8 kodiert ist"));
}

// Advances one byte per matching letter, so a mismatch is reported at the first byte that differs.
// For example, a buffer ending in "nul" gives "unexpected end".
void JsonCursor::expectWord(const char* word) {
    for (const char* w = word; *w; ++w, ++m_p) {
        if (m_p >= m_end || *m_p != *w)
            failUnexpected();
    }
}

void JsonCursor::beginDocument() {
    // A leading UTF-8 byte order mark is skipped.
    if (m_end - m_p >= 3 && static_cast<unsigned char>(m_p[0]) == 0xEF && static_cast<unsigned char>(m_p[1]) == 0xBB &&
        static_cast<unsigned char>(m_p[2]) == 0xBF)
        m_p += 3;
    skipBlanks();
    // Empty text or text that is only blanks is refused.
    if (m_p == m_end)
        fail(QStringLiteral("der Text ist leer"));
}

void JsonCursor::endDocument() {
    skipBlanks();
    if (m_p != m_end)
        fail(QStringLiteral("weiterer Text nach dem Ende der Daten"));
}

// Looks at the first byte only; a word such as "tx" is refused later by the read call.
JsonCursor::Token JsonCursor::peek() const {
    if (m_p >= m_end)
        failUnexpected();
    switch (*m_p) {
    case '{':
        return Token::Object;
    case '[':
        return Token::Array;
    case '"':
        return Token::String;
    case 't':
        return Token::True;
    case 'f':
        return Token::False;
    case 'n':
        return Token::Null;
    default:
        if (*m_p == '-' || (*m_p >= '0' && *m_p <= '9'))
            return Token::Number;
        // failUnexpected throws, so this case never falls off the end of the function.
        failUnexpected();
    }
}

// m_opened tells the next nextMember or nextElement call that it stands at a container's first
// entry, where a closing bracket needs no comma. With maxDepth 2, the third bracket opened is
// refused.
void JsonCursor::enter() {
    // Checked at the opening bracket, before stepping over it.
    if (++m_depth > m_limits.maxDepth)
        fail(QStringLiteral("zu tief verschachtelt"));
    ++m_p;
    skipBlanks();
    m_opened = true;
}

void JsonCursor::beginObject() {
    if (m_p >= m_end || *m_p != '{')
        failUnexpected();
    enter();
}

void JsonCursor::beginArray() {
    if (m_p >= m_end || *m_p != '[')
        failUnexpected();
    enter();
}

// Returns true with the cursor on the member's value, which the caller must read or skip before
// the next call. Returns false after consuming '}'. After a comma a name is required, so {"a":1,}
// fails.
bool JsonCursor::nextMember() {
    if (m_opened) {
        m_opened = false;
        if (m_p < m_end && *m_p == '}') {
            ++m_p;
            --m_depth;
            return false;
        }
    } else {
        skipBlanks();
        if (m_p < m_end && *m_p == ',') {
            ++m_p;
            skipBlanks();
        } else if (m_p < m_end && *m_p == '}') {
            ++m_p;
            --m_depth;
            return false;
        } else {
            failUnexpected();
        }
    }
    if (m_p >= m_end || *m_p != '"')
        failUnexpected();
    // The name is kept raw and decoded only by name(). For "id", m_name points at 'i', the scan
    // ends just after the closing quote, and the size is 2.
    m_name = m_p + 1;
    m_nameEscaped = scanString();
    m_nameSize = (m_p - 1) - m_name;
    skipBlanks();
    if (m_p >= m_end || *m_p != ':')
        failUnexpected();
    ++m_p;
    skipBlanks();
    return true;
}

// Returns true with the cursor on the next value, and false after consuming ']'. A trailing comma
// returns true, and the following peek then fails on ']'.
bool JsonCursor::nextElement() {
    if (m_opened) {
        m_opened = false;
        if (m_p < m_end && *m_p == ']') {
            ++m_p;
            --m_depth;
            return false;
        }
        return true;
    }
    skipBlanks();
    if (m_p < m_end && *m_p == ',') {
        ++m_p;
        skipBlanks();
        return true;
    }
    if (m_p < m_end && *m_p == ']') {
        ++m_p;
        --m_depth;
        return false;
    }
    failUnexpected();
}

// An unescaped name is compared byte for byte, without being decoded.
bool JsonCursor::nameIs(const char* ascii) const {
    if (m_nameEscaped)
        return name() == QLatin1String(ascii);
    // Bytes that are no ASCII never decode to ASCII characters.
    const std::size_t n = std::strlen(ascii);
    return std::size_t(m_nameSize) == n && std::memcmp(m_name, ascii, n) == 0;
}

QString JsonCursor::name() const {
    return decode(RawString{m_name, m_nameSize, m_nameEscaped});
}

// Expects m_p on the opening quote and leaves it just after the closing one, returning whether any
// escape occurred. It checks escapes and control bytes but not UTF-8; checkUtf8 does that.
bool JsonCursor::scanString() {
    ++m_p; // opening quote
    bool escaped = false;
    for (;;) {
        // Plain characters, the bulk of every string, in a tight loop.
        while (m_p < m_end && *m_p != '"' && *m_p != '\\' && static_cast<unsigned char>(*m_p) >= 0x20)
            ++m_p;
        if (m_p >= m_end)
            fail(QStringLiteral("Zeichenkette ohne Ende"));
        const unsigned char c = static_cast<unsigned char>(*m_p);
        if (c == '"') {
            ++m_p;
            return escaped;
        }
        if (c < 0x20)
            fail(QStringLiteral("Steuerzeichen in einer Zeichenkette"));
        if (c != '\\') {
            ++m_p;
            continue;
        }
        escaped = true;
        ++m_p;
        if (m_p >= m_end)
            fail(QStringLiteral("Zeichenkette ohne Ende"));
        switch (*m_p) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            break;
        case 'u':
            // Needs five bytes: the 'u' and four hex digits.
            if (m_end - m_p < 5)
                fail(QStringLiteral("ungültige Escape-Folge"));
            for (int i = 1; i <= 4; ++i) {
                if (hexDigit(m_p[i]) < 0)
                    fail(QStringLiteral("ungültige Escape-Folge"));
            }
            m_p += 4;
            break;
        default:
            fail(QStringLiteral("ungültige Escape-Folge"));
        }
        ++m_p;
    }
}

// The raw text points into the buffer, without its quotes.
JsonCursor::RawString JsonCursor::readRawString() {
    if (m_p >= m_end || *m_p != '"')
        failUnexpected();
    RawString raw;
    raw.data = m_p + 1;
    raw.escaped = scanString();
    raw.size = (m_p - 1) - raw.data;
    return raw;
}

QString JsonCursor::decode(const RawString& raw) {
    if (raw.escaped)
        return decodeEscaped(raw.data, raw.data + raw.size);
    // Most texts are plain ASCII: their characters are their bytes.
    if (raw.size > 0) {
        // Written on the assumption that the text is all ASCII. At the first byte of 0x80 or above
        // this work is dropped and the whole text is decoded as UTF-8. For example, in "Maß", "Ma"
        // is written and then ß falls back.
        QString text(raw.size, Qt::Uninitialized);
        char16_t* out = reinterpret_cast<char16_t*>(text.data());
        qsizetype i = 0;
        while (i < raw.size && static_cast<unsigned char>(raw.data[i]) < 0x80) {
            out[i] = char16_t(static_cast<unsigned char>(raw.data[i]));
            ++i;
        }
        if (i == raw.size)
            return text;
    }
    return QString::fromUtf8(raw.data, raw.size);
}

QString JsonCursor::readString() {
    return decode(readRawString());
}

// Follows the JSON number syntax. A leading zero ends the integer part, so "01" reads 0 and leaves
// '1' for the next step to refuse.
JsonCursor::Number JsonCursor::readNumber() {
    const char* start = m_p;
    bool whole = true;
    if (m_p < m_end && *m_p == '-')
        ++m_p;
    if (m_p >= m_end || *m_p < '0' || *m_p > '9')
        fail(QStringLiteral("ungültige Zahl"));
    if (*m_p == '0') {
        ++m_p;
    } else {
        while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
            ++m_p;
    }
    if (m_p < m_end && *m_p == '.') {
        whole = false;
        ++m_p;
        if (m_p >= m_end || *m_p < '0' || *m_p > '9')
            fail(QStringLiteral("ungültige Zahl"));
        while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
            ++m_p;
    }
    if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
        whole = false;
        ++m_p;
        if (m_p < m_end && (*m_p == '+' || *m_p == '-'))
            ++m_p;
        if (m_p >= m_end || *m_p < '0' || *m_p > '9')
            fail(QStringLiteral("ungültige Zahl"));
        while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
            ++m_p;
    }
    Number number;
    // A number with no fraction or exponent is tried as `whole` first. One too large for it, such
    // as 12345678901234567890, falls back to a double.
    if (whole) {
        const auto r = std::from_chars(start, m_p, number.whole);
        if (r.ec == std::errc() && r.ptr == m_p)
            return number;
        number.whole = 0;
    }
    // Fractions, exponents and wholes that overflow all count as real numbers.
    number.integer = false;
    const auto r = std::from_chars(start, m_p, number.real);
    if (r.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; only a number too large for a double is refused.
        const char* exponent = start;
        while (exponent < m_p && *exponent != 'e' && *exponent != 'E')
            ++exponent;
        // A negative exponent means the value was too small: "1e-400" reads as 0.0, while "1e400"
        // is refused. The search starts at the mantissa, so a leading '-' does not count.
        const bool tiny = exponent < m_p && exponent[1] == '-';
        if (!tiny)
            fail(QStringLiteral("Zahl außerhalb des Wertebereichs"));
        number.real = 0.0;
    } else if (r.ec != std::errc() || r.ptr != m_p) {
        fail(QStringLiteral("ungültige Zahl"));
    }
    return number;
}

bool JsonCursor::readBoolean() {
    // Any other byte is checked against "false", and a mismatch is reported there.
    if (m_p < m_end && *m_p == 't') {
        expectWord("true");
        return true;
    }
    expectWord("false");
    return false;
}

void JsonCursor::readNull() {
    expectWord("null");
}

// Nested containers go through beginObject and beginArray, so the depth limit also bounds this
// recursion. Strings are scanned without being decoded.
void JsonCursor::skipValue() {
    switch (peek()) {
    case Token::Object:
        beginObject();
        while (nextMember())
            skipValue();
        return;
    case Token::Array:
        beginArray();
        while (nextElement())
            skipValue();
        return;
    case Token::String:
        scanString();
        return;
    case Token::Number:
        readNumber();
        return;
    case Token::True:
    case Token::False:
        readBoolean();
        return;
    case Token::Null:
        readNull();
        return;
    }
}
