#pragma once

#include <QSet>
#include <QString>

#include <vector>

class TMemIniFile;
class MemTable;
struct MemColumn;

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

// The first form of aSchluessel its key column holds that aVergeben (keys in
// keyCompareForm) lacks: what the column keeps of it, else that cut with 2, 3, ... ("3"
// becomes "32"); taken into aVergeben. The opening renames doubles so, and so does every
// path that would make a record of a key another row holds.
QString FreieSchluesselForm(const QString& aSchluessel, const MemColumn& aSpalte, QSet<QString>& aVergeben);
// The keys of a table's key column (its first), in keyCompareForm; an empty one names none.
QSet<QString> VergebeneSchluessel(const MemTable& aTabelle);
// aWunsch where no row of aTabelle holds it (letter case aside) and its record keeps it
// whole, else the free form FreieSchluesselForm gives.
QString FreierSchluessel(const MemTable& aTabelle, const QString& aWunsch);
