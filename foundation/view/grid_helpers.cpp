/*
 * Column width arithmetic and grid-to-text conversion, free of widgets. SpaltenAnteiligSetzen
 * shares the width by weight and then lets SpalteAuffuellen recompute the last column, so any
 * rounding loss ends up there. GridText calls the cell callback row by row, and
 * GridInZwischenablage puts that text on the application clipboard.
 */
#include "foundation/view/grid_helpers.h"

#include "foundation/core/clipboard.h"

#include <cmath>

QList<int> SpalteAuffuellen(int aSpalte, int aGridBreite, const QList<int>& aBreiten, int aPpi) {
    QList<int> widths = aBreiten;
    if (aSpalte < 0 || aSpalte >= widths.size())
        return widths;
    // For example, a grid of 500 with widths {100, 50, 80}, filling column 2 at 96 ppi: 500 - 21 -
    // 101 - 51 = 327.
    int rest = aGridBreite - (aPpi == 96 ? 21 : 25);
    for (int i = 0; i < widths.size(); ++i) {
        if (i != aSpalte)
            rest -= widths[i] + 1;
    }
    widths[aSpalte] = rest;
    return widths;
}

QList<int> SpaltenAnteiligSetzen(const QList<int>& aGewichte, int aGridBreite, const QList<int>& aBreiten, int aPpi) {
    const int count = int(aBreiten.size());
    if (count == 0 || count > 100)
        return aBreiten;
    const auto weight = [&](int column) { return column < 10 && column < aGewichte.size() ? aGewichte[column] : 0; };
    long long sum = 0;
    for (int i = 0; i < count; ++i)
        sum += weight(i);
    // A sum of zero would divide by zero; callers always pass a positive weight.
    if (sum <= 0)
        return aBreiten;
    // One pixel is taken per column for its grid line. Weights {1, 1}, grid 300 at 96 ppi: 300 -
    // 20 - 2 = 278 and factor 139, so {139, 139}. The last column is then set to 300 - 21 - 140 =
    // 139.
    const int available = aGridBreite - (aPpi == 96 ? 20 : 24) - count;
    const double factor = double(available) / double(sum);
    QList<int> widths(count);
    for (int i = 0; i < count; ++i)
        widths[i] = int(std::nearbyint(weight(i) * factor));
    return SpalteAuffuellen(count - 1, aGridBreite, widths, aPpi);
}

QString GridText(int aSpalten, int aZeilen, const GridZelle& aZelle) {
    QString text;
    for (int row = 0; row < aZeilen; ++row) {
        for (int col = 0; col < aSpalten; ++col) {
            if (col > 0)
                text += QLatin1Char('\t');
            text += aZelle(col, row);
        }
        // The last row also ends with CR LF.
        text += QLatin1String("\r\n");
    }
    return text;
}

void GridInZwischenablage(int aSpalten, int aZeilen, const GridZelle& aZelle) {
    Clipboard::instance().setText(GridText(aSpalten, aZeilen, aZelle));
}
