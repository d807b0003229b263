#pragma once

#include <functional>
#include <sys/types.h>
#include <vector>

// The calls by which a written file is put on the disk and given the rights of the
// file it replaces, and the group database's word on who may still use it. One table,
// so that a test can make each of them fail as a file system without owners, modes or
// access lists does, count them, or say which accounts a group holds.
struct DateiSystemAufrufe {
    std::function<int(int fd, mode_t modus)> fchmod;
    std::function<int(int fd, uid_t eigentuemer, gid_t gruppe)> fchown;
    std::function<int(int fd, const char* name, const void* wert, size_t laenge, int art)> fsetxattr;
    std::function<int(int fd)> fsync;
    // Whether the account belongs to the group, as its primary group or one of its
    // others (getgrouplist); false for an account the database does not know.
    std::function<bool(uid_t konto, gid_t gruppe)> inGruppe;
    // Every group the account belongs to, its primary group first; empty for an
    // account the database does not know.
    std::function<std::vector<gid_t>(uid_t konto)> gruppenVon;
};

// The calls in use: the system's own unless a test replaced one.
DateiSystemAufrufe& DateiSystem();
// Puts the system's own calls back.
void DateiSystemZuruecksetzen();
