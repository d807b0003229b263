#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QtTest/QTest>

// Where the screenshot tests put their pictures: TAVENO_SCREENSHOT_DIR, else a
// folder of that name below the temporary folder.
inline QString ScreenshotZiel(const QString& aStandardOrdner, const QString& aName) {
    const QString ordner = qEnvironmentVariableIsSet("TAVENO_SCREENSHOT_DIR")
                               ? qEnvironmentVariable("TAVENO_SCREENSHOT_DIR")
                               : QDir::tempPath() + "/" + aStandardOrdner;
    QDir().mkpath(ordner);
    return ordner + "/" + aName;
}

// Lets a real window system lay out and paint before a grab.
inline void ScreenshotWarten() {
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(25);
    }
}
