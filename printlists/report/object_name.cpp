#include "printlists/report/object_name.h"

#include <QHashFunctions>

#include <cstdint>
#include <unordered_map>

namespace report {

namespace {

struct NamenHash {
    size_t operator()(const QString& aName) const { return qHash(aName); }
};

using NamenTabelle = std::unordered_map<QString, std::size_t, NamenHash>;

// Its nodes never move, so a holder may point into it. Never destroyed: names freed
// while the program ends still find it.
NamenTabelle& Namen() {
    static auto* s_namen = new NamenTabelle;
    return *s_namen;
}

using NamenEintrag = std::pair<const QString, std::size_t>;

// The entries given last, by the characters of the string they were given as: a
// reader gives the same shared string for a name again and again.
NamenEintrag* s_namenZuletzt[64];

std::size_t NamenPlatz(const QChar* aZeichen) {
    return (reinterpret_cast<std::uintptr_t>(aZeichen) >> 4) & 63;
}

} // namespace

ObjectName& ObjectName::operator=(const QString& aName) {
    Eintrag* eintrag = nullptr;
    if (!aName.isEmpty()) {
        NamenEintrag*& zuletzt = s_namenZuletzt[NamenPlatz(aName.constData())];
        if (zuletzt && zuletzt->first.constData() == aName.constData() && zuletzt->first.size() == aName.size()) {
            eintrag = zuletzt;
        } else {
            eintrag = &*Namen().try_emplace(aName, 0).first;
            // Kept only by the characters the entry holds itself, so that it leaves
            // its place when it goes.
            if (eintrag->first.constData() == aName.constData())
                zuletzt = eintrag;
        }
        ++eintrag->second;
    }
    Loslassen();
    m_eintrag = eintrag;
    return *this;
}

void ObjectName::Entfernen(Eintrag* aEintrag) noexcept {
    Eintrag*& zuletzt = s_namenZuletzt[NamenPlatz(aEintrag->first.constData())];
    if (zuletzt == aEintrag)
        zuletzt = nullptr;
    // Found first: the key to erase by would be the node's own.
    NamenTabelle& namen = Namen();
    namen.erase(namen.find(aEintrag->first));
}

std::size_t ObjectName::gehalten() {
    return Namen().size();
}

const QString& ObjectName::leer() {
    static const QString s_leer;
    return s_leer;
}

} // namespace report
