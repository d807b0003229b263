#pragma once

#include <QByteArray>
#include <QString>

namespace report {

class Report;

// Reads a template file (or a Qt resource) into aZiel. Anything outside the limits
// of the format, an unknown element or a newer version is a Fehler "Die
// Formularvorlage <path> kann nicht gelesen werden: <reason>."; aZiel is then
// left as it was. Unknown attributes are ignored.
void VorlageLaden(Report& aZiel, const QString& aDatei);
// The same from bytes; aName stands for the file in the message and becomes the
// report's source.
void VorlageAusText(Report& aZiel, const QByteArray& aText, const QString& aName);

} // namespace report
