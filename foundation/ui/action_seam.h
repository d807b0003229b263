#pragma once

#include <QList>

class QAction;
class QObject;

// Menu items that reach a hook of a higher layer are disabled while the hook is not
// installed, and stay so when the window enables and disables its menu as a whole:
// they are put into a disabled action group, which no setEnabled(true) of a single
// item overrides. With aVorhanden they behave like any other item.
void AktionenAnHookBinden(QObject* aEigentuemer, const QList<QAction*>& aAktionen, bool aVorhanden);
