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
// The byte of one character, or '?' when Windows-1252 has none.
char encodeChar(QChar c);
QChar decodeByte(unsigned char b);
} // namespace Ansi
