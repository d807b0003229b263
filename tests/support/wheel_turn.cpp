#include "tests/support/wheel_turn.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

bool RadDrehen(QWidget* aUnter, int aRasten) {
    QWidget* fenster = aUnter->window();
    const QPoint imFenster = aUnter->mapTo(fenster, aUnter->rect().center());
    QWidget* ziel = fenster->childAt(imFenster);
    if (ziel == nullptr || (ziel != aUnter && !aUnter->isAncestorOf(ziel)))
        return false;
    const QPoint lokal = ziel->mapFrom(fenster, imFenster);
    QWheelEvent rad(lokal, ziel->mapToGlobal(lokal), QPoint(), QPoint(0, 120 * aRasten), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    // From the window system, as QTest sends its keys: Qt hands it on from control to
    // parent and gives the focus by wheel, neither of which it does for an event a
    // program sends (sendEvent would mark it so).
    QSpontaneKeyEvent::setSpontaneous(&rad);
    qApp->notify(ziel, &rad);
    QApplication::processEvents();
    return true;
}
