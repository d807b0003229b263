/*
 * Puts the given actions into a new disabled, non-exclusive action group owned by aEigentuemer,
 * unless aVorhanden says the hook exists.
 */
#include "foundation/ui/action_seam.h"

#include <QAction>
#include <QActionGroup>

void AktionenAnHookBinden(QObject* aEigentuemer, const QList<QAction*>& aAktionen, bool aVorhanden) {
    if (aVorhanden)
        return;
    auto* gruppe = new QActionGroup(aEigentuemer);
    gruppe->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (QAction* aktion : aAktionen)
        gruppe->addAction(aktion);
    gruppe->setEnabled(false);
}
