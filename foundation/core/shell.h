#pragma once

#include <QString>
#include <QStringList>

// Opening documents and folders, starting programs and the recycle bin.
// Programs are always started with an argument list, never through a shell or
// a command string. Tests install a recording shell.
class Shell {
public:
    virtual ~Shell() = default;

    // "open": a file, folder or address with the program the desktop assigns.
    virtual bool open(const QString& target);
    // "explore": shows a folder in the file manager.
    virtual bool explore(const QString& folder);
    // Starts a program detached; "runas" is the same here.
    virtual bool start(const QString& program, const QStringList& arguments, const QString& workingFolder = {});
    virtual bool moveToTrash(const QString& path);

    static Shell& instance();
    // Takes no ownership; nullptr restores the real shell.
    static void install(Shell* shell);
};
