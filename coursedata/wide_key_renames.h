#pragma once

#include <QString>

#include <vector>

class TMemIniFile;

// Records hold keys at their width, and a key is unique: a short form of a subject,
// course, class or teacher that a file holds wider than its record (or with a letter
// its code page lacks) could not be told from another that cuts alike, and a record's
// save would find no row with it; two rows of one key (or of one student Id) would be
// saved over each other. Opening renames each such key, with every reference to it, to
// a form its record holds and no other key or reference has.

struct TSchluesselUmbenennung {
    QString Art; // the record's name: "Fach", "Kurs", "Klasse", "Lehrer", "Schüler"
    QString Alt;
    QString Neu;
    // The key stood in an earlier row already: this row was renamed, and the
    // references stay with the first.
    bool Doppelt = false;
    // The record's name where the key is not what the user knows it by (a student).
    QString Name;
    bool operator==(const TSchluesselUmbenennung&) const = default;
};

// Renames every key of the global file objects that its record cannot hold: to what the
// record keeps of it (blanks at its end dropped) or, where another key or a reference
// to no record has that already (letters compared without regard to case), to the
// first of its cut with 2, 3, ... that none has. Then every row whose key an earlier
// row holds (letters compared without regard to case) gets such a form too, and every
// student whose Id an earlier student has a new Id. Every place that names an old key
// exactly (key_references.h: the tables, the plan's lines and the settings of
// aJahrgangIni, where given) takes the new one, so that each names the record it named
// before; a reference to a twice-held key stays with its first row. The arrays are
// rebuilt when something was renamed. The renames: those of wide keys in the order
// subjects, courses, classes, teachers, each by its old key; then the rows renamed for
// an earlier row's key, in that order and by row, students last.
std::vector<TSchluesselUmbenennung> UeberbreiteSchluesselUmbenennen(TMemIniFile* aJahrgangIni);

// The one message that names each rename; empty when there is none.
QString UeberbreiteSchluesselMeldung(const std::vector<TSchluesselUmbenennung>& aUmbenannt);
