#pragma once

#include "foundation/ui/child_window.h"

// A child window of the planning main window: set up once after creation, then
// refreshed by every change of the plan.
class TFormPpKind : public TFormKindfenster {
    Q_OBJECT
public:
    using TFormKindfenster::TFormKindfenster;
    virtual void Initialisieren() {}
};

// The default place of a child window: 96-ppi figures times the display factor.
void PpKindVorgabe(tFormInitialWerte& aWerte, int aHoehe, int aBreite, int aOben, int aLinks);
