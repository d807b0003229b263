#include "foundation/ui/window_fit.h"

#include "foundation/view/display_settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>

namespace {
std::optional<std::pair<QRect, QRect>> g_testBereiche;
std::optional<TFensterRahmen> g_gesehenerRahmen;

const QScreen* Schirm(const QWidget* w) {
    const QScreen* s = w ? w->screen() : nullptr;
    return s ? s : QGuiApplication::primaryScreen();
}
} // namespace

QRect VerfuegbarerBereich(const QWidget* aFenster) {
    if (g_testBereiche)
        return g_testBereiche->first;
    const QScreen* s = Schirm(aFenster);
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

QRect DesktopBereich(const QWidget* aFenster) {
    if (g_testBereiche)
        return g_testBereiche->second;
    const QScreen* s = Schirm(aFenster);
    return s ? s->virtualGeometry() : QRect(0, 0, 1024, 768);
}

void BereicheFuerTestsSetzen(const QRect& aBereich, const QRect& aDesktop) {
    if (aBereich.isNull())
        g_testBereiche.reset();
    else
        g_testBereiche = std::make_pair(aBereich, aDesktop);
}

TFensterRahmen FensterRahmen(const QWidget* aFenster) {
    if (aFenster && aFenster->isWindow() && aFenster->isVisible()) {
        const QRect aussen = aFenster->frameGeometry();
        const QRect innen = aFenster->geometry();
        if (aussen != innen) {
            const TFensterRahmen echt{innen.left() - aussen.left(), innen.top() - aussen.top(),
                                      aussen.right() - innen.right(), aussen.bottom() - innen.bottom()};
            g_gesehenerRahmen = echt;
            return echt;
        }
    }
    if (g_gesehenerRahmen)
        return *g_gesehenerRahmen;
    // A window manager draws its title at the screen's ppi, not at the display scale.
    const double s = std::max(1.0, BildschirmPpi() / 96.0);
    const int rand = int(2 * s + 0.5);
    return {rand, int(28 * s + 0.5), rand, rand};
}

QSize GroessteFenstergroesse(const QWidget& aFenster) {
    const QRect bereich = VerfuegbarerBereich(&aFenster);
    const TFensterRahmen rahmen = FensterRahmen(&aFenster);
    return {std::max(1, bereich.width() - rahmen.Breite()), std::max(1, bereich.height() - rahmen.Hoehe())};
}

namespace {
// A layout asks for at least its contents' minimum; where that is larger than the
// screen, the window's own minimum stands in for it, so the window can fit.
void MindestgroesseEinpassen(QWidget& aFenster, const QSize& aGroesste) {
    const QSize mindest = aFenster.minimumSize().expandedTo(aFenster.minimumSizeHint());
    // The window may still hide or change controls before it is shown, which does not
    // reach the sizes the layouts keep of the controls around them: they measure
    // again then, not keep what they did now.
    for (QWidget* w : aFenster.findChildren<QWidget*>())
        w->updateGeometry();
    if (mindest.width() <= aGroesste.width() && mindest.height() <= aGroesste.height())
        return;
    aFenster.setMinimumSize(mindest.boundedTo(aGroesste));
}
} // namespace

void FensterEinpassen(QWidget& aFenster) {
    if (!aFenster.isWindow() || (aFenster.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    MindestgroesseEinpassen(aFenster, GroessteFenstergroesse(aFenster));
    const TFensterLage vorher{aFenster.y(), aFenster.x(), aFenster.height(), aFenster.width()};
    const TFensterLage nachher = InBereichEinpassen(vorher, VerfuegbarerBereich(&aFenster), FensterRahmen(&aFenster));
    if (nachher == vorher)
        return;
    aFenster.move(nachher.Left, nachher.Top);
    aFenster.resize(nachher.Width, nachher.Height);
}

void FenstergroesseBegrenzen(QWidget& aFenster) {
    if (!aFenster.isWindow())
        return;
    const QSize groesste = GroessteFenstergroesse(aFenster);
    MindestgroesseEinpassen(aFenster, groesste);
    // A window not sized by hand takes its layout's size when it is shown.
    const QSize groesse = aFenster.testAttribute(Qt::WA_Resized)
                              ? aFenster.size()
                              : aFenster.sizeHint().expandedTo(aFenster.minimumSize());
    const QSize begrenzt = groesse.boundedTo(groesste);
    if (begrenzt != groesse)
        aFenster.resize(begrenzt);
}
