#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <vector>

// Chooses an entry of the preview's "Extras" menu as a user would: a click on the
// button opens the menu, a submenu named first opens with the right arrow key, a
// click on the entry chooses it. True when the entry was triggered; a disabled
// entry is not, and the menu is then closed as Escape would.
inline bool VorschauMenueWaehlen(QWidget& aFenster, const std::vector<const char*>& aPfad) {
    auto* knopf = aFenster.findChild<QToolButton*>(QStringLiteral("ButtonExtras"));
    if (!knopf || !knopf->menu()) {
        ADD_FAILURE() << "no menu button \"ButtonExtras\"";
        return false;
    }
    bool ausgeloest = false;
    bool fertig = false;
    QString fehler;
    QTimer::singleShot(0, &aFenster, [&] {
        for (size_t i = 0; i < aPfad.size(); ++i) {
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menue) {
                fehler = QStringLiteral("no menu open for %1").arg(aPfad[i]);
                break;
            }
            QAction* eintrag = nullptr;
            for (QAction* a : menue->actions()) {
                if (a->objectName() == QLatin1String(aPfad[i]))
                    eintrag = a;
            }
            if (!eintrag) {
                fehler = QStringLiteral("no entry %1").arg(aPfad[i]);
                break;
            }
            if (i + 1 < aPfad.size()) {
                menue->setActiveAction(eintrag);
                QTest::keyClick(menue, Qt::Key_Right);
                continue;
            }
            QSignalSpy gewaehlt(eintrag, &QAction::triggered);
            const QPoint ort = menue->actionGeometry(eintrag).center();
            QTest::mouseMove(menue, ort);
            QTest::mouseClick(menue, Qt::LeftButton, {}, ort);
            ausgeloest = gewaehlt.count() > 0;
        }
        while (QWidget* offen = QApplication::activePopupWidget())
            offen->close();
        fertig = true;
    });
    QTest::mouseClick(knopf, Qt::LeftButton);
    for (int i = 0; i < 500 && !fertig; ++i)
        QTest::qWait(10);
    EXPECT_TRUE(fertig) << "the menu did not open";
    EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    return ausgeloest;
}
