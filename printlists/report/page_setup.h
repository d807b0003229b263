#pragma once

#include "printlists/report/report_page.h"

#include <QMarginsF>
#include <QPageLayout>

#include <optional>

namespace report {

class Report;

// Paper, orientation and margins (report units) of a template page.
struct SeitenEinrichtung {
    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Portrait;
    QMarginsF margins;
    bool operator==(const SeitenEinrichtung&) const = default;
};

SeitenEinrichtung EinrichtungVon(const Page& aVorlage);

// The set-up of a template page as the page set-up dialog shows it, in millimetres.
QPageLayout EinrichtungsLayout(const Page& aVorlage);
// The set-up chosen in the dialog; none for a paper the reports are not laid out for.
std::optional<SeitenEinrichtung> EinrichtungAusLayout(const QPageLayout& aLayout);

// The set-up chosen while a page of template page aVorlage was shown: paper and
// margins go to every template page, the orientation to those that stood as
// aVorlage did, so a template laid out in the other orientation is not turned.
// The report is prepared again; should that fail, every template page gets its
// set-up back, the report is prepared as before and the Fehler goes on.
void SeiteEinrichten(Report& aReport, int aVorlage, const SeitenEinrichtung& aWahl);

} // namespace report
