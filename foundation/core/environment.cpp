/*
 * Answers the Environment questions from POSIX calls, Qt and two system files. One global pointer
 * starts at this real object; install replaces it and nullptr restores it.
 */
#include "foundation/core/environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace {
Environment g_realEnvironment;
Environment* g_currentEnvironment = &g_realEnvironment;

QString withoutTrailingSlash(QString path) {
    // The size check keeps a lone "/" intact; "/tmp//" becomes "/tmp".
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}
} // namespace

QString Environment::loginName() const {
    // Uses the effective user's passwd entry; no entry or no name gives an empty string.
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return {};
}

QString Environment::hostName() const {
    return QSysInfo::machineHostName();
}

QString Environment::variable(const QString& name) const {
    // The name is converted to local 8-bit for the C-level lookup; an unset variable yields an
    // empty string.
    return qEnvironmentVariable(name.toLocal8Bit().constData());
}

QString Environment::programFile() const {
    return QCoreApplication::applicationFilePath();
}

QString Environment::specialFolder(SpecialFolder folder) const {
    // The initial value covers any enumerator the switch does not list.
    QStandardPaths::StandardLocation location = QStandardPaths::GenericDataLocation;
    switch (folder) {
    case SpecialFolder::Documents:
        location = QStandardPaths::DocumentsLocation;
        break;
    case SpecialFolder::LocalAppData:
        location = QStandardPaths::GenericDataLocation;
        break;
    case SpecialFolder::Config:
        location = QStandardPaths::GenericConfigLocation;
        break;
    case SpecialFolder::Runtime:
        location = QStandardPaths::RuntimeLocation;
        break;
    case SpecialFolder::Temp:
        location = QStandardPaths::TempLocation;
        break;
    }
    // An empty writable location stays empty, as the loop needs more than one character.
    return withoutTrailingSlash(QStandardPaths::writableLocation(location));
}

QString Environment::machineId() const {
    // The files are tried in order; the first whose trimmed content is non-empty wins, and an
    // unreadable or empty file falls through to the next.
    for (const char* name : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        QFile f(QString::fromLatin1(name));
        if (f.open(QIODevice::ReadOnly)) {
            const QString id = QString::fromLatin1(f.readAll()).trimmed();
            if (!id.isEmpty())
                return id;
        }
    }
    return {};
}

Environment& Environment::instance() {
    return *g_currentEnvironment;
}

void Environment::install(Environment* environment) {
    g_currentEnvironment = environment ? environment : &g_realEnvironment;
}
