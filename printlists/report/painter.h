#pragma once

#include "printlists/report/prepared.h"

#include <QRectF>

class QPainter;

namespace report {

// The painter of the preview, the printer and the images (the PDF has its own, on cairo). It paints in
// report units; SeiteMalen scales from 96 dpi to the device's resolution. Page 0
// leaves "[Seite]" and "[Seitenanzahl]" as they are. A memo text that does not fit
// its box is painted as MemoEinpassen makes it (shrunk down to the smallest size,
// else wrapped) and whole, beyond its box where it must; the prepared page itself
// stays unchanged.
void ObjektMalen(QPainter& p, const ReportObject& aObjekt, int aSeite = 1, int aAnzahl = 1);

// Where a picture is drawn inside its box: the whole box, or centred at the
// picture's own aspect when it keeps it.
QRectF BildZiel(const Picture& aBild);

// Paints page aIndex (0-based) of aBericht onto a device of aDpi, its top left
// corner at the painter's origin. aMarke frames one object (a hit of the search);
// -1 frames none.
void SeiteMalen(QPainter& p, const PreparedReport& aBericht, int aIndex, double aDpi, int aMarke = -1);

} // namespace report
