#pragma once

#include <QByteArray>
#include <QString>

namespace report {

class Report;

// The template as XML text: fixed order of elements and attributes, attributes
// with their default value left out, numbers in their shortest exact form; so
// saving what was loaded gives the same bytes.
QByteArray VorlageText(const Report& aReport);

// Writes the template atomically; a failure is a Fehler "Die Datei "<path>" kann
// nicht geschrieben werden." and leaves the old file as it was.
void VorlageSpeichern(const Report& aReport, const QString& aDatei);

} // namespace report
