#include "launcher/timetable_project_class.h"

#include "foundation/files/paths.h"
#include "foundation/view/year_group_open_dialog.h"

bool TClassProjekt::AuswahlOpen(QString& aDatei, const QString& aPfad) {
    return ModulDateiAuswahlOpen(aDatei, aPfad.isEmpty() ? PfadProjekte : aPfad,
                                 QStringLiteral("Sicherungsdatei Stundenplan (*.tx7)"), QStringLiteral(".tx7"), false);
}
