/*
 * Builds the framed 17-pixel colour squares used as legends and recolours them through the
 * palette's Window role.
 */
#include "imports/ui/import_swatch.h"

#include <QFrame>

QFrame* ImportFarbfeld(QWidget* aEltern, const char* aName, TColor aFarbe) {
    auto* feld = new QFrame(aEltern);
    feld->setObjectName(QString::fromLatin1(aName));
    feld->setFrameShape(QFrame::Box);
    feld->setFixedSize(17, 17);
    // Without auto-fill, the Window colour set by ImportFarbfeldSetzen would not be painted.
    feld->setAutoFillBackground(true);
    ImportFarbfeldSetzen(feld, aFarbe);
    return feld;
}

void ImportFarbfeldSetzen(QFrame* aFeld, TColor aFarbe) {
    QPalette palette = aFeld->palette();
    palette.setColor(QPalette::Window, ZuQColor(aFarbe, palette));
    aFeld->setPalette(palette);
}
