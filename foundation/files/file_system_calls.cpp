#include "foundation/files/file_system_calls.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

DateiSystemAufrufe eigene() {
    return {[](int fd, mode_t modus) { return ::fchmod(fd, modus); },
            [](int fd, uid_t eigentuemer, gid_t gruppe) { return ::fchown(fd, eigentuemer, gruppe); },
            [](int fd, const char* name, const void* wert, size_t laenge, int art) {
                return ::fsetxattr(fd, name, wert, laenge, art);
            },
            [](int fd) { return ::fsync(fd); }};
}

DateiSystemAufrufe g_aufrufe = eigene();

} // namespace

DateiSystemAufrufe& DateiSystem() {
    return g_aufrufe;
}

void DateiSystemZuruecksetzen() {
    g_aufrufe = eigene();
}
