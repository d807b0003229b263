/*
 * Converts between QString and Windows-1252 bytes. Decoding maps each byte to one QChar, and
 * encoding maps back, turning anything the code page lacks into "?". The reverse lookup is built
 * from the same table, so the two directions stay consistent.
 */
#include "foundation/text/ansi_codec.h"

#include <QHash>

namespace {

// Bytes 0x80..0x9F of Windows-1252; 0 marks the five undefined ones.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

const QHash<char16_t, unsigned char>& reverseTable() {
    // Built once on first use, and C++ runs a function-local static initialiser only once, even
    // with several threads. Undefined slots are skipped, so no character maps back to them.
    static const QHash<char16_t, unsigned char> table = [] {
        QHash<char16_t, unsigned char> t;
        for (int i = 0; i < 32; ++i) {
            if (kHigh[i] != 0)
                t.insert(kHigh[i], static_cast<unsigned char>(0x80 + i));
        }
        return t;
    }();
    return table;
}

} // namespace

namespace Ansi {

QChar decodeByte(unsigned char b) {
    // Only this range differs from Latin-1; every other byte's value is its own code point.
    // Undefined bytes decode to the C1 control of the same value, so encoding restores them.
    if (b >= 0x80 && b < 0xA0) {
        const char16_t u = kHigh[b - 0x80];
        return QChar(u != 0 ? u : char16_t(b));
    }
    return QChar(char16_t(b));
}

char encodeCharBeyondLatin1(char16_t u) {
    if (u >= 0x80 && u < 0xA0) {
        // The undefined bytes round-trip as their C1 control.
        const unsigned char b = static_cast<unsigned char>(u);
        // A defined slot means its byte stands for another character, so this code point has no
        // byte of its own and becomes "?".
        return kHigh[b - 0x80] == 0 ? static_cast<char>(b) : '?';
    }
    const auto it = reverseTable().constFind(u);
    return it == reverseTable().constEnd() ? '?' : static_cast<char>(*it);
}

QByteArray encode(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A surrogate pair is one character outside the code page: one "?".
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        out.append(encodeChar(c));
    }
    return out;
}

QString decode(const char* data, qsizetype size) {
    QString out;
    // One QChar per byte, so the result's length equals size. Resizing first lets the loop write
    // in place.
    out.resize(size);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < size; ++i)
        dst[i] = decodeByte(static_cast<unsigned char>(data[i]));
    return out;
}

QString decode(const QByteArray& bytes) {
    return decode(bytes.constData(), bytes.size());
}

} // namespace Ansi
