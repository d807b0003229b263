#include "foundation/files/atomic_file.h"

#include "foundation/core/secure_bytes.h"
#include "foundation/files/file_system_calls.h"
#include "foundation/files/folder_account.h"
#include "foundation/files/open_file_lock.h"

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

thread_local QString t_grund;

QString grundAus(int aFehler) {
    return QStringLiteral("Grund: %1.").arg(DateiFehlerUrsache(aFehler));
}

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
bool stehtUnterPfad(int fd, const QString& pfad) {
    struct stat offen {};
    struct stat amPfad {};
    return ::fstat(fd, &offen) == 0 && ImOrdnerStatus(pfad, &amPfad) == 0 && gleicheDatei(offen, amPfad);
}

// A leftover of another account that cannot be opened: removed once it has lain
// untouched long enough. False when it may still be written.
bool fremdeWaiseEntfernen(const QString& temp) {
    struct stat st {};
    if (ImOrdnerStatus(temp, &st) != 0)
        return errno == ENOENT;
    if (!S_ISREG(st.st_mode) || st.st_uid == WirkendesKonto() || ::time(nullptr) - st.st_mtime < kVerwaistNachSekunden)
        return false;
    return ImOrdnerEntfernen(temp) == 0 || errno == ENOENT;
}

// Creates the temporary file exclusively, readable by its owner only, and locks it.
// Every writer locks the file it creates; a file that is found unlocked was left by
// a writer that died, and is removed while this writer holds its lock, so that no
// one else can be using it.
int tempDateiAnlegen(const QString& temp) {
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        Fd fd(ImOrdnerOeffnen(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd.get() >= 0) {
            // Someone who took the fresh file for a leftover holds it now: let them have it.
            if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 || !stehtUnterPfad(fd.get(), temp)) {
                errno = EBUSY;
                return -1;
            }
            return fd.release();
        }
        if (errno != EEXIST)
            return -1;

        Fd alt(ImOrdnerOeffnen(temp, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
        if (alt.get() < 0) {
            if (errno == ENOENT)
                continue;
            if (errno == EACCES || errno == EPERM) {
                if (fremdeWaiseEntfernen(temp))
                    continue;
                errno = EBUSY;
            } else if (errno == ELOOP) {
                errno = EEXIST; // a link in its place
            }
            return -1;
        }
        // Locked: another writer of the same target is at work.
        if (::flock(alt.get(), LOCK_EX | LOCK_NB) != 0) {
            errno = EBUSY;
            return -1;
        }
        struct stat st {};
        if (!stehtUnterPfad(alt.get(), temp) || ::fstat(alt.get(), &st) != 0)
            continue;
        if (!S_ISREG(st.st_mode)) {
            errno = EEXIST;
            return -1;
        }
        ImOrdnerEntfernen(temp);
    }
    errno = EBUSY;
    return -1;
}

} // namespace

int DateiZumAnhaengenOeffnen(const QString& aDatei) {
    const AlsOrdnerKonto konto(aDatei);
    const int art = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        Fd fd(ImOrdnerOeffnen(aDatei, art));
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
        // Root's file of an earlier run that the folder's account cannot write.
        if ((errno == EACCES || errno == EPERM) && RootDateiBeiseitelegen(aDatei))
            continue;
        if (errno != ENOENT)
            return -1;
        // Made empty and private, then given its rights before anyone writes to it.
        const DateiRechte rechte = DateiRechteNehmen(aDatei);
        Fd neu(ImOrdnerOeffnen(aDatei, art | O_CREAT | O_EXCL, 0600));
        if (neu.get() < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        if (!DateiRechteGeben(neu.get(), rechte)) {
            const int fehler = errno;
            ImOrdnerEntfernen(aDatei);
            errno = fehler;
            return -1;
        }
        return neu.release();
    }
    errno = EEXIST;
    return -1;
}

AtomareErsetzung::AtomareErsetzung(const QString& aDatei, int aModus) : m_datei(aDatei), m_modus(aModus) {
    t_grund.clear();
    if (aDatei.isEmpty())
        return;
    const AlsOrdnerKonto konto(aDatei);
    m_fd = tempDateiAnlegen(AtomarTempName(aDatei));
    if (m_fd < 0 && errno == EEXIST)
        t_grund = QStringLiteral("Grund: Unter dem Namen \"%1\", den das Speichern braucht, liegt etwas anderes als "
                                 "eine Datei; bitte entfernen Sie es.")
                      .arg(AtomarTempName(aDatei));
    else if (m_fd < 0)
        t_grund = grundAus(errno);
}

AtomareErsetzung::~AtomareErsetzung() {
    verwerfen();
}

void AtomareErsetzung::verwerfen() {
    if (m_fd < 0)
        return;
    const AlsOrdnerKonto konto(m_datei);
    const QString temp = AtomarTempName(m_datei);
    // Only our own file: another writer may have taken the name over meanwhile.
    if (stehtUnterPfad(m_fd, temp))
        ImOrdnerEntfernen(temp);
    ::close(m_fd);
    m_fd = -1;
}

bool AtomareErsetzung::scheitern(const QString& aGrund) {
    if (t_grund.isEmpty())
        t_grund = aGrund;
    verwerfen();
    return false;
}

bool AtomareErsetzung::schreiben(const char* aDaten, qint64 aLaenge) {
    if (m_ok && m_fd >= 0) {
        m_ok = DateiBytesSchreiben(m_fd, QByteArray::fromRawData(aDaten, qsizetype(aLaenge)));
        if (!m_ok)
            t_grund = grundAus(errno);
    }
    m_gesichert = m_gesichert && aLaenge == 0;
    return m_ok && m_fd >= 0;
}

bool AtomareErsetzung::sichern() {
    if (m_fd < 0 || !m_ok)
        return scheitern(grundAus(EBADF));
    if (!m_gesichert && DateiSystem().fsync(m_fd) != 0)
        return scheitern(grundAus(errno));
    m_gesichert = true;
    return true;
}

bool AtomareErsetzung::ersetzen() {
    if (!sichern())
        return false;
    if (AtomarVorErsetzen)
        AtomarVorErsetzen(m_datei);
    const AlsOrdnerKonto konto(m_datei);
    const QString temp = AtomarTempName(m_datei);
    // The rights of the file as it stands now, right before it is replaced; and the
    // name must still be ours, not a newer writer's who took it for a leftover.
    QString grund;
    if (!DateiRechteGeben(m_fd, DateiRechteNehmen(m_datei, m_modus), &grund))
        return scheitern(grund.isEmpty() ? grundAus(errno) : grund);
    if (!stehtUnterPfad(m_fd, temp))
        return scheitern(grundAus(EBUSY));
    // A year group open in another program is not replaced; this program's own lock
    // on it moves to the new file before that takes the name.
    OffenSperrenUebergabe sperren(m_fd, m_datei);
    if (!sperren.erlaubt())
        return scheitern(sperren.grund());
    if (ImOrdnerUmbenennen(temp, m_datei) != 0)
        return scheitern(grundAus(errno));
    sperren.vollziehen();
    ::close(m_fd);
    m_fd = -1;
    OrdnerSichern(m_datei);
    return true;
}

QString SchreibfehlerGrund() {
    return std::exchange(t_grund, QString());
}

QString MitSchreibfehlerGrund(const QString& aMeldung) {
    const QString grund = SchreibfehlerGrund();
    return grund.isEmpty() ? aMeldung : aMeldung + QLatin1Char(' ') + grund;
}

QString DateiFehlerUrsache(int fehler) {
    // The seam's own word: a link it would not follow, an account it could not become.
    if ((fehler == ELOOP || fehler == EPERM) && !OrdnerSchrittGrund().isEmpty())
        return OrdnerSchrittGrund();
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
    case EBUSY:
    case EWOULDBLOCK:
        return QStringLiteral("ein anderes Programm schreibt sie gerade");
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
    const int fd = ImOrdnerOrdnerOeffnen(QFileInfo(aDatei).absolutePath());
    if (fd >= 0) {
        DateiSystem().fsync(fd);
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
