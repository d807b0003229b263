#pragma once

#include "printlists/report/report_page.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QString>

#include <optional>

namespace report {

class Report;

// A list that cannot lay itself out again for a set-up, and pages read from a file.
inline const QString kNichtNeuAufzubauen =
    QStringLiteral("Die Liste lässt sich für diese Seite nicht neu aufbauen. Ihre Seiten bleiben, wie sie waren.");
inline const QString kGespeichertNichtNeuAufzubauen =
    QStringLiteral("Ein gespeicherter Bericht lässt sich nicht neu aufbauen. Papier, Ausrichtung und Ränder "
                   "bleiben, wie sie gespeichert wurden.");

// The set-up of a template page as the page set-up dialog shows it, in millimetres.
QPageLayout EinrichtungsLayout(const Page& aVorlage);
// The set-up chosen in the dialog; none for a paper the reports are not laid out for.
std::optional<SeitenEinrichtung> EinrichtungAusLayout(const QPageLayout& aLayout);

// The set-up chosen while a page of template page aVorlage was shown: paper and
// margins go to every template page, the orientation to those that stood as
// aVorlage did, so a template laid out in the other orientation is not turned.
// A report that can be built again (neuAufbauen) is laid out anew on a fresh
// report holding the set-up, prepared there and taken over; should that fail, the
// report stays as it was and the Fehler goes on. Any other report is prepared
// again on its template pages; should that fail, every template page gets its
// set-up back, the report is prepared as before and the Fehler goes on.
void SeiteEinrichten(Report& aReport, int aVorlage, const SeitenEinrichtung& aWahl);

} // namespace report
