#pragma once

// Another account racing root: a child process that, with that account's user and
// groups, swaps a folder with its link to elsewhere, over and over, until stopped.

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

class OrdnerRenner {
public:
    OrdnerRenner() = default;
    ~OrdnerRenner() { anhalten(); }
    OrdnerRenner(const OrdnerRenner&) = delete;
    OrdnerRenner& operator=(const OrdnerRenner&) = delete;

    // As aUid and aGid with aGruppen, swaps aOrdner with aWeg, a link to aZiel that the
    // child makes wherever that name is free (a round that removed it gets it anew).
    void starten(const QString& aOrdner, const QString& aWeg, const QString& aZiel, uid_t aUid, gid_t aGid,
                 const std::vector<gid_t>& aGruppen = {}) {
        anhalten();
        m_ordner = QFile::encodeName(aOrdner);
        m_weg = QFile::encodeName(aWeg);
        const QByteArray ziel = QFile::encodeName(aZiel);
        std::fflush(nullptr);
        m_kind = ::fork();
        if (m_kind == 0) {
            if (::setgroups(aGruppen.size(), aGruppen.data()) != 0 || ::setgid(aGid) != 0 || ::setuid(aUid) != 0)
                ::_exit(3);
            for (;;) {
                (void)::symlink(ziel.constData(), m_weg.constData());
                ::renameat2(AT_FDCWD, m_ordner.constData(), AT_FDCWD, m_weg.constData(), RENAME_EXCHANGE);
            }
        }
        ASSERT_GT(m_kind, 0);
    }

    // Stops the child and puts the folder back at its name; the link stays at aWeg.
    void anhalten() {
        if (m_kind <= 0)
            return;
        ::kill(m_kind, SIGKILL);
        int status = 0;
        ::waitpid(m_kind, &status, 0);
        m_kind = -1;
        struct stat st {};
        if (::lstat(m_ordner.constData(), &st) == 0 && S_ISLNK(st.st_mode))
            ::renameat2(AT_FDCWD, m_ordner.constData(), AT_FDCWD, m_weg.constData(), RENAME_EXCHANGE);
    }

private:
    pid_t m_kind = -1;
    QByteArray m_ordner;
    QByteArray m_weg;
};
