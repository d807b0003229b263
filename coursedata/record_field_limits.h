#pragma once

#include "coursedata/short_string.h"
#include "foundation/data/mem_table.h"
#include "foundation/text/field_limits.h"

// The limits of a stored field for the fields that feed it: what both its record
// field and its table column keep. A column holds Windows-1252 when it is an
// AnsiString one; a record's short string always does.

// A text held only by the table column (the record keeps a QString).
inline TFeldGrenzen SpaltenGrenzen(const QString& aName, const MemColumn& aSpalte) {
    return TFeldGrenzen::Text(aName, aSpalte.size,
                              aSpalte.kind == FieldKind::AnsiString ? TFeldZeichen::Ansi : TFeldZeichen::Unicode);
}

// A record's short string of N characters stored in the column aSpalte.
template <int N> TFeldGrenzen KurztextGrenzen(const QString& aName, const MemColumn& aSpalte) {
    const int breite = aSpalte.size > 0 && aSpalte.size < N ? aSpalte.size : N;
    return TFeldGrenzen::Text(aName, breite, TFeldZeichen::Ansi);
}
