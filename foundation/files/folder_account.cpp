#include "foundation/files/folder_account.h"

#include "foundation/files/file_system_calls.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using Identitaet = AlsOrdnerKonto::Identitaet;

// The identity of the outermost guard of this thread (root's), and how deep guards nest.
thread_local Identitaet t_basis;
thread_local int t_tiefe = 0;
thread_local QString t_grund;

// A name nobody may take: what no account's group is.
constexpr gid_t kKeineGruppe = 65534;
constexpr int kHoechstVerweise = 40;

Identitaet jetzige() {
    Identitaet id;
    id.uid = uid_t(::setfsuid(uid_t(-1)));
    id.gid = gid_t(::setfsgid(gid_t(-1)));
    const int anzahl = ::getgroups(0, nullptr);
    id.gruppen.resize(size_t(anzahl > 0 ? anzahl : 0));
    if (anzahl > 0)
        id.gruppen.resize(size_t(std::max(::getgroups(anzahl, id.gruppen.data()), 0)));
    return id;
}

// For the calling thread only: the C library's setgroups would change every thread.
// Where the groups cannot be set (a namespace that forbids it) the thread keeps
// root's, as every other thread does. False where the user or group could not be
// taken: the thread then has aZurueck again (root's), and the step must be refused.
bool anwenden(const Identitaet& aId, const Identitaet* aZurueck = nullptr) {
    (void)::syscall(SYS_setgroups, aId.gruppen.size(), aId.gruppen.data());
    ::setfsgid(aId.gid);
    ::setfsuid(aId.uid);
    if (uid_t(::setfsuid(uid_t(-1))) == aId.uid && gid_t(::setfsgid(gid_t(-1))) == aId.gid)
        return true;
    if (aZurueck) {
        (void)::syscall(SYS_setgroups, aZurueck->gruppen.size(), aZurueck->gruppen.data());
        ::setfsgid(aZurueck->gid);
        ::setfsuid(aZurueck->uid);
    }
    return false;
}

// The account's user, primary group and every group the group database puts it in
// (read once per run by the call table); an account the database does not know gets
// no group of anyone's.
Identitaet identitaetVon(uid_t aKonto) {
    Identitaet id;
    id.uid = aKonto;
    id.gruppen = DateiSystem().gruppenVon(aKonto);
    id.gid = id.gruppen.empty() ? kKeineGruppe : id.gruppen.front();
    return id;
}

void kontoNichtAnnehmbar(uid_t aKonto) {
    t_grund = QStringLiteral("Die Rechte des Kontos %1, dem der Ordner gehört, lassen sich hier nicht annehmen "
                             "(etwa in einem Benutzernamensraum ohne dieses Konto), der Schritt unterbleibt")
                  .arg(aKonto);
}

struct Handle {
    int fd = -1;
    explicit Handle(int aFd = -1) : fd(aFd) {}
    ~Handle() {
        if (fd >= 0)
            ::close(fd);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    void setzen(int aFd) {
        if (fd >= 0)
            ::close(fd);
        fd = aFd;
    }
    int abgeben() {
        const int f = fd;
        fd = -1;
        return f;
    }
};

// Where the walk to a name ended: the handle of the folder that holds it, whose the
// step is, and whether a link may still be followed there.
struct Weg {
    std::shared_ptr<Handle> ordner;
    QByteArray name;
    uid_t konto = 0;
    // Every folder so far may be written by nobody but root and konto.
    bool vertraut = true;
    // The last folder may be written by others, but its sticky bit keeps them from
    // the names root or konto own.
    bool klebend = false;
    int fehler = 0;
    QString grund;
};

// Who besides root and aKonto may change the entries of a folder: its owner (he may
// chmod it), its group or everyone where they may write (an access list's write shows
// in the group bits as its mask).
bool andereSchreiben(const struct stat& aSt, uid_t aKonto) {
    if (aSt.st_uid != 0 && aSt.st_uid != aKonto)
        return true;
    return (aSt.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

QByteArray absolut(const QString& aPfad) {
    QByteArray pfad = QFile::encodeName(aPfad);
    if (pfad.startsWith('/'))
        return pfad;
    char puffer[4096];
    if (::getcwd(puffer, sizeof puffer) == nullptr)
        return pfad;
    return QByteArray(puffer) + '/' + pfad;
}

QList<QByteArray> teile(const QByteArray& aPfad) {
    QList<QByteArray> ergebnis;
    for (const QByteArray& teil : aPfad.split('/'))
        if (!teil.isEmpty())
            ergebnis.append(teil);
    return ergebnis;
}

QString verweisGrund(const QByteArray& aWeg) {
    return QStringLiteral("Der Verweis \"%1\" steht, wo auch andere Konten schreiben dürfen, ihm wird nicht gefolgt")
        .arg(QFile::decodeName(aWeg));
}

// Walks aPfad with root's rights, folder by folder, each opened by handle and judged
// by its handle's fstat. aFolgen: a link as the last name is followed where trusted.
Weg gehen(const QByteArray& aPfad, bool aFolgen) {
    Weg weg;
    QList<QByteArray> rest = teile(aPfad);
    auto ordner = std::make_shared<Handle>(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    QByteArray gegangen;
    struct stat st {};
    bool entschieden = false;
    const auto eintreten = [&](const struct stat& aSt) {
        if (!entschieden && aSt.st_uid != 0) {
            weg.konto = aSt.st_uid;
            entschieden = true;
        }
        weg.klebend = false;
        if (andereSchreiben(aSt, weg.konto)) {
            if ((aSt.st_mode & S_ISVTX) && (aSt.st_uid == 0 || aSt.st_uid == weg.konto))
                weg.klebend = true;
            else
                weg.vertraut = false;
        }
    };
    // An entry of a sticky folder is safe from others only where root or konto owns it.
    const auto eintragGeschuetzt = [&](const struct stat& aSt) {
        return !weg.klebend || aSt.st_uid == 0 || aSt.st_uid == weg.konto;
    };
    if (ordner->fd < 0 || ::fstat(ordner->fd, &st) != 0) {
        weg.fehler = errno;
        return weg;
    }
    eintreten(st);
    int verweise = 0;
    while (!rest.isEmpty()) {
        const QByteArray teil = rest.takeFirst();
        const bool letzter = rest.isEmpty();
        if (teil == ".")
            continue;
        if (letzter && teil != "..") {
            if (!aFolgen) {
                weg.name = teil;
                break;
            }
            if (::fstatat(ordner->fd, teil.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(st.st_mode)) {
                weg.name = teil;
                break;
            }
        }
        Handle naechster;
        if (teil == "..") {
            naechster.setzen(::openat(ordner->fd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        } else {
            naechster.setzen(::openat(ordner->fd, teil.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        }
        if (naechster.fd < 0 || ::fstat(naechster.fd, &st) != 0) {
            weg.fehler = errno;
            return weg;
        }
        const QByteArray hier = gegangen + '/' + teil;
        if (S_ISLNK(st.st_mode)) {
            if (st.st_uid == 0 || st.st_uid == weg.konto) {
                // Root's word (or the account's) only where nobody else could have put it there.
                if (!weg.vertraut || !eintragGeschuetzt(st)) {
                    weg.fehler = ELOOP;
                    weg.grund = verweisGrund(hier);
                    return weg;
                }
            } else if (entschieden) {
                // A third account's link where the step is already another's.
                weg.fehler = ELOOP;
                weg.grund = verweisGrund(hier);
                return weg;
            } else {
                // Another's link is his word: the step is his from here on, with his rights
                // alone, wherever it points (read from the link itself, by its handle).
                weg.konto = st.st_uid;
                entschieden = true;
                // Judged afresh for him from where the link leads.
                weg.vertraut = true;
                weg.klebend = false;
                struct stat hierSt {};
                if (::fstat(ordner->fd, &hierSt) == 0)
                    eintreten(hierSt);
            }
            QByteArray ziel(4096, Qt::Uninitialized);
            const ssize_t laenge = ::readlinkat(naechster.fd, "", ziel.data(), size_t(ziel.size()));
            if (laenge <= 0 || laenge >= ziel.size() || ++verweise > kHoechstVerweise) {
                weg.fehler = laenge < 0 ? errno : ELOOP;
                return weg;
            }
            ziel.truncate(laenge);
            rest = teile(ziel) + rest;
            if (ziel.startsWith('/')) {
                ordner = std::make_shared<Handle>(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
                gegangen.clear();
                if (ordner->fd < 0 || ::fstat(ordner->fd, &st) != 0) {
                    weg.fehler = errno;
                    return weg;
                }
                eintreten(st);
            }
            continue;
        }
        if (!S_ISDIR(st.st_mode)) {
            weg.fehler = ENOTDIR;
            return weg;
        }
        if (teil != ".." && !eintragGeschuetzt(st))
            weg.vertraut = false;
        eintreten(st);
        ordner = std::make_shared<Handle>(naechster.abgeben());
        gegangen = hier;
    }
    if (weg.name.isEmpty())
        weg.name = ".";
    weg.ordner = ordner;
    return weg;
}

QByteArray ordnerText(const QByteArray& aAbsolut) {
    QByteArray pfad = aAbsolut;
    while (pfad.size() > 1 && pfad.endsWith('/'))
        pfad.chop(1);
    const qsizetype schnitt = pfad.lastIndexOf('/');
    return schnitt <= 0 ? QByteArray("/") : pfad.left(schnitt);
}

// The folders a guard's scope walked, kept while it lasts: the steps inside it on names
// in the same folder use the same handle (and walk no further).
thread_local std::map<QByteArray, Weg>* t_wege = nullptr;

Weg wegZu(const QString& aPfad, bool aFolgen) {
    const QByteArray pfad = absolut(aPfad);
    const QByteArray ordner = ordnerText(pfad);
    const QByteArray name = pfad.mid(ordner.size() == 1 ? 1 : ordner.size() + 1);
    const bool einfach = !name.isEmpty() && name != "." && name != ".." && !name.contains('/');
    if (t_wege && einfach) {
        const auto gefunden = t_wege->find(ordner);
        if (gefunden != t_wege->end()) {
            Weg weg = gefunden->second;
            weg.name = name;
            struct stat st {};
            if (!aFolgen || ::fstatat(weg.ordner->fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
                !S_ISLNK(st.st_mode))
                return weg;
        }
    }
    // The way is looked at with root's rights, also inside another account's step.
    Weg weg;
    if (t_tiefe > 0 && uid_t(::setfsuid(uid_t(-1))) != t_basis.uid) {
        const Identitaet vorher = jetzige();
        anwenden(t_basis);
        weg = gehen(pfad, aFolgen);
        anwenden(vorher);
    } else {
        weg = gehen(pfad, aFolgen);
    }
    // Only a whole walk to the folder is kept, never a failure: a folder made later is walked then.
    if (t_wege && einfach && !aFolgen && weg.fehler == 0)
        t_wege->emplace(ordner, weg);
    return weg;
}

void wegeVergessen(const QString& aPfad) {
    if (!t_wege)
        return;
    const QByteArray pfad = absolut(aPfad);
    for (auto it = t_wege->begin(); it != t_wege->end();) {
        if (it->first == pfad || it->first.startsWith(pfad + '/'))
            it = t_wege->erase(it);
        else
            ++it;
    }
}

// One step: the walk as root, then the account's identity for the step itself,
// given back at its end.
class Schritt {
public:
    Schritt(const QString& aPfad, bool aFolgen, bool aNurLesen = false) : m_weg(wegZu(aPfad, aFolgen)) {
        t_grund.clear();
        if (m_weg.fehler != 0) {
            t_grund = m_weg.grund;
            return;
        }
        annehmen(m_weg.konto, aNurLesen);
    }
    // A step on two names: the walks of both, with the account of aKonto's.
    Schritt(Weg aWeg, uid_t aKonto) : m_weg(std::move(aWeg)) {
        t_grund.clear();
        if (m_weg.fehler == 0)
            annehmen(aKonto, false);
        else
            t_grund = m_weg.grund;
    }
    ~Schritt() {
        if (m_gewechselt) {
            const int fehler = errno;
            anwenden(m_vorher);
            errno = fehler;
        }
    }
    Schritt(const Schritt&) = delete;
    Schritt& operator=(const Schritt&) = delete;

    // The step may be made; else errno says why.
    bool ok() const {
        if (m_weg.fehler != 0) {
            errno = m_weg.fehler;
            return false;
        }
        if (m_abgelehnt) {
            errno = EPERM;
            return false;
        }
        return true;
    }
    int fd() const { return m_weg.ordner->fd; }
    const char* name() const { return m_weg.name.constData(); }
    const Weg& weg() const { return m_weg; }

private:
    void annehmen(uid_t aKonto, bool aNurLesen) {
        if (uid_t(::setfsuid(uid_t(-1))) == aKonto)
            return;
        m_vorher = jetzige();
        const Identitaet ziel = aKonto == 0 ? (t_tiefe > 0 ? t_basis : m_vorher) : identitaetVon(aKonto);
        m_gewechselt = true;
        if (!anwenden(ziel, &m_vorher)) {
            m_gewechselt = false;
            // Reading goes on with root's rights: in a namespace that cannot become the
            // account, root may there only what everyone may.
            if (!aNurLesen) {
                m_abgelehnt = true;
                kontoNichtAnnehmbar(aKonto);
            }
        }
    }

    Weg m_weg;
    Identitaet m_vorher;
    bool m_gewechselt = false;
    bool m_abgelehnt = false;
};

bool wieBisher() {
    return ::geteuid() != 0;
}

} // namespace

uid_t OrdnerKontoVon(const QString& aPfad) {
    if (aPfad.isEmpty())
        return 0;
    return gehen(absolut(aPfad), false).konto;
}

uid_t WirkendesKonto() {
    return uid_t(::setfsuid(uid_t(-1)));
}

QString OrdnerSchrittGrund() {
    return t_grund;
}

AlsOrdnerKonto::AlsOrdnerKonto(const QString& aPfad) {
    if (::geteuid() != 0)
        return;
    const int fehler = errno;
    m_vorher = jetzige();
    if (t_tiefe == 0) {
        t_basis = m_vorher;
        t_wege = new std::map<QByteArray, Weg>();
    }
    const Weg weg = wegZu(aPfad, false);
    m_konto = weg.konto;
    const Identitaet ziel = m_konto != 0 ? identitaetVon(m_konto) : t_basis;
    if (!anwenden(ziel, &t_basis)) {
        // Never root where the step was to be another's: the steps in this scope are refused.
        m_gescheitert = true;
        kontoNichtAnnehmbar(m_konto);
    }
    m_aktiv = true;
    ++t_tiefe;
    errno = fehler;
}

AlsOrdnerKonto::~AlsOrdnerKonto() {
    if (!m_aktiv)
        return;
    const int fehler = errno;
    anwenden(m_vorher);
    if (--t_tiefe == 0) {
        delete t_wege;
        t_wege = nullptr;
    }
    errno = fehler;
}

int ImOrdnerOeffnen(const QString& aPfad, int aArt, mode_t aModus) {
    if (wieBisher())
        return ::open(QFile::encodeName(aPfad).constData(), aArt, aModus);
    const bool folgen = !(aArt & O_NOFOLLOW) && !((aArt & O_CREAT) && (aArt & O_EXCL));
    const bool nurLesen = (aArt & O_ACCMODE) == O_RDONLY && !(aArt & (O_CREAT | O_TRUNC));
    const Schritt schritt(aPfad, folgen, nurLesen);
    if (!schritt.ok())
        return -1;
    const int fd = ::openat(schritt.fd(), schritt.name(), aArt | O_NOFOLLOW, aModus);
    if (fd < 0 && errno == ELOOP && t_grund.isEmpty() && !(aArt & O_NOFOLLOW))
        t_grund = verweisGrund(absolut(aPfad));
    return fd;
}

int ImOrdnerEntfernen(const QString& aPfad) {
    if (wieBisher())
        return ::unlink(QFile::encodeName(aPfad).constData());
    const Schritt schritt(aPfad, false);
    return schritt.ok() ? ::unlinkat(schritt.fd(), schritt.name(), 0) : -1;
}

int ImOrdnerUmbenennen(const QString& aVon, const QString& aNach, unsigned aArt) {
    if (wieBisher())
        return ::renameat2(AT_FDCWD, QFile::encodeName(aVon).constData(), AT_FDCWD,
                           QFile::encodeName(aNach).constData(), aArt);
    const Weg von = wegZu(aVon, false);
    const Weg nach = wegZu(aNach, false);
    wegeVergessen(aVon);
    wegeVergessen(aNach);
    const uid_t konto = nach.konto != 0 ? nach.konto : von.konto;
    Weg beide = von.fehler != 0 ? von : nach;
    const Schritt schritt(beide, konto);
    if (!schritt.ok())
        return -1;
    return ::renameat2(von.ordner->fd, von.name.constData(), nach.ordner->fd, nach.name.constData(), aArt);
}

int ImOrdnerVerknuepfen(const QString& aDatei, const QString& aName) {
    if (wieBisher())
        return ::link(QFile::encodeName(aDatei).constData(), QFile::encodeName(aName).constData());
    const Weg datei = wegZu(aDatei, false);
    const Weg name = wegZu(aName, false);
    const Schritt schritt(datei.fehler != 0 ? datei : name, name.konto);
    if (!schritt.ok())
        return -1;
    return ::linkat(datei.ordner->fd, datei.name.constData(), name.ordner->fd, name.name.constData(), 0);
}

int ImOrdnerVerweisAnlegen(const QByteArray& aZiel, const QString& aName) {
    if (wieBisher())
        return ::symlink(aZiel.constData(), QFile::encodeName(aName).constData());
    const Schritt schritt(aName, false);
    return schritt.ok() ? ::symlinkat(aZiel.constData(), schritt.fd(), schritt.name()) : -1;
}

int ImOrdnerOrdnerAnlegen(const QString& aPfad, mode_t aModus) {
    if (wieBisher())
        return ::mkdir(QFile::encodeName(aPfad).constData(), aModus);
    const Schritt schritt(aPfad, false);
    return schritt.ok() ? ::mkdirat(schritt.fd(), schritt.name(), aModus) : -1;
}

int ImOrdnerOrdnerEntfernen(const QString& aPfad) {
    if (wieBisher())
        return ::rmdir(QFile::encodeName(aPfad).constData());
    wegeVergessen(aPfad);
    const Schritt schritt(aPfad, false);
    return schritt.ok() ? ::unlinkat(schritt.fd(), schritt.name(), AT_REMOVEDIR) : -1;
}

int ImOrdnerStatus(const QString& aPfad, struct stat* aSt, bool aFolgen) {
    if (wieBisher())
        return aFolgen ? ::stat(QFile::encodeName(aPfad).constData(), aSt)
                       : ::lstat(QFile::encodeName(aPfad).constData(), aSt);
    const Schritt schritt(aPfad, aFolgen, true);
    return schritt.ok() ? ::fstatat(schritt.fd(), schritt.name(), aSt, AT_SYMLINK_NOFOLLOW) : -1;
}

int ImOrdnerOrdnerOeffnen(const QString& aPfad) {
    if (wieBisher())
        return ::open(QFile::encodeName(aPfad).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const Schritt schritt(aPfad, true, true);
    return schritt.ok() ? ::openat(schritt.fd(), schritt.name(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1;
}

int ImOrdnerModusSetzen(const QString& aPfad, mode_t aModus) {
    if (wieBisher())
        return ::chmod(QFile::encodeName(aPfad).constData(), aModus);
    const Schritt schritt(aPfad, false);
    if (!schritt.ok())
        return -1;
    const int fd = ::openat(schritt.fd(), schritt.name(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    // O_PATH handles take no fchmod: the kernel's own name of the handle does.
    int ergebnis = ::fstat(fd, &st);
    if (ergebnis == 0 && S_ISLNK(st.st_mode)) {
        errno = ELOOP;
        ergebnis = -1;
    }
    if (ergebnis == 0)
        ergebnis = ::fchmodat(AT_FDCWD, QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), aModus, 0);
    const int fehler = errno;
    ::close(fd);
    errno = fehler;
    return ergebnis;
}

bool RootDateiBeiseitelegen(const QString& aPfad) {
    const AlsOrdnerKonto konto(aPfad);
    if (!konto.fremd() || konto.gescheitert())
        return false;
    const int fehler = errno;
    const Schritt schritt(aPfad, false);
    struct stat st {};
    if (!schritt.ok() || ::fstatat(schritt.fd(), schritt.name(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode) || st.st_uid != 0) {
        errno = fehler;
        return false;
    }
    const QByteArray name = schritt.weg().name;
    for (int nummer = 1; nummer < 100; ++nummer) {
        const QByteArray beiseite = name + ".beiseite" + (nummer > 1 ? QByteArray::number(nummer) : QByteArray());
        // Never over another name: nothing is lost by it.
        if (::renameat2(schritt.fd(), name.constData(), schritt.fd(), beiseite.constData(), RENAME_NOREPLACE) == 0) {
            errno = fehler;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    errno = fehler;
    return false;
}
