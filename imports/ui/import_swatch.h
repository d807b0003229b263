#pragma once

#include "foundation/core/tcolor.h"

class QFrame;
class QWidget;

// A small framed square filled with a colour, the legend beside a count.
QFrame* ImportFarbfeld(QWidget* aEltern, const char* aName, TColor aFarbe);
void ImportFarbfeldSetzen(QFrame* aFeld, TColor aFarbe);
