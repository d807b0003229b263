#pragma once

#include <QDate>
#include <QString>

// A date as a user types it into a date field: "03.02.2010", "3.2.10", "03022010"
// or "030210". Day and month take one or two digits between separators (".", ","
// "/" or "-"), without separators the text is six or eight digits. A two-digit year
// lies in this century unless that puts the date after aHeute, then in the last
// (so "01.01.95" typed in 2026 is 1995). An impossible date, or any other text,
// gives an invalid date.
QDate GetipptesDatum(const QString& aText, const QDate& aHeute);
