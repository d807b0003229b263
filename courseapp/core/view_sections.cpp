#include "courseapp/core/view_sections.h"

namespace {

// Filled while the program starts, before any year group is opened.
QStringList& VsListe() {
    static QStringList liste;
    return liste;
}

} // namespace

TAnsichtsAbschnitt::TAnsichtsAbschnitt(const char* aName) : m_name(QString::fromUtf8(aName)) {
    if (!VsListe().contains(m_name, Qt::CaseInsensitive))
        VsListe().append(m_name);
}

QStringList AnsichtsAbschnitte() {
    return VsListe();
}
