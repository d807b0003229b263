#include "foundation/files/folder_account.h"

#include "foundation/files/file_system_calls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using Identitaet = AlsOrdnerKonto::Identitaet;

// The identity of the outermost guard of this thread (root's), and how deep guards nest.
thread_local Identitaet t_basis;
thread_local int t_tiefe = 0;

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
// root's, as every other thread does.
void anwenden(const Identitaet& aId) {
    (void)::syscall(SYS_setgroups, aId.gruppen.size(), aId.gruppen.data());
    ::setfsgid(aId.gid);
    ::setfsuid(aId.uid);
    // A step must never run as root where it was to run as another account.
    if (uid_t(::setfsuid(uid_t(-1))) != aId.uid || gid_t(::setfsgid(gid_t(-1))) != aId.gid) {
        std::fputs("Taveno: die Rechte eines Kontos lassen sich nicht annehmen\n", stderr);
        std::abort();
    }
}

// The account's user, primary group and every group the group database puts it in;
// an account the database does not know gets no group of anyone's.
Identitaet identitaetVon(uid_t aKonto) {
    Identitaet id;
    id.uid = aKonto;
    id.gruppen = DateiSystem().gruppenVon(aKonto);
    id.gid = id.gruppen.empty() ? kKeineGruppe : id.gruppen.front();
    return id;
}

QString teilPfad(const QString& aOrdner, const QString& aTeil) {
    return aOrdner == QStringLiteral("/") ? aOrdner + aTeil : aOrdner + QLatin1Char('/') + aTeil;
}

} // namespace

uid_t OrdnerKontoVon(const QString& aPfad) {
    if (aPfad.isEmpty())
        return 0;
    const QString pfad = QDir::cleanPath(QFileInfo(aPfad).absoluteFilePath());
    // The folders on the way to the name; the name itself is the step's.
    QStringList rest = QFileInfo(pfad).path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString ordner = QStringLiteral("/");
    struct stat st {};
    if (::lstat("/", &st) != 0 || st.st_uid != 0)
        return st.st_uid;
    int verweise = 0;
    while (!rest.isEmpty()) {
        const QString teil = rest.takeFirst();
        if (teil == QStringLiteral("."))
            continue;
        if (teil == QStringLiteral("..")) {
            ordner = QFileInfo(ordner).path();
            continue;
        }
        const QString naechster = teilPfad(ordner, teil);
        const QByteArray name = QFile::encodeName(naechster);
        // Missing, or no folder: the step fails there by itself.
        if (::lstat(name.constData(), &st) != 0)
            return 0;
        if (S_ISLNK(st.st_mode)) {
            // Another's link (in a folder of root's that others may write) is his word:
            // the step is his, wherever it points.
            if (st.st_uid != 0)
                return st.st_uid;
            // A link of root's in root's own folders is root's word: followed.
            QByteArray ziel(4096, Qt::Uninitialized);
            const ssize_t laenge = ::readlink(name.constData(), ziel.data(), size_t(ziel.size()));
            if (laenge <= 0 || laenge >= ziel.size() || ++verweise > kHoechstVerweise)
                return 0;
            ziel.truncate(laenge);
            const QString text = QFile::decodeName(ziel);
            rest = text.split(QLatin1Char('/'), Qt::SkipEmptyParts) + rest;
            if (text.startsWith(QLatin1Char('/')))
                ordner = QStringLiteral("/");
            continue;
        }
        if (!S_ISDIR(st.st_mode))
            return 0;
        if (st.st_uid != 0)
            return st.st_uid;
        ordner = naechster;
    }
    return 0;
}

uid_t WirkendesKonto() {
    return uid_t(::setfsuid(uid_t(-1)));
}

AlsOrdnerKonto::AlsOrdnerKonto(const QString& aPfad) {
    if (::geteuid() != 0)
        return;
    const int fehler = errno;
    m_vorher = jetzige();
    // The way is looked at with root's rights, also inside another step's.
    if (t_tiefe == 0)
        t_basis = m_vorher;
    else
        anwenden(t_basis);
    m_konto = OrdnerKontoVon(aPfad);
    if (m_konto != 0)
        anwenden(identitaetVon(m_konto));
    m_aktiv = true;
    ++t_tiefe;
    errno = fehler;
}

AlsOrdnerKonto::~AlsOrdnerKonto() {
    if (!m_aktiv)
        return;
    const int fehler = errno;
    anwenden(m_vorher);
    --t_tiefe;
    errno = fehler;
}

int ImOrdnerOeffnen(const QString& aPfad, int aArt, mode_t aModus) {
    const AlsOrdnerKonto konto(aPfad);
    return ::open(QFile::encodeName(aPfad).constData(), aArt, aModus);
}

int ImOrdnerEntfernen(const QString& aPfad) {
    const AlsOrdnerKonto konto(aPfad);
    return ::unlink(QFile::encodeName(aPfad).constData());
}

int ImOrdnerUmbenennen(const QString& aVon, const QString& aNach, unsigned aArt) {
    const AlsOrdnerKonto konto(OrdnerKontoVon(aNach) != 0 ? aNach : aVon);
    return ::renameat2(AT_FDCWD, QFile::encodeName(aVon).constData(), AT_FDCWD, QFile::encodeName(aNach).constData(),
                       aArt);
}

int ImOrdnerVerknuepfen(const QString& aDatei, const QString& aName) {
    const AlsOrdnerKonto konto(aName);
    return ::link(QFile::encodeName(aDatei).constData(), QFile::encodeName(aName).constData());
}

int ImOrdnerVerweisAnlegen(const QByteArray& aZiel, const QString& aName) {
    const AlsOrdnerKonto konto(aName);
    return ::symlink(aZiel.constData(), QFile::encodeName(aName).constData());
}

int ImOrdnerOrdnerAnlegen(const QString& aPfad, mode_t aModus) {
    const AlsOrdnerKonto konto(aPfad);
    return ::mkdir(QFile::encodeName(aPfad).constData(), aModus);
}

int ImOrdnerOrdnerEntfernen(const QString& aPfad) {
    const AlsOrdnerKonto konto(aPfad);
    return ::rmdir(QFile::encodeName(aPfad).constData());
}

bool RootDateiBeiseitelegen(const QString& aPfad) {
    const AlsOrdnerKonto konto(aPfad);
    struct stat st {};
    if (!konto.fremd() || ::lstat(QFile::encodeName(aPfad).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != 0)
        return false;
    const int fehler = errno;
    for (int nummer = 1; nummer < 100; ++nummer) {
        const QString beiseite =
            aPfad + QStringLiteral(".beiseite") + (nummer > 1 ? QString::number(nummer) : QString());
        // Never over another name: nothing is lost by it.
        if (::renameat2(AT_FDCWD, QFile::encodeName(aPfad).constData(), AT_FDCWD,
                        QFile::encodeName(beiseite).constData(), RENAME_NOREPLACE) == 0) {
            errno = fehler;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    errno = fehler;
    return false;
}
