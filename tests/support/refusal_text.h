#pragma once

#include "foundation/core/error.h"

#include <QString>

#include <functional>

// The text of the Fehler that aTun throws; empty when it throws none.
inline QString FehlerText(const std::function<void()>& aTun) {
    try {
        aTun();
    } catch (const Fehler& f) {
        return f.text();
    }
    return QString();
}
