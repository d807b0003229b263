#include "foundation/core/shell.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QUrl>

namespace {
Shell g_realShell;
Shell* g_currentShell = &g_realShell;

QUrl targetUrl(const QString& target) {
    const QUrl url(target);
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(target);
}
} // namespace

bool Shell::open(const QString& target) {
    return QDesktopServices::openUrl(targetUrl(target));
}

bool Shell::explore(const QString& folder) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

bool Shell::start(const QString& program, const QStringList& arguments, const QString& workingFolder) {
    return QProcess::startDetached(program, arguments, workingFolder);
}

bool Shell::moveToTrash(const QString& path) {
    return QFile::moveToTrash(path);
}

Shell& Shell::instance() {
    return *g_currentShell;
}

void Shell::install(Shell* shell) {
    g_currentShell = shell ? shell : &g_realShell;
}
