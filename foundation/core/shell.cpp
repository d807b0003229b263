/*
 * Shell opens documents and folders through the desktop, starts programs detached, and starts
 * observed programs whose end reports one exit code through a callback. One global pointer starts
 * at this real object; install replaces it and nullptr restores it.
 */
#include "foundation/core/shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include <memory>

namespace {
Shell g_realShell;
Shell* g_currentShell = &g_realShell;

QUrl targetUrl(const QString& target) {
    const QUrl url(target);
    // A scheme of one letter, such as a drive letter, and text without a scheme are taken as a
    // local path.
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

void Shell::startObserved(const QString& program, const QStringList& arguments, Ended ended) {
    // No parent: a process object that is destroyed kills its program, so one whose
    // program outlives ours (a mail program opened by a helper) is never destroyed.
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    // The program's output joins ours, and its input is the null device so it cannot wait on ours.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    // Both connections share this one callback; finish empties it on first use, so a failed start
    // or a crash is reported once even if a second signal follows.
    auto report = std::make_shared<Ended>(std::move(ended));
    const auto finish = [process, report](int exitCode) {
        if (!*report)
            return;
        const Ended call = std::move(*report);
        *report = nullptr;
        // The process object is freed only here, once its program has ended or failed to start.
        process->deleteLater();
        call(exitCode);
    };
    QObject::connect(process, &QProcess::finished, process, [finish](int exitCode, QProcess::ExitStatus status) {
        // A crash reports Shell::Crashed instead of the meaningless exit code.
        finish(status == QProcess::NormalExit ? exitCode : Shell::Crashed);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [finish](QProcess::ProcessError error) {
        // Other errors are left to finished, which still reports a crash.
        if (error == QProcess::FailedToStart)
            finish(Shell::NotStarted);
    });
    process->start();
}

Shell& Shell::instance() {
    return *g_currentShell;
}

void Shell::install(Shell* shell) {
    g_currentShell = shell ? shell : &g_realShell;
}
