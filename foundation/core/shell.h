#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Opening documents and folders and starting programs.
// Programs are always started with an argument list, never through a shell or
// a command string. Tests install a recording shell.
class Shell {
public:
    // The exit status of a program started with startObserved, or one of the two below.
    using Ended = std::function<void(int exitCode)>;
    static constexpr int NotStarted = -1; // the program could not be started
    static constexpr int Crashed = -2;    // it did not end normally (crashed or was killed)

    virtual ~Shell() = default;

    // "open": a file, folder or address with the program the desktop assigns.
    virtual bool open(const QString& target);
    // "explore": shows a folder in the file manager.
    virtual bool explore(const QString& folder);
    // Starts a program detached; "runas" is the same here.
    virtual bool start(const QString& program, const QStringList& arguments, const QString& workingFolder = {});
    // Starts a program and returns at once; `ended` is called once, from the event
    // loop, when the program has ended (or at once when it cannot start), so the
    // windows stay painted meanwhile. A program still running when ours ends runs on.
    virtual void startObserved(const QString& program, const QStringList& arguments, Ended ended);

    static Shell& instance();
    // Takes no ownership; nullptr restores the real shell.
    static void install(Shell* shell);
};
