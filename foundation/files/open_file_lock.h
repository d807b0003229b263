#pragma once

#include <QList>
#include <QString>

#include <sys/types.h>

// Whether a program has a year group open is known by the file itself: for as long as
// it is open, the program holds a shared lock on it (an open-file-description lock,
// fcntl F_OFD_SETLK, on a descriptor of its own kept open meanwhile), so any path that
// leads to the file (a second folder, a hard or symbolic link) finds it, and a file of
// the same name elsewhere does not. The kernel drops the lock when the program ends,
// however it ends. Two bytes of the lock range (beyond any data, the lock guards no
// bytes) say how: every holder locks the first, a holder that edits the second too.
//
// A replacement of the file through the atomic writer (atomic_file.h) moves the
// program's own locks onto the new file before it takes the name, and refuses to
// replace a file another program has open.

enum class OffenZustand {
    Frei,       // nobody has the file open (or nothing stands there)
    Gelesen,    // open elsewhere, for reading only
    Bearbeitet, // open elsewhere for editing
    Unbekannt   // the file's system takes no locks, or the file cannot be looked at
};

class DateiOffenSperre {
public:
    DateiOffenSperre() = default;
    ~DateiOffenSperre();
    DateiOffenSperre(const DateiOffenSperre&) = delete;
    DateiOffenSperre& operator=(const DateiOffenSperre&) = delete;

    // Takes the lock on the file aDatei leads to, marked as edited when aBearbeiten;
    // a lock held so far is given up once the new one stands. False (the old lock kept)
    // where the file cannot be opened or its file system takes no locks.
    bool nehmen(const QString& aDatei, bool aBearbeiten);
    // Takes the lock on aDatei and judges by it in one step, so two programs opening
    // the file at once cannot both find it free: marked as edited when aBearbeiten and
    // no other program edits it. Returns how other programs hold it. Unbekannt (and no
    // lock held) where the file cannot be opened or its file system takes no locks.
    OffenZustand versuchen(const QString& aDatei, bool aBearbeiten);
    void freigeben();
    bool gehalten() const { return m_fd >= 0; }
    bool bearbeitet() const { return m_bearbeiten; }
    // Whether the lock is on the file of this device and inode.
    bool haelt(dev_t aGeraet, ino_t aKnoten) const;
    int deskriptor() const { return m_fd; }

private:
    friend class OffenSperrenUebergabe;
    // Takes over aFd, already locked as this lock is, and gives the old file's lock up.
    void uebernehmen(int aFd);

    int m_fd = -1;
    bool m_bearbeiten = false;
    dev_t m_geraet = 0;
    ino_t m_knoten = 0;
};

// The locks of the program's own open year groups: registered, they follow the saves
// of their file and do not count as another program's.
void OffenSperreAnmelden(DateiOffenSperre* aSperre);
void OffenSperreAbmelden(DateiOffenSperre* aSperre);

// How other programs have the file aDatei leads to open (this program's registered
// locks aside). Frei where nothing stands at the name.
OffenZustand DateiOffenZustand(const QString& aDatei);

// For the atomic writer: before the temporary file aNeuFd takes the name aDatei, this
// program's locks on the file there are taken on the new file too, and the
// replacement is refused (false, with a German reason) when another program has the
// file at that name open. After the rename, vollziehen() gives the old locks up; an
// object destroyed without it leaves them where they were.
class OffenSperrenUebergabe {
public:
    OffenSperrenUebergabe(int aNeuFd, const QString& aDatei);
    ~OffenSperrenUebergabe();
    OffenSperrenUebergabe(const OffenSperrenUebergabe&) = delete;
    OffenSperrenUebergabe& operator=(const OffenSperrenUebergabe&) = delete;

    bool erlaubt() const { return m_grund.isEmpty(); }
    const QString& grund() const { return m_grund; }
    void vollziehen();

private:
    struct Wechsel {
        DateiOffenSperre* sperre;
        int fd;
    };
    QString m_datei;
    QList<Wechsel> m_wechsel;
    QString m_grund;
};
