#pragma once

#include <QString>
#include <QStringList>

// The download of the maker's messages: a chain of requests on the main thread
// (a POST asking which files exist, then one GET per file), guarded by
// MitteilungenLaeuft; MitteilungenFertig is set when the server named files and
// the chain has ended.

// The server's folder of the messages, ending in "/".
QString MitteilungenBasisAdresse();

// The names a server reply lists: "1" or a reply of four characters or fewer lists
// none; otherwise the last character is dropped, the rest split at ";" and sorted
// without regard to case (duplicates once); only strict bare message file names
// are kept, at most 100.
QStringList MitteilungenAntwortAuswerten(const QString& aAntwort);

// With aAutomatisch only when the switch "Automatisch" is on. Does nothing while a
// download runs. Returns at once; the chain runs in the event loop.
void MitteilungenHerunterladenStarten(bool aAutomatisch);

// Aborts a running download (the start window closes); the flags are left as
// after a download that found nothing.
void MitteilungenHerunterladenAbbrechen();
