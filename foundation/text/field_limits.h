#pragma once

#include <QString>

// What a record field keeps, as the fields that feed it must know it: its caption
// in messages, its width, the code page of its stored text, a number's range and
// whether it may stay empty. A value is stored exactly or refused with one of the
// messages below; it is never cut or mapped to "?".
enum class TFeldZeichen : unsigned char {
    Ansi,    // Windows-1252 bytes
    Unicode, // any letter
};

struct TFeldGrenzen {
    QString Name;   // the caption the messages name ("Langform")
    int Breite = 0; // most characters (per line); 0: unbounded
    TFeldZeichen Zeichen = TFeldZeichen::Unicode;
    bool Pflicht = false;    // an empty value is refused
    bool NurZiffern = false; // the digits 0 to 9 only
    bool IstZahl = false;    // a whole number from Min to Max
    int Min = 0;
    int Max = 0;
    int Zeilen = 0; // most lines of a text of several lines; 0: one line

    // Judged only when a value is taken (FeldWertFehler), never as it is typed, so
    // that a record a stored file brought is written back as it is:
    bool Schluessel = false;   // a key: no blank at either end, which no one could see
    int GenauZiffern = 0;      // a value the program makes itself: exactly that many digits
    bool Geburtsdatum = false; // a date of birth "TT.MM.JJJJ", as the birth-date fields take it
    bool Auswahl = false;      // a number one of AuswahlMin..AuswahlMax (a list's entries)
    int AuswahlMin = 0;
    int AuswahlMax = 0;
    // Where the entries follow a setting (the federal state): the highest as it stands
    // now, in place of AuswahlMax.
    int (*AuswahlMaxJetzt)() = nullptr;

    // A text of at most aBreite characters of the code page aZeichen.
    static TFeldGrenzen Text(const QString& aName, int aBreite, TFeldZeichen aZeichen);
    // Digits only, at most aBreite of them.
    static TFeldGrenzen Ziffern(const QString& aName, int aBreite);
    // A whole number from aMin to aMax; an empty field holds none and is refused.
    static TFeldGrenzen Zahl(const QString& aName, int aMin, int aMax);
    // A text of at most aZeilen lines of aBreite characters each.
    static TFeldGrenzen Zeilentext(const QString& aName, int aZeilen, int aBreite, TFeldZeichen aZeichen);

    TFeldGrenzen Pflichtfeld() const;
    // Only the numbers aMin to aMax, the entries a window offers.
    TFeldGrenzen MitAuswahl(int aMin, int aMax) const;
    TFeldGrenzen MitAuswahl(int aMin, int (*aMaxJetzt)()) const;
    TFeldGrenzen Benannt(const QString& aName) const;
};

// The first character of aText that the code page cannot hold (a surrogate pair
// whole), or an empty text.
QString ErstesFremdesZeichen(const QString& aText, TFeldZeichen aZeichen);

// The message for the first letter of aText the field's code page cannot hold, or empty.
QString FeldZeichenFehler(const TFeldGrenzen& aFeld, const QString& aText);
// What a field refuses as it is typed or pasted: a letter of another code page, a
// character too many, a line too many, a non-digit; the message, or empty. An empty
// text and a number outside the range are judged when the value is taken.
QString FeldEingabeFehler(const TFeldGrenzen& aFeld, const QString& aText);
// The whole judgement of the value that would be stored; the message, or empty.
QString FeldWertFehler(const TFeldGrenzen& aFeld, const QString& aText);
// The judgement of a value written into a field that holds aGespeichert: a value the
// year group already holds is its own and is never refused when a command only
// carries it along, but for a letter the record cannot keep (which no stored record
// holds: an import put it in memory); any other is judged whole (FeldWertFehler).
QString FeldAenderungFehler(const TFeldGrenzen& aFeld, const QString& aText, const QString& aGespeichert);
// Whether aText is the value aGespeichert the record holds, carried along untouched: a
// window judges it no more. An empty value is judged always (a required field).
bool WertUebernommen(const QString& aText, const QString& aGespeichert);
// The message for a number outside the field's range or no number at all.
QString FeldBereichFehler(const TFeldGrenzen& aFeld);
// The message for a required field left empty.
QString FeldLeerFehler(const TFeldGrenzen& aFeld);
