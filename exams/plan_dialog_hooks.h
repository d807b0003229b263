#pragma once

#include "coursedata/records.h"
#include "foundation/text/string_list.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <functional>

// The dialogs that the plan procedures open live with the windows; the installer of
// exams/ui sets these hooks at start-up. Without a hook the procedure does nothing,
// as on Cancel.

// "Datum auswählen" and "Zeit auswählen": true on OK, the value then set.
extern std::function<bool(QDate& aDatum)> PpDatumAuswaehlenHook;
extern std::function<bool(QTime& aZeit)> PpUhrzeitAuswaehlenHook;
// The two-list choice that keeps sorted lists sorted; true on OK, both lists then
// hold the user's division.
extern std::function<bool(TStringList& aNichtGewaehlt, TStringList& aGewaehlt, const QString& aTitel)>
    PpAuswahlSortHook;
// The board dialog: true on OK with valid input, the board then changed. A new board
// (aNeu: empty, copied or proposed) is judged whole, a stored one where it changed.
extern std::function<bool(tRecSePpFpa& aKommission, bool aNeu)> KommissionBearbeitenHook;

bool PpDatumAuswaehlen(QDate& aDatum);
bool PpUhrzeitAuswaehlen(QTime& aZeit);
bool PpAuswahlSortZeigen(TStringList& aNichtGewaehlt, TStringList& aGewaehlt, const QString& aTitel);
bool PpKommissionBearbeiten(tRecSePpFpa& aKommission, bool aNeu);
