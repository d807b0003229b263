#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// ZIP archives built and read in memory (libzip over a buffer), so that the plain
// content of an encrypted file never lies in a folder. Every member is written with
// Deflate, also where storing would be smaller. Archives from outside are read under
// size caps, and a member name that would leave the folder it is unpacked into is
// refused.

// Caps for reading; the defaults are far above what a year group or a timetable
// project holds.
struct TZipGrenzen {
    qint64 MaxMitglied = qint64(256) * 1024 * 1024; // uncompressed bytes of one member
    qint64 MaxGesamt = qint64(1024) * 1024 * 1024;  // uncompressed bytes of all members read
    int MaxMitglieder = 65535;                      // entries of the archive
};

// A relative name of "/"-separated parts, none of them empty, "." or "..", without
// "\", ":" or control characters: it stays inside any folder it is unpacked into.
bool ZipMitgliedNameSicher(const QString& aName);

// Collects the members and builds the archive at once.
class TZipSchreiber {
public:
    // False (and nothing added) for an unsafe name or one already added.
    bool Hinzufuegen(const QString& aName, const QByteArray& aDaten);
    int Anzahl() const { return int(m_mitglieder.size()); }
    // The archive bytes, members in the order added; false (aArchiv empty) when the
    // library failed anywhere, the closing of the archive included.
    bool Erzeugen(QByteArray& aArchiv) const;

private:
    struct Mitglied {
        QString name;
        QByteArray daten;
    };
    QList<Mitglied> m_mitglieder;
};

// Reads members of an archive held in memory. The bytes given to Oeffnen are kept
// (shared, not copied) while the reader lives.
class TZipLeser {
public:
    explicit TZipLeser(const TZipGrenzen& aGrenzen = {});
    ~TZipLeser();
    TZipLeser(const TZipLeser&) = delete;
    TZipLeser& operator=(const TZipLeser&) = delete;

    // False when the bytes are no consistent ZIP archive or hold more entries than
    // the cap; a reader opened before is closed first.
    bool Oeffnen(const QByteArray& aArchiv);
    bool Offen() const;
    void Schliessen();

    // The member names in archive order (directory entries included).
    QStringList Namen() const;
    // Exact comparison, letter case included.
    bool Enthaelt(const QString& aName) const;
    // The member's uncompressed bytes. False (aDaten empty) when it is missing, larger
    // than a cap allows, or its data are damaged (its checksum does not match).
    bool Lesen(const QString& aName, QByteArray& aDaten);

    // Compression method of a member as the archive records it (8 = Deflate); -1 when
    // it is missing.
    int Methode(const QString& aName) const;

private:
    qint64 indexVon(const QString& aName) const;

    struct Impl;
    std::unique_ptr<Impl> d;
};

// Writes a member's bytes below aZielordner under its own name (sub-folders are
// created), mode 0600, replacing a file of that name atomically. aZielordner is taken
// as given, never resolved: each step goes through the folder seam, which judges the
// way. False for an unsafe name, a link or other non-file among the member's own
// folders or at its name, or a failed step.
bool ZipMitgliedAblegen(const QString& aZielordner, const QString& aName, const QByteArray& aDaten);
