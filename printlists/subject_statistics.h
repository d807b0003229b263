#pragma once

#include "printlists/course_copies.h"

#include <QString>

#include <vector>

namespace report {
class Report;
}

// "Fachwahlstatistik": a line per subject that is chosen or taught, with its
// choices (boys, girls), its courses with their sizes and the average course size.
namespace drucklisten {

inline const QString kFachwahlstatistikVorlage = QStringLiteral("SeFachwahlStatistik.fr3");

struct TFachwahlZeile {
    QString Fach;
    int Maennlich = 0; // subject slots of students whose sex is not "w"
    int Weiblich = 0;
    int Kurse = 0;
    QString KurseText; // "2 (12,11)"
    QString Schnitt;   // "11,5"; empty without courses
};

// The subjects in subject order; one neither chosen nor taught is left out.
std::vector<TFachwahlZeile> FachwahlZeilen(const TKursKopien& aKopien);
// The number of courses, then a blank and the sizes in parentheses when there are
// courses; the parentheses and sizes only when some size is not 0.
QString KurseText(const std::vector<int>& aGroessen);
// aSchueler / aKurse with one decimal and the comma, a half rounded up; empty
// without courses.
QString SchnittText(int aSchueler, int aKurse);

// Looks up the seven detail objects of the loaded template (a missing one is a
// Fehler), fills the header without a title and sets the build handler over
// aKopien, which must outlive the report's preparation.
void FachwahlstatistikEinrichten(report::Report& aReport, const TKursKopien& aKopien, int aJahrgang);

} // namespace drucklisten
