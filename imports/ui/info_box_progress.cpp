/*
 * Adapts the info box functions to the three callbacks of TImportFortschritt: show with empty
 * text, update without a cancel button, and close.
 */
#include "imports/ui/info_box_progress.h"

#include "foundation/ui/question_boxes.h"

TImportFortschritt InfoBoxFortschritt(TFormInfoBox*& aBox) {
    // The lambdas keep the address of the caller's pointer, so each call sees whatever box aBox
    // holds at that moment. aBox must outlive the callbacks.
    TFormInfoBox** box = &aBox;
    return {[box] { InfoBoxZeigen(*box, QString()); },
            [box](const QString& aText) { return InfoBoxAktualisieren(*box, false, aText); },
            [box] { InfoBoxSchliessen(*box); }};
}
