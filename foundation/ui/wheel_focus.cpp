/*
 * Keeps the mouse wheel from changing spin boxes, which include date and time fields, and combo
 * boxes that lack the focus. On Polish, wheel focus is lowered to strong focus; a wheel event
 * reaching such a control while neither it nor a child has the focus is marked ignored and
 * stopped.
 */
#include "foundation/ui/wheel_focus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>

namespace {

// A control whose value the wheel would change.
QWidget* RadSteuerelement(QObject* aEmpfaenger) {
    if (qobject_cast<QAbstractSpinBox*>(aEmpfaenger) || qobject_cast<QComboBox*>(aEmpfaenger))
        return static_cast<QWidget*>(aEmpfaenger);
    return nullptr;
}

bool HatFokus(const QWidget* aSteuerelement) {
    const QWidget* fokus = QApplication::focusWidget();
    // Focus on a child counts, such as an editable combo box's line edit.
    return fokus != nullptr && (aSteuerelement->hasFocus() || aSteuerelement->isAncestorOf(fokus));
}

} // namespace

bool RadNurMitFokus(QObject* aEmpfaenger, QEvent* aEreignis) {
    QWidget* steuerelement = RadSteuerelement(aEmpfaenger);
    if (steuerelement == nullptr)
        return false;
    if (aEreignis->type() == QEvent::Polish) {
        if (steuerelement->focusPolicy() == Qt::WheelFocus)
            steuerelement->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (aEreignis->type() != QEvent::Wheel || HatFokus(steuerelement))
        return false;
    aEreignis->ignore();
    return true;
}
