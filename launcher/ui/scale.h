#pragma once

#include "foundation/view/display_settings.h"

#include <cmath>

// A pixel figure of the launcher's windows at 96 ppi, scaled to the display.
inline int Skaliert(int aPixel) {
    return int(std::lround(aPixel * AnzeigeFaktor));
}
