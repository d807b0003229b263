/*
 * Opens the line edit's context menu the way a user does: a right press, a hand-sent context menu
 * event, then a release. A zero-delay timer finds the enabled paste entry and clicks it, and the
 * function reports whether that click happened.
 */
#include "tests/support/context_menu_paste.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QtTest/QTest>

bool UeberKontextmenueEinfuegen(QLineEdit* aZeile) {
    const QPoint ort(4, aZeile->height() / 2);
    QTest::mousePress(aZeile, Qt::RightButton, {}, ort);
    bool geklickt = false;
    // The menu's exec blocks inside sendEvent, so the lookup is queued first; the zero timer then
    // fires inside the menu's own event loop.
    QTimer::singleShot(0, [&] {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menue == nullptr)
            return;
        for (QAction* a : menue->actions()) {
            // The entry as the user reads it: "&Einfügen", its shortcut after a tab.
            if (a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == QStringLiteral("Einfügen") &&
                a->isEnabled()) {
                QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(a).center());
                geklickt = true;
                return;
            }
        }
        // With no enabled entry, closing the menu lets the blocking exec return.
        menue->close();
    });
    QContextMenuEvent menueEreignis(QContextMenuEvent::Mouse, ort, aZeile->mapToGlobal(ort));
    QApplication::sendEvent(aZeile, &menueEreignis);
    QTest::mouseRelease(aZeile, Qt::RightButton, {}, ort);
    aZeile->window()->activateWindow();
    QApplication::processEvents();
    return geklickt;
}
