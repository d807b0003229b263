#include "foundation/files/file_lock.h"

#include "foundation/core/error.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

DateiSperre::DateiSperre(const QString& aSperrdatei, int aWarteMs) {
    const QByteArray pfad = QFile::encodeName(aSperrdatei);
    // The lock file is shared by all users of the installation; a read-only
    // descriptor is enough for flock when another user created the file.
    m_fd = ::open(pfad.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (m_fd < 0)
        m_fd = ::open(pfad.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (m_fd < 0)
        return;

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

AenderungsSperre::AenderungsSperre(const QString& aDatei, const QString& aSperrdatei, int aWarteMs)
    : m_sperre(aSperrdatei, aWarteMs) {
    if (m_sperre.zustand() == DateiSperre::Zustand::Belegt)
        throw Fehler(QStringLiteral("Die Datei \"%1\" wird gerade von einem anderen Programm bearbeitet. "
                                    "Bitte versuchen Sie es noch einmal.")
                         .arg(aDatei));
}
