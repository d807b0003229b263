#pragma once

#include <QString>

class TClassKurse;
class TClassSchienen;
class TClassSchueler;

namespace report {
class Report;
}

// The rail occupancy list "Schienenbelegung": one column per used rail, one row per
// course position, each cell with course, hours, leader and number of students.
namespace drucklisten {

inline const QString kSchienenbelegungVorlage = QStringLiteral(":/drucklisten/Schienenbelegung.fr3");

// The highest rail (1..20) with a non-empty course slot, known course or not; 0 when
// none has one.
int BenutzteSchienen(const TClassSchienen& aSchienen);
// Over the 20 rails, each rail's largest hours among its non-empty slots.
int SchienenGesamtstunden(const TClassSchienen& aSchienen);

// Loads the designed report, fits its table to the used rails, fills the header and
// sets the build handler. The copies must outlive the report's building.
void SchienenbelegungEinrichten(report::Report& aReport, const TClassKurse& aKurse, const TClassSchueler& aSchueler,
                                const TClassSchienen& aSchienen, int aJahrgang);

} // namespace drucklisten
