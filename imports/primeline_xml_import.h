#pragma once

#include "coursedata/record_arrays.h"
#include "imports/import_changes.h"
#include "imports/import_progress.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class TPrimelineTabellen;
class TPrimelineZeile;

// The import of the PrimeLine XML exports of students and teachers into the open
// year group.

constexpr int PrimelineFaecherHoechstzahl = 15;
constexpr int PrimelineKursfaecher = 25; // "Kurs1Fach" to "Kurs25Fach"

// One student row of the export.
struct tPlnRecSchueler {
    QString plnNachname;
    QString plnVorname;
    QString plnGeburtsdatum;
    QString plnGeschlecht; // "m", "w" or empty
    QString plnPLZ;
    QString plnWohnort;
    QString plnStrasse;
    QString plnKlasse;
    std::array<QString, PrimelineFaecherHoechstzahl> plnFach; // [k - 1] is subject k
    int plnQvNr = 0;                                          // the student of the working copy; 0 = new
};

// One teacher row of the export.
struct tPlnRecLehrer {
    QString plKurzform;
    QString plNachname;
    QString plVorname;
    int plQvNr = 0; // the teacher of the teachers table; 0 = new
};

// The class choice entry of the students without class.
extern const QString PrimelineOhneKlasse;

// The class choice: given the classes of the export, leaves the chosen ones in the
// list; false when cancelled or nothing was chosen.
using TPrimelineKlassenWahl = std::function<bool(QStringList& aKlassen)>;

// What the three check boxes of the window switch on.
struct TPrimelineSchalter {
    bool Abgleichen = true;
    bool Anlegen = true;
    bool Faecher = false;
};

// The text of a subject element, trimmed; "nb" in any letter case is no subject.
QString PrimelineFeldLesen(const TPrimelineZeile& aZeile, const QString& aName);
// The first run of digits of the text as a number; 0 without digits or beyond the
// integer range.
int KlassenstufeAusText(const QString& aText);

// The state of one import run, with the working copies of the students and the
// subjects taken when it starts; the copies are never changed by the import.
class TPrimelineImport {
public:
    TPrimelineImport();

    // ---- students
    // Reads the rows, lets aWahl choose the classes, keeps the students of the chosen
    // classes and matches them. False (after the error "In der Datei wurden keine
    // Schüler gefunden." when there is none) when nothing remains. Fehler for a file
    // that cannot be read.
    bool SchuelerLesen(const QString& aDatei, const TPrimelineKlassenWahl& aWahl);
    bool SchuelerLesen(TPrimelineTabellen& aTabellen, const TPrimelineKlassenWahl& aWahl);
    // A subject text as the short form of the year group's subject, or unchanged
    // (then remembered as missing).
    QString FachZuordnen(const QString& aText);
    // "Einlesen": asks, creates missing subjects and classes, updates and creates the
    // students. True when a student was written.
    bool SchuelerUebernehmen(const TPrimelineSchalter& aSchalter, const TImportFortschritt& aFortschritt);
    void FaecherAnlegen(TImportAenderungen& aAenderungen);
    void KlassenAnlegen();
    // The record's values into the student record; empty values keep what it holds.
    void SchuelerSetzen(tRecSeSchueler& aRec, const tPlnRecSchueler& aPln, bool aFaecher,
                        TImportAenderungen& aAenderungen) const;
    // The subjects of a record, joined by ", ".
    static QString FaecherText(const tPlnRecSchueler& aPln);

    std::vector<tPlnRecSchueler> Schueler;
    int SchuelerVorhanden = 0;
    QStringList Klassen;
    QStringList FehlendeFaecher;

    // ---- teachers
    // False (after the error "In der Datei wurden keine Lehrer gefunden.") when no row
    // has a short form.
    bool LehrerLesen(const QString& aDatei);
    bool LehrerLesen(TPrimelineTabellen& aTabellen);
    // Asks, then gives present teachers their long form and creates the new ones.
    bool LehrerUebernehmen();
    static QString LehrerLangform(const tPlnRecLehrer& aLehrer);

    std::vector<tPlnRecLehrer> Lehrer;
    int LehrerVorhanden = 0;

    TClassSchueler SchuelerKopie;
    TClassFaecher FaecherKopie;

private:
    void FaecherErsetzen(const QStringList& aNamen, const QStringList& aKurzformen);
    // The commands' writing, each run as one change of the year group.
    bool SchuelerSchreiben(const TPrimelineSchalter& aSchalter, const TImportFortschritt& aFortschritt);
    bool LehrerSchreiben();
};
