#pragma once

#include "foundation/text/text_encoding.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The suite's ini files hold at most some thousand keys (a few hundred KB); a file
// above 8 MiB is refused by every ini reader with a Fehler naming it.
constexpr qint64 IniDateiHoechstgroesse = 8 * 1024 * 1024;

// Encoding of ini (and other text) files: UTF-8 when the bytes are valid UTF-8
// (Utf8Bom when they begin with the byte-order mark), else ANSI. An empty or
// pure 7-bit text is UTF-8.
TextEncoding KodierungErmitteln(const QByteArray& aBytes);
// The text of bytes that other programs may have written with a UTF-16 byte-order
// mark, too (year-group members, the maker's messages): UTF-16 by its mark, else in
// the encoding KodierungErmitteln finds, so that a UTF-8 mark in front of bytes that
// are no UTF-8 reads them as Windows-1252, as the ini files are read.
QString TextMitKennungDekodieren(const QByteArray& aBytes);
// The same for a file; a missing or unreadable file counts as empty (Utf8).
TextEncoding DateiKodierungErmitteln(const QString& aDatei);
// Longer than 2 bytes and beginning EF BB BF.
bool HatUtf8Bom(const QByteArray& aBytes);
// The bytes from aStart (0-based) to the end are UTF-8 by the suite's one rule
// (foundation/text/utf8_check.h): no overlong form, no surrogate, nothing cut off.
bool IstGueltigesUtf8(const QByteArray& aBytes, int aStart);

// The suite's quoted ini texts. Each call reads or updates the file on its own.
// A file above IniDateiHoechstgroesse is refused with Fehler, not read as missing.
//
// The value of the key, with one pair of enclosing double quotes removed; aVorgabe
// (unquoted the same way) when the key is missing. A file that is missing, cannot be
// read or lacks the section gives aVorgabe unchanged.
QString IniTextLesen(const QString& aDatei, const QString& aSection, const QString& aKey, const QString& aVorgabe);
// An integer value, 0 false and any other number true; aVorgabe when the file,
// the section or the key is missing or the value is no number.
bool IniSchalterLesen(const QString& aDatei, const QString& aSection, const QString& aKey, bool aVorgabe);
// An integer value (decimal, or hexadecimal after "$" or "0x"); aVorgabe when the
// file, the section or the key is missing or the value is no number.
int IniZahlLesen(const QString& aDatei, const QString& aSection, const QString& aKey, int aVorgabe);
// Writes the value between double quotes (a quote already at the front or the
// end is not doubled; an empty value stays empty), in the file's own encoding.
// Raises Fehler when the file cannot be written or the key or value would break
// the line structure of the file. aModus as for TIniFile (0600 for a file that
// holds secrets).
void IniTextSchreiben(const QString& aDatei, const QString& aSection, const QString& aKey, const QString& aWert,
                      int aModus = -1);
// Writes the decimal integer; raises Fehler like IniTextSchreiben.
void IniZahlSchreiben(const QString& aDatei, const QString& aSection, const QString& aKey, int aWert);

// Line syntax shared by the in-memory ini and the file ini.
namespace IniSyntax {

struct Zeile {
    enum class Art { Leer, Kommentar, Abschnitt, Eintrag, Sonstiges };
    Art art = Art::Leer;
    QString name; // section name or key, trimmed
    QString wert; // the text after the first "=", trimmed
};

// Classifies one line: blank, ";" comment, "[section]", "key=value" or anything else.
Zeile ZeileLesen(const QString& aZeile);
// Splits a text at LF, a CR before it dropped; a final line break adds no line.
QStringList ZeilenTrennen(const QString& aText);
// The form in which section and key names are compared: trimmed, case folded.
QString NameFalten(const QString& aName);
// An integer as the classic ini reader takes it: optional sign, decimal, or
// hexadecimal after "$" or "0x"; false for anything else or a value beyond int.
bool ZahlLesen(const QString& aText, int& aZahl);
// Whether aText holds a CR or LF, which no ini line can.
bool HatZeilenumbruch(const QString& aText);
// Raises Fehler when the section, key or value cannot be written as one line
// that reads back the same.
void NamenPruefen(const QString& aSection, const QString& aKey, const QString& aWert);

} // namespace IniSyntax
