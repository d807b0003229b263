#include "printlists/rail_columns.h"

#include "coursedata/student_rail_helpers.h"
#include "printlists/report_header.h"

namespace drucklisten {

tSchienenMemos SchienenMemosSuchen(report::Report& aReport, const QString& aStamm) {
    tSchienenMemos reihe{};
    for (int k = 1; k <= kListenSchienen; ++k)
        reihe[size_t(k)] = ReportMemoSuchen(&aReport, aStamm + QString::number(k));
    return reihe;
}

int SchuelerInSchiene(int aSchiene, const TClassSchueler& aSchueler, const TClassSchienen& aSchienen) {
    int anzahl = 0;
    for (int s = 1; s <= aSchueler.AnzSchueler; ++s) {
        if (SchuelerHatKursInSchiene(s, aSchiene, aSchueler, aSchienen))
            ++anzahl;
    }
    return anzahl;
}

} // namespace drucklisten
