#include "foundation/files/file_lock.h"

#include "foundation/core/error.h"
#include "foundation/core/syslog_sink.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_kind.h"
#include "foundation/files/folder_account.h"
#include "foundation/files/leftover_journal.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The rights a new lock file gets: the owner, group and permissions of the guarded
// file, else of its folder, without execute and special bits. Read and write for
// whoever may write the guarded file; a read-only descriptor is enough for flock.
DateiRechte sperrRechte(const QString& aDatei, const QString& aSperrdatei) {
    DateiRechte rechte;
    rechte.datei = aSperrdatei;
    rechte.modus = 0644;
    struct stat st {};
    if ((!aDatei.isEmpty() && ImOrdnerStatus(aDatei, &st, true) == 0 && S_ISREG(st.st_mode)) ||
        ImOrdnerStatus(QFileInfo(aSperrdatei).absolutePath(), &st, true) == 0) {
        rechte.gruppe = st.st_gid;
        rechte.modus = st.st_mode & 0666;
    }
    return rechte;
}

} // namespace

bool DateiSperre::oeffnen(const QString& aSperrdatei, const QString& aDatei) {
    const AlsOrdnerKonto konto(aSperrdatei);
    const auto fehlschlag = [&](const QString& text) {
        m_grund = QStringLiteral("Die Sperrdatei \"%1\" kann nicht verwendet werden: %2.").arg(aSperrdatei, text);
        return false;
    };
    DateiRechte rechte = sperrRechte(aDatei, aSperrdatei);
    // A journal's lock made before any file it guards: everyone may write into a
    // world-writable folder, but not the files made there later.
    if (m_ohneFremdesSchreiben)
        rechte.modus &= mode_t(~S_IWOTH);
    const mode_t modus = rechte.modus;
    // Never through a link (O_NOFOLLOW), never waiting on a named pipe (O_NONBLOCK).
    const int art = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    bool neu = false;
    for (int versuch = 0; versuch < 3 && m_fd < 0; ++versuch) {
        m_fd = ImOrdnerOeffnen(aSperrdatei, O_RDWR | O_CREAT | O_EXCL | art, modus);
        if (m_fd >= 0) {
            neu = true;
            m_schreibbar = true;
            break;
        }
        if (errno != EEXIST)
            return fehlschlag(DateiFehlerUrsache(errno));
        // Another account's lock may be open to us for reading only: enough for flock.
        m_fd = ImOrdnerOeffnen(aSperrdatei, O_RDWR | art);
        m_schreibbar = m_fd >= 0;
        if (m_fd < 0 && (errno == EACCES || errno == EPERM || errno == EISDIR))
            m_fd = ImOrdnerOeffnen(aSperrdatei, O_RDONLY | art);
        // Root's lock of an earlier run that the folder's account cannot open.
        if (m_fd < 0 && (errno == EACCES || errno == EPERM) && RootDateiBeiseitelegen(aSperrdatei))
            continue;
        // One it may only read: no save could record its leftovers in it.
        if (m_fd >= 0 && !m_schreibbar && konto.fremd()) {
            struct stat alt {};
            if (::fstat(m_fd, &alt) == 0 && alt.st_uid == 0 && RootDateiBeiseitelegen(aSperrdatei)) {
                ::close(m_fd);
                m_fd = -1;
                continue;
            }
        }
        if (m_fd < 0 && errno != ENOENT) // ENOENT: removed in between, created anew
            return fehlschlag(DateiFehlerUrsache(errno));
    }
    if (m_fd < 0)
        return fehlschlag(DateiFehlerUrsache(ENOENT));
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        return fehlschlag(DateiFehlerUrsache(errno));
    // Opened without following a link. A second name of another file (a hard link) is
    // as much not ours as a symbolic link: widening its permissions below would open
    // that file to everyone.
    if (const QString grund = KeineEinfacheDateiGrund(st); !grund.isEmpty())
        return fehlschlag(grund);
    m_neu = neu;
    if (neu) {
        // The umask of the creating program must not keep other accounts out. The
        // lock works for this writer even so.
        (void)DateiRechteGeben(m_fd, rechte);
    } else if (st.st_uid == WirkendesKonto()) {
        // An own lock of an earlier run: widened where its umask made it too narrow.
        DateiRechte eigene = rechte;
        eigene.gruppe = gid_t(-1);
        eigene.modus = (st.st_mode & 0666) | modus;
        if (eigene.modus != (st.st_mode & 0777))
            (void)DateiRechteGeben(m_fd, eigene);
    }
    return true;
}

bool DateiSperre::journalSperre(const QString& aSperrdatei, const QString& aDatei, const QStringList& aJournalDateien) {
    for (int versuch = 0;; ++versuch) {
        struct stat st {};
        if (::fstat(m_fd, &st) != 0) {
            m_grund = QStringLiteral("Die Sperrdatei \"%1\" kann nicht verwendet werden: %2.")
                          .arg(aSperrdatei, DateiFehlerUrsache(errno));
            return false;
        }
        // Files of different rights: a lock that counts for one of them is kept; its
        // journal counts for nothing where it does not (RestJournal::NichtFuerGrund).
        m_nichtFuer.clear();
        QString grund;
        for (const QString& datei : aJournalDateien) {
            if (const QString fremd = SperreFremdGrund(st, aSperrdatei, datei, aJournalDateien); !fremd.isEmpty()) {
                m_nichtFuer.insert(datei, fremd);
                grund = grund.isEmpty() ? fremd : grund;
            }
        }
        if (m_nichtFuer.size() < aJournalDateien.size())
            return true;
        // Made just now with the rights of the files, or made anew each time by
        // another: no lock here can keep a journal that counts.
        if (m_neu || versuch == 2) {
            m_grund = QStringLiteral("Die Sperrdatei \"%1\" kann nicht verwendet werden: %2; eine Speicherung, "
                                     "die sie aufzeichnet, ließe sich nicht von einer fremden unterscheiden.")
                          .arg(aSperrdatei, grund);
            return false;
        }
        ::close(m_fd);
        m_fd = -1;
        const QString beiseite = Beiseitelegen(aSperrdatei);
        if (beiseite.isEmpty()) {
            m_grund = QStringLiteral("Die Sperrdatei \"%1\" kann nicht verwendet werden: %2, und sie lässt sich "
                                     "nicht beiseitelegen (%3).")
                          .arg(aSperrdatei, grund, DateiFehlerUrsache(errno));
            return false;
        }
        m_beiseite = beiseite;
        try {
            SyslogSink::instance().write(
                kEreignisFremderRest, SyslogSink::Severity::Warning,
                QStringLiteral("Die Sperrdatei \"%1\" wurde als \"%2\" beiseitegelegt, da ihre Aufzeichnung nicht "
                               "zählt: %3.")
                    .arg(aSperrdatei, beiseite, grund));
        } catch (...) {
        }
        if (!oeffnen(aSperrdatei, aDatei))
            return false;
    }
}

namespace {

// The file a journal's lock takes its rights from: aDatei, else the first of the
// files it guards that stands; empty where none does.
QString rechteQuelle(const QString& aDatei, const QStringList& aJournalDateien) {
    for (const QString& datei : QStringList{aDatei} + aJournalDateien) {
        struct stat st {};
        if (!datei.isEmpty() && ::stat(QFile::encodeName(datei).constData(), &st) == 0 && S_ISREG(st.st_mode))
            return datei;
    }
    return {};
}

} // namespace

DateiSperre::DateiSperre(const QString& aSperrdatei, int aWarteMs, const QString& aDatei,
                         const QStringList& aJournalDateien) {
    // A journal's lock gets the rights of a file it guards, so that it counts.
    const QString quelle = aJournalDateien.isEmpty() ? aDatei : rechteQuelle(aDatei, aJournalDateien);
    m_ohneFremdesSchreiben = !aJournalDateien.isEmpty() && quelle.isEmpty();
    if (!oeffnen(aSperrdatei, quelle) ||
        (!aJournalDateien.isEmpty() && !journalSperre(aSperrdatei, quelle, aJournalDateien))) {
        m_zustand = Zustand::NichtMoeglich;
        return;
    }

    using Uhr = std::chrono::steady_clock;
    const auto ende = Uhr::now() + std::chrono::milliseconds(aWarteMs < 0 ? 0 : aWarteMs);
    // Short, growing pauses with a little spread, so that waiting writers do not
    // wake in step and a free lock is taken up soon.
    int pauseUs = 200 + int(::getpid() % 7) * 50;
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_zustand = Zustand::Gesperrt;
            return;
        }
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            m_grund = QStringLiteral("Die Sperrdatei \"%1\" kann nicht verwendet werden: %2.")
                          .arg(aSperrdatei, DateiFehlerUrsache(errno));
            m_zustand = Zustand::NichtMoeglich;
            return;
        }
        if (Uhr::now() >= ende) {
            m_zustand = Zustand::Belegt;
            return;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(pauseUs));
        pauseUs = pauseUs < 5000 ? pauseUs * 3 / 2 : 5000;
    }
}

DateiSperre::~DateiSperre() {
    if (m_fd >= 0) {
        if (m_zustand == Zustand::Gesperrt)
            ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
    }
}

QString DateiSperre::SperrdateiZu(const QString& aDatei) {
    return aDatei + QStringLiteral(".lock");
}

void SperreVerlangen(const DateiSperre& aSperre, const QString& aDatei) {
    switch (aSperre.zustand()) {
    case DateiSperre::Zustand::Gesperrt:
        return;
    case DateiSperre::Zustand::Belegt:
        throw Fehler(QStringLiteral("Die Datei \"%1\" wird gerade von einem anderen Programm bearbeitet. "
                                    "Bitte versuchen Sie es noch einmal.")
                         .arg(aDatei));
    case DateiSperre::Zustand::NichtMoeglich:
        throw SperreNichtMoeglich(QStringLiteral("Die Datei \"%1\" wird nicht geschrieben, da sie nicht gesperrt "
                                                 "werden kann. ")
                                      .arg(aDatei) +
                                  aSperre.grund());
    }
}

AenderungsSperre::AenderungsSperre(const QString& aDatei, const QString& aSperrdatei, int aWarteMs,
                                   const QStringList& aJournalDateien)
    : m_sperre(aSperrdatei, aWarteMs, aDatei, aJournalDateien) {
    SperreVerlangen(m_sperre, aDatei);
}
