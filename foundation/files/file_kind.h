#pragma once

#include <QString>

#include <functional>
#include <sys/stat.h>

// What stands at a name of the data folder, for the files the suite uses there by
// name (locks, temporaries, the security log, what a stopped save kept): only a
// regular file of one name is one of its own kind. A link, a folder, a named pipe or
// a second name of another file (a hard link) may have been planted by another
// account, and writing through it or opening it wider would reach another file.

// Why aInfo (of lstat or of the opened file) is no regular file of one name, in
// German ("sie ist ein Ordner", ...); empty when it is one.
QString KeineEinfacheDateiGrund(const struct stat& aInfo);

// Why a second name of another file is not used.
QString WeitererNameGrund();

// Where such a thing stands at the name of the temporary file of aDatei
// (AtomarTempName), so that no save of aDatei can make its temporary there:
// " Im Weg steht "<temporary>": <reason>." to append to the refusal; else empty.
// aUrteil judges what stands there instead, for a writer that trusts less.
QString TempHindernis(const QString& aDatei,
                      const std::function<QString(const struct stat&)>& aUrteil = KeineEinfacheDateiGrund);
