#pragma once

#include <QString>

#include <sys/types.h>

// The everyday file steps of both programs, each made through the folder seam
// (folder_account.h) on the path as given: nothing is resolved beforehand, so a link
// or a swap on the way is judged by the seam, with the rights of the folder's account.

// Removes the file (a link itself, never what it leads to); true when it was removed.
bool DateiEntfernen(const QString& aDatei);
// Renames aVon to aNach, replacing a file standing there; true when done.
bool DateiUmbenennen(const QString& aVon, const QString& aNach);
// Gives the file or folder the permission bits aModus, on its own descriptor and never
// through a link standing at the name; true when done.
bool DateiModusSetzen(const QString& aPfad, mode_t aModus);
// Adds write for the owner where the file has it not (a copy of a read-only file that
// is to be overwritten or removed later); a missing file does nothing.
void DateiBeschreibbarMachen(const QString& aDatei);
// Whether the file may be opened for writing here: opened for writing and closed at
// once, nothing written, no length changed, never through a link at the name and
// never blocking on a pipe in its place.
bool DateiZumSchreibenOeffenbar(const QString& aDatei);

// Whether both names lead to the same folder (device and inode); false where either
// is no folder.
bool GleicherOrdner(const QString& aEiner, const QString& aAnderer);
// Whether aPfad is aOrdner itself or lies below it: from the nearest folder of aPfad
// that exists, its parents are walked up through handles (each ".." as the kernel
// takes it) and compared with aOrdner by device and inode.
bool OrdnerEnthaelt(const QString& aOrdner, const QString& aPfad);
