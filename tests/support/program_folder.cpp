/*
 * Builds a throwaway world for one test under a QTemporaryDir. The constructor records the seven
 * HOME, XDG and TMPDIR variables, creates the program folder with "System" and "Daten" and the
 * home folders, points the variables at them and installs the fixture's fakes. The destructor
 * uninstalls the fakes, writes back each variable that had a value and unsets those that had none.
 * The path helpers all derive from root(), so writeFile, writeSystemFile and makeFolder only ever
 * land below the temporary folder.
 */
#include "tests/support/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const char* const kVariables[] = {
    "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "XDG_DOCUMENTS_DIR", "TMPDIR"};
}

TestProgramFolder::TestProgramFolder() {
    if (!m_dir.isValid())
        throw std::runtime_error("temporary folder");
    // Each variable is recorded before any qputenv below overwrites it, split into saved values
    // and names that were absent, so the destructor can tell a variable set to an empty value from
    // one that was not set at all.
    for (const char* name : kVariables) {
        if (qEnvironmentVariableIsSet(name))
            m_savedVariables.insert(name, qgetenv(name));
        else
            m_unsetVariables.append(name);
    }
    QDir(root()).mkpath(QStringLiteral("Programm/System"));
    QDir(root()).mkpath(QStringLiteral("Programm/Daten"));
    const QString h = home();
    QDir().mkpath(h + QStringLiteral("/.config"));
    QDir().mkpath(h + QStringLiteral("/.local/share"));
    QDir().mkpath(h + QStringLiteral("/.cache"));
    QDir().mkpath(h + QStringLiteral("/Dokumente"));
    QDir().mkpath(root() + QStringLiteral("/runtime"));
    // Owner-only rights, mode 0700, as the XDG base directory rules ask of the folder that
    // XDG_RUNTIME_DIR names.
    QFile::setPermissions(root() + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(root() + QStringLiteral("/tmp"));
    qputenv("HOME", h.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (h + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (h + QStringLiteral("/.local/share")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (h + QStringLiteral("/.cache")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (root() + QStringLiteral("/runtime")).toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", (h + QStringLiteral("/Dokumente")).toLocal8Bit());
    qputenv("TMPDIR", (root() + QStringLiteral("/tmp")).toLocal8Bit());

    // The program path is "<root>/Programm/Selvaro7", inside the folder whose "System" and "Daten"
    // were created above.
    environment.program = programFolder() + QStringLiteral("Selvaro7");
    Environment::install(&environment);
    Clock::install(&clock);
    Shell::install(&shell);
    SyslogSink::install(&syslog);
}

TestProgramFolder::~TestProgramFolder() {
    // Installing nullptr drops the global pointers to this object's fakes, so nothing keeps
    // pointing at members that are destroyed once this destructor returns.
    Environment::install(nullptr);
    Clock::install(nullptr);
    Shell::install(nullptr);
    SyslogSink::install(nullptr);
    for (auto it = m_savedVariables.constBegin(); it != m_savedVariables.constEnd(); ++it)
        qputenv(it.key().constData(), it.value());
    for (const QByteArray& name : m_unsetVariables)
        qunsetenv(name.constData());
}

QString TestProgramFolder::root() const {
    return m_dir.path();
}

QString TestProgramFolder::programFolder() const {
    return root() + QStringLiteral("/Programm/");
}

QString TestProgramFolder::systemFolder() const {
    return programFolder() + QStringLiteral("System");
}

QString TestProgramFolder::dataFolder() const {
    return programFolder() + QStringLiteral("Daten");
}

QString TestProgramFolder::home() const {
    return root() + QStringLiteral("/home");
}

// The path is root plus "/" plus relativePath, and its parent folders are made first;
// writeFile("a/b.txt", x) creates "<root>/a" and then "<root>/a/b.txt". A file that cannot be
// opened, or a short write, throws instead of returning a path.
QString TestProgramFolder::writeFile(const QString& relativePath, const QByteArray& content) const {
    const QString path = root() + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(content) != content.size())
        throw std::runtime_error("cannot write test file");
    return path;
}

QString TestProgramFolder::writeSystemFile(const QString& name, const QByteArray& content) const {
    return writeFile(QStringLiteral("Programm/System/") + name, content);
}

QString TestProgramFolder::makeFolder(const QString& relativePath) const {
    const QString path = root() + QLatin1Char('/') + relativePath;
    QDir().mkpath(path);
    return path;
}

// A file that cannot be opened yields an empty array, so a missing file and an empty file read the
// same.
QByteArray readFileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}
