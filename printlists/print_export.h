#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The rows a list writes while its report is prepared, for the spreadsheet
// program: a semicolon-separated text file, saved under a chosen name or opened
// with the desktop's program for ".csv".
namespace drucklisten {

// One row: cells 1..exAnzSpalte of exFeld are in use; cell 0 stays empty.
struct RecDrExport {
    int exAnzSpalte = 0;
    QStringList exFeld;
};
// Row 0 stays empty.
using ArrDrExport = std::vector<RecDrExport>;

constexpr int kDrExportMaxZeilen = 10000;
constexpr int kDrExportMaxSpalten = 100;

inline const QString kAbschnittDruckExport = QStringLiteral("DruckExport");

// Makes row aZeile (1..10000) exist with room for aSpalten cells (0 means 10, at
// most 100) and empties it; rows in between come new and empty.
void DruckExportZeileAnlegen(int aZeile, int aSpalten, ArrDrExport& aTabelle);
// Writes the text into cell aSpalte of row aZeile and advances aSpalte; a cell
// outside the row's cells changes nothing and does not advance.
void DruckExportFeldSetzen(int aZeile, int& aSpalte, const QString& aText, ArrDrExport& aTabelle);

// Rows 1 to the last (at most 10000), one line each in Windows-1252 ended by CR LF
// (a letter the code page has not is "?"); every cell enclosed in double quotes and
// followed by ";" (a double quote inside doubled); a row without cells gives an
// empty line.
QByteArray DruckExportCsvText(const ArrDrExport& aTabelle);
// Tells the user which rows hold letters the code page has not, before the file is
// written; true when there are none or the user goes on.
bool DruckExportZeichenBestaetigt(const ArrDrExport& aTabelle);
// Writes the text atomically; a failure is the Fehler "Die Datei "<path>" kann
// nicht geschrieben werden." and leaves an existing file as it was.
void DruckExportCsvSchreiben(const ArrDrExport& aTabelle, const QString& aPfad);

// The save dialog "Export in Exceldatei" at the path remembered under aSchluessel
// (section "DruckExport" of aIniDatei, aVorgabe without one); after a successful
// write the path is remembered and "Datei erfolgreich gespeichert." shown. False
// when cancelled (also at the question on letters the code page has not) or the
// file could not be written (its message shown).
bool DruckExportSpeichern(const QString& aVorgabe, const QString& aIniDatei, const QString& aSchluessel,
                          const ArrDrExport& aTabelle);

// After the question on letters the code page has not (a cancel writes nothing),
// writes the file (its folder created, one level) and opens it with the desktop's
// program for ".csv"; when that cannot be started the file stays and "Excel kann
// nicht gefunden werden." is shown. False on any failure (its message shown).
bool DruckExportExcel(const QString& aPfad, const ArrDrExport& aTabelle);

} // namespace drucklisten
