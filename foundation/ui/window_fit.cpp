#include "foundation/ui/window_fit.h"

#include "foundation/view/display_settings.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLayout>
#include <QList>
#include <QMainWindow>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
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
const char* const ScrollInhaltEigenschaft = "tavenoScrollInhalt";

QScrollArea* NeuerScrollBereich() {
    auto* bereich = new QScrollArea;
    bereich->setObjectName(QStringLiteral("ScrollBoxFenster"));
    bereich->setWidgetResizable(true);
    bereich->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control; the area scrolls to the one with the focus.
    bereich->setFocusPolicy(Qt::NoFocus);
    return bereich;
}

// The window's controls that Tab stops at, in the order it goes through them.
QList<QWidget*> TabFolge(QWidget& aFenster) {
    QList<QWidget*> folge;
    for (QWidget* w = aFenster.nextInFocusChain(); w != nullptr && w != &aFenster; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr)
            folge << w;
    return folge;
}

// Moving a control to another parent puts it at the end of the Tab order; the window
// keeps the order it had.
void TabFolgeSetzen(const QList<QWidget*>& aFolge) {
    for (qsizetype i = 1; i < aFolge.size(); ++i)
        QWidget::setTabOrder(aFolge.at(i - 1), aFolge.at(i));
}

// Puts what the window shows below its menu bar into a scroll area, once; false when
// the window has no content to move (neither a central widget nor a layout) or sizes
// itself.
bool InhaltInScrollBereich(QWidget& aFenster) {
    if (aFenster.property(ScrollInhaltEigenschaft).toBool())
        return true;
    // Qt's own boxes and dialogs size themselves from their layout (a message box
    // fixes its size from its text) and wrap their texts instead.
    if (qobject_cast<QMessageBox*>(&aFenster) || qobject_cast<QInputDialog*>(&aFenster) ||
        qobject_cast<QFileDialog*>(&aFenster) || qobject_cast<QColorDialog*>(&aFenster) ||
        qobject_cast<QProgressDialog*>(&aFenster))
        return false;
    const QList<QWidget*> tabFolge = TabFolge(aFenster);
    if (auto* haupt = qobject_cast<QMainWindow*>(&aFenster)) {
        if (!haupt->centralWidget())
            return false;
        QScrollArea* bereich = NeuerScrollBereich();
        bereich->setWidget(haupt->takeCentralWidget());
        haupt->setCentralWidget(bereich);
    } else if (QLayout* layout = aFenster.layout()) {
        // The menu bar stays in reach above the scrolled content.
        QWidget* menue = layout->menuBar();
        layout->setMenuBar(nullptr);
        auto* inhalt = new QWidget;
        inhalt->setObjectName(QStringLiteral("ScrollBoxInhalt"));
        // Moves the layout and every control it holds over from the window.
        inhalt->setLayout(layout);
        QScrollArea* bereich = NeuerScrollBereich();
        bereich->setWidget(inhalt);
        auto* aussen = new QVBoxLayout(&aFenster);
        aussen->setContentsMargins(0, 0, 0, 0);
        aussen->setSpacing(0);
        if (menue)
            aussen->setMenuBar(menue);
        aussen->addWidget(bereich);
    } else {
        return false;
    }
    TabFolgeSetzen(tabFolge);
    aFenster.setProperty(ScrollInhaltEigenschaft, true);
    return true;
}

// A layout asks for at least its contents' minimum. Where that is larger than the
// screen, the window scrolls to its contents instead of squeezing them below what they
// need, and is as large as they need where the screen has the room.
void MindestgroesseEinpassen(QWidget& aFenster, const QSize& aGroesste) {
    const QSize mindest = aFenster.minimumSize().expandedTo(aFenster.minimumSizeHint());
    // The window may still hide or change controls before it is shown, which does not
    // reach the sizes the layouts keep of the controls around them: they measure
    // again then, not keep what they did now.
    for (QWidget* w : aFenster.findChildren<QWidget*>())
        w->updateGeometry();
    if (mindest.width() <= aGroesste.width() && mindest.height() <= aGroesste.height())
        return;
    InhaltInScrollBereich(aFenster);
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

void FensterImBereichHalten(QWidget& aFenster) {
    // Fitting resizes the window, which comes back here once.
    static bool imEinpassen = false;
    if (imEinpassen || !aFenster.isWindow() || !aFenster.isVisible() ||
        (aFenster.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    const TFensterRahmen rahmen = FensterRahmen(&aFenster);
    // A window's place is its frame's outer corner.
    const QRect aussen(aFenster.pos(), aFenster.size() + QSize(rahmen.Breite(), rahmen.Hoehe()));
    if (VerfuegbarerBereich(&aFenster).contains(aussen))
        return;
    imEinpassen = true;
    FensterEinpassen(aFenster);
    imEinpassen = false;
}
