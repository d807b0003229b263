#pragma once

#include <QString>

// The course lists of the catalogue: the course list with its export, the list of
// all courses and the subject-choice statistics.
namespace drucklisten {

// The course of short form aKurzform (empty: the user chooses); aUnbenutzt is the
// second text of the call, which the list does not use.
void KurslisteDrucken(const QString& aKurzform, const QString& aUnbenutzt = {});
void ListeAllerKurseDrucken();
void FachwahlstatistikDrucken();

// Puts the three lists into the catalogue, and takes them out again.
void KurslistenEinsetzen();
void KurslistenEntfernen();

} // namespace drucklisten
