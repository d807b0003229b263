#pragma once

#include "foundation/text/field_limits.h"

#include <QString>

// The limits of the examination planning's stored fields for the dialogs that feed
// them: what both the record and the year group's table keep.

// A supervision's room (the table's column) and its teachers' short forms.
TFeldGrenzen AufsichtRaumGrenzen();
TFeldGrenzen AufsichtLehrerGrenzen(const QString& aName);
// A board's subject, class and teachers: the short forms they name.
TFeldGrenzen KommissionFachGrenzen();
TFeldGrenzen KommissionKlasseGrenzen();
TFeldGrenzen KommissionLehrerGrenzen(const QString& aName);
