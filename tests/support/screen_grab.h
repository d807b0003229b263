#pragma once

// Screenshots for the screenshot scripts: a shown window as the screen shows it, with the
// frame and title bar a window manager puts around it.
#include <QString>

class QWidget;

// The folder of TAVENO_SCREENSHOT_DIR, or aVorgabe in the temporary folder.
QString AufnahmeOrdner(const QString& aVorgabe);
// Waits until the window is on screen, grabs its frame from the screen into
// aOrdner/aName.png and prints the path; false when nothing could be saved.
bool FensterAufnehmen(QWidget& aFenster, const QString& aOrdner, const QString& aName);
// The whole screen into aOrdner/aName.png.
bool BildschirmAufnehmen(const QString& aOrdner, const QString& aName);
// Waits until aFenster is on screen, prints its size and place with the frame and takes
// the whole screen into aOrdner/aName-<screen width>x<height>-<aPpi>.png.
bool SchirmMitFensterAufnehmen(QWidget& aFenster, const QString& aOrdner, const QString& aName, int aPpi);
