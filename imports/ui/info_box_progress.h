#pragma once

#include "imports/import_progress.h"

class TFormInfoBox;

// The progress of an import step shown in the progress box held in aBox (without
// its cancel button); the box lives while the step runs.
TImportFortschritt InfoBoxFortschritt(TFormInfoBox*& aBox);
