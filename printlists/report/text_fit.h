#pragma once

#include "printlists/report/prepared.h"

#include <QString>

#include <vector>

namespace report {

// A shown memo whose text does not fit its box once wrapped.
struct TextUeberlauf {
    int seite = 0;  // 0-based
    int objekt = 0; // index on the page
    QString name;
    QString text;
};

// Every visible memo of the prepared report whose text, as it is put out, does
// not fit its box: what the page builder must never leave to clipping.
std::vector<TextUeberlauf> TexteOhnePlatz(const PreparedReport& aBericht);

// How a text was made to fit its memo.
enum class Einpassung { Passt, Verkleinert, Gekuerzt };

constexpr double kKleinsteSchrift = 5; // points; smaller is no longer read on paper

// Makes the memo's text fit its box without cutting it silently: first the font
// shrinks in half points down to kKleinsteSchrift, then the last line that fits
// ends in "…". The memo's lines and font are changed in place.
Einpassung MemoEinpassen(Memo& aMemo);

// Each fitting is kept for the same text in the same box; this forgets them (a
// benchmark's cold start).
void EingepassteTexteVergessen();

} // namespace report
