#pragma once

#include <QString>

#include <array>
#include <vector>

class TClassFaecher;
class TClassSchueler;

namespace report {
class Report;
}

// The student list "Schülerliste Kursstundenverteilung": students grouped by how their
// subjects spread over subjects of 6 to 1 weekly hours.
namespace drucklisten {

inline const QString kKursstundenVorlage = QStringLiteral(":/drucklisten/SchuelerlisteKursstunden.fr3");

// Counts per number of hours, index 1..6 (0 unused).
using tStundenZahlen = std::array<int, 7>;

// How many subject choices of the whole year group have a subject of 1..6 hours.
tStundenZahlen Kategorienzahlen(const TClassFaecher& aFaecher, const TClassSchueler& aSchueler);
// d1..d6 of student aNr: the subject slots holding a subject of the year group (exact
// short form) of that many hours.
tStundenZahlen SchuelerVerteilung(int aNr, const TClassFaecher& aFaecher, const TClassSchueler& aSchueler);
// The distribution as a key: the counts compared from d6 down to d1. Below ten
// subjects per category this is the order of the packed decimal number, and ten or
// more do not carry into the next category.
bool VerteilungKleiner(const tStundenZahlen& a, const tStundenZahlen& b);
// The hours text of a group: total + " (" + the counts of the categories the year
// group uses, from 6 hours down, comma separated + ")".
QString VerteilungText(const tStundenZahlen& aVerteilung, const tStundenZahlen& aKategorien);
// Student numbers in print order: exchange sort, more hours first, within a
// distribution by name in code units.
std::vector<int> KursstundenReihenfolge(const TClassFaecher& aFaecher, const TClassSchueler& aSchueler);

// Loads the designed report (three columns), fills the header and sets the build
// handler. The copies must outlive the report's building.
void SchuelerlisteKursstundenEinrichten(report::Report& aReport, const TClassFaecher& aFaecher,
                                        const TClassSchueler& aSchueler, int aJahrgang);

} // namespace drucklisten
