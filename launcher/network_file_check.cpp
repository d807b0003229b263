/*
 * Checks whether the shared network settings file can be written and records the answer in the
 * global NetzSchreibbar. The flag starts true and is set to false once the file is found. The
 * permission bits are tested first, then a real open for writing. Each failure shows its own error
 * box with the file's path filled in and leaves the flag false.
 */
#include "launcher/network_file_check.h"

#include "foundation/core/dialogs.h"
#include "foundation/files/file_steps.h"
#include "foundation/files/paths.h"
#include "launcher/launcher_state.h"

#include <QFile>
#include <QFileInfo>

namespace {

void fehlerbox(const QString& aText) {
    // Both message texts carry a %1 placeholder, which arg fills with the network file's path.
    MessageDlg(aText.arg(DateiNetzIni), MessageKind::Error, mbOK);
}

bool schreibgeschuetzt(const QString& aDatei) {
    const QFileDevice::Permissions schreiben =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // Counts as write-protected only when owner, group and other all lack the write bit; any one
    // set bit passes this test.
    return !(QFile::permissions(aDatei) & schreiben);
}

} // namespace

void NetzdateiSchreibrechtePruefen() {
    NetzSchreibbar = true;
    const QFileInfo info(DateiNetzIni);
    if (!info.exists() || info.isDir())
        return;
    // From here on, either failure leaves the flag false; only passing both tests sets it back to
    // true.
    NetzSchreibbar = false;
    if (schreibgeschuetzt(DateiNetzIni)) {
        fehlerbox(QStringLiteral("Sie haben keine Schreibrechte für die Netzdatei (%1).\n\rDie Datei ist vermutlich "
                                 "schreibgeschützt.\n\r\n\rBitte sprechen Sie mit Ihrem Systemadministrator!"));
        return;
    }
    if (!DateiZumSchreibenOeffenbar(DateiNetzIni)) {
        fehlerbox(QStringLiteral("Sie haben keine Schreibrechte für die Netzdatei (%1).\r\nFür die Arbeit mit dem "
                                 "Quorvant benötigen Sie Änderungsrechte für das Datenverzeichnis.\r\n\r\nBitte "
                                 "sprechen Sie mit Ihrem Systemadministrator!"));
        return;
    }
    NetzSchreibbar = true;
}
