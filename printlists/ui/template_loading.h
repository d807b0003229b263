#pragma once

#include <QString>

namespace report {
class Report;
}

namespace drucklisten {

// The template dialog for aVorlage, then the chosen template (standard or
// alternative) into aReport. False when the dialog was cancelled or the file is
// missing (its box shown); a template that cannot be read is a Fehler. A list laid
// out again (aWieder) loads the template chosen the first time, the report's
// source, without the dialog.
bool ReportVorlageLaden(report::Report& aReport, const QString& aVorlage, bool aWieder = false);

// "Designer" on a template file, with the hourglass while it loads; a missing file
// is reported and the designer does not open.
void ReportDesignerStarten(const QString& aPfad);

} // namespace drucklisten
