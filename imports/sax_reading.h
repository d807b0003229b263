#pragma once

#include "coursedata/one_based_array.h"
#include "imports/saxsvs_export.h"

#include <QString>

#include <functional>
#include <memory>

class TClassSchueler;
class TStringList;

// The work state of one SaxSVS import: the current teachers, the classes of the
// school year and the students of the chosen classes, in fixed-capacity lists that
// are allocated once per import and reset by each reader. Nothing here writes to
// the year group.

constexpr int SaxMaxLehrer = 255;
constexpr int SaxMaxKlassen = 500;
constexpr int SaxMaxKlassenSchueler = 500; // student ids per class
constexpr int SaxMaxSchueler = 500;

struct tSaxRecLehrer {
    QString saxLeId;         // 50
    QString saxLeName;       // 100
    QString saxLeKurzform;   // 5
    QString saxLeGeschlecht; // 10; "weibl." until a value is read
};

struct tSaxRecKlasse {
    QString saxKlId;        // 100
    QString saxKlKurzform;  // 10
    QString saxKlStufe;     // 10, the grade as text
    QString saxKlSchuljahr; // stays empty
    OneBased<QString, SaxMaxKlassenSchueler> saxKlSchueler;
};

struct tSaxRecSchueler {
    QString saxId; // 100
    QString saxNachname;
    QString saxVorname;
    QString saxGeburtsdatum; // 10
    QString saxGeschlecht;   // 10
    QString saxGeburtsort;
    QString saxPLZ; // 5
    QString saxWohnort;
    QString saxStrasse;
    QString saxHausNr;
    QString saxTelefon; // 30
    // The chosen class's short form as the classes table holds it (up to 10): a
    // shorter cut would name a class that does not exist.
    QString saxKlasse;
    bool saxHS = false;
    int saxQvNr = 0; // the number of the same student in SaxSchuelerKopie, 0 when new
};

using tSaxArrLehrer = OneBased<tSaxRecLehrer, SaxMaxLehrer>;
using tSaxArrKlasse = OneBased<tSaxRecKlasse, SaxMaxKlassen>;
using tSaxArrSchueler = OneBased<tSaxRecSchueler, SaxMaxSchueler>;

// The school year of the import ("2025/2026"), set before reading.
extern QString SaxSchuljahr;
// The loaded export, set before reading.
extern TSaxsvs SaxWurzel;
extern std::unique_ptr<tSaxArrLehrer> SaxLehrer;
extern int SaxAnzLehrer;
extern std::unique_ptr<tSaxArrKlasse> SaxKlassen;
extern int SaxAnzKlassen;
extern std::unique_ptr<tSaxArrSchueler> SaxSchueler;
extern int SaxAnzSchueler;
extern int SaxAnzVorhanden;
// The short forms of the chosen classes; look-ups ignore letter case.
extern std::unique_ptr<TStringList> SaxKlassenAuswahl;
// The year group's students as the import found them (500 places).
extern std::unique_ptr<TClassSchueler> SaxSchuelerKopie;

// aText cut to aBreite characters as the reading keeps it; a longer text is remembered
// whole under the record's id and the field.
QString SaxGekuerzt(const QString& aId, const char* aFeld, const QString& aText, int aBreite);
// The whole text the file held where the reading cut aGelesen, else aGelesen.
QString SaxDateiText(const QString& aId, const char* aFeld, const QString& aGelesen);

void SaxSpeicherAnlegen();
void SaxSpeicherFreigeben();

// The persons with short form and name and a current grouping, at most 255.
void SaxLehrerLesen();
// The classes of SaxSchuljahr (or without a school year) with a short form, at
// most 500 of 500 student ids each; only when aDatei exists.
void SaxKlassenLesen(const QString& aDatei);

// The two-list choice (not chosen, chosen, title); true when confirmed.
using TSaxKlassenWahl = std::function<bool(TStringList& aNichtGewaehlt, TStringList& aGewaehlt, const QString& aTitel)>;
// Lets the user choose classes into SaxKlassenAuswahl; true when confirmed with at
// least one class.
bool SaxKlassenAuswaehlen(const TSaxKlassenWahl& aWahl);

// The students of the chosen classes, at most 500, matched by "Nachname, Vorname"
// against SaxSchuelerKopie; only when aDatei exists.
void SaxSchuelerLesen(const QString& aDatei);
// The short form of the first chosen class (in list order) that lists the id
// before an empty id; empty when none does.
QString SaxKlasseVonSchueler(const QString& aId);
// The place without a trailing ", Stadt" (a text of just that stays).
QString SaxOrtOhneStadt(const QString& aText);
