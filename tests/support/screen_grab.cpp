/*
 * Takes screenshots into the folder that TAVENO_SCREENSHOT_DIR names, or into a named subfolder of
 * the temporary folder, and prints each saved path on standard output. A window grab waits until
 * the window is exposed and 400 ms more, then copies the window's frame rectangle from the screen.
 * Whole-screen grabs name their file after the primary screen's size and the given ppi.
 */
#include "tests/support/screen_grab.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <cstdio>

QString AufnahmeOrdner(const QString& aVorgabe) {
    const QString ordner = qEnvironmentVariableIsSet("TAVENO_SCREENSHOT_DIR")
                               ? qEnvironmentVariable("TAVENO_SCREENSHOT_DIR")
                               : QDir::tempPath() + QLatin1Char('/') + aVorgabe;
    QDir().mkpath(ordner);
    return ordner;
}

bool FensterAufnehmen(QWidget& aFenster, const QString& aOrdner, const QString& aName) {
    // window() means a child widget passed in still captures its whole top-level window.
    QWidget* fenster = aFenster.window();
    if (!QTest::qWaitForWindowExposed(fenster))
        return false;
    QTest::qWait(400);
    // A widget that reports no screen is grabbed from the primary screen.
    QScreen* schirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    const QRect rahmen = fenster->frameGeometry();
    // Grabbing window 0 over the frame rectangle copies that part of the screen, so the window
    // manager's frame and title bar are in the picture. When that yields a null pixmap, the widget
    // renders itself below, without the frame.
    QPixmap bild = schirm->grabWindow(0, rahmen.x(), rahmen.y(), rahmen.width(), rahmen.height());
    if (bild.isNull())
        bild = fenster->grab();
    const QString datei = aOrdner + QLatin1Char('/') + aName + QStringLiteral(".png");
    if (!bild.save(datei))
        return false;
    std::printf("%s\n", qPrintable(datei));
    return true;
}

bool BildschirmAufnehmen(const QString& aOrdner, const QString& aName) {
    const QString datei = aOrdner + QLatin1Char('/') + aName + QStringLiteral(".png");
    // grabWindow(0) with no size given takes the whole screen.
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(datei))
        return false;
    std::printf("%s\n", qPrintable(datei));
    return true;
}

bool SchirmMitFensterAufnehmen(QWidget& aFenster, const QString& aOrdner, const QString& aName, int aPpi) {
    if (!QTest::qWaitForWindowExposed(&aFenster))
        return false;
    QTest::qWait(400);
    const QRect r = aFenster.frameGeometry();
    std::printf("%s: %dx%d, with frame %dx%d at %d,%d\n", qPrintable(aName), aFenster.width(), aFenster.height(),
                r.width(), r.height(), r.x(), r.y());
    const QSize schirm = QGuiApplication::primaryScreen()->size();
    // The file name carries the primary screen's size and aPpi: "Haupt" on a 1920×1080 screen at
    // 96 becomes "Haupt-1920x1080-96.png".
    return BildschirmAufnehmen(
        aOrdner, QStringLiteral("%1-%2x%3-%4").arg(aName).arg(schirm.width()).arg(schirm.height()).arg(aPpi));
}
