#pragma once

#include <QString>

#include <sys/types.h>

// A file is known by what it is, not by the path that names it: two names lead to the
// same file when they stand for the same device and inode (a hard link, a folder
// mounted a second time, a symbolic link); where no file stands yet, by the canonical
// path, compared exactly, as this file system tells names apart. So another file of
// the same name in another folder, or of a name in other letter case, is another file.
struct TDateiKennung {
    bool Vorhanden = false; // a file stands there: known by Geraet and Knoten
    dev_t Geraet = 0;
    ino_t Knoten = 0;
    QString Pfad; // the canonical path where none stands (yet)

    bool operator==(const TDateiKennung& aAndere) const;
};

// What aDatei names: the file its path leads to (links followed), or the canonical path
// of a name where nothing stands yet, or where what stands there cannot be looked at.
TDateiKennung DateiKennung(const QString& aDatei);

// Whether both names lead to the same file.
bool GleicheDatei(const QString& aEine, const QString& aAndere);

// Whether anything stands at aDatei, a link that leads nowhere included.
bool NameBelegt(const QString& aDatei);
