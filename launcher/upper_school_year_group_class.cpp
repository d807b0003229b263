#include "launcher/upper_school_year_group_class.h"

#include "foundation/files/paths.h"
#include "foundation/view/year_group_open_dialog.h"

bool TClassJahrgangOt::AuswahlOpen(QString& aDatei, const QString& aPfad) {
    return ModulDateiAuswahlOpen(aDatei, aPfad.isEmpty() ? PfadJahrgaenge : aPfad,
                                 QStringLiteral("Sicherungsdatei Oberstufenverwaltung (*.gx7)"), QStringLiteral(".gx7"),
                                 true);
}
