#include "foundation/files/work_folders.h"

#include "foundation/files/folder_account.h"

#include "foundation/core/clock.h"
#include "foundation/core/error.h"
#include "foundation/core/random_generator.h"
#include "foundation/files/paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr int kOrdnerVersuche = 100;
constexpr qint64 kStundenBisVeraltet = 24;

std::unique_ptr<TArbeitsordner> g_eigenerOrdner;

// A run holds its folder's lock file locked (QLockFile takes an flock on it)
// for as long as it lives; the system releases that lock when the run ends,
// however it ends. So neither the age of the lock file nor the process id it
// names decides: an flock that cannot be had means a live run.
bool wirdBenutzt(const QString& ordner) {
    const int fd = ImOrdnerOeffnen(ordner + QLatin1Char('/') + TArbeitsordner::Sperrdateiname(),
                                   O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return errno != ENOENT; // a lock file we cannot inspect: leave the folder alone
    const bool belegt = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return belegt;
}

// The folder and everything in it, each name removed through the seam: a link is
// removed, never followed.
void ganzEntfernen(const QString& aOrdner) {
    const QFileInfoList eintraege =
        QDir(aOrdner).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& eintrag : eintraege) {
        if (eintrag.isDir() && !eintrag.isSymLink())
            ganzEntfernen(eintrag.absoluteFilePath());
        else
            ImOrdnerEntfernen(eintrag.absoluteFilePath());
    }
    ImOrdnerOrdnerEntfernen(aOrdner);
}

} // namespace

QString ZufallsZiffernAnhaengen(const QString& aText) {
    QString text = aText;
    RandomGenerator& zufall = RandomGenerator::global();
    for (int i = 0; i < 10; ++i)
        text += QLatin1Char(char('0' + zufall.below(10)));
    return text;
}

void AlteArbeitsordnerLoeschen(const QString& aName, const QString& aOrdner) {
    if (aName.isEmpty() || aOrdner.isEmpty())
        return;
    const QRegularExpression muster(QLatin1Char('^') + QRegularExpression::escape(aName) +
                                    QStringLiteral("_[0-9]{10}$"));
    const QDateTime jetzt = Clock::instance().now();
    const QFileInfoList eintraege =
        QDir(aOrdner).entryInfoList({aName + QStringLiteral("_*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& eintrag : eintraege) {
        // A link is no folder of ours: removing "its contents" would empty its target.
        if (eintrag.isSymLink() || !muster.match(eintrag.fileName()).hasMatch())
            continue;
        if (eintrag.lastModified().secsTo(jetzt) / 3600 <= kStundenBisVeraltet)
            continue;
        if (wirdBenutzt(eintrag.absoluteFilePath()))
            continue;
        ganzEntfernen(eintrag.absoluteFilePath());
    }
}

bool ArbeitsordnerDarinBenutzt(const QString& aOrdner) {
    if (aOrdner.isEmpty() || !QFileInfo(aOrdner).isDir())
        return false;
    QDirIterator it(aOrdner, {TArbeitsordner::Sperrdateiname()}, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString datei = it.next();
        if (wirdBenutzt(QFileInfo(datei).path()))
            return true;
    }
    return false;
}

TArbeitsordner::TArbeitsordner(const QString& aName, const QString& aOrdner) {
    const QString basis = aOrdner.endsWith(QLatin1Char('/')) ? aOrdner : aOrdner + QLatin1Char('/');
    for (int versuch = 0; versuch < kOrdnerVersuche; ++versuch) {
        const QString pfad = basis + ZufallsZiffernAnhaengen(aName + QLatin1Char('_'));
        if (ImOrdnerOrdnerAnlegen(pfad, S_IRWXU) != 0) {
            if (errno == EEXIST)
                continue;
            break;
        }
        // The umask may have taken bits the owner needs; nobody else gets any.
        ImOrdnerModusSetzen(pfad, S_IRWXU);
        m_sperre = std::make_unique<QLockFile>(pfad + QLatin1Char('/') + Sperrdateiname());
        m_sperre->setStaleLockTime(0);
        if (!m_sperre->tryLock(0)) {
            m_sperre.reset();
            ganzEntfernen(pfad);
            break;
        }
        m_pfad = pfad;
        return;
    }
    throw Fehler(QStringLiteral("Das Arbeitsverzeichnis in \"") + aOrdner +
                 QStringLiteral("\" kann nicht angelegt werden."));
}

TArbeitsordner::~TArbeitsordner() = default;

void TArbeitsordner::Entfernen() {
    if (m_pfad.isEmpty())
        return;
    m_sperre.reset();
    ganzEntfernen(m_pfad);
    m_pfad.clear();
}

QString TArbeitsordner::Sperrdateiname() {
    return QStringLiteral(".arbeitsordner.lock");
}

QString ArbeitsordnerAnlegen(const QString& aName) {
    g_eigenerOrdner.reset();
    g_eigenerOrdner = std::make_unique<TArbeitsordner>(aName, PfadTemp);
    return g_eigenerOrdner->Pfad();
}

void ArbeitsordnerEntfernen() {
    if (!g_eigenerOrdner)
        return;
    g_eigenerOrdner->Entfernen();
    g_eigenerOrdner.reset();
}
