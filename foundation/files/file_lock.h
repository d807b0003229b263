#pragma once

#include "foundation/core/error.h"

#include <QHash>
#include <QString>
#include <QStringList>

// An exclusive lock on a side file (for example "Access.ini.lock") that serialises
// the programs, workstations and accounts rewriting one shared file. The lock is
// flock(2): the kernel drops it when its holder ends, however it ends, so a lock
// file left behind never blocks anybody; a holder that hangs is waited for only a
// bounded time. A lock that cannot be taken is never read as "go ahead unlocked".
class DateiSperre {
public:
    enum class Zustand {
        Gesperrt,     // this object holds the lock
        Belegt,       // someone else held it for the whole waiting time
        NichtMoeglich // the lock file cannot be opened or locked (grund() says why)
    };

    // Waits at most aWarteMs milliseconds. A missing lock file is created with the
    // permissions of aDatei, the file it guards (of its folder while that file is
    // missing), whatever the umask: every account that may write the file can then
    // take its lock. The lock file's name is never followed when it is a link, and
    // anything but a regular file of one name (no hard link) there is refused. Root
    // in another's folder takes it as that account (AlsOrdnerKonto); a lock of root's
    // from an earlier run that the account cannot open is set aside, not taken over.
    // A lock that keeps the journal of a save of aJournalDateien (RestJournal) counts
    // only where nobody could have written it who may not write each of them
    // (SperreFremdGrund): one that others could have written is set aside as
    // "<name>.beiseite" and a new one made; where that cannot be, or the new one is no
    // better, the lock cannot be taken, and grund() names it and why.
    DateiSperre(const QString& aSperrdatei, int aWarteMs, const QString& aDatei = {},
                const QStringList& aJournalDateien = {});
    ~DateiSperre();
    DateiSperre(const DateiSperre&) = delete;
    DateiSperre& operator=(const DateiSperre&) = delete;

    Zustand zustand() const { return m_zustand; }
    bool gesperrt() const { return m_zustand == Zustand::Gesperrt; }
    // Why the lock could not be taken, in German, naming the lock file; empty otherwise.
    const QString& grund() const { return m_grund; }
    // The open lock file, and whether it is open for writing (another account's lock
    // may be open to this writer for reading only), for a journal kept in it.
    int deskriptor() const { return m_fd; }
    bool beschreibbar() const { return m_schreibbar; }
    // The name a lock others could have written was set aside as on the way to this
    // one; empty where none was. Its journal counts for nothing.
    const QString& beiseitegelegt() const { return m_beiseite; }
    // The guarded files of a journal's lock that someone could have written the lock
    // who may not write them, each with why; its journal counts for nothing there.
    const QHash<QString, QString>& zaehltNichtFuer() const { return m_nichtFuer; }

    // The side lock file of a shared file.
    static QString SperrdateiZu(const QString& aDatei);

private:
    bool oeffnen(const QString& aSperrdatei, const QString& aDatei);
    bool journalSperre(const QString& aSperrdatei, const QString& aDatei, const QStringList& aJournalDateien);

    int m_fd = -1;
    bool m_schreibbar = true;
    bool m_neu = false;
    bool m_ohneFremdesSchreiben = false;
    QString m_beiseite;
    QHash<QString, QString> m_nichtFuer;
    Zustand m_zustand = Zustand::NichtMoeglich;
    QString m_grund;
};

// Raised for a lock file that cannot be used at all (as against one that another
// program holds).
class SperreNichtMoeglich : public Fehler {
public:
    using Fehler::Fehler;
};

// Raises unless aSperre is held, as AenderungsSperre does for aDatei.
void SperreVerlangen(const DateiSperre& aSperre, const QString& aDatei);

// The lock of a shared file held for one change. Raises instead of letting the
// change go ahead: "Die Datei "x" wird gerade von einem anderen Programm bearbeitet.
// ..." when somebody holds it for the whole waiting time (instead of blocking the
// program for ever), and "Die Datei "x" wird nicht geschrieben: ..." with the reason
// when the lock file cannot be used at all.
class AenderungsSperre {
public:
    AenderungsSperre(const QString& aDatei, const QString& aSperrdatei, int aWarteMs,
                     const QStringList& aJournalDateien = {});
    const DateiSperre& sperre() const { return m_sperre; }

private:
    DateiSperre m_sperre;
};
