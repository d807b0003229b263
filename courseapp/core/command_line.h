#pragma once

#include <QString>
#include <QStringList>

// The command line of the course program: "/file:" followed by the path of a
// year-group file (the launcher puts it between double quotes), and "/new" for a
// new year group. Both prefixes are case-sensitive.
struct TKommandozeile {
    QString Datei;    // the file to open; empty: none
    bool Neu = false; // a new year group
};

// aArgumente without the program itself. Every "/file:" argument whose rest names
// an existing file (one pair of surrounding double quotes dropped) becomes the file,
// a later one replacing an earlier one; the first argument beginning with "/new"
// sets Neu and clears the file.
TKommandozeile KommandozeileLesen(const QStringList& aArgumente);
