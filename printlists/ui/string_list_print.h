#pragma once

#include <QString>
#include <QStringList>

namespace drucklisten {

// Prints the lines as a numbered list in three columns under the title (empty:
// "Liste"); nothing without a list.
void StringListeReportZeigen(const QStringList* aZeilen, const QString& aTitel);
// The same with the title cut to 100 characters and the dialogs in German.
void StringListeDrucken(const QStringList& aZeilen, const QString& aTitel);

} // namespace drucklisten
