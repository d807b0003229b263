#include "printlists/report/object_name.h"

#include <QHashFunctions>

#include <mutex>
#include <unordered_set>

namespace report {

namespace {

struct NamenHash {
    size_t operator()(const QString& aName) const { return qHash(aName); }
};

} // namespace

ObjectName& ObjectName::operator=(const QString& aName) {
    if (aName.isEmpty()) {
        m_text = nullptr;
        return *this;
    }
    // A template holds a few hundred names and the designer adds a few more: kept
    // for as long as the program runs. Its elements never move.
    static std::mutex s_sperre;
    static auto* s_namen = new std::unordered_set<QString, NamenHash>;
    const std::lock_guard<std::mutex> sperre(s_sperre);
    m_text = &*s_namen->insert(aName).first;
    return *this;
}

const QString& ObjectName::leer() {
    static const QString s_leer;
    return s_leer;
}

} // namespace report
