#pragma once

#include "printlists/report/prepared.h"

#include <QString>

#include <vector>

namespace report {

constexpr double kKleinsteSchrift = 7; // points; no text of a page is smaller

// A shown memo whose text does not fit its box once wrapped, or that is printed
// smaller than kKleinsteSchrift.
struct TextUeberlauf {
    int seite = 0;  // 0-based
    int objekt = 0; // index on the page
    QString name;
    QString text;
    double groesse = 0; // points
};

// Every visible memo of the prepared report whose text, as it is put out, does
// not fit its box or is below the smallest size: what the page builder must never
// leave to clipping or to a magnifying glass.
std::vector<TextUeberlauf> TexteOhnePlatz(const PreparedReport& aBericht);

// How a text was made to fit its memo.
enum class Einpassung { Passt, Verkleinert, Umgebrochen };

// Makes the memo's text fit its width without ever cutting it: the inner distance
// gives way first (MemoTextAbstand), then the font shrinks in half points, never
// below kKleinsteSchrift (a smaller designed size stays); what still does not fit
// wraps (word wrap switched on) and may then need more height than the box has,
// which the caller gives it. The inner distance the text keeps is written into the
// memo. The text itself never changes.
Einpassung MemoEinpassen(Memo& aMemo);

// How wide the memo must be for aText on one line at aGroesse once its inner
// distance gave way (MemoTextAbstand), with what the layout rounds.
double MemoKnappeBreite(const Memo& aMemo, const QString& aText, double aGroesse);

// Each fitting is kept for the same text in the same box; this forgets them (a
// benchmark's cold start).
void EingepassteTexteVergessen();

} // namespace report
