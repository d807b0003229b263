#pragma once

// Another program on the same data folder: a colleague's program holds its year
// group's lock (open_file_lock.h) on a descriptor of its own, as a second process
// would; open-file-description locks of two descriptors meet as those of two programs.
// And a look from outside, in a child process that has no lock of this program's.

#include "foundation/files/open_file_lock.h"

#include <QString>

#include <map>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

class AnderesProgramm {
public:
    // The colleague's program opens aDatei, for editing or only for reading.
    bool oeffnet(const QString& aDatei, bool aBearbeiten = true) {
        auto sperre = std::make_unique<DateiOffenSperre>();
        if (!sperre->nehmen(aDatei, aBearbeiten))
            return false;
        m_sperren[aDatei] = std::move(sperre);
        return true;
    }
    void schliesst(const QString& aDatei) { m_sperren.erase(aDatei); }
    void schliesstAlle() { m_sperren.clear(); }

private:
    std::map<QString, std::unique_ptr<DateiOffenSperre>> m_sperren;
};

// What a program started now finds of aDatei: run in a child process.
inline OffenZustand VonAussen(const QString& aDatei) {
    const pid_t kind = ::fork();
    if (kind == 0)
        ::_exit(static_cast<int>(DateiOffenZustand(aDatei)));
    int status = 0;
    if (kind < 0 || ::waitpid(kind, &status, 0) != kind || !WIFEXITED(status))
        return OffenZustand::Unbekannt;
    return static_cast<OffenZustand>(WEXITSTATUS(status));
}
