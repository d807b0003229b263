#pragma once

#include <QString>

// An exclusive lock on a side file (for example "Access.ini.lock") that serialises
// the programs and workstations rewriting one shared file. The lock is flock(2):
// the kernel drops it when its holder ends, however it ends, so a lock file left
// behind never blocks anybody; a holder that hangs is waited for only a bounded
// time.
class DateiSperre {
public:
    enum class Zustand {
        Gesperrt,     // this object holds the lock
        Belegt,       // someone else held it for the whole waiting time
        NichtMoeglich // the lock file cannot be opened or the file system cannot lock
    };

    // Waits at most aWarteMs milliseconds; creates the lock file when missing.
    DateiSperre(const QString& aSperrdatei, int aWarteMs);
    ~DateiSperre();
    DateiSperre(const DateiSperre&) = delete;
    DateiSperre& operator=(const DateiSperre&) = delete;

    Zustand zustand() const { return m_zustand; }
    bool gesperrt() const { return m_zustand == Zustand::Gesperrt; }

    // The side lock file of a shared file.
    static QString SperrdateiZu(const QString& aDatei);

private:
    int m_fd = -1;
    Zustand m_zustand = Zustand::NichtMoeglich;
};

// The lock of a shared file held for one change: a lock that somebody holds for the
// whole waiting time raises "Die Datei "x" wird gerade von einem anderen Programm
// bearbeitet. ..." instead of blocking the program for ever. Where the file system
// cannot lock at all, the change goes ahead as the suite always did.
class AenderungsSperre {
public:
    AenderungsSperre(const QString& aDatei, const QString& aSperrdatei, int aWarteMs);

private:
    DateiSperre m_sperre;
};
