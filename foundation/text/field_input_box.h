#pragma once

#include "foundation/text/field_limits.h"

#include <QString>

// An input box held to the record field it feeds: a value the field cannot keep (too
// long, a letter outside its code page, a number out of range, an empty required
// field) is refused with the field's message and the box shown again with what was
// typed, so that nothing is cut or dropped without a word. False on Cancel; aText
// holds the value to store otherwise.
bool FeldEingabeBox(const QString& aTitel, const QString& aFrage, const TFeldGrenzen& aFeld, QString& aText);

// The same for a whole number of the field's range.
bool ZahlEingabeBox(const QString& aTitel, const QString& aFrage, const TFeldGrenzen& aFeld, int aVorgabe, int& aWert);
