#pragma once

#include "foundation/core/clock.h"
#include "foundation/core/environment.h"
#include "foundation/core/shell.h"
#include "foundation/core/syslog_sink.h"

#include <QHash>
#include <QList>
#include <QStringList>

// Environment with a fixed login name, host name and program file; variables set
// here shadow the process environment; special folders follow HOME and XDG_*.
class FakeEnvironment : public Environment {
public:
    QString login = QStringLiteral("lehrer");
    QString host = QStringLiteral("schulrechner");
    QString program; // full path of the program file
    QString machine = QStringLiteral("0123456789abcdef0123456789abcdef");
    QHash<QString, QString> variables;

    QString loginName() const override { return login; }
    QString hostName() const override { return host; }
    QString variable(const QString& name) const override;
    QString programFile() const override { return program.isEmpty() ? Environment::programFile() : program; }
    QString machineId() const override { return machine; }
};

class FakeClock : public Clock {
public:
    QDateTime time = QDateTime(QDate(2026, 12, 13), QTime(8, 0));
    QDateTime now() const override { return time; }
};

// Records every start instead of running it.
class RecordingShell : public Shell {
public:
    struct Call {
        QString verb; // "open", "explore", "start"
        QString target;
        QStringList arguments;
    };
    QList<Call> calls;
    bool succeed = true;
    int exitCode = 0; // what an observed start answers when it succeeds

    bool open(const QString& target) override;
    bool explore(const QString& folder) override;
    bool start(const QString& program, const QStringList& arguments, const QString& workingFolder) override;
    // Recorded as "start"; answers at once: exitCode, or -1 when not succeeding.
    void startObserved(const QString& program, const QStringList& arguments, Ended ended) override;
};

class RecordingSyslog : public SyslogSink {
public:
    struct Entry {
        int eventId;
        Severity severity;
        QString message;
    };
    QList<Entry> entries;
    void write(int eventId, Severity severity, const QString& message) override;
};
