#include "foundation/files/recycle_bin.h"

#include "foundation/core/clock.h"
#include "foundation/files/folder_account.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder, made 0700 where it is missing; an existing one must be a folder.
bool ordnerBereit(const QString& aOrdner) {
    if (ImOrdnerOrdnerAnlegen(aOrdner, 0700) == 0)
        return true;
    if (errno != EEXIST)
        return false;
    struct stat st {};
    if (ImOrdnerStatus(aOrdner, &st, true) != 0)
        return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

bool allesSchreiben(int aFd, const QByteArray& aText) {
    qsizetype geschrieben = 0;
    while (geschrieben < aText.size()) {
        const ssize_t n = ::write(aFd, aText.constData() + geschrieben, size_t(aText.size() - geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        geschrieben += n;
    }
    return true;
}

// The ".trashinfo" made only where no file has its name (O_EXCL): 0 when written,
// EEXIST when the name is taken, another errno when it cannot be written.
int infoAnlegen(const QString& aInfo, const QString& aAbsolut) {
    const int fd = ImOrdnerOeffnen(aInfo, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    const QByteArray text =
        "[Trash Info]\nPath=" + QFile::encodeName(aAbsolut).toPercentEncoding("/") +
        "\nDeletionDate=" + Clock::instance().now().toString(QStringLiteral("yyyy-MM-dd'T'hh:mm:ss")).toLatin1() + "\n";
    const bool ok = allesSchreiben(fd, text);
    const int fehler = errno;
    if (::close(fd) != 0 || !ok) {
        const int grund = ok ? errno : fehler;
        ImOrdnerEntfernen(aInfo);
        return grund;
    }
    return 0;
}

} // namespace

QString PapierkorbOrdner() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
}

bool InPapierkorbVerschieben(const QString& aPfad) {
    const QString absolut = QDir::cleanPath(QDir::current().absoluteFilePath(aPfad));
    const QString name = QFileInfo(absolut).fileName();
    if (aPfad.isEmpty() || name.isEmpty()) {
        errno = EINVAL;
        return false;
    }
    const QString korb = PapierkorbOrdner();
    if (!ordnerBereit(korb) || !ordnerBereit(korb + QStringLiteral("/files")) ||
        !ordnerBereit(korb + QStringLiteral("/info")))
        return false;
    for (int i = 1; i <= 10000; ++i) {
        const QString frei = i == 1 ? name : QStringLiteral("%1.%2").arg(name).arg(i);
        const QString info = korb + QStringLiteral("/info/") + frei + QStringLiteral(".trashinfo");
        const int grund = infoAnlegen(info, absolut);
        if (grund == EEXIST)
            continue;
        if (grund != 0) {
            errno = grund;
            return false;
        }
        // Never over anything in files/, even one without its ".trashinfo".
        if (ImOrdnerUmbenennen(aPfad, korb + QStringLiteral("/files/") + frei, RENAME_NOREPLACE) == 0)
            return true;
        const int fehler = errno;
        ImOrdnerEntfernen(info);
        errno = fehler;
        // EXDEV (another file system) ends here: no whole folder is copied across; the
        // caller says that it could not be moved.
        if (fehler != EEXIST)
            return false;
    }
    errno = EEXIST;
    return false;
}
