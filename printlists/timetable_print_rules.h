#pragma once

#include "foundation/text/field_limits.h"

#include <QString>

#include <optional>

namespace report {
class Report;
}

// What the print settings of the student timetables may hold: values a stored file
// may hold are kept, only what cannot print is refused.
namespace drucklisten {

struct TPlanDruckEinstellungen;

// "gültig ab": the text printed in the header, at most 30 characters.
TFeldGrenzen PlanGueltigAbGrenzen();

// The left margins (report units) that keep every object the margin moves (those of
// the two data bands right of 0) on the paper of the template's pages. Margin 0
// always counts as inside: what prints today is never refused.
struct TPlanRandBereich {
    int Min = 0;
    int Max = 0;
};
TPlanRandBereich PlanRandBereich(const report::Report& aVorlage);
// The same for the template the list aVorlage would print on now (the user's
// alternative when it is switched on, else the installation's), read quietly; none
// when there is no such file or it cannot be read (the print then says so).
std::optional<TPlanRandBereich> PlanRandBereichLesen(const QString& aVorlage);

// The first value that cannot print, with the field to go to.
enum class TPlanDruckFeld { Keins, RandLinks, GueltigAb, VonStunde };
struct TPlanDruckPruefung {
    QString Fehler;
    TPlanDruckFeld Feld = TPlanDruckFeld::Keins;
};
// A "gültig ab" its field cannot keep, a first lesson after the last, a left margin
// outside aRand (not judged without one), that one whenever the plan prints. The
// others only where they differ from aGespeichert (the settings as stored), the two
// lessons once either of them changed.
TPlanDruckPruefung PlanDruckEinstellungenPruefen(const TPlanDruckEinstellungen& aEinstellungen,
                                                 const std::optional<TPlanRandBereich>& aRand,
                                                 const TPlanDruckEinstellungen& aGespeichert);

} // namespace drucklisten
