#include "tests/support/button_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

QWidget* Fokus(QWidget& aFenster) {
    QWidget* fenster = aFenster.window();
    return fenster->focusWidget() ? fenster->focusWidget() : fenster;
}

int Kettenlaenge(QWidget& aFenster) {
    int n = 0;
    for (QWidget* w = aFenster.window()->nextInFocusChain(); w != aFenster.window() && n < 1000;
         w = w->nextInFocusChain())
        ++n;
    return n;
}

// The next control after aVon that Tab would reach.
QWidget* Naechstes(QWidget* aVon) {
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

bool EnterAufKnopf(QWidget& aFenster, QWidget* aKnopf) {
    if (!MitTabHin(aFenster, aKnopf))
        return false;
    QTest::keyClick(Fokus(aFenster), Qt::Key_Return);
    return true;
}

bool EnterAufKnopf(QWidget& aFenster, const QString& aName) {
    auto* knopf = aFenster.window()->findChild<QAbstractButton*>(aName);
    if (knopf == nullptr) {
        ADD_FAILURE() << "no button " << aName.toStdString();
        return false;
    }
    return EnterAufKnopf(aFenster, knopf);
}

void EnterImFokus(QWidget& aFenster) {
    QTest::keyClick(Fokus(aFenster), Qt::Key_Return);
}
