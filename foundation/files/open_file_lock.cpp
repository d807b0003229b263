#include "foundation/files/open_file_lock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The lock range: byte 0 for every holder, byte 1 for a holder that edits.
constexpr off_t kOffen = 0;
constexpr off_t kBearbeitet = 1;

std::mutex g_mutex;
QList<DateiOffenSperre*> g_eigene;

// A child of a fork is another program: the descriptors it inherits share the
// parent's locks, but the year group is the parent's, so none of them is its own.
[[maybe_unused]] const int g_nachFork = ::pthread_atfork(nullptr, nullptr, [] { g_eigene.clear(); });

struct flock bereich(short aArt, off_t aStart) {
    struct flock fl {};
    fl.l_type = aArt;
    fl.l_whence = SEEK_SET;
    fl.l_start = aStart;
    fl.l_len = 1;
    return fl;
}

bool sperrenSetzen(int aFd, bool aBearbeiten) {
    struct flock offen = bereich(F_RDLCK, kOffen);
    if (::fcntl(aFd, F_OFD_SETLK, &offen) != 0)
        return false;
    struct flock bearbeitet = bereich(aBearbeiten ? F_RDLCK : F_UNLCK, kBearbeitet);
    return ::fcntl(aFd, F_OFD_SETLK, &bearbeitet) == 0;
}

// Whether a lock of another open file description stands on byte aStart: 1 yes, 0 no,
// -1 the file system cannot tell.
int belegt(int aFd, off_t aStart) {
    struct flock fl = bereich(F_WRLCK, aStart);
    if (::fcntl(aFd, F_OFD_GETLK, &fl) != 0)
        return -1;
    return fl.l_type == F_UNLCK ? 0 : 1;
}

OffenZustand zustandAuf(int aFd) {
    const int bearbeitet = belegt(aFd, kBearbeitet);
    if (bearbeitet < 0)
        return OffenZustand::Unbekannt;
    if (bearbeitet > 0)
        return OffenZustand::Bearbeitet;
    const int offen = belegt(aFd, kOffen);
    if (offen < 0)
        return OffenZustand::Unbekannt;
    return offen > 0 ? OffenZustand::Gelesen : OffenZustand::Frei;
}

// A descriptor for reading of the regular file at aPfad, or -1.
int lesendOeffnen(const QByteArray& aPfad, bool aVerweiseFolgen, struct stat& aInfo) {
    const int art = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (aVerweiseFolgen ? 0 : O_NOFOLLOW);
    const int fd = ::open(aPfad.constData(), art);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &aInfo) != 0 || !S_ISREG(aInfo.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The program's own lock on the file of this device and inode, if any.
DateiOffenSperre* eigeneSperre(dev_t aGeraet, ino_t aKnoten) {
    for (DateiOffenSperre* sperre : std::as_const(g_eigene)) {
        if (sperre->haelt(aGeraet, aKnoten))
            return sperre;
    }
    return nullptr;
}

// How other programs hold the file of aInfo, asked through the program's own lock
// where it holds one (its own lock then does not count), else through a descriptor
// opened at aPfad.
OffenZustand zustandVon(const QByteArray& aPfad, const struct stat& aInfo, bool aVerweiseFolgen) {
    if (const DateiOffenSperre* eigene = eigeneSperre(aInfo.st_dev, aInfo.st_ino))
        return zustandAuf(eigene->deskriptor());
    struct stat offen {};
    const int fd = lesendOeffnen(aPfad, aVerweiseFolgen, offen);
    if (fd < 0)
        return OffenZustand::Unbekannt;
    const OffenZustand zustand =
        (offen.st_dev == aInfo.st_dev && offen.st_ino == aInfo.st_ino) ? zustandAuf(fd) : OffenZustand::Unbekannt;
    ::close(fd);
    return zustand;
}

// A second descriptor for reading of the open file aFd (opened for writing), or -1.
int zumLesenWiederOeffnen(int aFd) {
    struct stat info {};
    if (::fstat(aFd, &info) != 0)
        return -1;
    const QByteArray pfad = "/proc/self/fd/" + QByteArray::number(aFd);
    struct stat neu {};
    const int fd = lesendOeffnen(pfad, true, neu);
    if (fd >= 0 && (neu.st_dev != info.st_dev || neu.st_ino != info.st_ino)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

DateiOffenSperre::~DateiOffenSperre() {
    OffenSperreAbmelden(this);
    freigeben();
}

bool DateiOffenSperre::nehmen(const QString& aDatei, bool aBearbeiten) {
    struct stat info {};
    const int fd = lesendOeffnen(QFile::encodeName(aDatei), true, info);
    if (fd < 0)
        return false;
    if (!sperrenSetzen(fd, aBearbeiten)) {
        ::close(fd);
        return false;
    }
    freigeben();
    m_fd = fd;
    m_bearbeiten = aBearbeiten;
    m_geraet = info.st_dev;
    m_knoten = info.st_ino;
    return true;
}

OffenZustand DateiOffenSperre::versuchen(const QString& aDatei, bool aBearbeiten) {
    struct stat info {};
    int fd = lesendOeffnen(QFile::encodeName(aDatei), true, info);
    if (fd < 0) {
        freigeben();
        return OffenZustand::Unbekannt;
    }
    // The file held already: its own descriptor, so its own lock does not count as another's.
    const bool wieder = haelt(info.st_dev, info.st_ino);
    if (wieder) {
        ::close(fd);
        fd = m_fd;
    }
    // Locked first and looked at after: of two at once, at most one keeps the edit mark.
    int anderer = -1;
    if (sperrenSetzen(fd, aBearbeiten))
        anderer = belegt(fd, kBearbeitet);
    if (anderer < 0) {
        if (!wieder)
            ::close(fd);
        freigeben();
        return OffenZustand::Unbekannt;
    }
    const bool bearbeiten = aBearbeiten && anderer == 0;
    if (aBearbeiten && !bearbeiten)
        sperrenSetzen(fd, false);
    OffenZustand zustand = OffenZustand::Bearbeitet;
    if (anderer == 0)
        zustand = belegt(fd, kOffen) > 0 ? OffenZustand::Gelesen : OffenZustand::Frei;
    if (!wieder) {
        freigeben();
        m_fd = fd;
        m_geraet = info.st_dev;
        m_knoten = info.st_ino;
    }
    m_bearbeiten = bearbeiten;
    return zustand;
}

void DateiOffenSperre::freigeben() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_geraet = 0;
    m_knoten = 0;
}

bool DateiOffenSperre::haelt(dev_t aGeraet, ino_t aKnoten) const {
    return m_fd >= 0 && m_geraet == aGeraet && m_knoten == aKnoten;
}

void DateiOffenSperre::uebernehmen(int aFd) {
    struct stat info {};
    if (::fstat(aFd, &info) != 0) {
        ::close(aFd);
        return;
    }
    const bool bearbeiten = m_bearbeiten;
    freigeben();
    m_fd = aFd;
    m_bearbeiten = bearbeiten;
    m_geraet = info.st_dev;
    m_knoten = info.st_ino;
}

void OffenSperreAnmelden(DateiOffenSperre* aSperre) {
    const std::lock_guard<std::mutex> lock(g_mutex);
    if (aSperre && !g_eigene.contains(aSperre))
        g_eigene.append(aSperre);
}

void OffenSperreAbmelden(DateiOffenSperre* aSperre) {
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_eigene.removeAll(aSperre);
}

OffenZustand DateiOffenZustand(const QString& aDatei) {
    const QByteArray pfad = QFile::encodeName(aDatei);
    struct stat info {};
    if (aDatei.isEmpty() || ::stat(pfad.constData(), &info) != 0)
        return errno == ENOENT || aDatei.isEmpty() ? OffenZustand::Frei : OffenZustand::Unbekannt;
    if (!S_ISREG(info.st_mode))
        return OffenZustand::Frei;
    const std::lock_guard<std::mutex> lock(g_mutex);
    return zustandVon(pfad, info, true);
}

OffenSperrenUebergabe::OffenSperrenUebergabe(int aNeuFd, const QString& aDatei) : m_datei(aDatei) {
    const QByteArray pfad = QFile::encodeName(aDatei);
    struct stat info {};
    // The rename replaces what stands at the name itself, never a file a link there leads to.
    if (::lstat(pfad.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    const std::lock_guard<std::mutex> lock(g_mutex);
    const OffenZustand zustand = zustandVon(pfad, info, false);
    const bool eigene = eigeneSperre(info.st_dev, info.st_ino) != nullptr;
    // The program's own year group may be saved while others read it; nobody else's.
    if (zustand == OffenZustand::Bearbeitet || (!eigene && zustand == OffenZustand::Gelesen)) {
        m_grund = QStringLiteral("Grund: Die Datei ist gegenwärtig in einem anderen Programm geöffnet.");
        return;
    }
    for (DateiOffenSperre* sperre : std::as_const(g_eigene)) {
        if (!sperre->haelt(info.st_dev, info.st_ino))
            continue;
        // Locked before it takes the name, so no moment passes in which the year group stands unlocked.
        int fd = zumLesenWiederOeffnen(aNeuFd);
        if (fd >= 0 && !sperrenSetzen(fd, sperre->bearbeitet())) {
            ::close(fd);
            fd = -1;
        }
        m_wechsel.append({sperre, fd});
    }
}

OffenSperrenUebergabe::~OffenSperrenUebergabe() {
    for (const Wechsel& wechsel : std::as_const(m_wechsel)) {
        if (wechsel.fd >= 0)
            ::close(wechsel.fd);
    }
}

void OffenSperrenUebergabe::vollziehen() {
    const std::lock_guard<std::mutex> lock(g_mutex);
    for (Wechsel& wechsel : m_wechsel) {
        if (!g_eigene.contains(wechsel.sperre))
            continue;
        // Where the new file could not be locked ahead, it is locked now by its name.
        if (wechsel.fd >= 0)
            wechsel.sperre->uebernehmen(wechsel.fd);
        else
            wechsel.sperre->nehmen(m_datei, wechsel.sperre->bearbeitet());
        wechsel.fd = -1;
    }
}
