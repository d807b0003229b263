/*
 * Keeps the record of the leftover files a save leaves beside its targets: each entry pairs a file
 * name with the SHA-256 hex of its content and is written as one line into the lock file through
 * the lock's descriptor. Readers parse that file back. A damaged, oversized or foreign lock makes
 * the whole journal incomplete, carrying a German reason. The reason functions check a found
 * leftover against the journal by its name and by hashing its opened content. Leftovers that do
 * not count are renamed aside and logged, never removed.
 */
#include "foundation/files/leftover_journal.h"

#include "foundation/core/syslog_sink.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_kind.h"
#include "foundation/files/file_lock.h"
#include "foundation/files/file_system_calls.h"
#include "foundation/files/folder_account.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace {

// A journal holds a few names; a larger lock file is none of a save's.
constexpr qint64 kJournalHoechstgroesse = 64 * 1024;
// The length of a SHA-256 digest in hex: 32 bytes, two digits each.
constexpr qsizetype kPruefsummenLaenge = 64;

} // namespace

QByteArray RestJournal::Pruefsumme(const QByteArray& aInhalt) {
    return QCryptographicHash::hash(aInhalt, QCryptographicHash::Sha256).toHex();
}

QString RestJournal::Schreiben(const DateiSperre& aSperre, const QString& aSperrdatei) const {
    QByteArray text;
    // Line format: 64 hex digits, one space, the encoded name, LF; ausDeskriptor reads exactly
    // this back.
    for (auto it = FEintraege.constBegin(); it != FEintraege.constEnd(); ++it)
        text += it.value() + ' ' + QFile::encodeName(it.key()) + '\n';
    const int fd = aSperre.deskriptor();
    // EBADF is reported when the lock is not held; a lock that is held but not writable reports
    // EACCES.
    int fehler = EBADF;
    if (aSperre.gesperrt() && aSperre.beschreibbar()) {
        // The file is truncated, the offset set to 0, then written and fsynced; an empty result
        // means the whole record reached the disk.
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

RestJournal RestJournal::unvollstaendig(const QString& aGrund) {
    RestJournal journal;
    journal.FUnvollstaendig = aGrund;
    return journal;
}

namespace {

bool istPruefsumme(const QByteArray& aText) {
    // Only lowercase hex counts, as toHex writes it; uppercase digits make the line invalid.
    return aText.size() == kPruefsummenLaenge && std::all_of(aText.begin(), aText.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

} // namespace

RestJournal RestJournal::ausDeskriptor(int aFd) {
    RestJournal journal;
    // One byte beyond the cap is read, so a file larger than the cap can be told from one exactly
    // at it.
    QByteArray text(kJournalHoechstgroesse + 1, Qt::Uninitialized);
    qsizetype gelesen = 0;
    while (gelesen < text.size()) {
        // pread with an explicit offset reads from the start, whatever the descriptor's current
        // position.
        const ssize_t n = ::pread(aFd, text.data() + gelesen, size_t(text.size() - gelesen), gelesen);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return unvollstaendig(
                QStringLiteral("die Sperrdatei kann nicht gelesen werden (%1)").arg(DateiFehlerUrsache(errno)));
        if (n == 0)
            break;
        gelesen += n;
    }
    if (gelesen > kJournalHoechstgroesse)
        return unvollstaendig(QStringLiteral("die Sperrdatei ist größer als %1 KB").arg(kJournalHoechstgroesse / 1024));
    text.truncate(gelesen);
    // An empty file is a valid journal with no entries.
    if (text.isEmpty())
        return journal;
    // Each entry is written whole with its line end: anything else is a journal cut
    // short or none of a save, and what it names cannot be told.
    if (!text.endsWith('\n'))
        return unvollstaendig(QStringLiteral("die letzte Zeile der Sperrdatei ist unvollständig"));
    text.chop(1);
    // Example: 64 hex digits, a space and "daten.tmp" add daten.tmp. A missing space (leer -1), a
    // name with '/', or "." or ".." makes the whole journal incomplete.
    for (const QByteArray& zeile : text.split('\n')) {
        const qsizetype leer = zeile.indexOf(' ');
        const QByteArray name = zeile.mid(leer + 1);
        if (leer != kPruefsummenLaenge || !istPruefsumme(zeile.left(leer)) || name.isEmpty() || name.contains('/') ||
            name == "." || name == "..")
            return unvollstaendig(
                QStringLiteral("die Sperrdatei enthält eine Zeile, die kein Eintrag einer Speicherung ist"));
        journal.Eintragen(QFile::decodeName(name), zeile.left(leer));
    }
    return journal;
}

RestJournal RestJournal::Lesen(const DateiSperre& aSperre) {
    // Without the lock nothing is read, and an empty journal is returned.
    if (!aSperre.gesperrt())
        return {};
    // Once the lock file has been set aside, its record is not read and the journal counts as
    // incomplete.
    if (!aSperre.beiseitegelegt().isEmpty())
        return unvollstaendig(QStringLiteral("die Sperrdatei, die sie hielt, wurde als \"%1\" beiseitegelegt")
                                  .arg(aSperre.beiseitegelegt()));
    RestJournal journal = ausDeskriptor(aSperre.deskriptor());
    // The lock's reasons per file are kept for NichtFuerGrund.
    journal.FNichtFuer = aSperre.zaehltNichtFuer();
    return journal;
}

QString RestJournal::NichtFuerGrund(const QString& aDatei) const {
    // The reason of an incomplete journal applies to every file.
    if (Unvollstaendig())
        return FUnvollstaendig;
    const auto grund = FNichtFuer.constFind(aDatei);
    return grund == FNichtFuer.constEnd()
               ? QString()
               : QStringLiteral("die Sperrdatei kann auch von jemandem stammen, der \"%1\" nicht schreiben darf (%2)")
                     .arg(QFileInfo(aDatei).fileName(), *grund);
}

RestJournal RestJournal::Lesen(const QString& aSperrdatei, const QStringList& aDateien) {
    // O_NOFOLLOW refuses a link and O_NONBLOCK keeps a FIFO from blocking the open.
    const int fd = ImOrdnerOeffnen(aSperrdatei, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? RestJournal()
                               : unvollstaendig(QStringLiteral("die Sperrdatei \"%1\" kann nicht gelesen werden (%2)")
                                                    .arg(aSperrdatei, DateiFehlerUrsache(errno)));
    struct stat info {};
    RestJournal journal;
    QString grund;
    if (::fstat(fd, &info) != 0)
        grund = DateiFehlerUrsache(errno);
    else
        grund = SperreFremdGrund(info, aSperrdatei, aDateien);
    // The content is parsed only when SperreFremdGrund finds no writer outside the files' groups
    // and root.
    journal = grund.isEmpty()
                  ? ausDeskriptor(fd)
                  : unvollstaendig(QStringLiteral("die Sperrdatei \"%1\" zählt nicht: %2").arg(aSperrdatei, grund));
    ::close(fd);
    return journal;
}

void RestJournal::Leeren(const DateiSperre& aSperre) {
    if (!aSperre.gesperrt() || !aSperre.beschreibbar())
        return;
    struct stat info {};
    // A file that is already empty is left untouched.
    if (::fstat(aSperre.deskriptor(), &info) == 0 && info.st_size == 0)
        return;
    // Not flushed: entries that outlive a crash name only leftovers that are gone.
    (void)::ftruncate(aSperre.deskriptor(), 0);
}

void RestJournal::UnvollstaendigLassen(const DateiSperre& aSperre) {
    if (!aSperre.gesperrt() || !aSperre.beschreibbar())
        return;
    const int fd = aSperre.deskriptor();
    // "?" cannot be a valid entry line, so the next ausDeskriptor marks the journal incomplete.
    if (::ftruncate(fd, 0) == 0 && ::lseek(fd, 0, SEEK_SET) == 0 && DateiBytesSchreiben(fd, "?\n"))
        (void)DateiSystem().fsync(fd);
}

QString RestJournal::NichtVerzeichnetGrund(const struct stat& aInfo, const QString& aRest, bool aNurName) const {
    if (Unvollstaendig())
        return QStringLiteral("die Aufzeichnung der Speicherung zählt nicht: %1").arg(FUnvollstaendig);
    // Entries are keyed by file name only, so the folder of aRest is not compared.
    const auto eintrag = FEintraege.constFind(QFileInfo(aRest).fileName());
    if (eintrag == FEintraege.constEnd())
        return QStringLiteral("keine Speicherung dieses Programms hat sie hinterlassen");
    if (const QString grund = KeineEinfacheDateiGrund(aInfo); !grund.isEmpty())
        return grund;
    // What is read must be what was looked at.
    const int fd = ImOrdnerOeffnen(aRest, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // A temporary only its writer may read (it holds hashes) is known by its name
    // alone to the others where its bytes are never put in place; who may have
    // written it is judged all the same.
    if (fd < 0 && (errno == EACCES || errno == EPERM) && aNurName)
        return {};
    if (fd < 0)
        return QStringLiteral("die Sperrdatei kann nicht gelesen werden (%1)").arg(DateiFehlerUrsache(errno));
    QFile datei;
    struct stat offen {};
    // The opened file must have the same device and inode as the caller's aInfo; if the name now
    // leads to another file, EBUSY's reason is returned.
    if (::fstat(fd, &offen) != 0 || offen.st_dev != aInfo.st_dev || offen.st_ino != aInfo.st_ino ||
        !datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return DateiFehlerUrsache(EBUSY);
    }
    QCryptographicHash summe(QCryptographicHash::Sha256);
    // addData reads the file through the QFile to its end.
    if (!summe.addData(&datei) || datei.error() != QFileDevice::NoError)
        return QStringLiteral("sie kann nicht gelesen werden");
    if (summe.result().toHex() != eintrag.value())
        return QStringLiteral("ihr Inhalt ist nicht der, den die Speicherung dieses Programms hinterließ");
    return {};
}

QString RestJournal::NichtVerzeichnetGrund(const QString& aRest, bool aNurName) const {
    struct stat info {};
    if (ImOrdnerStatus(aRest, &info) != 0)
        return DateiFehlerUrsache(errno);
    return NichtVerzeichnetGrund(info, aRest, aNurName);
}

QString UnverzeichneterRestGrund(const RestJournal& aJournal, const struct stat& aInfo, const QString& aRest,
                                 const QString& aDatei, bool aNurName) {
    // The first non-empty reason wins: first the lock's standing for aDatei, then the journal
    // entry and hash, then FremderRestGrund.
    if (const QString grund = aJournal.NichtFuerGrund(aDatei); !grund.isEmpty())
        return QStringLiteral("die Aufzeichnung der Speicherung zählt nicht: %1").arg(grund);
    if (const QString grund = aJournal.NichtVerzeichnetGrund(aInfo, aRest, aNurName); !grund.isEmpty())
        return grund;
    return FremderRestGrund(aInfo, aRest, aDatei);
}

QString UnverzeichneterRestGrund(const RestJournal& aJournal, const QString& aRest, const QString& aDatei,
                                 bool aNurName) {
    struct stat info {};
    if (ImOrdnerStatus(aRest, &info) != 0)
        return errno == ENOENT ? QString() : DateiFehlerUrsache(errno);
    return UnverzeichneterRestGrund(aJournal, info, aRest, aDatei, aNurName);
}

namespace {

// The groups whose members count as writers of a lock's files: root's, and the
// groups the files have (a lock is made with them).
std::vector<gid_t> dateiGruppen(const QStringList& aDateien) {
    // Group 0 is always included, then the group of each file that stat can reach; ::stat follows
    // links.
    std::vector<gid_t> gruppen{0};
    for (const QString& datei : aDateien) {
        struct stat st {};
        if (::stat(QFile::encodeName(datei).constData(), &st) == 0)
            gruppen.push_back(st.st_gid);
    }
    return gruppen;
}

} // namespace

QString SperreFremdGrund(const struct stat& aInfo, const QString& aSperrdatei, const QString& aDatei,
                         const QStringList& aDateien) {
    return FremderRestGrund(aInfo, aSperrdatei, aDatei, dateiGruppen(aDateien));
}

QString SperreFremdGrund(const struct stat& aInfo, const QString& aSperrdatei, const QStringList& aDateien) {
    // Each file is judged against the groups of all the files; the first file with a reason
    // decides.
    for (const QString& datei : aDateien) {
        if (const QString grund = SperreFremdGrund(aInfo, aSperrdatei, datei, aDateien); !grund.isEmpty())
            return grund;
    }
    return {};
}

QString Beiseitelegen(const QString& aName) {
    // Tries name.beiseite, then name.beiseite2 up to name.beiseite99. RENAME_NOREPLACE makes a
    // taken name fail with EEXIST, and the loop moves on to the next number.
    for (int nummer = 1; nummer < 100; ++nummer) {
        const QString beiseite =
            aName + QStringLiteral(".beiseite") + (nummer > 1 ? QString::number(nummer) : QString());
        // Never over another name: nothing is lost by it.
        if (ImOrdnerUmbenennen(aName, beiseite, RENAME_NOREPLACE) == 0)
            return beiseite;
        // Any error other than EEXIST stops at once, leaving errno for the caller.
        if (errno != EEXIST)
            return {};
    }
    // When all 99 names are taken, EEXIST is reported.
    errno = EEXIST;
    return {};
}

bool RestBeiseitelegen(int aEreignis, const QString& aRest, const QString& aDatei, const QString& aGrund) {
    // errno is read right after Beiseitelegen, before the log write can change it.
    const QString beiseite = Beiseitelegen(aRest);
    const QString wohin =
        beiseite.isEmpty()
            ? QStringLiteral("Sie bleibt liegen (%1) und wurde nicht verwendet.").arg(DateiFehlerUrsache(errno))
            : QStringLiteral("Sie wurde als \"%1\" beiseitegelegt.").arg(beiseite);
    // A failure to log is swallowed, so the result depends only on the rename.
    try {
        SyslogSink::instance().write(aEreignis, SyslogSink::Severity::Warning,
                                     QStringLiteral("Die Datei \"%1\" wird nicht als Stand von \"%2\" übernommen "
                                                    "und nicht entfernt: %3. %4")
                                         .arg(aRest, aDatei, aGrund, wohin));
    } catch (...) {
    }
    return !beiseite.isEmpty();
}
