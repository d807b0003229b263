/*
 * Holds one process-wide table of file calls. Its default entries call fchmod, fchown, fsetxattr
 * and fsync directly and answer group questions from the passwd and group database. DateiSystem
 * returns the table by reference, so an entry replaced there is used by every caller afterwards.
 * DateiSystemZuruecksetzen restores the defaults and empties the per-account group cache.
 */
#include "foundation/files/file_system_calls.h"

#include <algorithm>
#include <grp.h>
#include <map>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

// An unknown account, or a passwd entry too large for 16384 bytes, yields an empty list.
std::vector<gid_t> gruppenLesen(uid_t aKonto) {
    struct passwd konto {};
    struct passwd* gefunden = nullptr;
    std::vector<char> puffer(16384);
    if (::getpwuid_r(aKonto, &konto, puffer.data(), puffer.size(), &gefunden) != 0 || !gefunden)
        return {};
    std::vector<gid_t> gruppen(64);
    // At most four tries; a size too small grows to the count reported or doubles, e.g. 64 then
    // 128.
    for (int versuch = 0; versuch < 4; ++versuch) {
        int anzahl = int(gruppen.size());
        if (::getgrouplist(konto.pw_name, konto.pw_gid, gruppen.data(), &anzahl) >= 0) {
            gruppen.resize(size_t(std::max(anzahl, 0)));
            // The primary group appears exactly once, at the front.
            gruppen.erase(std::remove(gruppen.begin(), gruppen.end(), konto.pw_gid), gruppen.end());
            gruppen.insert(gruppen.begin(), konto.pw_gid);
            return gruppen;
        }
        // Too small: anzahl says how many there are.
        gruppen.resize(std::max(size_t(anzahl), gruppen.size() * 2));
    }
    // After four failed tries the primary group alone remains.
    return {konto.pw_gid};
}

// The group database is read once per account and run: a step of root in another's
// folder asks for it at every step.
std::mutex g_gruppenSperre;
std::map<uid_t, std::vector<gid_t>> g_gruppen;

std::vector<gid_t> kontoGruppen(uid_t aKonto) {
    {
        const std::lock_guard<std::mutex> sperre(g_gruppenSperre);
        const auto gefunden = g_gruppen.find(aKonto);
        if (gefunden != g_gruppen.end())
            return gefunden->second;
    }
    // Read outside the lock; two threads may read one account, emplace keeps the first list
    // stored.
    std::vector<gid_t> gruppen = gruppenLesen(aKonto);
    const std::lock_guard<std::mutex> sperre(g_gruppenSperre);
    g_gruppen.emplace(aKonto, gruppen);
    return gruppen;
}

bool kontoInGruppe(uid_t aKonto, gid_t aGruppe) {
    const std::vector<gid_t> gruppen = kontoGruppen(aKonto);
    return std::find(gruppen.begin(), gruppen.end(), aGruppe) != gruppen.end();
}

DateiSystemAufrufe eigene() {
    return {[](int fd, mode_t modus) { return ::fchmod(fd, modus); },
            [](int fd, uid_t eigentuemer, gid_t gruppe) { return ::fchown(fd, eigentuemer, gruppe); },
            [](int fd, const char* name, const void* wert, size_t laenge, int art) {
                return ::fsetxattr(fd, name, wert, laenge, art);
            },
            [](int fd) { return ::fsync(fd); },
            kontoInGruppe,
            kontoGruppen};
}

DateiSystemAufrufe g_aufrufe = eigene();

} // namespace

DateiSystemAufrufe& DateiSystem() {
    return g_aufrufe;
}

// The group cache is emptied after the defaults are restored, so stale answers from a test are
// dropped.
void DateiSystemZuruecksetzen() {
    g_aufrufe = eigene();
    const std::lock_guard<std::mutex> sperre(g_gruppenSperre);
    g_gruppen.clear();
}
