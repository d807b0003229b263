#include "foundation/ui/window_scaling.h"

#include "foundation/ui/draw_grid.h"
#include "foundation/ui/form_basis.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/window_fit.h"
#include "foundation/view/display_settings.h"
#include "foundation/view/window_geometry.h"

#include <QFrame>
#include <QGroupBox>
#include <QLayout>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The scale a window that is not a base window stands at.
const char* const SkalaEigenschaft = "tavenoPpi";

void SchriftSkalieren(QFont& f, int alt, int neu) {
    if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, MulDiv(f.pixelSize(), neu, alt)));
    else if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * neu / alt);
}

// The window whose scaling a widget follows: the nearest base window or window at or
// above it. A child window inside this one scales its own contents.
const QWidget* EigenesFenster(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (dynamic_cast<const TFormBasisKern*>(w) || w->isWindow())
            return w;
    }
    return nullptr;
}

// Containers whose children are placed by hand rather than by a layout.
bool FreierContainer(const QWidget* parent, const QWidget* fenster) {
    if (!parent || parent->layout())
        return false;
    if (parent == fenster || qobject_cast<const QGroupBox*>(parent))
        return true;
    const QMetaObject* mo = parent->metaObject();
    return mo == &QWidget::staticMetaObject || mo == &QFrame::staticMetaObject;
}

// Minimum and maximum size, where set.
void GrenzenSkalieren(QWidget* w, int alt, int neu) {
    if (w->minimumWidth() > 0)
        w->setMinimumWidth(MulDiv(w->minimumWidth(), neu, alt));
    if (w->minimumHeight() > 0)
        w->setMinimumHeight(MulDiv(w->minimumHeight(), neu, alt));
    if (w->maximumWidth() < QWIDGETSIZE_MAX)
        w->setMaximumWidth(MulDiv(w->maximumWidth(), neu, alt));
    if (w->maximumHeight() < QWIDGETSIZE_MAX)
        w->setMaximumHeight(MulDiv(w->maximumHeight(), neu, alt));
}

void GridSkalieren(TDrawGrid* grid, int alt, int neu) {
    std::vector<int> breiten, hoehen;
    for (int c = 0; c < grid->ColCount(); ++c)
        breiten.push_back(grid->ColWidths(c));
    for (int r = 0; r < grid->RowCount(); ++r)
        hoehen.push_back(grid->RowHeights(r));
    grid->SetDefaultColWidth(MulDiv(grid->DefaultColWidth(), neu, alt));
    grid->SetDefaultRowHeight(MulDiv(grid->DefaultRowHeight(), neu, alt));
    for (int c = 0; c < int(breiten.size()); ++c)
        grid->SetColWidths(c, MulDiv(breiten[size_t(c)], neu, alt));
    for (int r = 0; r < int(hoehen.size()); ++r)
        grid->SetRowHeights(r, MulDiv(hoehen[size_t(r)], neu, alt));
    grid->SetCurrentPPI(neu);
}

} // namespace

void FensterSkalieren(QWidget* fenster, int alt, int neu) {
    if (!fenster || alt <= 0 || alt == neu)
        return;
    const QList<QWidget*> kinder = fenster->findChildren<QWidget*>();
    // Every own font is measured before any changes, the window's last: a font set
    // on a container reaches the controls in it, which must not grow twice.
    std::vector<std::pair<QWidget*, QFont>> schriften;
    for (QWidget* w : kinder) {
        if (EigenesFenster(w) == fenster && w->testAttribute(Qt::WA_SetFont) &&
            (w->font().resolveMask() & QFont::SizeResolved)) {
            QFont kf = w->font();
            SchriftSkalieren(kf, alt, neu);
            schriften.emplace_back(w, kf);
        }
    }
    for (const auto& [w, kf] : schriften)
        w->setFont(kf);
    QFont f = fenster->font();
    SchriftSkalieren(f, alt, neu);
    fenster->setFont(f);

    for (QWidget* w : kinder) {
        if (EigenesFenster(w) != fenster)
            continue;
        if (w->isWindow() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        GrenzenSkalieren(w, alt, neu);
        if (FreierContainer(w->parentWidget(), fenster)) {
            const QRect g = w->geometry();
            w->setGeometry(MulDiv(g.x(), neu, alt), MulDiv(g.y(), neu, alt), MulDiv(g.width(), neu, alt),
                           MulDiv(g.height(), neu, alt));
        }
        if (auto* grid = qobject_cast<TDrawGrid*>(w))
            GridSkalieren(grid, alt, neu);
    }
    for (QLayout* l : fenster->findChildren<QLayout*>()) {
        if (EigenesFenster(l->parentWidget()) != fenster)
            continue;
        const QMargins m = l->contentsMargins();
        l->setContentsMargins(MulDiv(m.left(), neu, alt), MulDiv(m.top(), neu, alt), MulDiv(m.right(), neu, alt),
                              MulDiv(m.bottom(), neu, alt));
        if (l->spacing() > 0)
            l->setSpacing(MulDiv(l->spacing(), neu, alt));
    }
    // A window never sized takes its layout's size when shown, at the new fonts.
    if (fenster->testAttribute(Qt::WA_Resized))
        fenster->resize(MulDiv(fenster->width(), neu, alt), MulDiv(fenster->height(), neu, alt));
}

void FensterAnAnzeigeAnpassen(QWidget& aFenster) {
    // A base window has scaled itself in its creation sequence.
    if (dynamic_cast<TFormBasisKern*>(&aFenster) || !IstAnzeigePpi(AnzeigeDpi))
        return;
    const QVariant gesetzt = aFenster.property(SkalaEigenschaft);
    const int alt = gesetzt.isValid() ? gesetzt.toInt() : 96;
    if (alt == AnzeigeDpi)
        return;
    // A fixed size such a window sets itself is a designed figure too.
    GrenzenSkalieren(&aFenster, alt, AnzeigeDpi);
    FensterSkalieren(&aFenster, alt, AnzeigeDpi);
    aFenster.setProperty(SkalaEigenschaft, AnzeigeDpi);
}

void ModalesFensterEinrichten(QWidget& aFenster) {
    FensterAnAnzeigeAnpassen(aFenster);
    TitelPlatzGeben(aFenster);
    FenstergroesseBegrenzen(aFenster);
}
