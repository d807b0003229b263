#pragma once

#include "foundation/files/basic_data.h"

#include <QString>
#include <QStringList>

// "Grund.ini" as the basic-data window writes it.

// "Grund.ini" has no text for "Bundesland" in section "Grunddaten".
bool GrunddatenFehlen();

// Replaces section "Grunddaten" of DateiGrundIni in one atomic write: "Bundesland",
// then "SchultypGs", "SchultypHs", "SchultypRs", "SchultypFs", "SchultypOs",
// "SchultypGy", "SchultypBs" as 1 and 0. Other keys of the section that no window
// edits ("Schulname") follow them unchanged; other sections stay. Raises Fehler
// when the file cannot be written.
void GrunddatenSchreiben(const TGrunddaten& aDaten);

// The captions of the seven school-type check boxes, top to bottom (Gs, Hs, Rs,
// Fs, Gy, Os, Bs), for a federal state (1 to 17; any other: the plain captions).
QStringList GrunddatenBeschriftungen(int aBundesland);
