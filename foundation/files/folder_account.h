#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

// Root working in a folder another account controls works there with that account's
// rights, step by step: the calling thread takes the account's user and groups for
// its file steps (setfsuid, setfsgid and the thread's own groups) and gives them back
// after the step. So the kernel holds each step to what that account may do, whatever
// links or swaps stand in the folder, and what the step makes is his without a chown.
// Root's own places (every folder on the way root's) stay root's work. Anyone but
// root works with his own rights anyway.
//
// Root's steps never use a path after looking at it: the way is walked folder by
// folder from "/" with handles (O_PATH, O_NOFOLLOW, fstat of each handle), and the
// step is an *at call on the last folder's handle. A link is followed only where it
// and every folder above it may be written by nobody but root and the account the
// step runs as; anywhere else it is refused (ELOOP) and StepReason() names it.
class AlsOrdnerKonto {
public:
    // aPfad: the name the step works on; the folders on the way to it decide.
    explicit AlsOrdnerKonto(const QString& aPfad);
    ~AlsOrdnerKonto();
    AlsOrdnerKonto(const AlsOrdnerKonto&) = delete;
    AlsOrdnerKonto& operator=(const AlsOrdnerKonto&) = delete;

    // Root works here as another account.
    bool fremd() const { return m_aktiv && m_konto != 0; }
    // The account's identity could not be taken: the steps in this scope are refused
    // (EPERM), reads go on with root's rights.
    bool gescheitert() const { return m_gescheitert; }

    struct Identitaet {
        uid_t uid = 0;
        gid_t gid = 0;
        std::vector<gid_t> gruppen;
    };

private:
    bool m_aktiv = false;
    bool m_gescheitert = false;
    uid_t m_konto = 0;
    Identitaet m_vorher;
};

// The account that controls the name aPfad: the owner of the first folder on the way
// to it that is not root's (he may rename or swap anything below) or of the first link
// on the way that is not root's, root's links followed only as far as every folder is
// root's; 0 where all of them are root's. ".." goes up from where the kernel is.
uid_t OrdnerKontoVon(const QString& aPfad);

// The account whose rights the file steps of this thread have now.
uid_t WirkendesKonto();

// Why this thread's last seam step was refused (a link it would not follow, an
// account it could not become), in German; empty where the system's own errno says it.
QString OrdnerSchrittGrund();

// The file steps on one name, each with the rights AlsOrdnerKonto gives it; as the
// system calls of the same names (0 or a descriptor, -1 with errno).
int ImOrdnerOeffnen(const QString& aPfad, int aArt, mode_t aModus = 0);
int ImOrdnerEntfernen(const QString& aPfad);
// With the rights of aNach's folder (aVon's where aNach's is root's).
int ImOrdnerUmbenennen(const QString& aVon, const QString& aNach, unsigned aArt = 0);
int ImOrdnerVerknuepfen(const QString& aDatei, const QString& aName);
int ImOrdnerVerweisAnlegen(const QByteArray& aZiel, const QString& aName);
int ImOrdnerOrdnerAnlegen(const QString& aPfad, mode_t aModus);
int ImOrdnerOrdnerEntfernen(const QString& aPfad);
// lstat (aFolgen: stat, a link followed only where the seam follows it).
int ImOrdnerStatus(const QString& aPfad, struct stat* aSt, bool aFolgen = false);
// The folder itself, for reading it or syncing it (O_RDONLY | O_DIRECTORY, not followed).
int ImOrdnerOrdnerOeffnen(const QString& aPfad);
// chmod of a name that is no link.
int ImOrdnerModusSetzen(const QString& aPfad, mode_t aModus);

// A file that root left in another's folder in an earlier run and that its account
// cannot use (a lock, a log): while this thread works there as that account, it is
// set aside under a new name beside it, never removed and never given away, so that
// a new one can be made. True when it was.
bool RootDateiBeiseitelegen(const QString& aPfad);
