#pragma once

#include "exams/portal_counts.h"

#include <QByteArray>
#include <QString>

class TMemIniFile;
struct tSchulportalWerte;

// The export of the school-portal evaluation as "ExportPa.xml".

// "sj" of the school year that ends in the examination year Y: 100 x (Y - 1) +
// (Y - 2000); a year text that is no integer from 2020 to 2035 counts as the
// current calendar year.
int SchulportalSchuljahr(const QString& aJahr);

// The document from the values, the pupil counts and the statistics of the working
// data, stamped with the clock's present moment.
QByteArray SchulportalXmlText(const tSchulportalWerte& aWerte, const tSchuelerzahlen& aZahlen);

// False, with the error box, when the key is empty; blanks pass.
bool DischPruefen(const QString& aDisch);

// The save dialog (folder remembered in the shared settings), then the file written
// whole. False when cancelled or when writing failed (with an error naming the file).
bool SchulportalXmlExport(const tSchulportalWerte& aWerte, const tSchuelerzahlen& aZahlen);

// The command "Schulportal": the key check, the section "Schulportal" written into
// aIni, then the export. False when any step stopped it.
bool SchulportalExportieren(TMemIniFile& aIni, const tSchulportalWerte& aWerte, const tSchuelerzahlen& aZahlen);
