/*
 * Tells how many bytes are free in a folder, either by asking QStorageInfo or by asking a
 * replacement function that FreierPlatzErsetzen sets for the whole process; GroesseText writes
 * sizes with German number style.
 */
#include "foundation/files/free_space.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

namespace {

FreierPlatzFn& Ersatz() {
    static FreierPlatzFn ersatz;
    return ersatz;
}

} // namespace

qint64 FreierPlatz(const QString& aOrdner) {
    if (const FreierPlatzFn& ersatz = Ersatz())
        return ersatz(aOrdner);
    if (aOrdner.isEmpty())
        return -1;
    // A folder that an export is about to create lies on the disk of its parent.
    QString ordner = QDir::cleanPath(QFileInfo(aOrdner).absoluteFilePath());
    // Climbs from a missing folder to its nearest existing parent; at the root, absolutePath
    // returns the same path, so the loop stops with -1.
    while (!QFileInfo(ordner).isDir()) {
        const QString oben = QFileInfo(ordner).absolutePath();
        if (oben == ordner)
            return -1;
        ordner = oben;
    }
    const QStorageInfo laufwerk(ordner);
    return laufwerk.isValid() && laufwerk.isReady() ? laufwerk.bytesAvailable() : -1;
}

void FreierPlatzErsetzen(FreierPlatzFn aErsatz) {
    Ersatz() = std::move(aErsatz);
}

QString GroesseText(qint64 aBytes) {
    return QLocale(QLocale::German, QLocale::Germany).formattedDataSize(aBytes, 1, QLocale::DataSizeIecFormat);
}
