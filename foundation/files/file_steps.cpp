/*
 * Wraps the everyday file steps (remove, rename, set mode, add owner write, test for writing)
 * around the ImOrdner* calls. Each passes the caller's path on unresolved. The steps that work on
 * a descriptor open it with O_NOFOLLOW, so a link at the name fails the open, and with O_NONBLOCK,
 * so a pipe does not stall it. Two checks compare folders only by device and inode. OrdnerEnthaelt
 * climbs parent handles from the nearest existing folder of a path.
 */
#include "foundation/files/file_steps.h"

#include "foundation/files/folder_account.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// True only for an existing name that stat, following links, finds to be a folder; an empty name
// fails before any call.
bool OrdnerKennung(const QString& aOrdner, struct stat& aSt) {
    return !aOrdner.isEmpty() && ::stat(QFile::encodeName(aOrdner).constData(), &aSt) == 0 && S_ISDIR(aSt.st_mode);
}

// A descriptor that only looks: reading a folder's identity needs no rights on it.
int OrdnerHandle(const QString& aOrdner) {
    return ::open(QFile::encodeName(aOrdner).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

bool DateiEntfernen(const QString& aDatei) {
    return !aDatei.isEmpty() && ImOrdnerEntfernen(aDatei) == 0;
}

bool DateiUmbenennen(const QString& aVon, const QString& aNach) {
    return !aVon.isEmpty() && !aNach.isEmpty() && ImOrdnerUmbenennen(aVon, aNach) == 0;
}

bool DateiModusSetzen(const QString& aPfad, mode_t aModus) {
    // A read-only open needs no write right on the file, and fchmod then acts on exactly the
    // object opened.
    const int fd = ImOrdnerOeffnen(aPfad, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Only permission, setuid, setgid and sticky bits pass: 0100644 becomes 0644.
    const bool ok = ::fchmod(fd, aModus & 07777) == 0;
    ::close(fd);
    return ok;
}

void DateiBeschreibbarMachen(const QString& aDatei) {
    const int fd = ImOrdnerOeffnen(aDatei, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st {};
    // Only a regular file lacking owner write changes, keeping its other bits: 0444 becomes 0644.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR))
        (void)::fchmod(fd, (st.st_mode & 07777) | S_IWUSR);
    ::close(fd);
}

bool DateiZumSchreibenOeffenbar(const QString& aDatei) {
    const int fd = ImOrdnerOeffnen(aDatei, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The open already answered; a failing close still counts as not writable.
    return ::close(fd) == 0;
}

bool GleicherOrdner(const QString& aEiner, const QString& aAnderer) {
    struct stat eins {};
    struct stat zwei {};
    return OrdnerKennung(aEiner, eins) && OrdnerKennung(aAnderer, zwei) && eins.st_dev == zwei.st_dev &&
           eins.st_ino == zwei.st_ino;
}

bool OrdnerEnthaelt(const QString& aOrdner, const QString& aPfad) {
    struct stat ordner {};
    if (aPfad.isEmpty() || !OrdnerKennung(aOrdner, ordner))
        return false;
    // The nearest folder of the path that exists; a name that does not exist yet lies
    // where its folder does.
    // The path is opened as the kernel takes it, ".." after a link included.
    QString pfad = QDir::isRelativePath(aPfad) ? QDir::currentPath() + QLatin1Char('/') + aPfad : aPfad;
    // Cuts the last name off until a folder opens: for "/a/b/neu" with only /a/b existing,
    // "/a/b/neu" fails and "/a/b" opens.
    int fd = -1;
    for (;;) {
        fd = OrdnerHandle(pfad);
        if (fd >= 0)
            break;
        while (pfad.size() > 1 && pfad.endsWith(QLatin1Char('/')))
            pfad.chop(1);
        const qsizetype schnitt = pfad.lastIndexOf(QLatin1Char('/'));
        // Nothing left to cut, or even "/" failed to open.
        if (schnitt < 0 || pfad == QStringLiteral("/"))
            return false;
        pfad = schnitt == 0 ? QStringLiteral("/") : pfad.left(schnitt);
    }
    bool drin = false;
    // The climb stops after 4096 levels even if ".." never settles.
    for (int tiefe = 0; tiefe < 4096; ++tiefe) {
        struct stat st {};
        if (::fstat(fd, &st) != 0)
            break;
        if (st.st_dev == ordner.st_dev && st.st_ino == ordner.st_ino) {
            drin = true;
            break;
        }
        const int oben = ::openat(fd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
        struct stat obenSt {};
        // The root folder is its own parent.
        const bool amEnde =
            oben < 0 || (::fstat(oben, &obenSt) == 0 && obenSt.st_dev == st.st_dev && obenSt.st_ino == st.st_ino);
        ::close(fd);
        fd = oben;
        // Here fd may be -1 after a failed openat, hence the check below.
        if (amEnde)
            break;
    }
    if (fd >= 0)
        ::close(fd);
    return drin;
}
