/*
 * Creates and frees the process-wide objects of the open year group. Each global is deleted before
 * it is replaced, so a second DateiobjekteErzeugen does not leak the objects of the first.
 */
#include "courseapp/core/year_group_objects.h"

#include "courseapp/core/shell_globals.h"
#include "courseapp/core/year_group_commands.h"
#include "courseapp/core/year_group_globals.h"
#include "coursedata/file_objects.h"
#include "foundation/users/project_status.h"
#include "foundation/users/roles.h"
#include "foundation/users/users.h"

void DateiobjekteErzeugen() {
    TabellenDateienErzeugen();
    delete JahrgangIni;
    JahrgangIni = new TMemIniFile(JahrgangIniDatei);
    delete AuswahlIni;
    AuswahlIni = new TMemIniFile(AuswahlIniDatei, TextEncoding::Utf8);
    delete ProjektStatus;
    // Set to null first, so that if the constructor throws, the global does not point to the
    // object just deleted.
    ProjektStatus = nullptr;
    ProjektStatus = new TProjectStatusManager(DateiAccessIni, DateiRecentIni);
}

void DateiobjekteFreigeben() {
    // The open file's lock is given up first, while the rest of the year group's objects still
    // exist.
    JahrgangSperreFreigeben();
    TabellenDateienFreigeben();
    delete JahrgangIni;
    JahrgangIni = nullptr;
    delete AuswahlIni;
    AuswahlIni = nullptr;
    delete ProjektStatus;
    ProjektStatus = nullptr;
    delete Rollenverwaltung;
    Rollenverwaltung = nullptr;
    delete Benutzerverwaltung;
    Benutzerverwaltung = nullptr;
}
