/*
 * Placement arithmetic of windows as pure functions. DesignLagePlatzieren scales a designed
 * rectangle to the display scale, either centres it or puts it at the screen top, then clamps it
 * with InBereichEinpassen. ClientLagePlatzieren keeps the given place and only handles a window
 * taller than the screen. Both use ZuHoch for that case.
 */
#include "foundation/view/window_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

int PpiSkaliert(int aWert, int aPpi) {
    // Under the default rounding mode a half goes to even: 10 at 120 ppi is 12.5, which gives 12.
    return int(std::nearbyint(double(aWert) * aPpi / 96.0));
}

int MulDiv(int a, int b, int c) {
    if (c == 0)
        return -1;
    const long long p = (long long)a * b;
    // Adding |c| before dividing by 2|c| rounds half away from zero. MulDiv(5, 1, 2) gives (10 +
    // 2) / 4 = 3, and MulDiv(-5, 1, 2) gives -3.
    const long long q = std::llabs(p) * 2 + std::llabs(c);
    const long long betrag = q / (2 * std::llabs(c));
    return int(((p < 0) != (c < 0)) ? -betrag : betrag);
}

bool IstAnzeigePpi(int aPpi) {
    return aPpi == 96 || aPpi == 120 || aPpi == 144;
}

QString PositionsSection(const QString& aSection, int aPpi) {
    return aSection + QStringLiteral("_Ppi") + QString::number(aPpi);
}

bool GespeicherteLageZulaessig(const TFensterLage& aLage, const QRect& aDesktop) {
    // Measured from the desktop origin. On a desktop at (0,0) 1920 wide, Left 1000 with Width 1100
    // reaches 2100 ≤ 2120 and is accepted.
    const int left = aLage.Left - aDesktop.x();
    const int top = aLage.Top - aDesktop.y();
    return left >= -100 && left + aLage.Width <= aDesktop.width() + 200 &&
           top + aLage.Height <= aDesktop.height() + 200;
}

TFensterLage InBereichEinpassen(const TFensterLage& aLage, const QRect& aBereich, const TFensterRahmen& aRahmen) {
    TFensterLage l = aLage;
    // Never below 1, even when the frame is as large as the area.
    l.Width = std::max(1, std::min(l.Width, aBereich.width() - aRahmen.Breite()));
    l.Height = std::max(1, std::min(l.Height, aBereich.height() - aRahmen.Hoehe()));
    const int rechts = aBereich.x() + aBereich.width() - (l.Width + aRahmen.Breite());
    const int unten = aBereich.y() + aBereich.height() - (l.Height + aRahmen.Hoehe());
    // The lower bound is applied last, so when the window cannot fit, the area's left and top
    // edges win.
    l.Left = std::max(aBereich.x(), std::min(l.Left, rechts));
    l.Top = std::max(aBereich.y(), std::min(l.Top, unten));
    return l;
}

namespace {
void ZuHoch(TFensterPlatzierung& p, const QRect& aBildschirm, const TFensterRahmen& aRahmen) {
    p.Standardplatz = true;
    p.Lage.Top = aBildschirm.y();
    // At least 30 is taken off even with an empty frame.
    p.Lage.Height = aBildschirm.height() - std::max(30, aRahmen.Hoehe());
}
} // namespace

TFensterPlatzierung DesignLagePlatzieren(const TFensterLage& aEntwurf, int aPpi, const QRect& aBildschirm,
                                         bool aMaximiert, const TFensterRahmen& aRahmen) {
    TFensterPlatzierung p;
    if (aMaximiert) {
        p.Maximiert = true;
        return p;
    }
    // The braces follow the field order Top, Left, Height, Width. The scaled Left is overwritten
    // next, so it has no effect.
    p.Lage = {PpiSkaliert(aEntwurf.Top, aPpi), PpiSkaliert(aEntwurf.Left, aPpi), PpiSkaliert(aEntwurf.Height, aPpi),
              PpiSkaliert(aEntwurf.Width, aPpi)};
    // Always centred horizontally: a screen at x 0, 1920 wide, with a width of 800 gives Left 560.
    p.Lage.Left = aBildschirm.x() + (aBildschirm.width() - p.Lage.Width) / 2;
    if (aBildschirm.height() < p.Lage.Height + aRahmen.Hoehe()) {
        ZuHoch(p, aBildschirm, aRahmen);
    } else {
        p.Zentriert = true;
        p.Lage.Top = aBildschirm.y() + (aBildschirm.height() - p.Lage.Height) / 2;
    }
    // Compared against 0, not the screen's y; InBereichEinpassen then moves it into the screen.
    if (p.Lage.Top < 0)
        p.Lage.Top = 0;
    p.Lage = InBereichEinpassen(p.Lage, aBildschirm, aRahmen);
    return p;
}

TFensterPlatzierung ClientLagePlatzieren(const TFensterLage& aVorgabe, const QRect& aBildschirm, bool aMaximiert) {
    TFensterPlatzierung p;
    if (aMaximiert) {
        p.Maximiert = true;
        return p;
    }
    p.Lage = aVorgabe;
    if (aBildschirm.height() < p.Lage.Height) {
        // With an empty frame the height becomes the screen height less 30.
        ZuHoch(p, aBildschirm, {});
        p.Lage.Top = 0; // in the parent's coordinates
    }
    if (p.Lage.Top < 0)
        p.Lage.Top = 0;
    return p;
}
