#pragma once

#include <QString>

namespace drucklisten {

// A control with the object name that tests and the position ini find it by.
template <class T> T* Benannt(T* w, const char* aName)
{
    w->setObjectName(QString::fromLatin1(aName));
    return w;
}

} // namespace drucklisten
