#pragma once

#include <QByteArray>
#include <QString>

// "The system's ANSI code page" is Windows-1252, fixed. A character outside it
// becomes "?" when encoding; the five undefined bytes decode to the C1 controls
// of the same number, as the platform does.
namespace Ansi {
QByteArray encode(const QString& text);
QString decode(const QByteArray& bytes);
QString decode(const char* data, qsizetype size);
// The byte of a character beyond Latin-1's own bytes (see encodeChar).
char encodeCharBeyondLatin1(char16_t u);
// The byte of one character, or '?' when Windows-1252 has none. Inline: every record
// text is encoded character by character, and most are Latin-1, their own byte.
inline char encodeChar(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    return encodeCharBeyondLatin1(u);
}
QChar decodeByte(unsigned char b);
} // namespace Ansi
