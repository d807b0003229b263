#pragma once

#include "foundation/files/file_rights.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <sys/types.h>

// Atomic replacement of a file: the bytes go to aDatei + ".~neu", are flushed to
// disk, and that file is renamed over aDatei; the folder is flushed, too. A failure
// leaves the old aDatei as it was and removes the temporary file. The temporary file
// is held under an exclusive lock while it is written, so that a second writer of
// the same target fails instead of mixing its bytes in; a temporary file left behind
// by a writer that died is removed and taken over.
//
// The temporary file is readable by its owner only while it is written; just before
// the rename it gets the rights of the file it replaces (DateiRechteNehmen), so that
// a file of a folder shared by several accounts stays theirs. aModus: the permission
// bits of the new file instead of those of an existing aDatei. Plain text of
// encrypted files is written with 0600. False: SchreibfehlerGrund() says why.
bool DateiAtomarSchreiben(const QByteArray& aDaten, const QString& aDatei, int aModus = -1);

// The same in steps, for a writer that streams its bytes or decides only at the end
// (under a lock, after a last look at the file) whether to replace the file. Nothing
// is replaced without ersetzen(); the destructor removes the temporary file.
class AtomareErsetzung {
public:
    explicit AtomareErsetzung(const QString& aDatei, int aModus = -1);
    ~AtomareErsetzung();
    AtomareErsetzung(const AtomareErsetzung&) = delete;
    AtomareErsetzung& operator=(const AtomareErsetzung&) = delete;

    // The temporary file could be made.
    bool offen() const { return m_fd >= 0; }
    bool schreiben(const char* aDaten, qint64 aLaenge);
    bool schreiben(const QByteArray& aDaten) { return schreiben(aDaten.constData(), aDaten.size()); }
    // Puts the bytes written so far on the disk, so that every file of a change can be
    // complete before the first of them takes its place.
    bool sichern();
    // Flushes the bytes (unless sichern() did since the last write), gives the
    // temporary file the rights of the file as it stands now and renames it over the
    // file. False leaves the file as it was; SchreibfehlerGrund() says why.
    bool ersetzen();

private:
    void verwerfen();
    bool scheitern(const QString& aGrund);

    QString m_datei;
    int m_modus;
    int m_fd = -1;
    bool m_ok = true;
    bool m_gesichert = false;
};

// Why the last write of this thread through the atomic writer failed: a German
// sentence naming the cause and what to do; empty after a success. Taken once.
QString SchreibfehlerGrund();
// aMeldung followed by that reason, where there is one.
QString MitSchreibfehlerGrund(const QString& aMeldung);

// Test seam: runs when the bytes are on disk, before the temporary file gets its
// rights and is renamed (a test ends the program there, or raises).
extern std::function<void(const QString& aDatei)> AtomarVorErsetzen;

// Opens aDatei for appending, never through a link; a missing file is created with
// the rights of a new file (DateiRechteNehmen). The descriptor, or -1 with errno.
int DateiZumAnhaengenOeffnen(const QString& aDatei);

// Why a file could not be opened or written, in German, from errno ("keine
// Berechtigung", "sie ist ein Verweis auf eine andere Datei", ...).
QString DateiFehlerUrsache(int aFehler);

// The mode of files only their user may read: plain text of encrypted files, the
// automatic backups and the settings that hold their key or password.
constexpr int kPrivatDateiModus = 0600;

// Flushes the folder that holds aDatei, so that a rename in it is durable.
void OrdnerSichern(const QString& aDatei);

// The name of the temporary file of aDatei.
QString AtomarTempName(const QString& aDatei);

// Reads a whole file into one buffer of exactly its size, so that plain text leaves
// no copies behind from a growing buffer; false (and empty bytes) when it cannot be
// read completely.
bool DateiGanzLesen(const QString& aDatei, QByteArray& aDaten);

// Writes all bytes to an open file descriptor, resuming after interrupted or short
// writes; false when the system refuses.
bool DateiBytesSchreiben(int fd, const QByteArray& daten);
