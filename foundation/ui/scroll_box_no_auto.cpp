#include "foundation/ui/scroll_box_no_auto.h"

#include <QApplication>
#include <QScrollBar>

// 1024 + 66 in the platform's range of application messages; here one of Qt's
// user event numbers.
const QEvent::Type TScrollBoxNoAuto::PositionZurueck = QEvent::Type(QEvent::User + 66);

TScrollBoxNoAuto::TScrollBoxNoAuto(QWidget* parent) : QScrollArea(parent) {
    m_fokusVerbindung = connect(qApp, &QApplication::focusChanged, this, &TScrollBoxNoAuto::FokusGeaendert);
}

TScrollBoxNoAuto::~TScrollBoxNoAuto() {
    // The children going away below move the focus; this part is gone by then.
    disconnect(m_fokusVerbindung);
}

void TScrollBoxNoAuto::AutoScrollInView(QWidget* AControl) {
    if (FEnableAutoInView && AControl)
        ensureWidgetVisible(AControl);
}

void TScrollBoxNoAuto::PositionMerken() {
    // Once per focus change: the position before any scrolling it caused.
    if (m_zurueckGemeldet)
        return;
    FKeepVert = verticalScrollBar()->value();
    m_zurueckGemeldet = true;
    QCoreApplication::postEvent(this, new QEvent(PositionZurueck));
}

bool TScrollBoxNoAuto::focusNextPrevChild(bool next) {
    // Tabbing is where the scroll area would bring the new focus into view.
    if (!FEnableAutoInView)
        PositionMerken();
    if (!QWidget::focusNextPrevChild(next))
        return false;
    AutoScrollInView(focusWidget());
    return true;
}

void TScrollBoxNoAuto::FokusGeaendert(QWidget*, QWidget* neu) {
    if (FEnableAutoInView || !neu || !isAncestorOf(neu))
        return;
    PositionMerken();
}

bool TScrollBoxNoAuto::event(QEvent* event) {
    if (event->type() == PositionZurueck) {
        m_zurueckGemeldet = false;
        verticalScrollBar()->setValue(FKeepVert);
        return true;
    }
    return QScrollArea::event(event);
}
