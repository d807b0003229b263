#pragma once

#include <functional>
#include <sys/types.h>

// The calls by which a written file is put on the disk and given the rights of the
// file it replaces. One table, so that a test can make each of them fail as a file
// system without owners, modes or access lists does, or count them.
struct DateiSystemAufrufe {
    std::function<int(int fd, mode_t modus)> fchmod;
    std::function<int(int fd, uid_t eigentuemer, gid_t gruppe)> fchown;
    std::function<int(int fd, const char* name, const void* wert, size_t laenge, int art)> fsetxattr;
    std::function<int(int fd)> fsync;
};

// The calls in use: the system's own unless a test replaced one.
DateiSystemAufrufe& DateiSystem();
// Puts the system's own calls back.
void DateiSystemZuruecksetzen();
