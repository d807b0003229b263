#pragma once

#include <QString>

// The import windows remember the file chosen last in a section of the local memory
// file: its folder (ending in "/") under aPfadSchluessel and aDateiWert (the name or
// the whole path, as the window reads it back) under aDateiSchluessel. A write that
// fails is passed over: the remembered file is a convenience and the import goes on.
void ImportDateiMerken(const QString& aMerken, const QString& aAbschnitt, const QString& aPfadSchluessel,
                       const QString& aOrdner, const QString& aDateiSchluessel, const QString& aDateiWert);
