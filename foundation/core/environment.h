#pragma once

#include <QString>

// Special folders of the user, as the platform's shell names them.
enum class SpecialFolder {
    Documents,    // the user's documents
    LocalAppData, // the user's local application data (GenericDataLocation)
    Config,       // the user's own configuration folder (key store, never shared)
    Runtime,      // the per-user runtime folder (single-instance locks)
    Temp,         // the system's temporary folder
};

// Login name, host name, environment variables, folders and the running program:
// everything the suite asks of the operating system about "who and where".
// Tests install their own through Environment::install.
class Environment {
public:
    virtual ~Environment() = default;

    virtual QString loginName() const;
    virtual QString hostName() const;
    // Value of an environment variable; empty when it is not set.
    virtual QString variable(const QString& name) const;
    // Full path of the running program file.
    virtual QString programFile() const;
    // Folder without trailing separator; empty when it cannot be had.
    virtual QString specialFolder(SpecialFolder folder) const;
    // A stable id of this machine (/etc/machine-id); empty when there is none.
    virtual QString machineId() const;

    static Environment& instance();
    // Takes no ownership; nullptr restores the real environment.
    static void install(Environment* environment);
};
