#pragma once

#include <QDate>
#include <QString>

// What a date field's dates are for: it decides which way a typed two-digit year goes
// and the earliest date the field takes.
struct TDatumsZweck {
    enum class Art {
        Geburtsdatum, // never after today: "01.01.95" typed in 2026 is 1995, "3.3.27" is 1927,
                      // "03.03.2027" is refused
        Planungstag,  // exams, supervisions, plan days: the nearest such date, "3.3.27" is 2027
    };
    Art Zweck = Art::Planungstag;
    // Planning days: the year group's school year, where it is known; a two-digit year
    // then goes into it (or as near to it as the date allows) instead of near today.
    QDate SchuljahrVon;
    QDate SchuljahrBis;
    // No earlier date is taken; invalid for no bound of its own.
    QDate Fruehestes;
};

// Birth dates: never in the future, none before 1 January 1800.
TDatumsZweck GeburtsdatumZweck();
// Days that are planned: near today, or within the school year aVon..aBis when given.
TDatumsZweck PlanungstagZweck(const QDate& aVon = {}, const QDate& aBis = {});

// A date as a user types it into a date field: "03.02.2010", "3.2.10", "03022010"
// or "030210". Day and month take one or two digits between separators (".", ","
// "/" or "-"), without separators the text is six or eight digits. A two-digit year
// goes the way aZweck says, aHeute being today. An impossible date, one before the
// purpose's earliest date, a birth date after aHeute, or any other text gives an
// invalid date.
QDate GetipptesDatum(const QString& aText, const TDatumsZweck& aZweck, const QDate& aHeute);

// The message for a text that is no date the field aName takes.
QString FeldDatumFehler(const QString& aName, const QString& aText);

// Why aText is no date the field aFeldname takes, as the message says it: a birth date
// after aHeute lies in the future, anything else is no valid date. Empty when it is one.
QString GetipptesDatumFehler(const QString& aText, const QString& aFeldname, const TDatumsZweck& aZweck,
                             const QDate& aHeute);
