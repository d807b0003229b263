#include "launcher/network_file_check.h"

#include "foundation/core/dialogs.h"
#include "foundation/files/paths.h"
#include "launcher/launcher_state.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace {

void fehlerbox(const QString& aText) {
    MessageDlg(aText.arg(DateiNetzIni), MessageKind::Error, mbOK);
}

bool schreibgeschuetzt(const QString& aDatei) {
    const QFileDevice::Permissions schreiben =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !(QFile::permissions(aDatei) & schreiben);
}

// Opening for writing is what the file's rights decide; nothing is written, no
// length changed. Non-blocking, so that a pipe in its place cannot hold the start.
bool zumSchreibenOeffenbar(const QString& aDatei) {
    const int fd = ::open(QFile::encodeName(aDatei).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    return ::close(fd) == 0;
}

} // namespace

void NetzdateiSchreibrechtePruefen() {
    NetzSchreibbar = true;
    const QFileInfo info(DateiNetzIni);
    if (!info.exists() || info.isDir())
        return;
    NetzSchreibbar = false;
    if (schreibgeschuetzt(DateiNetzIni)) {
        fehlerbox(QStringLiteral("Sie haben keine Schreibrechte für die Netzdatei (%1).\n\rDie Datei ist vermutlich "
                                 "schreibgeschützt.\n\r\n\rBitte sprechen Sie mit Ihrem Systemadministrator!"));
        return;
    }
    if (!zumSchreibenOeffenbar(DateiNetzIni)) {
        fehlerbox(QStringLiteral("Sie haben keine Schreibrechte für die Netzdatei (%1).\r\nFür die Arbeit mit dem "
                                 "Quorvant benötigen Sie Änderungsrechte für das Datenverzeichnis.\r\n\r\nBitte "
                                 "sprechen Sie mit Ihrem Systemadministrator!"));
        return;
    }
    NetzSchreibbar = true;
}
