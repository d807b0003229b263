#pragma once

#include "foundation/files/basic_data.h"

#include <QString>

#include <vector>

// The student table of the FuxMedia school administration, read only.

struct TFuxSchueler {
    QString Geburtsdatum; // at most 10 characters
    QString Name;         // 25
    QString Vorname;      // 20
    QString Geschlecht;   // first character, lower case
    int Stufe = 0;        // the grade text's value when it is digits only, else 0
    QString Plz;          // 5; four characters get a leading "0"
    QString Ort;          // 30, with " OT " and the district
    QString Strasse;      // 50
    QString Klasse;       // 5
    // The texts place and class were cut from, whole, so that the writing can name
    // what the year group keeps of them.
    struct {
        QString Ort;
        QString Klasse;
    } Datei;
};
using TFuxSchuelerListe = std::vector<TFuxSchueler>;

constexpr int FuxSchuelerHoechstzahl = 3000;
// The students' table of a FuxMedia installation holds a few thousand rows (some MB);
// a table file above 32 MiB is refused before it is read.
constexpr qint64 FuxDateiHoechstgroesse = 32 * 1024 * 1024;

// Which students are shown and imported: by grade number or by class (exact).
struct TFuxFilter {
    bool NachKlasse = false;
    int Stufe = 0;
    QString Klasse;
    bool Zeigt(const TFuxSchueler& aSchueler) const;
};

// The product key name of the installed program for the basic data's state and
// school types.
QString FuxmediaProduktname(const TGrunddaten& aGrunddaten);
QString FuxmediaProduktname();
// The data folder of an installed FuxMedia program ("UserDir" of its Uninstall
// key, "\" turned into "/", its sub-folder "Dat" when there is one); empty when
// none is found.
QString FuxmediaDatenpfadSuchen();
// The name of the grade field in the state aBundesland.
QString FuxmediaStufenfeld(int aBundesland);
// The rows with a birth date, at most 3000. Throws Fehler for a missing or damaged
// table or a missing field.
TFuxSchuelerListe FuxmediaTabelleLesen(const QString& aOrdner, const QString& aDatei, int aBundesland);

struct TFuxErgebnis {
    int Neu = 0;
    int Aktualisiert = 0;
};
// Takes over the shown students with a birth date: a student of the same surname
// and first name (exact) gets address and class (and the sex when it has none),
// the others are appended with a new Id, up to the table's capacity. Names the fields
// the year group keeps otherwise than the table has them, then shows the closing message.
TFuxErgebnis FuxmediaSchuelerUebernehmen(const TFuxSchuelerListe& aListe, const TFuxFilter& aFilter);
