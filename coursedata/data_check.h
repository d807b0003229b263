#pragma once

#include "coursedata/record_arrays.h"

#include <QStringList>

// The data check: references between the year group's tables that lead nowhere.
// Works on the arrays it is given and changes nothing.
//
// Runs the checks in their fixed order (course subjects, course leaders, course
// hours, student subjects, student classes, student courses, rail courses) and
// returns true when at least one report line was made. The lines are added to
// aListe only with aModus 1 and a list given; any other mode only tells whether
// there is something to report. Short forms are compared exactly.
bool DatenIntegritaetPruefen(const TClassLehrer& aLehrer, const TClassFaecher& aFaecher, const TClassKlassen& aKlassen,
                             const TClassKurse& aKurse, const TClassSchueler& aSchueler,
                             const TClassSchienen& aSchienen, int aModus, QStringList* aListe);
