#pragma once

// A student timetable print as the print command sets it up: the stored settings and
// plan of the year group's settings ini and a copy of its students.
#include "coursedata/file_objects.h"
#include "foundation/files/mem_ini.h"
#include "printlists/student_timetables.h"

#include <memory>

inline std::unique_ptr<drucklisten::TStundenplanDruck> PlanDruckAnlegen(int aModus, const TMemIniFile& aIni,
                                                                        const TClassSchueler& aSchueler) {
    auto druck = std::make_unique<drucklisten::TStundenplanDruck>();
    druck->Modus = aModus;
    druck->Einstellungen = drucklisten::PlanDruckEinstellungenLesen(aIni);
    for (int i = 1; i <= aSchueler.AnzSchueler; ++i)
        (*druck->Schueler.Schueler)[i] = (*aSchueler.Schueler)[i];
    druck->Schueler.AnzSchueler = aSchueler.AnzSchueler;
    druck->Plan = drucklisten::DruckPlanLesen(aIni);
    return druck;
}
