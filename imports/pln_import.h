#pragma once

#include "imports/import_progress.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class TClassFaecher;
class TClassSchueler;
class TMemIniFile;

// The PLN text file of PrimeLine: "NAM" lines name the students, "SUB" lines give
// their subjects with points.

constexpr int PlnSchuelerHoechstzahl = 500;
constexpr int PlnFaecherHoechstzahl = 20; // subject slots of a student
constexpr int PlnZuordnungenHoechstzahl = 100;
constexpr int PlnZuordnungLaenge = 10;

struct TPlnSchueler {
    QString Nummer;                                    // at most 100 characters
    QString Vorname;                                   // 100
    QString Nachname;                                  // 100
    QString Geburtsdatum;                              // 10
    QString Klasse;                                    // 10
    QString Geschlecht;                                // 10
    std::array<QString, PlnFaecherHoechstzahl> Fach;   // 5 each
    std::array<QString, PlnFaecherHoechstzahl> Punkte; // 2 each
    int QvNr = 0;                                      // the matching student of the year group's copy; 0 = not present
    // The texts the fields above were cut from, whole, so that the writing can name
    // what the year group keeps of them.
    struct {
        QString Vorname;
        QString Nachname;
        QString Geburtsdatum;
        QString Klasse;
    } Datei;
};
using TPlnSchuelerListe = std::vector<TPlnSchueler>;

// One pair of the subject assignment: a subject of the year group and the code the
// file uses for it.
struct TPlnZuordnung {
    QString FachTavo;
    QString FachPln;
    bool operator==(const TPlnZuordnung&) const = default;
};
using TPlnZuordnungen = std::vector<TPlnZuordnung>;

// Field n (1-based) of a line, split at "," as the delimited-text import splits.
QString PlnFeld(int n, const QString& aZeile);

// The students of the lines (at most 500), each matched by "Nachname, Vorname"
// (exact) among aSchueler.
TPlnSchuelerListe PlnZeilenLesen(const QStringList& aZeilen, const TClassSchueler& aSchueler);
// The same for a file read in ANSI, with the text import's caps (Fehler for a file
// above 16 MiB or one holding NUL bytes); a missing file gives no students.
TPlnSchuelerListe PlnDateiLesen(const QString& aDatei, const TClassSchueler& aSchueler);
int PlnVorhandene(const TPlnSchuelerListe& aListe);

// The pairs of section "PlnImport", up to the first pair with an empty side.
TPlnZuordnungen PlnZuordnungenLesen(const TMemIniFile& aIni);
// Replaces the section by the pairs whose two sides are both non-empty (at most 100,
// each side cut to 10 characters).
void PlnZuordnungenSpeichern(TMemIniFile& aIni, const TPlnZuordnungen& aPaare);

// The file's subjects (lower-cased, each once, in file order) that neither equal a
// subject of the year group nor reach one through a pair, letter case ignored.
QStringList PlnNichtZuordenbareFaecher(const TPlnSchuelerListe& aListe, const TClassFaecher& aFaecher,
                                       const TPlnZuordnungen& aPaare);
// Warns about the unassignable subjects (OK and Cancel); false for Cancel.
bool PlnFaecherPruefen(const QStringList& aNichtZuordenbar);

// Creates the students of the file that are not present, after asking; stops
// silently when the students of the copy and the new ones reach 500; names the fields
// the records keep otherwise than the file has them. The window's copy aKopie stays as
// it was. True when students were created.
bool PlnNeueSchuelerAnlegen(const TPlnSchuelerListe& aListe, const TClassSchueler& aKopie,
                            const TImportFortschritt& aFortschritt);
