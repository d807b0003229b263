#pragma once

#include <QString>

// Reversible scrambling of short passwords kept in the suite's own settings files.
// Every program of the suite must use these same values, or it cannot read back
// what another one wrote.
namespace Verschleierung {
constexpr unsigned char Startwert = 0xA7;      // first value of the running key
constexpr int Schritt = 13;                    // key step per position
constexpr int Versatz = 317;                   // keeps every group at three digits (100..744)
constexpr char Fuelltext[] = "kR7#mVq2!Lw9Zt"; // pads texts shorter than ten characters
constexpr int MaxLaenge = 50;
} // namespace Verschleierung

// The text (in the ANSI code page) as a string of decimal digits, three per byte;
// empty for an empty text or one longer than 50 characters.
QString TextVerschleiern(const QString& aText);
// The inverse; empty for a code of 35 digits or fewer or one that was tampered with.
QString TextEntschleiern(const QString& aCode);
