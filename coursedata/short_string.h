#pragma once

#include "foundation/text/ansi_codec.h"

#include <QByteArray>
#include <QString>

#include <compare>
#include <cstring>

// A fixed-width record text of at most N single-byte characters in Windows-1252,
// kept with its length. Text assigned to it is converted to the code page (a
// character outside it becomes "?") and cut to its first N characters, silently.
// Comparisons compare the bytes, unsigned, a shorter prefix first.
template <int N> class ShortString {
    static_assert(N > 0 && N < 256, "a short string holds 1 to 255 characters");

public:
    static constexpr int Capacity = N;

    ShortString() = default;
    ShortString(const QString& text) { assign(text); }
    ShortString(const char* utf8) { assign(QString::fromUtf8(utf8)); }
    template <int M> ShortString(const ShortString<M>& other) { setBytes(other.data(), other.length()); }

    ShortString& operator=(const QString& text) {
        assign(text);
        return *this;
    }
    ShortString& operator=(const char* utf8) {
        assign(QString::fromUtf8(utf8));
        return *this;
    }
    template <int M> ShortString& operator=(const ShortString<M>& other) {
        setBytes(other.data(), other.length());
        return *this;
    }

    void assign(const QString& text) {
        int n = 0;
        const qsizetype size = text.size();
        for (qsizetype i = 0; i < size && n < N; ++i) {
            const QChar c = text.at(i);
            // A surrogate pair is one character outside the code page: one "?".
            if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate())
                ++i;
            m_data[n++] = Ansi::encodeChar(c);
        }
        m_length = static_cast<unsigned char>(n);
    }
    // Takes the bytes as they are, cut to N.
    void setBytes(const char* bytes, int length) {
        const int n = length < 0 ? 0 : (length > N ? N : length);
        if (n > 0)
            std::memmove(m_data, bytes, std::size_t(n));
        m_length = static_cast<unsigned char>(n);
    }
    void clear() { m_length = 0; }

    QString toString() const { return Ansi::decode(m_data, m_length); }
    QByteArray bytes() const { return QByteArray(m_data, m_length); }
    const char* data() const { return m_data; }
    int length() const { return m_length; }
    bool isEmpty() const { return m_length == 0; }

    template <int M> std::strong_ordering operator<=>(const ShortString<M>& other) const {
        const int n = length() < other.length() ? length() : other.length();
        const int c = n > 0 ? std::memcmp(m_data, other.data(), std::size_t(n)) : 0;
        if (c != 0)
            return c < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
        return length() <=> other.length();
    }
    template <int M> bool operator==(const ShortString<M>& other) const {
        return length() == other.length() && std::memcmp(m_data, other.data(), std::size_t(length())) == 0;
    }

private:
    unsigned char m_length = 0;
    char m_data[N] = {};
};

// Short forms compared with the case switch off: only the letters a to z count as
// their upper-case forms; every other character, umlauts included, must match exactly.
inline QString KurzformGross(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return out;
}
inline bool KurzformenGleich(const QString& a, const QString& b, bool cs) {
    return cs ? a == b : KurzformGross(a) == KurzformGross(b);
}

// The named widths of the keys.
using StrKurzFa = ShortString<5>;   // subject short form
using StrLangFa = ShortString<100>; // subject long form
using StrKurzKl = ShortString<10>;  // class short form
using StrLangKl = ShortString<50>;  // class long form
using StrKurzKu = ShortString<8>;   // course short form
using StrLangKu = ShortString<50>;  // course long form
using StrKurzLe = ShortString<5>;   // teacher abbreviation
