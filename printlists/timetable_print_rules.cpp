#include "printlists/timetable_print_rules.h"

#include "foundation/core/error.h"
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "printlists/student_timetables.h"
#include "printlists/template_settings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace drucklisten {

namespace {

// The bands whose objects the margin moves.
bool VerschobenesBand(const report::Band& aBand) {
    for (const char* name : {"MasterData1", "DetailData1"}) {
        if (aBand.name.compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

TFeldGrenzen PlanGueltigAbGrenzen() {
    return TFeldGrenzen::Text(QStringLiteral("gültig ab"), 30, TFeldZeichen::Unicode);
}

TPlanRandBereich PlanRandBereich(const report::Report& aVorlage) {
    double min = std::numeric_limits<int>::min();
    double max = std::numeric_limits<int>::max();
    for (const auto& seite : aVorlage.pages) {
        // Objects stand relative to their column; the paper runs from 0 to its width.
        const double links = seite->columnLeft(0);
        const double rechts = seite->columnLeft(std::max(seite->columns, 1) - 1);
        for (const auto& band : seite->bands) {
            if (!VerschobenesBand(*band))
                continue;
            for (const auto& objekt : band->objects) {
                if (objekt->left <= 0)
                    continue;
                min = std::max(min, -(links + objekt->left));
                max = std::min(max, seite->size().width() - (rechts + objekt->left + objekt->width));
            }
        }
    }
    return {int(std::min(std::ceil(min), 0.0)), int(std::max(std::floor(max), 0.0))};
}

std::optional<TPlanRandBereich> PlanRandBereichLesen(const QString& aVorlage) {
    const QString datei = VorlagenDateiStill({}, aVorlage);
    if (datei.isEmpty())
        return std::nullopt;
    report::Report vorlage;
    try {
        report::VorlageLaden(vorlage, datei);
    } catch (const Fehler&) {
        return std::nullopt;
    }
    return PlanRandBereich(vorlage);
}

TPlanDruckPruefung PlanDruckEinstellungenPruefen(const TPlanDruckEinstellungen& aEinstellungen,
                                                 const std::optional<TPlanRandBereich>& aRand,
                                                 const TPlanDruckEinstellungen& aGespeichert) {
    // A margin that would put the plan off the paper of the template in use is judged
    // whenever the plan prints, stored or not: the print could not show it.
    if (aRand && (aEinstellungen.RandLinks < aRand->Min || aEinstellungen.RandLinks > aRand->Max))
        return {QStringLiteral("Mit dem linken Rand %1 läge der Plan außerhalb der Seite. Im Feld \"linker Rand\" "
                               "sind nur Zahlen von %2 bis %3 möglich.")
                    .arg(aEinstellungen.RandLinks)
                    .arg(aRand->Min)
                    .arg(aRand->Max),
                TPlanDruckFeld::RandLinks};
    // The rest the settings hold and the user did not change is carried as it is.
    if (QString fehler = FeldAenderungFehler(PlanGueltigAbGrenzen(), aEinstellungen.GueltigAb, aGespeichert.GueltigAb);
        !fehler.isEmpty())
        return {fehler, TPlanDruckFeld::GueltigAb};
    // The rows are stored lesson + 1; the fields show lessons.
    const bool stundenGeaendert = aEinstellungen.StundenVonSt != aGespeichert.StundenVonSt ||
                                  aEinstellungen.StundenBisSt != aGespeichert.StundenBisSt;
    if (stundenGeaendert && aEinstellungen.StundenVonSt > aEinstellungen.StundenBisSt)
        return {QStringLiteral("Die Stunde im Feld \"von Stunde\" (%1) liegt nach der im Feld \"bis Stunde\" (%2).")
                    .arg(aEinstellungen.StundenVonSt - 1)
                    .arg(aEinstellungen.StundenBisSt - 1),
                TPlanDruckFeld::VonStunde};
    return {};
}

} // namespace drucklisten
