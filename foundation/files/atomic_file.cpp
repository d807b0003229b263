#include "foundation/files/atomic_file.h"

#include "foundation/core/secure_bytes.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const int kVersuche = 3;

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

// Creates the temporary file exclusively and locks it. Every writer locks the file it
// creates; a file that is found unlocked was left by a writer that died, and is
// removed while this writer holds its lock, so that no one else can be using it.
int tempDateiAnlegen(const QByteArray& temp, mode_t modus) {
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        Fd fd(::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modus));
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

} // namespace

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
    AtomarerErsatz ersatz(aDatei, aModus);
    return ersatz.Schreiben(aDaten) && ersatz.Einsetzen();
}

AtomarerErsatz::AtomarerErsatz(const QString& aDatei, int aModus)
    : FZiel(aDatei.isEmpty() ? QByteArray() : QFile::encodeName(aDatei)),
      FTemp(aDatei.isEmpty() ? QByteArray() : QFile::encodeName(AtomarTempName(aDatei))), FModus(aModus) {}

AtomarerErsatz::~AtomarerErsatz() {
    Verwerfen();
}

void AtomarerErsatz::Verwerfen() {
    if (FFd < 0)
        return;
    ::unlink(FTemp.constData());
    ::close(FFd);
    FFd = -1;
}

bool AtomarerErsatz::Schreiben(const QByteArray& aDaten) {
    if (FZiel.isEmpty() || FFd >= 0)
        return false;

    bool modusSetzen = true;
    mode_t modus = 0666;
    struct stat alt {};
    if (FModus >= 0)
        modus = mode_t(FModus) & 07777;
    else if (::stat(FZiel.constData(), &alt) == 0 && S_ISREG(alt.st_mode))
        modus = alt.st_mode & 07777;
    else
        modusSetzen = false; // a new file: 0666 less the umask

    // The file is created with its final bits, so that plain text is never readable
    // by others, not even for a moment.
    FFd = tempDateiAnlegen(FTemp, modus);
    if (FFd < 0)
        return false;
    if ((modusSetzen && ::fchmod(FFd, modus) != 0) || !DateiBytesSchreiben(FFd, aDaten) || ::fsync(FFd) != 0) {
        Verwerfen();
        return false;
    }
    return true;
}

bool AtomarerErsatz::Einsetzen() {
    if (FFd < 0)
        return false;
    if (::rename(FTemp.constData(), FZiel.constData()) != 0) {
        Verwerfen();
        return false;
    }
    ::close(FFd);
    FFd = -1;
    OrdnerSichern(QFile::decodeName(FZiel));
    return true;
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
