#include "foundation/ui/form_setup.h"

#include "foundation/ui/form_basis.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/view/display_settings.h"

void FormularEinrichtenMitDatei(TFormBasisKern& aForm, const QString& aDatei, int aHoehe, int aBreite) {
    tFormInitialWerte w;
    aForm.InitialWerteVorbelegen(w);
    w.VorDatei = aDatei;
    w.VorPpi = AnzeigeDpi;
    w.VorHoehe = aHoehe;
    w.VorBreite = aBreite;
    aForm.InitialWerteSetzen(w);
    FormLayoutAnpassen(aForm.Fenster());
    aForm.PpiSetzen(AnzeigeDpi);
    // Without a file nothing is read and the designed size is placed centred.
    aForm.FormularPosition(0);
    FormStilAnpassen(aForm.Fenster());
}
