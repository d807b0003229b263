/*
 * Drives a window from the keyboard in tests. MitTabHin sends Tab key events to the focused
 * control until the target holds the focus; when Tab leaves the focus in place it tries Ctrl+Tab,
 * then moves the focus to the next tabbable control directly. EnterAufKnopf and EnterImFokus send
 * an Enter variant to whatever holds the focus. EnterAufWerkzeugknoepfen combines both for each
 * reachable tool button after stripping its connections, and counts the clicked signals of all
 * buttons to see which one each Enter pressed.
 */
#include "tests/support/button_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// The focused widget of aFenster's top-level window, or the window itself when nothing has the
// focus, so a key event always has a receiver.
QWidget* Fokus(QWidget& aFenster) {
    QWidget* fenster = aFenster.window();
    return fenster->focusWidget() ? fenster->focusWidget() : fenster;
}

// Counts the widgets in the window's focus chain. It stops at 1000 so that a chain which never
// comes back to the window cannot loop forever.
int Kettenlaenge(QWidget& aFenster) {
    int n = 0;
    for (QWidget* w = aFenster.window()->nextInFocusChain(); w != aFenster.window() && n < 1000;
         w = w->nextInFocusChain())
        ++n;
    return n;
}

// The next control after aVon that Tab would reach.
QWidget* Naechstes(QWidget* aVon) {
    // Goes once around the chain from aVon and takes the first visible, enabled widget of the same
    // window that accepts Tab focus and has no focus proxy. It returns aVon when there is none.
    for (QWidget* w = aVon->nextInFocusChain(); w != aVon; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && w->window() == aVon->window() &&
            w->focusProxy() == nullptr)
            return w;
    return aVon;
}

} // namespace

bool MitTabHin(QWidget& aFenster, QWidget* aZiel) {
    if (aZiel == nullptr) {
        ADD_FAILURE() << "no control to tab to";
        return false;
    }
    QWidget* fenster = aFenster.window();
    // Enough tries to go around the focus chain twice. For example, a chain of 5 gives 12 key
    // presses before the target counts as unreachable.
    const int schritte = 2 * Kettenlaenge(aFenster) + 2;
    for (int i = 0; i < schritte && fenster->focusWidget() != aZiel; ++i) {
        QWidget* vorher = Fokus(aFenster);
        QTest::keyClick(vorher, Qt::Key_Tab);
        if (Fokus(aFenster) == vorher)
            QTest::keyClick(vorher, Qt::Key_Tab, Qt::ControlModifier);
        // A grid keeps even Ctrl+Tab for its cells; the user then clicks on.
        if (Fokus(aFenster) == vorher)
            Naechstes(vorher)->setFocus(Qt::TabFocusReason);
    }
    if (fenster->focusWidget() != aZiel) {
        ADD_FAILURE() << "Tab does not reach " << aZiel->objectName().toStdString();
        return false;
    }
    return true;
}

// The first entry is the main Enter, which HauptEnter returns as the default for every Enter
// helper.
const std::vector<EnterTaste>& EnterTasten() {
    static const std::vector<EnterTaste> tasten = {{Qt::Key_Return, Qt::NoModifier, "Enter"},
                                                   {Qt::Key_Enter, Qt::KeypadModifier, "Ziffernblock-Enter"},
                                                   {Qt::Key_Enter, Qt::NoModifier, "Enter ohne Ziffernblock-Zusatz"}};
    return tasten;
}

bool EnterAufKnopf(QWidget& aFenster, QWidget* aKnopf, const EnterTaste& aTaste) {
    if (!MitTabHin(aFenster, aKnopf))
        return false;
    EnterImFokus(aFenster, aTaste);
    return true;
}

bool EnterAufKnopf(QWidget& aFenster, const QString& aName, const EnterTaste& aTaste) {
    auto* knopf = aFenster.window()->findChild<QAbstractButton*>(aName);
    if (knopf == nullptr) {
        ADD_FAILURE() << "no button " << aName.toStdString();
        return false;
    }
    return EnterAufKnopf(aFenster, knopf, aTaste);
}

void EnterImFokus(QWidget& aFenster, const EnterTaste& aTaste) {
    QTest::keyClick(Fokus(aFenster), aTaste.taste, aTaste.zusatz);
}

WerkzeugknopfBefund EnterAufWerkzeugknoepfen(QWidget& aFenster) {
    QWidget* fenster = aFenster.window();
    WerkzeugknopfBefund befund;
    QList<QPointer<QToolButton>> knoepfe;
    QMap<QAbstractButton*, int> gedrueckt;
    // Only tool buttons of this very window that are visible, enabled and accept Tab focus are
    // tried.
    for (QToolButton* k : fenster->findChildren<QToolButton*>()) {
        if (k->window() != fenster || !(k->focusPolicy() & Qt::TabFocus) || !k->isVisibleTo(fenster) || !k->isEnabled())
            continue;
        // Its command would open windows and boxes of its own: here only the key counts.
        QObject::disconnect(k, nullptr, nullptr, nullptr);
        // Without a menu and with the default action's signals blocked, Enter can neither open a
        // popup nor trigger the action.
        k->setMenu(nullptr);
        if (QAction* a = k->defaultAction())
            a->blockSignals(true);
        knoepfe << k;
        befund.knoepfe << k->objectName();
    }
    QList<QMetaObject::Connection> zaehler;
    // Every button of the window is counted, not only tool buttons, so an Enter that also presses
    // another button is seen. These connections are made after the disconnect above, so they
    // survive it.
    for (QAbstractButton* b : fenster->findChildren<QAbstractButton*>()) {
        gedrueckt[b] = 0;
        zaehler << QObject::connect(b, &QAbstractButton::clicked, fenster, [b, &gedrueckt] { ++gedrueckt[b]; });
    }
    for (const EnterTaste& taste : EnterTasten()) {
        for (const QPointer<QToolButton>& k : knoepfe) {
            const QString was = k->objectName() + QStringLiteral(" (") + QString::fromLatin1(taste.name) + ')';
            if (!fenster->isVisible()) {
                befund.fehler << was + QStringLiteral(": das Fenster ist schon zu");
                continue;
            }
            if (!MitTabHin(aFenster, k)) {
                befund.fehler << was + QStringLiteral(": Tab erreicht ihn nicht");
                continue;
            }
            // Compares against the counts before this Enter. The focused tool button must go up by
            // exactly 1 and every other button by 0.
            const QMap<QAbstractButton*, int> vorher = gedrueckt;
            EnterImFokus(aFenster, taste);
            for (auto it = gedrueckt.cbegin(); it != gedrueckt.cend(); ++it) {
                const int mal = it.value() - vorher.value(it.key());
                if (it.key() == k.data() && mal != 1)
                    befund.fehler << was + QStringLiteral(": %1-mal gedrückt").arg(mal);
                else if (it.key() != k.data() && mal != 0)
                    befund.fehler << was + QStringLiteral(": drückt ") + it.key()->objectName();
            }
            if (!fenster->isVisible())
                befund.fehler << was + QStringLiteral(": schließt das Fenster");
        }
    }
    // The counters capture the local map by reference, so they must be gone before it goes out of
    // scope.
    for (const QMetaObject::Connection& z : zaehler)
        QObject::disconnect(z);
    return befund;
}

void WerkzeugknoepfePruefen(const WerkzeugknopfBefund& aBefund, const QStringList& aMindestens) {
    for (const QString& k : aMindestens)
        EXPECT_TRUE(aBefund.knoepfe.contains(k))
            << k.toStdString() << " is not among " << aBefund.knoepfe.join(' ').toStdString();
    // All faults are joined into one expectation, so a single failure message lists every button
    // and key that went wrong.
    EXPECT_EQ(aBefund.fehler.join('\n').toStdString(), "");
}
