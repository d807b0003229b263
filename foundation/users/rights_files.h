#pragma once

#include "foundation/data/ordered_json.h"

#include <QByteArray>
#include <QString>

// Reading of the rights system's files in the shared data folder, "benutzer.json" and
// "rollen.json". Every refusal names the file, since the program cannot start without it
// and only someone who knows which file to mend can help.

// A school's users file holds a few hundred users of some 300 bytes each, its roles file
// a handful of roles: both stay far below 1 MB. A larger file is none of ours and is
// refused before a byte of it is read.
constexpr qint64 RechtedateiHoechstgroesse = 4 * 1024 * 1024;

// The file's bytes. Fehler naming the file when it is no regular file (a named pipe, a
// device, a folder: refused at once, without waiting for a writer), lies above the cap
// or cannot be read.
QByteArray RechtedateiLesen(const QString& aDatei);
// The JSON text of such a file. Fehler with the reason alone (the caller names the
// file) when the text is no JSON or not UTF-8 throughout: a byte that is no UTF-8
// would otherwise turn a right such as "Lesen" into another word without a sign.
JsonValue RechtedateiParsen(const QByteArray& aText);
// "Die Datei "x" kann nicht gelesen werden: " followed by the reason.
QString RechtedateiFehlerText(const QString& aDatei, const QString& aGrund);
