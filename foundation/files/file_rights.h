#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// The rights a file written into a folder gets. It keeps the owner (where the writer
// may: as root), group, mode and access ACL of the file it replaces; a new file takes
// the folder's group and 0666 less the umask, with group read and write where the
// folder is group-writable. So a data folder shared by the accounts of one group works
// for every member, whatever their umask and whether or not the folder is setgid. Its
// owner is whoever makes it: root in another's folder makes it as him (AlsOrdnerKonto).
struct DateiRechte {
    QString datei;        // named in a refusal
    bool ersetzt = false; // an existing file is replaced
    uid_t eigentuemer = uid_t(-1);
    gid_t gruppe = gid_t(-1); // -1: none to set
    mode_t modus = 0600;
    QByteArray acl; // "system.posix_acl_access" as stored; empty: none to keep
};
DateiRechte DateiRechteNehmen(const QString& aDatei, int aModus = -1);

// Gives the open file aRechte. What cannot be kept is let go where nobody loses
// access by it: a group or access list that grants nothing beyond what everyone
// else has, an owner who can still read the file (by his own entry, a group the
// group database puts him in, or as everyone), a mode the file system cannot hold.
// Otherwise false (errno set), and aGrund says which right of the file and what to
// do.
bool DateiRechteGeben(int fd, const DateiRechte& aRechte, QString* aGrund = nullptr);

// Makes the folder aOrdner in an existing parent as a new file there is made: of the
// parent's group, with group write where the parent has it, made by root in another's
// folder as that account. False when it cannot be made; one that exists stays as it is.
bool OrdnerAnlegen(const QString& aOrdner);

// Makes aOrdner with every folder above it that is missing, each by OrdnerAnlegen, so
// that what the suite makes in another's folder is his as the folders beside it.
// True when aOrdner is a folder afterwards, one that was there before included.
bool OrdnerPfadAnlegen(const QString& aOrdner);
