#pragma once

#include "printlists/course_copies.h"

#include <QString>

namespace report {
class Report;
}

// "Liste aller Kurse": a line per course with its subject, short and long name,
// its strength and its leader, on the report designed into the list.
namespace drucklisten {

inline const QString kListeAllerKurseVorlage = QStringLiteral(":/drucklisten/ListeAllerKurse.fr3");

// "22 (12,10)": the course slots holding the short form exactly, boys (every sex
// but "w") and girls; empty when there are none.
QString KursStaerkeText(const TClassSchueler& aSchueler, const tRecSeKurs& aKurs);

// Loads the designed report, looks up its six detail objects (a missing one is a
// Fehler), fills the header and sets the build handler over aKopien, which must
// outlive the report's preparation.
void ListeAllerKurseEinrichten(report::Report& aReport, const TKursKopien& aKopien, int aJahrgang);

} // namespace drucklisten
