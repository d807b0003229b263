#pragma once

#include "foundation/data/mem_table.h"
#include "foundation/text/field_limits.h"

// The limits of a window's field that feeds the table column aSpalte: what the column
// keeps (the width of its record's field, its code page, its value rules), named
// aName as the window shows it. The table alone names each record's capacity. An
// empty field is the window's to judge: it stores no record without its key.
inline TFeldGrenzen SpaltenFeld(const QString& aName, const MemColumn& aSpalte) {
    TFeldGrenzen g = aSpalte.limits.Benannt(aName);
    g.Pflicht = false;
    return g;
}

// aGrenzen at most aBreite wide: a window that types less than its record keeps (a
// short form the record holds as a free text).
inline TFeldGrenzen Schmaler(TFeldGrenzen aGrenzen, int aBreite) {
    if (aGrenzen.Breite == 0 || aGrenzen.Breite > aBreite)
        aGrenzen.Breite = aBreite;
    return aGrenzen;
}
