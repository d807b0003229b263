#pragma once

#include "foundation/core/error.h"
#include "foundation/data/ordered_json.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AenderungsSperre;
class DateiSperre;

// Reading and writing of the rights system's files in the shared data folder,
// "benutzer.json" and "rollen.json". Every refusal names the file, since the program
// cannot start without it and only someone who knows which file to mend can help.

// A school's users file holds a few hundred users of some 300 bytes each, its roles file
// a handful of roles: both stay far below 1 MB. A larger file is none of ours and is
// refused before a byte of it is read.
constexpr qint64 RechtedateiHoechstgroesse = 4 * 1024 * 1024;

// The file's bytes; nothing when the name does not exist at all (the first start).
// Fehler naming the file when the name exists but cannot be read (a link without
// target, a loop of links, no right), when it is no regular file (a named pipe, a
// device, a folder: refused at once, without waiting for a writer) or lies above the
// cap. A file of the suite whose link broke must not read as "no file yet": the
// defaults would take its place.
std::optional<QByteArray> RechtedateiLesen(const QString& aDatei);
// The JSON text of such a file. Fehler with the reason alone (the caller names the
// file) when the text is no JSON or not UTF-8 throughout: a byte that is no UTF-8
// would otherwise turn a right such as "Lesen" into another word without a sign.
JsonValue RechtedateiParsen(const QByteArray& aText);
// "Die Datei "x" kann nicht gelesen werden: " followed by the reason.
QString RechtedateiFehlerText(const QString& aDatei, const QString& aGrund);

// The file as its program last read or wrote it: its bytes, or nothing when the
// name did not exist then.
using RechtedateiStand = std::optional<QByteArray>;

// A save refused because another program changed the file since its program last
// read or wrote it: "Die Datei "x" wurde inzwischen von einem anderen Programm
// geändert. ..."; the program then holds the file as it now stands.
class RechtedateiGeaendert : public Fehler {
public:
    explicit RechtedateiGeaendert(const QString& aDatei);

protected:
    // A refusal of the same kind in words of its own.
    struct MitText {};
    RechtedateiGeaendert(MitText, const QString& aText) : Fehler(aText) {}
};

// The bytes a write of the root gives: byte-order mark and compact JSON.
QByteArray RechtedateiText(const JsonValue& aWurzel);

// Writes the file whole: the new text goes beside the file and is renamed into its
// place, so that no program ever reads a half-written file. Where the file's folder
// cannot be written this fails before aWurzel is asked for the text (which may take
// its time). The rename happens under the one lock of the suite that every writer of
// "benutzer.json" and "rollen.json" holds (RechteSperre), and only while the file
// still holds aStand (or is missing), looked at again under that lock just before the
// rename: a save of another program since its writer read the file is never written
// over. Returns the bytes written; nothing when the file held anything else (it
// stays as it was).
// Fehler "Die Datei "x" kann nicht geschrieben werden." when the file cannot be
// written or read, "... wird gerade von einem anderen Programm bearbeitet. ..." when
// another writer holds the lock for too long, "... wird nicht geschrieben, ..." when
// the lock cannot be taken at all.
std::optional<QByteArray> RechtedateiSchreiben(const QString& aDatei, const std::function<JsonValue()>& aWurzel,
                                               const RechtedateiStand& aStand);

// One file of a change of the rights files: the file, its new root and the file as
// its program last read or wrote it.
struct RechtedateiAenderung {
    QString Datei;
    std::function<JsonValue()> Wurzel;
    RechtedateiStand Stand;
};
// Writes the files of one change (a role renamed in the roles and in the users) as
// RechtedateiSchreiben writes one, all or none: under the one lock every file is
// looked at, then every new file is written whole beside its file before the first
// takes its place, and where a later one cannot take its place (or the program stops
// between), the earlier ones are put back as they were. The files lie in one folder.
// Before any file is made, what a stop would leave is recorded in the lock
// (RestJournal); a writer that may not write the lock is refused naming it.
// Returns the bytes written, in order; nothing when a file held anything else than
// its Stand (none is written). The Fehler of a file that cannot be written says that
// the others were not changed either.
std::optional<QList<QByteArray>> RechtedateienSchreiben(const QList<RechtedateiAenderung>& aAenderungen);
// A save of both files that was stopped between its renames (the program killed)
// left what it kept of the first: under the lock both files are put back as they
// stood before that save, from what the lock's journal recorded, and what it left
// beside them is removed. RechteSperre does
// this whenever it takes the lock, so every save does it first; a program that loads
// the roles calls this, too. Raises nothing: without the lock the files are read as
// they stand.
void RechtedateienUnterbrochenAbschliessen(const QString& aDatei);
// A save of a program's whole file: written as RechtedateiSchreiben writes, over
// aGelesen (the file as the program last read or wrote it), which then holds the
// bytes written. When another program changed the file meanwhile nothing is written:
// aNeuLaden loads the file as it now stands, and RechtedateiGeaendert is raised where
// the program had a change of its own (aGeaendert). True when written.
bool RechtedateiSpeichern(const QString& aDatei, const std::function<JsonValue()>& aWurzel, RechtedateiStand& aGelesen,
                          bool aGeaendert, const std::function<void()>& aNeuLaden);
// The file holds aStand now; false also when it cannot be read.
bool RechtedateiHaelt(const QString& aDatei, const RechtedateiStand& aStand);

// The one lock of the rights files ("Rechte.lock" beside aDatei), held for a change
// of both files at once; the writes inside take it as theirs (in this thread). Taken,
// it first finishes what a stopped save left (RechtedateienUnterbrochenAbschliessen).
// Raises as RechtedateiSchreiben does when it cannot be taken.
class RechteSperre {
public:
    explicit RechteSperre(const QString& aDatei);
    ~RechteSperre();
    RechteSperre(const RechteSperre&) = delete;
    RechteSperre& operator=(const RechteSperre&) = delete;

    // The lock held, which keeps the journal of a save (RestJournal), and its file.
    const DateiSperre& Sperre() const;
    const QString& Sperrdatei() const { return FSperrdatei; }

private:
    QString FSperrdatei;
    std::unique_ptr<AenderungsSperre> FSperre;
};

// Test seam: runs under the lock after the look at the files, before each rename.
extern std::function<void()> RechtedateiVorErsetzen;
// Test seam: true makes the second name of a kept rights file fail, as on a file
// system without hard links.
extern bool RechtedateiOhneVerweiseFuerTests;
