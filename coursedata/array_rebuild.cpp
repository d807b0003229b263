/*
 * Shows the rebuild capacity warning through the application's dialog facility with a single OK
 * button.
 */
#include "coursedata/array_rebuild.h"

#include "foundation/core/dialogs.h"

void KapazitaetMelden(const QString& aText, int aKapazitaet) {
    DialogFacility::instance().message(MessageKind::Warning,
                                       aText + QString::number(aKapazitaet) + QStringLiteral(")."), mbOK);
}
