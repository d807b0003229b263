#pragma once

// A second path to a folder: the folder mounted once more (a bind mount), in a mount
// namespace of the test's own, so that nothing outside the test sees it. Only root
// may mount; where the kernel refuses, grund() says why and the test skips that case.

#include <QByteArray>
#include <QDir>
#include <QString>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

class ZweiterPfad {
public:
    ZweiterPfad(const QString& aOrdner, const QString& aEinhaengepunkt) : m_punkt(aEinhaengepunkt.toLocal8Bit()) {
        // Mounts made after this stay in the namespace of this thread, the test's.
        static bool eigenerNamensraum = false;
        if (!eigenerNamensraum) {
            if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_PRIVATE | MS_REC, nullptr) != 0) {
                m_grund = QStringLiteral("kein eigener Mount-Namensraum: ") + QString::fromLocal8Bit(strerror(errno));
                return;
            }
            eigenerNamensraum = true;
        }
        QDir().mkpath(aEinhaengepunkt);
        if (::mount(aOrdner.toLocal8Bit().constData(), m_punkt.constData(), nullptr, MS_BIND, nullptr) != 0) {
            m_grund = QStringLiteral("kein Bind-Mount: ") + QString::fromLocal8Bit(strerror(errno));
            return;
        }
        m_eingehaengt = true;
    }
    // Unmounted before the test's folders are removed, or their removal would reach
    // through the mount.
    ~ZweiterPfad() {
        if (m_eingehaengt)
            ::umount2(m_punkt.constData(), MNT_DETACH);
    }
    ZweiterPfad(const ZweiterPfad&) = delete;
    ZweiterPfad& operator=(const ZweiterPfad&) = delete;

    bool eingehaengt() const { return m_eingehaengt; }
    const QString& grund() const { return m_grund; }

private:
    QByteArray m_punkt;
    bool m_eingehaengt = false;
    QString m_grund;
};
