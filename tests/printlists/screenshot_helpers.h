#pragma once

#include "tests/support/screen_grab.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QtTest/QTest>

// Where the screenshot tests put their pictures: TAVENO_SCREENSHOT_DIR, else a
// folder of that name below the temporary folder.
inline QString ScreenshotZiel(const QString& aStandardOrdner, const QString& aName) {
    return AufnahmeOrdner(aStandardOrdner) + "/" + aName;
}

// Lets a real window system lay out and paint before a grab.
inline void ScreenshotWarten() {
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(25);
    }
}
