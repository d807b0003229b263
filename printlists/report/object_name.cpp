#include "printlists/report/object_name.h"

#include <QHashFunctions>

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

} // namespace

ObjectName& ObjectName::operator=(const QString& aName) {
    Eintrag* eintrag = nullptr;
    if (!aName.isEmpty()) {
        eintrag = &*Namen().try_emplace(aName, 0).first;
        ++eintrag->second;
    }
    Loslassen();
    m_eintrag = eintrag;
    return *this;
}

void ObjectName::Entfernen(Eintrag* aEintrag) noexcept {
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
