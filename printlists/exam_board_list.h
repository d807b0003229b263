#pragma once

#include <QString>

namespace report {
class Builder;
class Report;
} // namespace report

// The list of all examination boards: subject, class and the teachers in their
// roles, one row per board, sorted by subject and class.
namespace drucklisten {

inline const QString kPkVorlage = QStringLiteral("SePruefungsplanK.fr3");

// Sorts the boards of the planning memory in place by subject + class (ordinal
// exchange sort, whole records swapped), so a lent memory keeps the new order.
void PkKommissionenSortieren();

// Looks up the objects (a missing one is a Fehler), sets the leader heading of
// federal state aBundesland, fills the header with the board term's title and sets
// the build handler (one row per board of the planning memory).
void PkBerichtEinrichten(report::Report& aReport, int aBundesland);
void PkBauen(report::Builder& aBuilder);

} // namespace drucklisten
