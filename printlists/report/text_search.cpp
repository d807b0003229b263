#include "printlists/report/text_search.h"

#include "printlists/report/reading_order.h"

#include <algorithm>

namespace report {

namespace {

enum class Teil { Alles, NachMarke, BisMarke };

// The first memo of the page in reading order that holds the text, in the part
// before or after the memo aMarke; -1 when there is none.
int AufSeiteSuchen(const PreparedReport& aBericht, int aSeite, const QString& aText, Teil aTeil, int aMarke) {
    bool hinterMarke = aTeil != Teil::NachMarke;
    for (const auto& zeile : SeitenStellen(aBericht, aSeite)) {
        for (const LeseStelle& s : zeile) {
            if (!hinterMarke) {
                hinterMarke = s.objekt == aMarke;
                continue;
            }
            if (s.text.contains(aText, Qt::CaseInsensitive))
                return s.objekt;
            if (aTeil == Teil::BisMarke && s.objekt == aMarke)
                return -1;
        }
    }
    return -1;
}

} // namespace

Fundstelle TextSuchen(const PreparedReport& aBericht, const QString& aText, int aAbSeite, int aNachObjekt) {
    const int anzahl = aBericht.pageCount();
    if (anzahl == 0 || aText.isEmpty())
        return {};
    const int start = std::clamp(aAbSeite, 0, anzahl - 1);
    const bool nachTreffer = aNachObjekt >= 0;
    // Every page once from the start; after a hit its page once more, up to the hit.
    for (int schritt = 0; schritt <= anzahl; ++schritt) {
        Teil teil = Teil::Alles;
        if (schritt == 0 && nachTreffer)
            teil = Teil::NachMarke;
        else if (schritt == anzahl) {
            if (!nachTreffer)
                break;
            teil = Teil::BisMarke;
        }
        const int seite = (start + schritt) % anzahl;
        const int objekt = AufSeiteSuchen(aBericht, seite, aText, teil, aNachObjekt);
        if (objekt >= 0)
            return {seite, objekt, start + schritt >= anzahl};
    }
    return {};
}

} // namespace report
