#include "foundation/files/atomic_file.h"

#include "foundation/core/secure_bytes.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

std::function<void(const QString&)> AtomarVorErsetzen;

namespace {

const int kVersuche = 3;
// A temporary file of another account cannot be opened to see whether its writer
// still holds it; untouched for this long, its writer has died (a writer renames
// its file within seconds, and looks before that whether it is still its own).
constexpr time_t kVerwaistNachSekunden = 120;

class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    int release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void reset(int fd = -1) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

bool gleicheDatei(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the open file is still the one the path names.
bool stehtUnterPfad(int fd, const QByteArray& pfad) {
    struct stat offen {};
    struct stat amPfad {};
    return ::fstat(fd, &offen) == 0 && ::lstat(pfad.constData(), &amPfad) == 0 && gleicheDatei(offen, amPfad);
}

// A leftover of another account that cannot be opened: removed once it has lain
// untouched long enough. False when it may still be written.
bool fremdeWaiseEntfernen(const QByteArray& temp) {
    struct stat st {};
    if (::lstat(temp.constData(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISREG(st.st_mode) || st.st_uid == ::geteuid() || ::time(nullptr) - st.st_mtime < kVerwaistNachSekunden)
        return false;
    return ::unlink(temp.constData()) == 0 || errno == ENOENT;
}

// Creates the temporary file exclusively, readable by its owner only, and locks it.
// Every writer locks the file it creates; a file that is found unlocked was left by
// a writer that died, and is removed while this writer holds its lock, so that no
// one else can be using it.
int tempDateiAnlegen(const QByteArray& temp) {
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        Fd fd(::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd.get() >= 0) {
            // Someone who took the fresh file for a leftover holds it now: let them have it.
            if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 || !stehtUnterPfad(fd.get(), temp))
                return -1;
            return fd.release();
        }
        if (errno != EEXIST)
            return -1;

        Fd alt(::open(temp.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
        if (alt.get() < 0) {
            if (errno == ENOENT)
                continue;
            if ((errno == EACCES || errno == EPERM) && fremdeWaiseEntfernen(temp))
                continue;
            return -1;
        }
        // Locked: another writer of the same target is at work.
        if (::flock(alt.get(), LOCK_EX | LOCK_NB) != 0)
            return -1;
        struct stat st {};
        if (!stehtUnterPfad(alt.get(), temp) || ::fstat(alt.get(), &st) != 0)
            continue;
        if (!S_ISREG(st.st_mode))
            return -1;
        ::unlink(temp.constData());
    }
    return -1;
}

// The umask, read without changing it (umask(2) would change it for every thread
// for a moment).
mode_t aktuelleUmask() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& zeile : status.readAll().split('\n')) {
            if (zeile.startsWith("Umask:")) {
                bool ok = false;
                const uint wert = zeile.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(wert & 0777);
            }
        }
    }
    return 022;
}

} // namespace

DateiRechte DateiRechteNehmen(const QString& aDatei, int aModus) {
    DateiRechte rechte;
    struct stat st {};
    if (::stat(QFile::encodeName(aDatei).constData(), &st) == 0 && S_ISREG(st.st_mode)) {
        rechte.gruppe = st.st_gid;
        rechte.modus = aModus >= 0 ? mode_t(aModus) & 0777 : st.st_mode & 0777;
        rechte.gruppeNoetig = (rechte.modus & 0070) != 0;
        return rechte;
    }
    rechte.modus = aModus >= 0 ? mode_t(aModus) & 0777 : 0666 & ~aktuelleUmask();
    const QByteArray ordner = QFile::encodeName(QFileInfo(aDatei).absolutePath());
    if (::stat(ordner.constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
        rechte.gruppe = st.st_gid;
        if (aModus < 0 && (st.st_mode & S_IWGRP))
            rechte.modus |= 0060;
    }
    return rechte;
}

bool DateiRechteGeben(int fd, const DateiRechte& aRechte) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    DateiRechte rechte = aRechte;
    if (rechte.gruppe != gid_t(-1) && rechte.gruppe != st.st_gid && ::fchown(fd, uid_t(-1), rechte.gruppe) != 0) {
        // Not a member of that group: a file whose group may use it is not taken
        // from its group; a new one keeps the writer's group, without group rights.
        if (rechte.gruppeNoetig)
            return false;
        rechte.modus &= ~mode_t(0070);
    }
    // Also after the chown, which drops special bits.
    return ::fchmod(fd, rechte.modus) == 0;
}

int DateiZumAnhaengenOeffnen(const QString& aDatei) {
    const QByteArray pfad = QFile::encodeName(aDatei);
    const int art = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        Fd fd(::open(pfad.constData(), art));
        if (fd.get() >= 0) {
            struct stat st {};
            if (::fstat(fd.get(), &st) != 0)
                return -1;
            if (!S_ISREG(st.st_mode)) {
                errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
                return -1;
            }
            return fd.release();
        }
        if (errno != ENOENT)
            return -1;
        // Made empty and private, then given its rights before anyone writes to it.
        const DateiRechte rechte = DateiRechteNehmen(aDatei);
        Fd neu(::open(pfad.constData(), art | O_CREAT | O_EXCL, 0600));
        if (neu.get() < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        if (!DateiRechteGeben(neu.get(), rechte)) {
            const int fehler = errno;
            ::unlink(pfad.constData());
            errno = fehler;
            return -1;
        }
        return neu.release();
    }
    errno = EEXIST;
    return -1;
}

AtomareErsetzung::AtomareErsetzung(const QString& aDatei, int aModus) : m_datei(aDatei), m_modus(aModus) {
    if (!aDatei.isEmpty())
        m_fd = tempDateiAnlegen(QFile::encodeName(AtomarTempName(aDatei)));
}

AtomareErsetzung::~AtomareErsetzung() {
    verwerfen();
}

void AtomareErsetzung::verwerfen() {
    if (m_fd < 0)
        return;
    const QByteArray temp = QFile::encodeName(AtomarTempName(m_datei));
    // Only our own file: another writer may have taken the name over meanwhile.
    if (stehtUnterPfad(m_fd, temp))
        ::unlink(temp.constData());
    ::close(m_fd);
    m_fd = -1;
}

bool AtomareErsetzung::schreiben(const char* aDaten, qint64 aLaenge) {
    m_ok = m_ok && m_fd >= 0 && DateiBytesSchreiben(m_fd, QByteArray::fromRawData(aDaten, qsizetype(aLaenge)));
    return m_ok;
}

bool AtomareErsetzung::sichern() {
    if (m_fd < 0 || !m_ok || ::fsync(m_fd) != 0) {
        verwerfen();
        return false;
    }
    return true;
}

bool AtomareErsetzung::ersetzen() {
    if (!sichern())
        return false;
    if (AtomarVorErsetzen)
        AtomarVorErsetzen(m_datei);
    const QByteArray ziel = QFile::encodeName(m_datei);
    const QByteArray temp = QFile::encodeName(AtomarTempName(m_datei));
    // The rights of the file as it stands now, right before it is replaced; and the
    // name must still be ours, not a newer writer's who took it for a leftover.
    if (!DateiRechteGeben(m_fd, DateiRechteNehmen(m_datei, m_modus)) || !stehtUnterPfad(m_fd, temp) ||
        ::rename(temp.constData(), ziel.constData()) != 0) {
        verwerfen();
        return false;
    }
    ::close(m_fd);
    m_fd = -1;
    OrdnerSichern(m_datei);
    return true;
}

QString DateiFehlerUrsache(int fehler) {
    switch (fehler) {
    case ELOOP:
        return QStringLiteral("sie ist ein Verweis auf eine andere Datei");
    case EACCES:
    case EPERM:
        return QStringLiteral("keine Berechtigung");
    case EISDIR:
        return QStringLiteral("sie ist ein Ordner");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("der Ordner fehlt");
    case EINVAL:
    case ENXIO: // a named pipe without reader, a device
        return QStringLiteral("sie ist keine gewöhnliche Datei");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("das Laufwerk ist voll");
    case EROFS:
        return QStringLiteral("das Laufwerk ist schreibgeschützt");
    case ENOLCK:
    case EOPNOTSUPP:
    case ENOSYS:
        return QStringLiteral("das Laufwerk kann keine Dateien sperren");
    default:
        return QStringLiteral("Fehler %1").arg(fehler);
    }
}

void OrdnerSichern(const QString& aDatei) {
    // Some file systems cannot flush a folder; the new file is in place by then, so
    // this is done as well as it can be.
    const QByteArray ordner = QFile::encodeName(QFileInfo(aDatei).absolutePath());
    const int fd = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QString AtomarTempName(const QString& aDatei) {
    return aDatei + QStringLiteral(".~neu");
}

bool DateiAtomarSchreiben(const QByteArray& aDaten, const QString& aDatei, int aModus) {
    AtomareErsetzung ersetzung(aDatei, aModus);
    return ersetzung.offen() && ersetzung.schreiben(aDaten) && ersetzung.ersetzen();
}
bool DateiGanzLesen(const QString& aDatei, QByteArray& aDaten) {
    aDaten = QByteArray();
    QFile f(aDatei);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const qint64 groesse = f.size();
    if (groesse < 0)
        return false;
    QByteArray daten(qsizetype(groesse), Qt::Uninitialized);
    qint64 gelesen = 0;
    while (gelesen < groesse) {
        const qint64 n = f.read(daten.data() + gelesen, groesse - gelesen);
        if (n <= 0)
            break;
        gelesen += n;
    }
    char mehr = 0;
    // A file that changed its length while being read is not taken half.
    if (gelesen != groesse || f.read(&mehr, 1) != 0) {
        BytesLoeschen(daten);
        return false;
    }
    aDaten = std::move(daten);
    return true;
}

bool DateiBytesSchreiben(int fd, const QByteArray& daten) {
    const char* p = daten.constData();
    qsizetype rest = daten.size();
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, size_t(std::min<qsizetype>(rest, 1 << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        rest -= n;
    }
    return true;
}
