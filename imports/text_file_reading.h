#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// Reading of a delimited text file (a spreadsheet export) and splitting of its lines.

// A year group takes 500 students and the record windows list 3000 records; a
// file of 100,000 rows (8 MiB) is read, listed and written within a second, a larger
// one would keep the user waiting for more.
constexpr qint64 ImportDateiHoechstgroesse = 8 * 1024 * 1024;
constexpr int ImportKopfHoechstzahl = 500; // header names, field numbers 1..500
constexpr int ImportNamenLaenge = 100;     // header and link names are cut to this

// The file's lines: a leading UTF-8 byte-order mark skipped, UTF-8 when the rest is
// valid UTF-8 (IstGueltigesUtf8), else Windows-1252; split at CR LF, LF or CR. A missing
// file gives no lines. Throws Fehler for a file above 8 MiB or one holding NUL
// bytes (UTF-16, binary), whose text could only be misread.
// With aNurAnsi the text is always Windows-1252 (files of programs that write ANSI).
QStringList ImportdateiZeilenLesen(const QString& aDatei, bool aNurAnsi = false);
// The same on bytes already read; aName names the file in the messages.
QStringList ImportTextZeilen(const QByteArray& aBytes, const QString& aName, bool aNurAnsi = false);

// Field n (1-based) of the line; see TextFelderTrennen for the rules.
QString TextFeldLesen(int n, const QString& aTrennzeichen, const QString& aZeile, bool aKopfModus);
// Every field of the line at once, entry n-1 as TextFeldLesen(n, ...) gives it, so
// that a line is split only once. The delimiter is the whole text (a longer one
// too); an empty line or an empty delimiter gives the line as its only field. An
// empty field n >= 2 is named "F" + n in header mode; every field loses one
// leading and then one trailing double quote.
QStringList TextFelderTrennen(const QString& aTrennzeichen, const QString& aZeile, bool aKopfModus);
// The same outside header mode as views into the line (aFelder is refilled), so
// that only the fields taken over are copied.
void TextFelderAnsehen(const QString& aTrennzeichen, const QString& aZeile, std::vector<QStringView>& aFelder);

// The header names of the first line: entry n (1..500) is field n's name cut to 100
// characters, empty where the field has none; entry 0 is unused. The list ends at
// the highest named field (its size - 1 is the header count).
QStringList ImportKopfLesen(const QString& aTrennzeichen, const QString& aErsteZeile);
