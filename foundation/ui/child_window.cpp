/*
 * Draws a child window by hand: a frame with RandBreite margins around a caption bar in the
 * highlight colours and the body below it. Mouse handling is split in two: presses and moves on
 * the window's own border resize it through the edge bits from Raender, while an event filter on
 * the caption bar moves the window. Minimising hides the body and shrinks the window to the
 * caption's height; the unfolded height is kept in m_hoehe for Wiederherstellen and for the
 * destructor. Each move or resize emits GeometrieGeaendert.
 */
#include "foundation/ui/child_window.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Width of the grab zone along each edge; it is also the frame's margin, so the zone is the strip
// outside caption and body.
constexpr int RandBreite = 4;
// The narrowest width a drag on the left or right edge can leave.
constexpr int MinBreite = 120;
enum Rand { Links = 1, Rechts = 2, Oben = 4, Unten = 8 };

// The caption boxes take no keyboard focus, so clicking them leaves the focus where it was.
QToolButton* TitelKnopf(const QString& aName, QStyle::StandardPixmap aBild, const QString& aHinweis, QWidget* aEltern) {
    auto* knopf = new QToolButton(aEltern);
    knopf->setObjectName(aName);
    knopf->setIcon(aEltern->style()->standardIcon(aBild));
    knopf->setToolTip(aHinweis);
    knopf->setAutoRaise(true);
    knopf->setFocusPolicy(Qt::NoFocus);
    knopf->setFixedSize(18, 16);
    return knopf;
}

} // namespace

TFormKindfenster::TFormKindfenster(QWidget* parent) : TFormBasisClient<QWidget>(parent) {
    setAutoFillBackground(true);
    // Mouse tracking lets moves without a pressed button reach mouseMoveEvent, which sets the
    // resize cursor over the edges.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(RandBreite, RandBreite, RandBreite, RandBreite);
    rahmen->setSpacing(0);
    auto* leiste = new QFrame(this);
    leiste->setObjectName(QStringLiteral("Titelleiste"));
    leiste->setAutoFillBackground(true);
    QPalette p = leiste->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Highlight));
    p.setColor(QPalette::WindowText, p.color(QPalette::HighlightedText));
    leiste->setPalette(p);
    auto* zeile = new QHBoxLayout(leiste);
    zeile->setContentsMargins(4, 1, 1, 1);
    zeile->setSpacing(1);
    LabelTitel = new QLabel(leiste);
    LabelTitel->setObjectName(QStringLiteral("LabelTitel"));
    // The label lets mouse events through, so a drag or double click on the title text reaches the
    // caption bar's filter.
    LabelTitel->setAttribute(Qt::WA_TransparentForMouseEvents);
    zeile->addWidget(LabelTitel, 1);
    ButtonMinimieren = TitelKnopf(QStringLiteral("ButtonMinimieren"), QStyle::SP_TitleBarMinButton,
                                  QStringLiteral("Minimieren"), leiste);
    ButtonSchliessen = TitelKnopf(QStringLiteral("ButtonSchliessen"), QStyle::SP_TitleBarCloseButton,
                                  QStringLiteral("Schließen"), leiste);
    zeile->addWidget(ButtonMinimieren);
    zeile->addWidget(ButtonSchliessen);
    rahmen->addWidget(leiste);
    Inhalt = new QWidget(this);
    Inhalt->setObjectName(QStringLiteral("Inhalt"));
    rahmen->addWidget(Inhalt, 1);
    m_titel = leiste;
    // The filter takes the caption bar's mouse events and turns them into moving the window.
    m_titel->installEventFilter(this);
    connect(ButtonMinimieren, &QToolButton::clicked, this, [this] {
        if (m_minimiert)
            Wiederherstellen();
        else
            Minimieren();
    });
    connect(ButtonSchliessen, &QToolButton::clicked, this, &TFormKindfenster::Schliessen);
}

TFormKindfenster::~TFormKindfenster() {
    // The place stored on destruction is that of the unfolded window.
    if (m_minimiert) {
        // Blocking signals keeps this last resize from emitting GeometrieGeaendert while the
        // object is being destroyed.
        blockSignals(true);
        resize(width(), m_hoehe);
    }
}

int TFormKindfenster::TitelHoehe() const {
    // E.g. a caption hint of 18 gives 26, with the 4-pixel frame above and below.
    return m_titel->sizeHint().height() + 2 * RandBreite;
}

void TFormKindfenster::Minimieren() {
    if (m_minimiert)
        return;
    // Stored before folding, so that Wiederherstellen and the destructor get the unfolded height.
    m_hoehe = height();
    m_minimiert = true;
    Inhalt->hide();
    // Drops any minimum height that would stop the fold down to the caption.
    setMinimumHeight(0);
    resize(width(), TitelHoehe());
    ButtonMinimieren->setIcon(style()->standardIcon(QStyle::SP_TitleBarNormalButton));
}

void TFormKindfenster::Wiederherstellen() {
    if (!m_minimiert)
        return;
    m_minimiert = false;
    Inhalt->show();
    // The restored height is never less than the caption's own height.
    resize(width(), std::max(m_hoehe, TitelHoehe()));
    ButtonMinimieren->setIcon(style()->standardIcon(QStyle::SP_TitleBarMinButton));
}

void TFormKindfenster::Hervorholen() {
    Wiederherstellen();
    show();
    raise();
}

void TFormKindfenster::Schliessen() {
    if (m_schliessArt == TSchliessArt::Minimieren)
        Minimieren();
    else
        hide();
}

void TFormKindfenster::changeEvent(QEvent* event) {
    // Keeps the drawn caption in step with the window title.
    if (event->type() == QEvent::WindowTitleChange)
        LabelTitel->setText(windowTitle());
    TFormBasisClient<QWidget>::changeEvent(event);
}

void TFormKindfenster::moveEvent(QMoveEvent* event) {
    TFormBasisClient<QWidget>::moveEvent(event);
    emit GeometrieGeaendert();
}

void TFormKindfenster::resizeEvent(QResizeEvent* event) {
    TFormBasisClient<QWidget>::resizeEvent(event);
    emit GeometrieGeaendert();
}

int TFormKindfenster::Raender(const QPoint& aPunkt) const {
    int r = 0;
    if (aPunkt.x() < RandBreite)
        r |= Links;
    if (aPunkt.x() >= width() - RandBreite)
        r |= Rechts;
    if (aPunkt.y() < RandBreite)
        r |= Oben;
    // A minimised window has no height to change.
    if (aPunkt.y() >= height() - RandBreite && !m_minimiert)
        r |= Unten;
    return r;
}

void TFormKindfenster::ZeigerSetzen(int aRaender) {
    const bool waagerecht = aRaender & (Links | Rechts);
    const bool senkrecht = aRaender & (Oben | Unten);
    if (waagerecht && senkrecht)
        setCursor(((aRaender & Links) != 0) == ((aRaender & Oben) != 0) ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    else if (waagerecht)
        setCursor(Qt::SizeHorCursor);
    else if (senkrecht)
        setCursor(Qt::SizeVerCursor);
    else
        unsetCursor();
}

// Only the left and top edges are kept inside the parent; the window can still pass its right and
// bottom edges.
QRect TFormKindfenster::ImElternteil(const QRect& aLage) const {
    QRect r = aLage;
    if (r.top() < 0)
        r.moveTop(0);
    if (r.left() < 0)
        r.moveLeft(0);
    return r;
}

void TFormKindfenster::mousePressEvent(QMouseEvent* event) {
    // A press anywhere brings the window to the front; only a left press on an edge starts a
    // resize.
    raise();
    m_ziehRaender = event->button() == Qt::LeftButton ? Raender(event->position().toPoint()) : 0;
    m_ziehStart = event->globalPosition().toPoint();
    m_ziehLage = geometry();
    TFormBasisClient<QWidget>::mousePressEvent(event);
}

void TFormKindfenster::mouseMoveEvent(QMouseEvent* event) {
    // Without a resize in progress, a move only updates the cursor shape.
    if (!m_ziehRaender || !(event->buttons() & Qt::LeftButton)) {
        ZeigerSetzen(Raender(event->position().toPoint()));
        return;
    }
    // The offset is taken in global coordinates because the window itself moves under the cursor
    // while its left or top edge is dragged.
    const QPoint d = event->globalPosition().toPoint() - m_ziehStart;
    QRect r = m_ziehLage;
    const int minHoehe = TitelHoehe() + 20;
    // The left edge stops at the parent's 0 and at MinBreite from the right edge, e.g. a right
    // edge at 299 lets the left edge go up to 180.
    if (m_ziehRaender & Links)
        r.setLeft(std::min(std::max(0, r.left() + d.x()), r.right() + 1 - MinBreite));
    if (m_ziehRaender & Rechts)
        r.setRight(std::max(r.right() + d.x(), r.left() + MinBreite - 1));
    // The top edge is held the same way; the height stays at least the caption's height plus 20.
    if (m_ziehRaender & Oben)
        r.setTop(std::min(std::max(0, r.top() + d.y()), r.bottom() + 1 - minHoehe));
    if (m_ziehRaender & Unten)
        r.setBottom(std::max(r.bottom() + d.y(), r.top() + minHoehe - 1));
    setGeometry(r);
}

void TFormKindfenster::mouseReleaseEvent(QMouseEvent* event) {
    m_ziehRaender = 0;
    TFormBasisClient<QWidget>::mouseReleaseEvent(event);
}

bool TFormKindfenster::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_titel)
        return TFormBasisClient<QWidget>::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        raise();
        // Only a left press starts a move; returning true keeps the press from going on to the
        // caption bar.
        m_verschieben = e->button() == Qt::LeftButton;
        m_ziehStart = e->globalPosition().toPoint();
        m_ziehLage = geometry();
        return m_verschieben;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (!m_verschieben || !(e->buttons() & Qt::LeftButton))
            return false;
        // The window follows the cursor's offset from the press, with x and y held at 0 or above.
        move(ImElternteil(m_ziehLage.translated(e->globalPosition().toPoint() - m_ziehStart)).topLeft());
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_verschieben = false;
        return false;
    case QEvent::MouseButtonDblClick:
        // A double click on the caption folds or unfolds the window, as the minimise box does.
        ButtonMinimieren->click();
        return true;
    default:
        return false;
    }
}
