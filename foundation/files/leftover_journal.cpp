#include "foundation/files/leftover_journal.h"

#include "foundation/files/folder_account.h"

#include "foundation/files/atomic_file.h"
#include "foundation/files/file_kind.h"
#include "foundation/files/file_lock.h"
#include "foundation/files/file_system_calls.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A journal holds a few names; a larger lock file is none of a save's.
constexpr qint64 kJournalHoechstgroesse = 64 * 1024;
constexpr qsizetype kPruefsummenLaenge = 64;

} // namespace

QByteArray RestJournal::Pruefsumme(const QByteArray& aInhalt) {
    return QCryptographicHash::hash(aInhalt, QCryptographicHash::Sha256).toHex();
}

QString RestJournal::Schreiben(const DateiSperre& aSperre, const QString& aSperrdatei) const {
    QByteArray text;
    for (auto it = FEintraege.constBegin(); it != FEintraege.constEnd(); ++it)
        text += it.value() + ' ' + QFile::encodeName(it.key()) + '\n';
    const int fd = aSperre.deskriptor();
    int fehler = EBADF;
    if (aSperre.gesperrt() && aSperre.beschreibbar()) {
        if (::ftruncate(fd, 0) == 0 && ::lseek(fd, 0, SEEK_SET) == 0 && DateiBytesSchreiben(fd, text) &&
            DateiSystem().fsync(fd) == 0)
            return {};
        fehler = errno;
    } else if (aSperre.gesperrt()) {
        fehler = EACCES;
    }
    return QStringLiteral("Die Sperrdatei \"%1\" kann nicht beschrieben werden (%2); ohne sie ließe sich eine "
                          "unterbrochene Speicherung nicht als eigene erkennen.")
        .arg(aSperrdatei, DateiFehlerUrsache(fehler));
}

namespace {

RestJournal journalAus(int aFd) {
    RestJournal journal;
    QByteArray text(kJournalHoechstgroesse + 1, Qt::Uninitialized);
    qsizetype gelesen = 0;
    while (gelesen < text.size()) {
        const ssize_t n = ::pread(aFd, text.data() + gelesen, size_t(text.size() - gelesen), gelesen);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return journal;
        if (n == 0)
            break;
        gelesen += n;
    }
    if (gelesen > kJournalHoechstgroesse)
        return journal;
    text.truncate(gelesen);
    for (const QByteArray& zeile : text.split('\n')) {
        const qsizetype leer = zeile.indexOf(' ');
        if (leer != kPruefsummenLaenge || zeile.size() <= leer + 1)
            continue;
        journal.Eintragen(QFile::decodeName(zeile.mid(leer + 1)), zeile.left(leer));
    }
    return journal;
}

} // namespace

RestJournal RestJournal::Lesen(const DateiSperre& aSperre) {
    return aSperre.gesperrt() ? journalAus(aSperre.deskriptor()) : RestJournal();
}

RestJournal RestJournal::Lesen(const QString& aSperrdatei) {
    const int fd = ImOrdnerOeffnen(aSperrdatei, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat info {};
    RestJournal journal;
    if (::fstat(fd, &info) == 0 && KeineEinfacheDateiGrund(info).isEmpty())
        journal = journalAus(fd);
    ::close(fd);
    return journal;
}

void RestJournal::Leeren(const DateiSperre& aSperre) {
    if (!aSperre.gesperrt() || !aSperre.beschreibbar())
        return;
    struct stat info {};
    if (::fstat(aSperre.deskriptor(), &info) == 0 && info.st_size == 0)
        return;
    // Not flushed: entries that outlive a crash name only leftovers that are gone.
    (void)::ftruncate(aSperre.deskriptor(), 0);
}

QString RestJournal::NichtVerzeichnetGrund(const struct stat& aInfo, const QString& aRest) const {
    const auto eintrag = FEintraege.constFind(QFileInfo(aRest).fileName());
    if (eintrag == FEintraege.constEnd())
        return QStringLiteral("keine Speicherung dieses Programms hat sie hinterlassen");
    if (const QString grund = KeineEinfacheDateiGrund(aInfo); !grund.isEmpty())
        return grund;
    // What is read must be what was looked at.
    const int fd = ImOrdnerOeffnen(aRest, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // A temporary only its writer may read (it holds hashes) is known by its name
    // alone to the others; who may have written it is judged all the same.
    if (fd < 0 && (errno == EACCES || errno == EPERM))
        return {};
    if (fd < 0)
        return QStringLiteral("sie kann nicht gelesen werden (%1)").arg(DateiFehlerUrsache(errno));
    QFile datei;
    struct stat offen {};
    if (::fstat(fd, &offen) != 0 || offen.st_dev != aInfo.st_dev || offen.st_ino != aInfo.st_ino ||
        !datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return DateiFehlerUrsache(EBUSY);
    }
    QCryptographicHash summe(QCryptographicHash::Sha256);
    if (!summe.addData(&datei) || datei.error() != QFileDevice::NoError)
        return QStringLiteral("sie kann nicht gelesen werden");
    if (summe.result().toHex() != eintrag.value())
        return QStringLiteral("ihr Inhalt ist nicht der, den die Speicherung dieses Programms hinterließ");
    return {};
}

QString RestJournal::NichtVerzeichnetGrund(const QString& aRest) const {
    struct stat info {};
    if (ImOrdnerStatus(aRest, &info) != 0)
        return DateiFehlerUrsache(errno);
    return NichtVerzeichnetGrund(info, aRest);
}

QString UnverzeichneterRestGrund(const RestJournal& aJournal, const struct stat& aInfo, const QString& aRest,
                                 const QString& aDatei) {
    if (const QString grund = aJournal.NichtVerzeichnetGrund(aInfo, aRest); !grund.isEmpty())
        return grund;
    return FremderRestGrund(aInfo, aRest, aDatei);
}

QString UnverzeichneterRestGrund(const RestJournal& aJournal, const QString& aRest, const QString& aDatei) {
    struct stat info {};
    if (ImOrdnerStatus(aRest, &info) != 0)
        return errno == ENOENT ? QString() : DateiFehlerUrsache(errno);
    return UnverzeichneterRestGrund(aJournal, info, aRest, aDatei);
}
