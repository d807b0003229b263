#pragma once

#include "printlists/report/prepared.h"

#include <QString>

namespace report {

// A hit of the preview's find: the page (0-based) and the memo's index on it.
struct Fundstelle {
    int seite = -1; // -1: no page holds the text
    int objekt = -1;
    bool vomAnfang = false; // found only after going on from the first page
};

// Looks for aText (any case) in the memo texts in reading order: from the start of
// page aAbSeite, or just after the memo aNachObjekt of it when that is given, to the
// last page, then on from the first page round to where it started, as a document
// viewer does; the memo aNachObjekt itself comes last.
Fundstelle TextSuchen(const PreparedReport& aBericht, const QString& aText, int aAbSeite, int aNachObjekt = -1);

} // namespace report
