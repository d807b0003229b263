#include "foundation/files/file_helpers.h"

#include "foundation/core/environment.h"
#include "foundation/core/error.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/folder_account.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString SystemOrdnerPfad(int aCsidl) {
    SpecialFolder folder;
    switch (aCsidl) {
    case CSIDL_PERSONAL:
        folder = SpecialFolder::Documents;
        break;
    case CSIDL_APPDATA:
    case CSIDL_LOCAL_APPDATA:
        folder = SpecialFolder::LocalAppData;
        break;
    default:
        throw Fehler(QStringLiteral("Der Systemordner Nr. %1 ist unbekannt.").arg(aCsidl));
    }
    const QString path = Environment::instance().specialFolder(folder);
    if (path.isEmpty())
        throw Fehler(QStringLiteral("Der Systemordner Nr. %1 wurde nicht gefunden.").arg(aCsidl));
    return path;
}

QString EigeneDateienPfad() {
    try {
        return SystemOrdnerPfad(CSIDL_PERSONAL);
    } catch (const Fehler&) {
        return {};
    }
}

void VerzeichnisLeeren(const QString& aOrdner, bool aOrdnerLoeschen) {
    QDir dir(aOrdner);
    if (aOrdner.isEmpty() || !dir.exists())
        return;
    // System includes broken links; a link to a folder counts as a folder and stays.
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : files)
        ImOrdnerEntfernen(dir.filePath(name));
    if (aOrdnerLoeschen)
        ImOrdnerOrdnerEntfernen(dir.absolutePath());
}

int DateiKopieren(const QString& aQuelle, const QString& aZiel) {
    if (!QFileInfo(aQuelle).isFile())
        return -1;
    QFile source;
    {
        // Read as the account whose folder it stands in, as it is written, and never
        // through a link another account could have put on the way.
        const int fd = ImOrdnerOeffnen(aQuelle, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat st {};
        if (fd < 0)
            return -1;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
            !source.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return -1;
        }
    }
    // Written beside the target and renamed over it, so a failed copy leaves the
    // old target untouched.
    AtomareErsetzung target(aZiel);
    if (!target.offen())
        return -1;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = source.read(buffer, sizeof buffer);
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        if (!target.schreiben(buffer, n))
            return -1;
    }
    source.close();
    // The rights are the target's (or its folder's), not the source's: a copy into a
    // shared data folder stays the group's.
    return target.ersetzen() ? 1 : -1;
}

QString UmgebungsvariableLesen(const QString& aName) {
    return Environment::instance().variable(aName);
}

QString UmgebungsvariableErsetzen(const QString& aText) {
    const qsizetype first = aText.indexOf(QLatin1Char('%'));
    if (first < 0)
        return aText;
    const qsizetype second = aText.indexOf(QLatin1Char('%'), first + 1);
    if (second < 0)
        return aText;
    // The pair found is the first "%NAME%" of the text, since no percent sign
    // comes before it.
    const QString name = aText.mid(first + 1, second - first - 1);
    QString result = aText;
    result.replace(first, second - first + 1, UmgebungsvariableLesen(name));
    return result;
}

bool EndetMitPfadtrenner(const QString& aPfad) {
    return aPfad.endsWith(QLatin1Char('/')) || aPfad.endsWith(QLatin1Char('\\'));
}

QString PfadtrennerEntfernen(const QString& aPfad) {
    return EndetMitPfadtrenner(aPfad) ? aPfad.chopped(1) : aPfad;
}
