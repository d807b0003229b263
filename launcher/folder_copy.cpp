#include "launcher/folder_copy.h"

#include "foundation/files/file_helpers.h"
#include "foundation/files/file_rights.h"
#include "foundation/files/file_steps.h"
#include "foundation/files/folder_account.h"
#include "foundation/files/recycle_bin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The link's own text, relative or absolute, as it stands.
bool linkKopieren(const QString& aQuelle, const QString& aZiel) {
    const QByteArray quelle = QFile::encodeName(aQuelle);
    QByteArray ziel(4096, Qt::Uninitialized);
    const ssize_t laenge = ::readlink(quelle.constData(), ziel.data(), size_t(ziel.size()));
    if (laenge < 0 || laenge >= ziel.size())
        return false;
    ziel.truncate(laenge);
    // Made by root in another's folder, the link is his as a new file there is.
    return ImOrdnerVerweisAnlegen(ziel, aZiel) == 0;
}

bool dateiKopieren(const QFileInfo& aQuelle, const QString& aZiel) {
    // Through the suite's one writer, so that the copy takes the new folder's group.
    if (DateiKopieren(aQuelle.absoluteFilePath(), aZiel) != 1)
        return false;
    const QFileInfo angekommen(aZiel);
    return angekommen.isFile() && angekommen.size() == aQuelle.size();
}

// Copies the contents of aQuelle into the existing folder aZiel; goes on after a
// failure so that as much as possible arrives, and reports it in the result.
bool inhaltKopieren(const QString& aQuelle, const QString& aZiel, const std::function<void()>& aNachrichten) {
    bool ok = true;
    const QFileInfoList eintraege =
        QDir(aQuelle).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& eintrag : eintraege) {
        if (aNachrichten)
            aNachrichten();
        const QString ziel = aZiel + QLatin1Char('/') + eintrag.fileName();
        if (eintrag.isSymLink()) {
            ok = linkKopieren(eintrag.absoluteFilePath(), ziel) && ok;
        } else if (eintrag.isDir()) {
            if (OrdnerAnlegen(ziel))
                ok = inhaltKopieren(eintrag.absoluteFilePath(), ziel, aNachrichten) && ok;
            else
                ok = false;
        } else if (eintrag.isFile()) {
            ok = dateiKopieren(eintrag, ziel) && ok;
        } else {
            ok = false; // a device, pipe or socket has no place in a data folder copy
        }
    }
    return ok;
}

} // namespace

bool PfadLiegtIn(const QString& aPfad, const QString& aOrdner) {
    return OrdnerEnthaelt(aOrdner, aPfad);
}

QString VerzeichnisName(const QString& aOrdner) {
    return QFileInfo(QDir::cleanPath(aOrdner)).fileName();
}

bool VerzeichnisKopieren(const QString& aQuelle, const QString& aZiel, const std::function<void()>& aNachrichten) {
    const QFileInfo quelle(aQuelle);
    if (!quelle.isDir() || !QFileInfo(aZiel).isDir() || PfadLiegtIn(aZiel, aQuelle))
        return false;
    const QString name = VerzeichnisName(aQuelle);
    // The target as given: ".." after a link is where the kernel finds it.
    const QString ziel = PfadtrennerEntfernen(aZiel) + QLatin1Char('/') + name;
    // OrdnerAnlegen refuses an existing folder: nothing of it is ever overwritten.
    if (name.isEmpty() || !OrdnerAnlegen(ziel))
        return false;
    return inhaltKopieren(quelle.absoluteFilePath(), ziel, aNachrichten);
}

bool VerzeichnisLoeschen(const QString& aOrdner) {
    if (aOrdner.isEmpty() || !QFileInfo::exists(aOrdner))
        return false;
    return InPapierkorbVerschieben(aOrdner);
}
