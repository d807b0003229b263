#pragma once

#include <QByteArray>
#include <QString>

// Atomic replacement of a file: the bytes go to aDatei + ".~neu", are flushed to
// disk, and that file is renamed over aDatei; the folder is flushed, too. A failure
// leaves the old aDatei as it was and removes the temporary file. The temporary file
// is held under an exclusive lock while it is written, so that a second writer of
// the same target fails instead of mixing its bytes in; a temporary file left behind
// by a writer that died is taken over.
//
// aModus: the permission bits of the new file; -1 keeps those of an existing aDatei
// (a new file gets 0666 less the umask). Plain text of encrypted files is written
// with 0600.
bool DateiAtomarSchreiben(const QByteArray& aDaten, const QString& aDatei, int aModus = -1);

// The same replacement in two steps, for files that must change together: Schreiben
// puts the whole new content beside aDatei (flushed, the temporary file locked),
// Einsetzen renames it into place. So every file of a change can be complete before
// the first of them takes its place. A temporary file not put in place is removed
// when the object ends.
class AtomarerErsatz {
public:
    explicit AtomarerErsatz(const QString& aDatei, int aModus = -1);
    ~AtomarerErsatz();
    AtomarerErsatz(const AtomarerErsatz&) = delete;
    AtomarerErsatz& operator=(const AtomarerErsatz&) = delete;

    bool Schreiben(const QByteArray& aDaten);
    // Only after Schreiben succeeded.
    bool Einsetzen();

private:
    void Verwerfen();

    QByteArray FZiel;
    QByteArray FTemp;
    int FModus;
    int FFd = -1;
};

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
