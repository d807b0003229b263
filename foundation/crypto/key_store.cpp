#include "foundation/crypto/key_store.h"

#include "foundation/core/environment.h"
#include "foundation/crypto/crypto_primitives.h"
#include "foundation/files/standard_values.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const QString kSchluesselEntropieSchluessel = QStringLiteral("SchluesselEntropie");

namespace {

const char kOrdner[] = "Taveno";
const char kDatei[] = "Schluesselspeicher.bin";
const char kFormat = 1;
// Distinct keys for distinct purposes from the one master key.
const char kInfoSchutz[] = "Taveno Schluesselspeicher Schutz 1";
const char kInfoHmac[] = "Taveno Schluesselspeicher HMAC 1";

QString ordnerPfad() {
    const QString config = Environment::instance().specialFolder(SpecialFolder::Config);
    if (config.isEmpty())
        return {};
    return config + QLatin1Char('/') + QLatin1String(kOrdner);
}

// The folder must be the user's own and writable by no one else, or another user could
// take the master key away.
bool ordnerBereit(const QString& ordner, bool anlegen) {
    const QByteArray pfad = QFile::encodeName(ordner);
    struct stat st {};
    if (::lstat(pfad.constData(), &st) != 0) {
        if (errno != ENOENT || !anlegen)
            return false;
        QDir().mkpath(QFileInfo(ordner).absolutePath());
        if (::mkdir(pfad.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        if (::lstat(pfad.constData(), &st) != 0)
            return false;
    }
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 022) == 0;
}

// Reads the master key; refuses a file that is not a plain file of the user with
// mode 0600 or stricter, or that has another length.
bool lesen(const QByteArray& pfad, QByteArray& schluessel) {
    const int fd = ::open(pfad.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0 &&
              st.st_size == kSchluesselLaenge;
    QByteArray daten(kSchluesselLaenge, '\0');
    if (ok) {
        qsizetype gelesen = 0;
        while (gelesen < kSchluesselLaenge) {
            const ssize_t n = ::read(fd, daten.data() + gelesen, size_t(kSchluesselLaenge - gelesen));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            gelesen += n;
        }
        ok = gelesen == kSchluesselLaenge;
    }
    ::close(fd);
    if (!ok) {
        BytesLoeschen(daten);
        return false;
    }
    schluessel = std::move(daten);
    return true;
}

// Writes a fresh key under a name of its own and links it in place: link() never
// replaces, so of two first uses one key wins and both read that one afterwards.
void anlegen(const QString& ordner, const QByteArray& pfad) {
    const QByteArray temp = QFile::encodeName(ordner + QLatin1Char('/') + QLatin1String(kDatei) + QLatin1Char('.') +
                                              QString::fromLatin1(ZufallsBytes(8).toHex()));
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    QByteArray schluessel = ZufallsBytes(kSchluesselLaenge);
    BytesWischer wischer(schluessel);
    const bool geschrieben =
        ::write(fd, schluessel.constData(), size_t(schluessel.size())) == kSchluesselLaenge && ::fsync(fd) == 0;
    ::close(fd);
    // A file system without hard links gets the same "never replace" from renameat2.
    if (geschrieben && ::link(temp.constData(), pfad.constData()) != 0 && errno != EEXIST)
        ::renameat2(AT_FDCWD, temp.constData(), AT_FDCWD, pfad.constData(), RENAME_NOREPLACE);
    ::unlink(temp.constData());
    const int ordnerFd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordnerFd >= 0) {
        ::fsync(ordnerFd);
        ::close(ordnerFd);
    }
}

QByteArray hauptschluessel(bool neuAnlegen) {
    const QString ordner = ordnerPfad();
    if (ordner.isEmpty() || !ordnerBereit(ordner, neuAnlegen))
        return {};
    const QByteArray pfad = QFile::encodeName(ordner + QLatin1Char('/') + QLatin1String(kDatei));
    QByteArray schluessel;
    if (lesen(pfad, schluessel))
        return schluessel;
    // Only a missing key is made; a damaged or foreign one stays, since replacing it
    // would make every key protected so far unreadable.
    if (!neuAnlegen)
        return {};
    struct stat st {};
    if (::lstat(pfad.constData(), &st) != 0) {
        if (errno != ENOENT)
            return {};
        anlegen(ordner, pfad);
    }
    // Made here, or by another first use since the read above: the key there now counts.
    if (lesen(pfad, schluessel))
        return schluessel;
    return {};
}

QByteArray abgeleitet(bool neuAnlegen, const char* info) {
    QByteArray haupt = hauptschluessel(neuAnlegen);
    BytesWischer wischer(haupt);
    if (haupt.isEmpty())
        return {};
    return HkdfSha256(haupt, Environment::instance().machineId().toUtf8(), QByteArray(info), kSchluesselLaenge);
}

QByteArray entropie() {
    return StandardwertLesen(kSchluesselEntropieSchluessel).toUtf8();
}

} // namespace

QString SchluesselspeicherDatei() {
    const QString ordner = ordnerPfad();
    return ordner.isEmpty() ? QString() : ordner + QLatin1Char('/') + QLatin1String(kDatei);
}

QString SchluesselSchuetzen(const QByteArray& aDaten) {
    if (aDaten.isEmpty())
        return {};
    try {
        const QByteArray aad = entropie();
        if (aad.isEmpty())
            return {};
        QByteArray schluessel = abgeleitet(true, kInfoSchutz);
        BytesWischer wischer(schluessel);
        if (schluessel.isEmpty())
            return {};
        const QByteArray nonce = ZufallsBytes(kNonceLaenge);
        QByteArray chiffre, tag;
        if (!AesGcm(true, schluessel, nonce, aad, aDaten, chiffre, tag))
            return {};
        return BytesZuBase64(QByteArray(1, kFormat) + nonce + chiffre + tag);
    } catch (const std::exception&) {
        return {};
    }
}

QByteArray SchluesselEntschuetzen(const QString& aText) {
    try {
        const QByteArray daten = Base64ZuBytes(aText);
        if (daten.size() <= 1 + kNonceLaenge + kTagLaenge || daten.at(0) != kFormat)
            return {};
        const QByteArray aad = entropie();
        if (aad.isEmpty())
            return {};
        QByteArray schluessel = abgeleitet(false, kInfoSchutz);
        BytesWischer wischer(schluessel);
        if (schluessel.isEmpty())
            return {};
        const QByteArray nonce = daten.mid(1, kNonceLaenge);
        QByteArray tag = daten.right(kTagLaenge);
        const QByteArray chiffre = daten.mid(1 + kNonceLaenge, daten.size() - 1 - kNonceLaenge - kTagLaenge);
        QByteArray klartext;
        if (!AesGcm(false, schluessel, nonce, aad, chiffre, klartext, tag))
            return {};
        return klartext;
    } catch (const std::exception&) {
        return {};
    }
}

QByteArray SchluesselspeicherHmac(const QByteArray& aDaten) {
    try {
        QByteArray schluessel = abgeleitet(true, kInfoHmac);
        BytesWischer wischer(schluessel);
        if (schluessel.isEmpty())
            return {};
        return HmacSha256(schluessel, aDaten);
    } catch (const std::exception&) {
        return {};
    }
}
