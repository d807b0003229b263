#pragma once

#include "foundation/core/random_generator.h"
#include "foundation/files/mem_ini.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// Turns the open year group into demonstration data: invented student and teacher
// names, new teacher abbreviations everywhere they are used, shuffled birth dates,
// no addresses or remarks, the school number blanked. Classes, subjects, courses,
// rooms, dates and marks stay.

// The name lists shipped in the upper-school module's preset folder.
inline constexpr const char* DateiDemoNachnamen = "demonachnamen.csv";
inline constexpr const char* DateiDemoVornamenM = "demovornamenm.csv";
inline constexpr const char* DateiDemoVornamenW = "demovornamenw.csv";

// The names used when a list file holds fewer than ten names.
const QStringList& EingebauteNachnamen();
const QStringList& EingebauteVornamenM();
const QStringList& EingebauteVornamenW();

// Fills aListe from aDatei, one name per line, trimmed, empty lines dropped; a file
// that is missing or unreadable counts as empty. With fewer than ten names the
// built-in ones are added.
void NamenslisteLaden(QStringList& aListe, const QString& aDatei, const QStringList& aEingebaut);

struct TErfundenerName {
    QString Nachname;
    QString Vorname;
    QString Geschlecht; // "m" or "w"
};

// The working state of one run: the name lists, the name pairs and abbreviations
// already taken, and the counter of the numbered names.
class TNamenErfinder {
public:
    explicit TNamenErfinder(RandomGenerator& aZufall) : m_zufall(aZufall) {}

    QStringList Nachnamen;
    QStringList VornamenM;
    QStringList VornamenW;
    QSet<QString> BenutzteNamen;   // "Nachname, Vorname"
    QSet<QString> BenutzteKuerzel; // upper-cased
    int NamenNummer = 0;

    // A name pair not used yet, which is then marked used: up to 500 random draws,
    // then "Nachname" and "Vorname" with a running three-digit number.
    TErfundenerName NamenErfinden();
    // An abbreviation of the surname not used yet (compared upper-cased), which is
    // then marked used: its first 3, 4 or 5 characters, else a shorter start with a
    // running number from 2 on.
    QString KuerzelErfinden(const QString& aNachname);

private:
    RandomGenerator& m_zufall;
};

// Anonymises the year group in the global file objects and the two ini objects and
// gives the report text. Saves nothing and asks nothing. Refuses with Fehler, before
// changing anything, when a table holds more rows than its array can: those rows
// would keep their real names.
void DatenAnonymisieren(TMemIniFile& aJahrgangIni, TMemIniFile& aAuswahlIni, QString& aBericht);
