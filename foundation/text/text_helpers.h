#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Field aNr (counted from 1) of a line whose fields are separated by aTrenner.
// Quotes do not group; one leading and then one trailing double quote are removed
// from the field. A missing field, aNr below 1 or an empty line give an empty text.
QString FeldAusZeile(int aNr, const QString& aTrenner, const QString& aZeile);

// Splits aText at aTrenner into aListe (cleared first). In quote mode " and '
// switch one shared inside/outside state and are dropped, and a delimiter inside
// quotes stays in the part. With aTrimmen each part loses blanks and control
// characters at both ends. Empty parts are kept, except an empty last part.
void TextZerlegen(QStringList& aListe, const QString& aText, QChar aTrenner, bool aQuotes, bool aTrimmen);

// The number as decimal text, 0 as an empty text.
QString ZahlOhneNull(int aZahl);

// Removes blanks and control characters (up to U+0020) at both ends, as the
// classic trim does; other white space such as a no-break space stays.
QString TextBeschneiden(const QString& aText);

// The text between double quotes, as the messages name files and entries.
QString InAnfuehrungszeichen(const QString& aText);

// Every line break as one line feed: the pairs CR LF and LF CR count as one break, as
// do a lone CR or LF. Messages written for the older platform end their lines with
// either pair.
QString ZeilenumbruecheVereinheitlichen(const QString& aText);
