#include "foundation/files/file_kind.h"

#include "foundation/files/atomic_file.h"

#include <QFile>

#include <cerrno>

QString KeineEinfacheDateiGrund(const struct stat& aInfo) {
    if (S_ISLNK(aInfo.st_mode))
        return DateiFehlerUrsache(ELOOP);
    if (S_ISDIR(aInfo.st_mode))
        return DateiFehlerUrsache(EISDIR);
    if (!S_ISREG(aInfo.st_mode))
        return DateiFehlerUrsache(EINVAL);
    if (aInfo.st_nlink != 1)
        return WeitererNameGrund();
    return {};
}

QString WeitererNameGrund() {
    return QStringLiteral("sie ist ein weiterer Name einer anderen Datei");
}

QString TempHindernis(const QString& aDatei, const std::function<QString(const struct stat&)>& aUrteil) {
    const QString temp = AtomarTempName(aDatei);
    struct stat info {};
    if (::lstat(QFile::encodeName(temp).constData(), &info) != 0)
        return {};
    const QString grund = aUrteil(info);
    return grund.isEmpty() ? QString() : QStringLiteral(" Im Weg steht \"%1\": %2.").arg(temp, grund);
}
