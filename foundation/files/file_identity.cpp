/*
 * Builds an identity for a path, either device and inode from stat for something that exists or a
 * canonical path otherwise, and compares two identities by whichever kind both carry.
 */
#include "foundation/files/file_identity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// A name where nothing stands yet: its folder resolved, the name as given.
QString KanonischerPfad(const QString& aDatei) {
    const QFileInfo info(aDatei);
    if (info.exists())
        return info.canonicalFilePath();
    // Only the folder's links are resolved here; when the folder is missing too, the fallback
    // merely cleans "." and ".." out of the absolute path.
    const QString ordner = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (!ordner.isEmpty())
        return ordner + QLatin1Char('/') + info.fileName();
    return QDir::cleanPath(info.absoluteFilePath());
}

} // namespace

bool TDateiKennung::operator==(const TDateiKennung& aAndere) const {
    // An existing file never equals a missing name, even when their paths would match.
    if (Vorhanden != aAndere.Vorhanden)
        return false;
    return Vorhanden ? Geraet == aAndere.Geraet && Knoten == aAndere.Knoten : Pfad == aAndere.Pfad;
}

TDateiKennung DateiKennung(const QString& aDatei) {
    TDateiKennung kennung;
    struct stat info {};
    if (!aDatei.isEmpty() && ::stat(QFile::encodeName(aDatei).constData(), &info) == 0) {
        kennung.Vorhanden = true;
        kennung.Geraet = info.st_dev;
        kennung.Knoten = info.st_ino;
        return kennung;
    }
    kennung.Pfad = KanonischerPfad(aDatei);
    return kennung;
}

bool GleicheDatei(const QString& aEine, const QString& aAndere) {
    return DateiKennung(aEine) == DateiKennung(aAndere);
}

bool NameBelegt(const QString& aDatei) {
    struct stat info {};
    // lstat does not follow a link, so a dangling link counts here, while DateiKennung would treat
    // that name as empty.
    return !aDatei.isEmpty() && ::lstat(QFile::encodeName(aDatei).constData(), &info) == 0;
}
