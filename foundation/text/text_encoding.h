#pragma once

#include <QByteArray>
#include <QString>

// How a text file is stored: UTF-8 (with or without byte-order mark) or the
// system's ANSI code page (Windows-1252).
enum class TextEncoding { Utf8, Utf8Bom, Ansi };

// Decodes file bytes in the given encoding (a UTF-8 byte-order mark is skipped).
QString TextDekodieren(const QByteArray& bytes, TextEncoding encoding);
// Encodes text for a file; Utf8Bom puts the byte-order mark in front.
QByteArray TextKodieren(const QString& text, TextEncoding encoding);
// Text for a file that readers take in the code page: Windows-1252 when it holds the
// text exactly (the bytes as ever), else UTF-8 behind the byte-order mark that tells
// the readers, so that no letter becomes "?".
QByteArray TextKodierenOhneVerlust(const QString& text);
