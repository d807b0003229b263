#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The two exports of the plan in the planning memory: the hand-over file of the
// suite's substitution-plan module and the examination list for the clipboard.

// Writes the lines whole (through a save file, replacing an existing one), each
// ended by CRLF: in Windows-1252, or in UTF-8 behind its byte-order mark when a line
// holds a letter the code page has not. Raises Fehler naming the file when it cannot
// be written.
void AnsiTextdateiSchreiben(const QString& aDatei, const QStringList& aZeilen);

// The substitution-plan file's lines: the header, a row for every slot with a start,
// then a row for every supervision record with teacher place 1. Every field is
// quoted and followed by ";", with no escaping: the module reads exactly this.
QStringList PruefungsplanCsvZeilen();
// Tells the user which records hold letters the code page has not, before the file
// is written; true when there are none or the user goes on.
bool PruefungsplanZeichenBestaetigt();
// The file aDatei, whole, in Windows-1252 (a letter it has not is "?"); raises Fehler
// when it cannot be written.
void PruefungsplanCsvSchreiben(const QString& aDatei);
// "Prüfungsplan für Vertretungsplaner auslagern": the store prompt, storing the plan,
// the save dialog in PfadAustauschPruefung, the question on letters the code page has
// not, and the file; true when it was written.
bool PruefungsplanAuslagern();

// The examination list of 22 tab-ended fields per line, lines joined by CRLF, the
// title line only before data lines; a slot without start or whose examinee is not
// found is left out; a tab inside a value becomes a blank. Empty without data lines.
QString GesamtpruefungslisteText();
// Puts the list on the clipboard.
void GesamtpruefungslisteKopieren();
