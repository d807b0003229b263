/*
 * Provides the helpers the rail lists share: finding the twenty numbered memos of one column kind,
 * sharing the page width among rail columns, and counting the students per rail.
 */
#include "printlists/rail_columns.h"

#include "coursedata/student_rail_helpers.h"
#include "printlists/report_header.h"

#include <algorithm>
#include <numeric>

namespace drucklisten {

tSchienenMemos SchienenMemosSuchen(report::Report& aReport, const QString& aStamm) {
    // Entry 0 stays null because rails are 1-based.
    tSchienenMemos reihe{};
    for (int k = 1; k <= kListenSchienen; ++k)
        reihe[size_t(k)] = ReportMemoSuchen(&aReport, aStamm + QString::number(k));
    return reihe;
}

std::vector<double> SchienenSpaltenBreiten(const std::vector<double>& aVoll, const std::vector<double>& aKnapp,
                                           double aPlatz) {
    const size_t n = aVoll.size();
    if (n == 0)
        return {};
    const double voll = *std::max_element(aVoll.begin(), aVoll.end());
    if (voll * double(n) <= aPlatz)
        return std::vector<double>(n, voll);
    if (std::accumulate(aKnapp.begin(), aKnapp.end(), 0.0) > aPlatz)
        return std::vector<double>(n, aPlatz / double(n));
    // The even share of the rest: found by halving, as the columns that reach the
    // widest take no more.
    const auto breiten = [&](double aZugabe) {
        std::vector<double> b(n);
        for (size_t i = 0; i < n; ++i)
            b[i] = std::max(aKnapp[i], std::min(voll, aKnapp[i] + aZugabe));
        return b;
    };
    const auto summe = [](const std::vector<double>& b) { return std::accumulate(b.begin(), b.end(), 0.0); };
    double wenig = 0;
    double viel = voll;
    // breiten never shrinks as the share grows, so forty halvings of [0, widest] find the largest
    // share whose sum fits. Example: voll {50, 80}, knapp {30, 40} and room 120 give a share of 25
    // and widths {55, 65}. aKnapp must be as long as aVoll.
    for (int schritt = 0; schritt < 40; ++schritt) {
        const double mitte = (wenig + viel) / 2;
        (summe(breiten(mitte)) <= aPlatz ? wenig : viel) = mitte;
    }
    return breiten(wenig);
}

int SchuelerInSchiene(int aSchiene, const TClassSchueler& aSchueler, const TClassSchienen& aSchienen) {
    int anzahl = 0;
    for (int s = 1; s <= aSchueler.AnzSchueler; ++s) {
        if (SchuelerHatKursInSchiene(s, aSchiene, aSchueler, aSchienen))
            ++anzahl;
    }
    return anzahl;
}

} // namespace drucklisten
