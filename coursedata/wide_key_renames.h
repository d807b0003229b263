#pragma once

#include <QString>

#include <vector>

// Records hold keys at their width: a short form of a subject, course, class or teacher
// that a file holds wider than its record (or with a letter its code page lacks) could
// not be told from another that cuts alike, and a record's save would find no row with
// it. Opening renames each such key, with every reference to it, to a form its record
// holds and no other key has.

struct TSchluesselUmbenennung {
    QString Art; // the record's name: "Fach", "Kurs", "Klasse", "Lehrer"
    QString Alt;
    QString Neu;
    bool operator==(const TSchluesselUmbenennung&) const = default;
};

// Renames every key of the global file objects that its record cannot hold: to what the
// record keeps of it (blanks at its end dropped) or, where another key has that already
// (letters compared without regard to case), to the first of its cut with 2, 3, ... that
// none has. Every cell that names the old key exactly takes the new one: the key's rows
// and the references the short-form renames reach, and also the subject and class of
// the examination boards and the subject of the examinations, so that each names the
// record it named before. The arrays are rebuilt when something was renamed. The renames
// in the order subjects, courses, classes, teachers, each by its old key.
std::vector<TSchluesselUmbenennung> UeberbreiteSchluesselUmbenennen();

// The message that names each rename; empty when there is none.
QString UeberbreiteSchluesselMeldung(const std::vector<TSchluesselUmbenennung>& aUmbenannt);
