/*
 * Prints a list of strings as a report through ListeDrucken. StringListeDrucken switches the
 * dialogs to German and caps the title at 100 characters before delegating.
 */
#include "printlists/ui/string_list_print.h"

#include "courseapp/core/module_settings.h"
#include "printlists/report/german_dialogs.h"
#include "printlists/string_list_report.h"
#include "printlists/ui/list_runner.h"

#include <QCoreApplication>

namespace drucklisten {

void StringListeReportZeigen(const QStringList* aZeilen, const QString& aTitel) {
    if (!aZeilen)
        return;
    QCoreApplication::processEvents();
    ListeDrucken([&](report::Report& bericht, bool) {
        StringListeBerichtEinrichten(bericht, *aZeilen, aTitel, JahrgangEinstellungen.Jahrgang);
        return true;
    });
}

void StringListeDrucken(const QStringList& aZeilen, const QString& aTitel) {
    DeutscheDruckdialoge deutsch;
    // The address of a reference is never null, so this path always reaches the print.
    StringListeReportZeigen(&aZeilen, aTitel.left(100));
}

} // namespace drucklisten
