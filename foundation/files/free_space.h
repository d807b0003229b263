#pragma once

#include <QString>

#include <functional>

// Bytes that an ordinary user may still write into aOrdner (the nearest existing
// folder above it when it does not exist yet); -1 when that cannot be told.
qint64 FreierPlatz(const QString& aOrdner);

// Tests answer for the disk: while set, FreierPlatz asks this instead; an empty
// function gives the disk's own answer again.
using FreierPlatzFn = std::function<qint64(const QString& aOrdner)>;
void FreierPlatzErsetzen(FreierPlatzFn aErsatz);

// A size as the boxes show it, in units of 1024: "850 KiB", "1,6 GiB".
QString GroesseText(qint64 aBytes);
