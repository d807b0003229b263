#pragma once

#include "foundation/text/string_list.h"
#include "printlists/course_copies.h"
#include "printlists/print_export.h"

#include <QStringList>

namespace report {
class Builder;
class Report;
} // namespace report

// "Kursliste": a page per chosen course with its name, its leader and the
// numbered list of its students with their classes; exported, the same rows for
// the spreadsheet program.
namespace drucklisten {

inline const QString kKurslisteVorlage = QStringLiteral("SeKursliste.fr3");
inline const QString kKurslisteSchluessel = QStringLiteral("DateiKursliste");

// Exchange sort of students 1..count by the module setting: 0 surname followed by
// first name (German collation), 1 class (bytes, a prefix first) then that name,
// 2 class, sex (bytes) then that name; any other value leaves the order.
void SchuelerSortieren(TClassSchueler& aSchueler, int aSortSchueler);

// Every course whose short form equals aKurzform exactly is chosen, every other
// one offered, both in course order.
void KurseWaehlen(const TClassKurse& aKurse, const QString& aKurzform, TStringList& aAngeboten, TStringList& aGewaehlt);

class TKursliste {
public:
    TKursliste();

    TKursKopien Kopien;
    // Short forms, compared without regard to case when the report is built.
    QStringList Gewaehlt;
    // While true the build also writes the export rows.
    bool Exportieren = false;
    ArrDrExport Export;

    // Looks up the seven objects of the template (a missing one is a Fehler) and
    // sets the build handler.
    void BerichtEinrichten(report::Report& aReport);
    void Bauen(report::Builder& aBuilder);

private:
    void ZeileExportieren(int& aZeile, const QStringList& aFelder);
};

} // namespace drucklisten
