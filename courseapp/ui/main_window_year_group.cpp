// The main window's commands around copies of the year group: restores, password,
// older imports and anonymisation.
#include "courseapp/ui/main_window.h"

#include "courseapp/core/year_group_restore.h"

#include <QAction>

void THauptForm::KopienBefehleVerbinden() {
    const auto verbinden = [this](const char* aName, auto aBefehl) {
        connect(Aktion(QString::fromLatin1(aName)), &QAction::triggered, this, aBefehl);
    };
    verbinden("MenuWiederherstellen", [] { SicherungOeffnen(); });
    verbinden("MenuPasswortAendern", [] { JahrgangPasswortAendern(); });
    verbinden("MenuImportV6", [] { ImportV6Aufrufen(); });
    verbinden("MenuImportV5", [] { ImportV5Aufrufen(); });
    verbinden("MenuExtrasSicherungskopie", [] { ExtrasSicherungskopie(false); });
    verbinden("MenuExtrasSicherungskopieZip", [] { ExtrasSicherungskopie(true); });
    verbinden("MenuExtrasWiederherstellen", [this] { KopieWiederherstellen(false); });
    verbinden("MenuExtrasWiederherstellenZip", [this] { KopieWiederherstellen(true); });
    verbinden("MenuAnonymisieren", [] { JahrgangAnonymisieren(); });
}

// The restored settings decide the automatic backup from now on.
void THauptForm::KopieWiederherstellen(bool aZip) {
    if (ExtrasWiederherstellen(aZip))
        AutosicherungEinstellen();
}
