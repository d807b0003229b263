#pragma once

#include <QString>
#include <QStringList>

class TClassFaecher;
class TClassSchienen;
class TClassSchueler;
class TMemIniFile;

namespace report {
class Report;
}

// The student list "Schülerliste Schienen": the chosen students, each with the course
// it has in every rail and its weekly hours.
namespace drucklisten {

inline const QString kSchuelerlisteSchienenVorlage = QStringLiteral(":/drucklisten/SchuelerlisteSchienen.fr3");
// The selections ini section that keeps the choice for the next print.
inline const QString kSchuelerlisteSchienenAuswahl = QStringLiteral("Drucken Schülerliste");

// The student choice (the saved one offered again, the new one saved) into aNamen;
// false when it was cancelled.
bool SchuelerlisteSchienenAuswaehlen(const TClassSchueler& aSchueler, TMemIniFile& aAuswahlIni, QStringList& aNamen);

// Loads the designed report (A4 landscape), fills the header with the students per
// rail and sets the build handler: one numbered row per chosen name that is a
// student, in the order of aNamen. The copies must outlive the report's building.
void SchuelerlisteSchienenEinrichten(report::Report& aReport, const QStringList& aNamen, const TClassFaecher& aFaecher,
                                     const TClassSchueler& aSchueler, const TClassSchienen& aSchienen, int aJahrgang);

} // namespace drucklisten
