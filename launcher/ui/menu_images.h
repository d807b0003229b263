#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

// The launcher's own images, drawn here so that no image file of another
// product is needed: the 24-pixel images of the menu tree (ImageList24) and the
// emblem of the start window's head.

// 0 module, 1 project, 2 open existing, 3 new, 4 end; drawn at 24 pixels times the
// display factor.
QList<QIcon> MenueBilder24();
// The emblem "T7" at aGroesse pixels.
QPixmap StartEmblem(int aGroesse);
