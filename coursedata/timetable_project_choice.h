#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// Lets the user choose a timetable project (".tx7") in the projects folder and reads
// it: first with the default file password as preset of the prompt, then once more
// with an empty one. On success aDatei holds the chosen file and aMitglieder the
// project's listed members by name ("TvUnterricht.json", "TvLehrer.json", ...), read
// in memory. False when the choice was cancelled, or after two failed prompts ("Passwort
// falsch!" unless the last prompt was cancelled). Throws Fehler when a listed member
// of the project is damaged.
bool TvProjektEinlesen(QString& aDatei, QHash<QString, QByteArray>& aMitglieder);
