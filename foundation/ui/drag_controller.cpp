/*
 * Runs drag and drop inside the program through one shared controller. Beginnen records the source
 * widget, installs an application-wide event filter and sets a forbidden override cursor. Mouse
 * moves then reach Bewegen, which finds the target under the pointer and asks whether it accepts,
 * and the button release reaches Ablegen. A target is either a widget that implements TDragZiel or
 * one registered with callbacks through ZielAnmelden. Every end of a drag runs through Beenden,
 * which clears the state, removes the filter, restores the cursor and tells a TDragQuelle source
 * where the drag ended.
 */
#include "foundation/ui/drag_controller.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

TDragController& TDragController::instance() {
    static TDragController controller;
    return controller;
}

void TDragController::Beginnen(QWidget* quelle) {
    // A running drag ends here with no target, so its source hears about it before the new drag
    // starts.
    if (Aktiv())
        Abbrechen();
    // A null source starts nothing, but an earlier drag has already been cancelled.
    if (!quelle)
        return;
    m_quelle = quelle;
    m_ziel = nullptr;
    m_akzeptiert = false;
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    m_cursorGesetzt = true;
    if (auto* q = dynamic_cast<TDragQuelle*>(quelle))
        q->QuelleDragBeginnt();
}

TDragController::Zielwidget TDragController::ZielFinden(QWidget* unter) const {
    // Walks from the widget under the pointer up through its parents. At each level a TDragZiel
    // wins over a registered entry. The walk stops after the top-level window, so a widget inside
    // a separate window never reaches targets in another one.
    for (QWidget* w = unter; w; w = w->parentWidget()) {
        if (auto* ziel = dynamic_cast<TDragZiel*>(w))
            return {w, ziel, nullptr};
        const auto it = m_angemeldet.constFind(w);
        if (it != m_angemeldet.constEnd())
            return {w, nullptr, &it.value()};
        if (w->isWindow())
            break;
    }
    return {};
}

bool TDragController::Fragen(const Zielwidget& z, const QPoint& global, TDragState zustand) {
    if (z.ziel)
        return z.ziel->ZielDragUeber(m_quelle.data(), global, zustand);
    if (z.callbacks && z.callbacks->first)
        return z.callbacks->first(m_quelle.data(), z.widget->mapFromGlobal(global), zustand);
    return false;
}

bool TDragController::Bewegen(QWidget* unter, const QPoint& global) {
    if (!Aktiv())
        return false;
    const Zielwidget z = ZielFinden(unter);
    // When the pointer leaves the last target, the old target gets dsDragLeave. It is looked up
    // again to learn its kind, and the leave is only sent if the lookup still yields that same
    // widget.
    if (m_ziel && m_ziel != z.widget) {
        const Zielwidget alt = ZielFinden(m_ziel.data());
        if (alt.widget == m_ziel.data())
            Fragen(alt, global, TDragState::dsDragLeave);
        m_ziel = nullptr;
        m_akzeptiert = false;
    }
    if (!z.widget) {
        QApplication::changeOverrideCursor(Qt::ForbiddenCursor);
        return false;
    }
    // The first move over a target gives dsDragEnter and later moves give dsDragMove. A child of
    // the same target resolves to the same widget, so the state stays Move.
    const TDragState zustand = m_ziel == z.widget ? TDragState::dsDragMove : TDragState::dsDragEnter;
    m_ziel = z.widget;
    m_akzeptiert = Fragen(z, global, zustand);
    QApplication::changeOverrideCursor(m_akzeptiert ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
    return m_akzeptiert;
}

bool TDragController::Ablegen(QWidget* unter, const QPoint& global) {
    if (!Aktiv())
        return false;
    // A final move makes acceptance reflect the release point rather than the last mouse move.
    Bewegen(unter, global);
    if (!m_akzeptiert || !m_ziel) {
        Beenden(nullptr, global);
        return false;
    }
    // Target and source are kept in QPointers before Beenden clears the members, and the target
    // kind is resolved first.
    QPointer<QWidget> ziel = m_ziel;
    const Zielwidget z = ZielFinden(ziel.data());
    QPointer<QWidget> quelle = m_quelle;
    // The drop may open boxes; the drag is over before the target acts.
    Beenden(ziel.data(), global);
    if (z.ziel)
        z.ziel->ZielDragAblegen(quelle.data(), global);
    else if (z.callbacks && z.callbacks->second)
        z.callbacks->second(quelle.data(), ziel->mapFromGlobal(global));
    return true;
}

void TDragController::Abbrechen() {
    if (Aktiv())
        Beenden(nullptr, QCursor::pos());
}

void TDragController::Beenden(QObject* ziel, const QPoint& global) {
    QPointer<QWidget> quelle = m_quelle;
    m_quelle = nullptr;
    m_ziel = nullptr;
    m_akzeptiert = false;
    // Once the filter is gone, further mouse events reach widgets normally again, including any
    // the drop handler opens.
    qApp->removeEventFilter(this);
    if (m_cursorGesetzt) {
        QApplication::restoreOverrideCursor();
        m_cursorGesetzt = false;
    }
    if (auto* q = dynamic_cast<TDragQuelle*>(quelle.data()))
        q->QuelleDragEndet(ziel, global);
}

void TDragController::ZielAnmelden(QWidget* widget, UeberFn ueber, AblegenFn ablegen) {
    if (!widget)
        return;
    if (!m_angemeldet.contains(widget))
        connect(widget, &QObject::destroyed, this, [this, widget] { m_angemeldet.remove(widget); });
    m_angemeldet.insert(widget, {std::move(ueber), std::move(ablegen)});
}

void TDragController::ZielAbmelden(QWidget* widget) {
    m_angemeldet.remove(widget);
}

bool TDragController::eventFilter(QObject* watched, QEvent* event) {
    if (!Aktiv())
        return false;
    switch (event->type()) {
    // The position comes from the event's global point and widgetAt, not from watched, because the
    // event may be addressed to the source widget. Returning true keeps these events from every
    // widget while a drag runs.
    case QEvent::MouseMove: {
        const auto* me = static_cast<QMouseEvent*>(event);
        const QPoint global = me->globalPosition().toPoint();
        Bewegen(QApplication::widgetAt(global), global);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* me = static_cast<QMouseEvent*>(event);
        const QPoint global = me->globalPosition().toPoint();
        Ablegen(QApplication::widgetAt(global), global);
        return true;
    }
    // Presses and double clicks are swallowed so clicks cannot act on widgets during a drag.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            Abbrechen();
            return true;
        }
        // Keys other than Escape pass through.
        return false;
    default:
        return QObject::eventFilter(watched, event);
    }
}
