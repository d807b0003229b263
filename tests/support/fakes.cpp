/*
 * Fake environment, shell and syslog. The environment checks its own variables before the real
 * ones; the shell and syslog record each call in a list instead of acting.
 */
#include "tests/support/fakes.h"

// Names match case-insensitively, so a lookup of PATH finds a key stored as Path. Names with no
// match fall back to the base class.
QString FakeEnvironment::variable(const QString& name) const {
    for (auto it = variables.constBegin(); it != variables.constEnd(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return Environment::variable(name);
}

bool RecordingShell::open(const QString& target) {
    calls.append({QStringLiteral("open"), target, {}});
    return succeed;
}

bool RecordingShell::explore(const QString& folder) {
    calls.append({QStringLiteral("explore"), folder, {}});
    return succeed;
}

bool RecordingShell::start(const QString& program, const QStringList& arguments, const QString&) {
    calls.append({QStringLiteral("start"), program, arguments});
    return succeed;
}

void RecordingShell::startObserved(const QString& program, const QStringList& arguments, Ended ended) {
    calls.append({QStringLiteral("start"), program, arguments});
    // The callback runs synchronously, before startObserved returns.
    ended(succeed ? exitCode : -1);
}

void RecordingSyslog::write(int eventId, Severity severity, const QString& message) {
    // Control characters are stripped with SyslogSink's helper before the entry is stored.
    entries.append({eventId, severity, SyslogSink::withoutControlCharacters(message)});
}
