#pragma once

#include <QString>
#include <QStringList>

namespace report {
class Report;
}

namespace drucklisten {

// The designed report of the string list (A4 upright, three columns).
inline const QString kStringListeVorlage = QStringLiteral(":/drucklisten/StringListe.fr3");

// Loads the designed report, fills its header (an empty title prints "Liste") and
// sets the handler that shows one numbered row per line, in list order.
void StringListeBerichtEinrichten(report::Report& aReport, const QStringList& aZeilen, const QString& aTitel,
                                  int aJahrgang);

} // namespace drucklisten
