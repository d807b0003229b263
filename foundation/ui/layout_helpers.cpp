/*
 * Gives windows the suite's look after they are built. Label colours and tool-button flatness
 * follow the light or dark style, old dialog fonts become Segoe UI, and grids get their selection
 * mode, drawing style and row heights. Grid columns, grid heights and window widths also grow to
 * fit their contents. Label colours are kept in a dynamic property beside the palette, so
 * LabelFarbe can read back a system colour that the palette never carries. Where a grid grows in a
 * container without a layout, the controls below it are moved and its containers grown by hand,
 * level by level; a container with a layout is left to that layout.
 */
#include "foundation/ui/layout_helpers.h"

#include "foundation/ui/string_grid.h"
#include "foundation/ui/window_fit.h"
#include "foundation/view/display_settings.h"
#include "foundation/view/window_geometry.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace {
// Name of the dynamic property that holds a label's TColor as an int; LabelFarbe reads it before
// the palette.
const char* const FarbEigenschaft = "tcolor";
constexpr TColor Warnrot = 0x507FFF;

// Changes the font in place, and only when its family is one of the three listed names, compared
// without case.
void SchriftTauschen(QFont& f) {
    static const QStringList alt = {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Tahoma")};
    bool treffer = false;
    for (const QString& name : alt)
        treffer = treffer || f.family().compare(name, Qt::CaseInsensitive) == 0;
    if (!treffer)
        return;
    f.setFamily(QStringLiteral("Segoe UI"));
    // A size given in points has pixelSize -1, so the 8.25-point case is tried only then: 8.25 pt
    // becomes 9 pt and 11 px becomes 12 px, while 10 px keeps its size.
    if (f.pixelSize() == 11)
        f.setPixelSize(12);
    else if (f.pixelSize() <= 0 && qFuzzyCompare(f.pointSizeF(), 8.25))
        f.setPointSizeF(9.0);
}

// True only for a font set on the widget itself whose family is resolved there; a widget that
// inherits its font follows its parent and is not touched.
bool EigeneSchrift(const QWidget* w) {
    return w->testAttribute(Qt::WA_SetFont) &&
           (w->font().resolveMask() & (QFont::FamilyResolved | QFont::FamiliesResolved));
}

// The page of a tab widget.
bool IstReiterseite(const QWidget* w) {
    const QWidget* p = w->parentWidget();
    return p && qobject_cast<const QStackedWidget*>(p) && qobject_cast<const QTabWidget*>(p->parentWidget());
}

// A control that a layout stretches over its area (the platform's aligned
// controls); controls placed by hand never are.
bool FuelltBereich(const QWidget* w) {
    const QWidget* p = w->parentWidget();
    // ExpandFlag is part of Expanding, MinimumExpanding and Ignored, so any of these in a laid-out
    // parent counts.
    return p && p->layout() && (w->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag);
}

// Controls placed by hand below oldBottom move down, and the container grows, one
// level after the other.
void NachUntenSchieben(QWidget* w, int alterBoden, int zuwachs) {
    QWidget* parent = w->parentWidget();
    // Example: a grid at y 40 and height 100 grows by 30, so its old bottom is 140; a sibling at y
    // 150 moves to 180, while one at y 100 stays beside it.
    while (parent) {
        for (QObject* o : parent->children()) {
            auto* geschwister = qobject_cast<QWidget*>(o);
            if (!geschwister || geschwister == w || geschwister->isWindow() || FuelltBereich(geschwister))
                continue;
            if (geschwister->y() >= alterBoden)
                geschwister->move(geschwister->x(), geschwister->y() + zuwachs);
        }
        // Climbing stops at a window, a tab page or a container filled by a layout, and also where
        // the next level up has a layout, which places the container itself.
        if (parent->isWindow() || IstReiterseite(parent) || FuelltBereich(parent) || !parent->parentWidget() ||
            parent->parentWidget()->layout())
            return;
        // The bottom is taken before the resize; it decides which of the parent's own siblings
        // move on the next level.
        const int boden = parent->y() + parent->height();
        parent->resize(parent->width(), parent->height() + zuwachs);
        w = parent;
        alterBoden = boden;
        parent = parent->parentWidget();
    }
}
} // namespace

// Priority: the stored property, then a WindowText brush set on the palette, then clWindowText.
TColor LabelFarbe(const QLabel* aLabel) {
    const QVariant v = aLabel->property(FarbEigenschaft);
    if (v.isValid())
        return TColor(v.toInt());
    if (aLabel->palette().isBrushSet(QPalette::Active, QPalette::WindowText))
        return AusQColor(aLabel->palette().color(QPalette::WindowText));
    return clWindowText;
}

void LabelFarbeSetzen(QLabel* aLabel, TColor aFarbe) {
    aLabel->setProperty(FarbEigenschaft, int(aFarbe));
    QPalette pal = aLabel->palette();
    // The property is written even here, so LabelFarbe still returns a system colour or clNone
    // although the palette falls back to the default.
    if (IstSystemfarbe(aFarbe) || aFarbe == clNone) {
        aLabel->setPalette(QPalette());
        return;
    }
    pal.setColor(QPalette::WindowText, ZuQColor(aFarbe));
    aLabel->setPalette(pal);
}

// The form is not used; only the style decides.
TColor StilRot(QWidget*) {
    return IstDunklerStil() ? Warnrot : clRed;
}

void LabelFarbeTauschen(QWidget* aForm, TColor aAlt, TColor aNeu) {
    if (!aForm)
        return;
    for (QLabel* l : aForm->findChildren<QLabel*>()) {
        if (LabelFarbe(l) == aAlt)
            LabelFarbeSetzen(l, aNeu);
    }
    // Every tool button loses autoRaise here, so FormStilAnpassen calls SpeedButtonsFlachSetzen
    // after its colour swaps to set the final state.
    for (QToolButton* b : aForm->findChildren<QToolButton*>())
        b->setAutoRaise(false);
}

void SpeedButtonsFlachSetzen(QWidget* aForm, bool aDunkel) {
    if (!aForm)
        return;
    for (QToolButton* b : aForm->findChildren<QToolButton*>())
        b->setAutoRaise(!aDunkel);
}

void FormStilAnpassen(QWidget* aForm) {
    if (IstDunklerStil()) {
        // Each pair is swapped in both directions between the styles, so calling this again after
        // a style change restores the colours.
        LabelFarbeTauschen(aForm, clBlue, clAqua);
        LabelFarbeTauschen(aForm, clRed, Warnrot);
        SpeedButtonsFlachSetzen(aForm, true);
    } else {
        LabelFarbeTauschen(aForm, clAqua, clBlue);
        LabelFarbeTauschen(aForm, Warnrot, clRed);
        SpeedButtonsFlachSetzen(aForm, false);
    }
}

void GridStilSetzen(TDrawGrid* aGrid) {
    if (!aGrid)
        return;
    aGrid->SetOptions((aGrid->Options() | goRowSelect) & ~goRangeSelect);
    aGrid->SetDrawingStyle(TGridDrawingStyle::gdsGradient);
    aGrid->SetDefaultRowHeight(int(18 * AnzeigeFaktor));
}

void GridVerlaufSetzen(TDrawGrid* aGrid) {
    if (aGrid)
        aGrid->SetDrawingStyle(TGridDrawingStyle::gdsGradient);
}

void SchriftErsatzEinrichten() {
    // A function-local static is initialised once, so the substitution is registered only on the
    // first call, however many forms call this.
    static const bool eingerichtet = [] {
        QFont::insertSubstitution(QStringLiteral("Segoe UI"), QStringLiteral("DejaVu Sans"));
        return true;
    }();
    Q_UNUSED(eingerichtet);
}

void FormLayoutAnpassen(QWidget* aForm) {
    if (!aForm)
        return;
    SchriftErsatzEinrichten();
    // setFont is called only when the family really changed, so a font that is not swapped stays
    // as it is.
    auto tauschen = [](QWidget* w) {
        QFont f = w->font();
        const QString vorher = f.family();
        SchriftTauschen(f);
        if (f.family() != vorher)
            w->setFont(f);
    };
    if (EigeneSchrift(aForm))
        tauschen(aForm);
    // The child list is taken once and used by both loops below.
    const QList<QWidget*> kinder = aForm->findChildren<QWidget*>();
    for (QWidget* w : kinder) {
        if (EigeneSchrift(w))
            tauschen(w);
        auto* grid = qobject_cast<TDrawGrid*>(w);
        if (!grid)
            continue;
        // The grid's title font is changed through the pointer, so no setFont is needed.
        if (QFont* titel = grid->TitleFontPtr()) {
            SchriftTauschen(*titel);
            // Only 120 and 144 ppi are scaled: for example, 12 px at 144 ppi becomes MulDiv(12,
            // 144, 96) = 18 px, and 9 pt at 120 ppi becomes 11.25 pt.
            if (AnzeigeDpi == 120 || AnzeigeDpi == 144) {
                if (titel->pixelSize() > 0)
                    titel->setPixelSize(MulDiv(titel->pixelSize(), AnzeigeDpi, 96));
                else
                    titel->setPointSizeF(titel->pointSizeF() * AnzeigeDpi / 96);
            }
        }
    }
    // Row heights are set only after every font has been handled.
    for (QWidget* w : kinder) {
        if (auto* grid = qobject_cast<TDrawGrid*>(w))
            grid->SetDefaultRowHeight(17);
    }
}

void GridBreiteAnpassen(TDrawGrid* aGrid, int aAnzahl) {
    if (!aGrid)
        return;
    if (aAnzahl <= 0 || aAnzahl > aGrid->ColCount())
        aAnzahl = aGrid->ColCount();
    // Starting at -1 drops one grid line: three columns of 64 with a line width of 1 give -1 + 3 ×
    // 65 = 194.
    int w = -1;
    for (int c = 0; c < aAnzahl; ++c)
        w += aGrid->ColWidths(c) + aGrid->GridLineWidth();
    // The addition uses the whole column count, even when aAnzahl covers fewer columns.
    if (aGrid->CurrentPPI() == 144)
        w += aGrid->ColCount() - 1;
    aGrid->SetClientWidth(w);
}

int SpaltenbreitenAnpassen(TStringGrid* aGrid) {
    if (!aGrid)
        return 0;
    const QFontMetrics fm(aGrid->font());
    // 8 pixels at 96 ppi scale with the grid: 12 at 144 ppi.
    const int zugabe = MulDiv(8, aGrid->CurrentPPI(), 96);
    // Long lists repeat their texts (names, subjects, classes): each is measured once.
    QHash<QString, int> gemessen;
    int summe = 0;
    for (int c = 0; c < aGrid->ColCount(); ++c) {
        int breitester = 0;
        for (int r = 0; r < aGrid->RowCount(); ++r) {
            const QString text = aGrid->Cells(c, r);
            auto w = gemessen.constFind(text);
            if (w == gemessen.cend())
                w = gemessen.insert(text, fm.horizontalAdvance(text));
            breitester = std::max(breitester, *w);
        }
        const int noetig = breitester + zugabe;
        // Example: widest text 50 and margin 8 need 58, so a column 40 wide grows by 18 and the
        // sum grows by 18; a column 70 wide stays.
        if (aGrid->ColWidths(c) < noetig) {
            summe += noetig - aGrid->ColWidths(c);
            aGrid->SetColWidths(c, noetig);
        }
    }
    return summe;
}

void GridHoehenAnpassen(QWidget* aForm) {
    if (!aForm)
        return;
    for (TStringGrid* grid : aForm->findChildren<TStringGrid*>()) {
        // A grid that scrolls or is stretched by a layout already handles its own height.
        if (grid->ScrollBars() != TScrollStyle::ssNone || FuelltBereich(grid))
            continue;
        int summe = 0;
        for (int r = 0; r < grid->RowCount(); ++r)
            summe += grid->RowHeights(r) + grid->GridLineWidth();
        // Each row counts with one grid line; a result of zero or less means all rows already
        // show.
        const int zuwachs = summe - grid->ClientHeight();
        if (zuwachs <= 0)
            continue;
        QWidget* parent = grid->parentWidget();
        if (parent && parent->layout()) {
            // The layout moves what lies below and lets the container grow.
            grid->SetClientHeight(grid->ClientHeight() + zuwachs);
            continue;
        }
        // The outer height grows by the same amount as the client area, and the old bottom is
        // measured before the resize.
        const int alterBoden = grid->y() + grid->height();
        grid->resize(grid->width(), grid->height() + zuwachs);
        NachUntenSchieben(grid, alterBoden, zuwachs);
    }
}

void TitelPlatzGeben(QWidget& aFenster) {
    // Some dialogs build their layout only when asked for their size.
    (void)aFenster.sizeHint();
    // Never wider than the screen's available area.
    const int noetig = std::min(TitelMindestbreite(&aFenster),
                                VerfuegbarerBereich(&aFenster).width() - FensterRahmen(&aFenster).Breite());
    QLayout* layout = aFenster.layout();
    // Nothing changes when the window's own minimum width or its layout's minimum width already
    // reaches the target.
    if (std::max(aFenster.minimumWidth(), layout ? layout->totalMinimumSize().width() : 0) >= noetig)
        return;
    if (layout) {
        // A layout that sizes the window from its contents would undo a minimum width
        // set on the window alone, so the room also goes into the layout.
        const QMargins rand = layout->contentsMargins();
        const int innen = noetig - rand.left() - rand.right();
        auto* box = qobject_cast<QBoxLayout*>(layout);
        // A strut in a vertical box sets the box's minimum width; a grid layout gets a spacer in a
        // new bottom row spanning every column, or at least one.
        if (box && (box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop))
            box->addStrut(innen);
        else if (auto* raster = qobject_cast<QGridLayout*>(layout))
            raster->addItem(new QSpacerItem(innen, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), raster->rowCount(),
                            0, 1, std::max(1, raster->columnCount()));
        // Other layouts get nothing inside; invalidate makes the layout recompute its sizes with
        // the new item.
        layout->invalidate();
    }
    // The window's minimum width is set in every case that reaches here, with or without a layout.
    aFenster.setMinimumWidth(noetig);
}

int TitelMindestbreite(const QWidget* aFenster) {
    // The window manager draws the title at the screen's ppi, whatever the display
    // scale of the window's contents.
    // The program's font stands at its 96-ppi size (StilAnwenden).
    const int ppi = BildschirmPpi();
    QFont schrift = QApplication::font("QMdiSubWindowTitleBar");
    schrift.setBold(true);
    // The font's size is scaled from 96 ppi to the screen's: 12 px at 144 ppi becomes 18 px; max
    // keeps the pixel size at least 1, because setPixelSize needs a positive value.
    schrift.setPixelSize(std::max(1, MulDiv(QFontInfo(schrift).pixelSize(), ppi, 96)));
    const int knopf = MulDiv(aFenster->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, aFenster), ppi, 96);
    // Four title-bar heights make room for the icon and the frame buttons; the title is measured
    // at the scaled bold size.
    return QFontMetrics(schrift).horizontalAdvance(aFenster->windowTitle()) + 4 * knopf;
}
