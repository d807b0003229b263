/*
 * Converts between a template page's set-up and the QPageLayout of the page set-up dialog, and
 * applies a chosen set-up to the template pages of a report. The two converters change units:
 * paper size goes from report units to points, and margins go to and from millimetres.
 * SeiteEinrichten first records each page's current set-up, then decides each page's orientation.
 * It then either has a fresh report built by neuAufbauen and takes it over, or rewrites the pages
 * in place and prepares again. In the second case it writes the recorded set-ups back if preparing
 * throws a Fehler.
 */
#include "printlists/report/page_setup.h"

#include "foundation/core/error.h"
#include "printlists/report/report.h"
#include "printlists/report/units.h"

#include <QPageSize>

#include <vector>

namespace report {

QPageLayout EinrichtungsLayout(const Page& aVorlage) {
    // The paper size in report units is scaled to points at 72 per inch.
    const QSizeF hoch = PapierGroesse(aVorlage.paper) * (72.0 / kEinheitenProZoll);
    // FuzzyMatch lets Qt recognise a standard size so that its page size id can be compared on the
    // way back.
    return QPageLayout(QPageSize(hoch, QPageSize::Point, QString(), QPageSize::FuzzyMatch),
                       aVorlage.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(EinheitenZuMm(aVorlage.marginLeft), EinheitenZuMm(aVorlage.marginTop),
                                 EinheitenZuMm(aVorlage.marginRight), EinheitenZuMm(aVorlage.marginBottom)),
                       QPageLayout::Millimeter);
}

std::optional<SeitenEinrichtung> EinrichtungAusLayout(const QPageLayout& aLayout) {
    SeitenEinrichtung wahl;
    // Only the four papers listed here are accepted; any other id, including a custom size, yields
    // nullopt.
    switch (aLayout.pageSize().id()) {
    case QPageSize::A4:
        wahl.paper = Paper::A4;
        break;
    case QPageSize::A3:
        wahl.paper = Paper::A3;
        break;
    case QPageSize::A5:
        wahl.paper = Paper::A5;
        break;
    case QPageSize::Letter:
        wahl.paper = Paper::Letter;
        break;
    default:
        return std::nullopt;
    }
    wahl.orientation = aLayout.orientation() == QPageLayout::Landscape ? Orientation::Landscape : Orientation::Portrait;
    const QMarginsF mm = aLayout.margins(QPageLayout::Millimeter);
    wahl.margins = QMarginsF(MmZuEinheiten(mm.left()), MmZuEinheiten(mm.top()), MmZuEinheiten(mm.right()),
                             MmZuEinheiten(mm.bottom()));
    return wahl;
}

void SeiteEinrichten(Report& aReport, int aVorlage, const SeitenEinrichtung& aWahl) {
    // An index outside the template pages leaves the report untouched.
    if (aVorlage < 0 || size_t(aVorlage) >= aReport.pages.size())
        return;
    // The template pages keep their objects: the build handler may hold pointers into them.
    std::vector<SeitenEinrichtung> vorher;
    // This snapshot serves twice: it keeps the orientation of pages that stood differently, and it
    // is the state restored on failure.
    for (const auto& p : aReport.pages)
        vorher.push_back(EinrichtungVon(*p));
    // For example, if the shown page is Portrait and aWahl is Landscape, Portrait pages become
    // Landscape. A page already Landscape keeps Landscape, because its old orientation differs
    // from Portrait.
    const Orientation gewaehlteStand = aReport.pages[size_t(aVorlage)]->orientation;
    std::vector<SeitenEinrichtung> neu;
    for (size_t i = 0; i < aReport.pages.size(); ++i) {
        neu.push_back(aWahl);
        if (vorher[i].orientation != gewaehlteStand)
            neu.back().orientation = vorher[i].orientation;
    }
    if (aReport.neuAufbauen) {
        // The list lays itself out again from its template, which takes the set-up
        // as it is loaded; the report shown stays whole until the new one is built.
        auto frisch = std::make_unique<Report>();
        frisch->name = aReport.name;
        frisch->sourcePath = aReport.sourcePath;
        frisch->einrichtung = neu;
        // aReport is replaced only after both the rebuild and prepare succeed, so a throw from
        // either leaves it as it was.
        if (!aReport.neuAufbauen(*frisch))
            throw Fehler(kNichtNeuAufzubauen);
        frisch->prepare();
        aReport.uebernehmen(std::move(*frisch));
        return;
    }
    for (size_t i = 0; i < aReport.pages.size(); ++i)
        EinrichtungSetzen(*aReport.pages[i], neu[i]);
    // If prepare throws, the old set-ups are written back and the report is prepared again before
    // the Fehler is rethrown.
    try {
        aReport.prepare();
    } catch (const Fehler&) {
        for (size_t i = 0; i < aReport.pages.size(); ++i)
            EinrichtungSetzen(*aReport.pages[i], vorher[i]);
        aReport.prepare();
        throw;
    }
}

} // namespace report
