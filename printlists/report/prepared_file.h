#pragma once

#include "printlists/report/prepared.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The prepared report saved from the preview and opened into it again: its pages
// with their objects, the bands as they were shown, and the outline, as XML with
// the template's object elements.
namespace report {

inline const QString kBerichtEndung = QStringLiteral("tpr");
// The file dialogs' filter.
inline const QStringList kBerichtFilter{QStringLiteral("Vorbereiteter Bericht (*.tpr)")};

// The XML text; a report beyond the limits of the format is a Fehler "Der
// Bericht ist zu groß, um gespeichert zu werden: <reason>." and nothing is written.
QByteArray BerichtText(const PreparedReport& aBericht);
// Writes atomically; a failure is a Fehler "Die Datei "<path>" kann nicht
// geschrieben werden." and leaves the old file as it was.
void BerichtSpeichern(const PreparedReport& aBericht, const QString& aDatei);

// Reads the file whole or not at all: anything outside the limits of the format
// is a Fehler "Der Bericht <path> kann nicht gelesen werden: <reason>.".
PreparedReport BerichtLaden(const QString& aDatei);
PreparedReport BerichtAusText(const QByteArray& aText, const QString& aName);

} // namespace report
