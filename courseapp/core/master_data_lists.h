#pragma once

#include "coursedata/one_based_array.h"
#include "coursedata/record_arrays.h"

#include <QString>
#include <QStringList>

// The list logic of the subjects and courses windows: the order of their copies,
// the courses of each subject, student counts and the proposals they show.

// Position of aFach in the subject-order list (1-based); 1000 when it is absent.
int FachPosition(const QStringList& aReihenfolge, const QString& aFach);

// Exchange sort of the subject copy by subject-order position, equal positions by
// short form ascending.
void FaecherOrdnen(TClassFaecher& aFaecher, const QStringList& aReihenfolge);
// The same for the course copy by the position of each course's subject.
void KurseOrdnen(TClassKurse& aKurse, const QStringList& aReihenfolge);

// The courses shown per subject: at most this many each.
constexpr int MaxKurseProFach = 10;

// For every subject number its courses (positions in the course copy), at most ten,
// in course-copy order while collecting and then sorted by course short form.
struct TFachKurse {
    OneBased<int, MaxFaecher> Anzahl;
    OneBased<OneBased<int, MaxKurseProFach>, MaxFaecher> Kurs;
};
void FachKurseBilden(const TClassFaecher& aFaecher, const TClassKurse& aKurse, TFachKurse& aErgebnis);

// Students per subject (over the 15 subject slots) and per course (over the 15
// course slots); a slot naming no record counts nowhere.
struct TSchuelerZahlen {
    OneBased<int, MaxFaecher> JeFach;
    OneBased<int, MaxKurse> JeKurs;
};
void SchuelerZaehlen(const TClassSchueler& aSchueler, const TClassFaecher& aFaecher, const TClassKurse& aKurse,
                     TSchuelerZahlen& aErgebnis);

// The proposed course name of row aZeile: the subject's short form in the letter
// case aKursbildung gives (1 upper, 2 lower, 3 first upper and the rest lower, any
// other value unchanged), the suffix and the row number.
QString KursVorschlag(const QString& aFach, int aKursbildung, const QString& aSuffix, int aZeile);

// "(Vorschlag: N bei Kursteiler K)" for aSchueler students and the divisor aTeil.
// A divisor of 1 or less gives no suggestion: the designed "(Kurse bei Kursteiler)".
QString KursteilerText(int aSchueler, int aTeil);
