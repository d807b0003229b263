#include "foundation/ui/component_lookup.h"

#include "foundation/core/confirmations.h"

#include <QWidget>

QObject* KomponenteSuchen(QWidget* aForm, const QString& aName) {
    if (!aForm)
        return nullptr;
    // findChild with an empty name would match any object.
    QObject* found = aName.isEmpty() ? nullptr : aForm->findChild<QObject*>(aName);
    if (!found)
        FehlerMeldung(QStringLiteral("Komponente ") + aName + QStringLiteral(" nicht gefunden."));
    return found;
}
