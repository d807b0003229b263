#pragma once

#include <QString>
#include <QTime>

// A time of day as a user types it into a time field: "07:45", "7:45", "7.45", "0745",
// "745" or "7" (the hour alone). With a separator (":", "." or ",") hours and minutes
// take one or two digits each; without one, one or two digits are the hour, three or
// four the hour and two digits of minutes. Hours 0 to 23, minutes 0 to 59; any other
// text gives an invalid time.
QTime GetippteUhrzeit(const QString& aText);

// A time typed into a field whose mask puts the separator in itself ("99:99"): the
// digits as they were typed, read as GetippteUhrzeit reads them, so "74:5" (7, 4, 5
// typed) is 07:45 as "745" is in a time field.
QTime GetippteUhrzeitAusMaske(const QString& aText);

// The message for a typed text that is no time, naming the field.
QString UhrzeitFehler(const QString& aGetippt, const QString& aFeldname);
