#pragma once

#include <QStringList>

// The plan checks walked literally (linear searches of examinees, boards,
// supervisions and group keys), the reference of the indexed checks. Listing mode.
QStringList PlanPruefenReferenz();
