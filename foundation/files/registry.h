#pragma once

#include <QString>

// Which half of the registry a key lies in.
enum class RegistryRoot {
    CurrentUser,  // "Registry.ini" in the per-user folder PfadLokal
    LocalMachine, // "Registry.ini" in the system folder PfadSystem
};

// The registry stand-in: one ini file per root, one section per key path
// ("Software\Taveno\Quorvant7"; "/" and a leading or trailing "\" are allowed and
// mean the same), one key per value. Every call reads or updates the file.
class TRegistry {
public:
    explicit TRegistry(RegistryRoot root);

    // The ini file of this root; empty while the folders are not set up.
    QString FileName() const;

    QString ReadString(const QString& key, const QString& name, const QString& def = {}) const;
    int ReadInteger(const QString& key, const QString& name, int def) const;
    bool ValueExists(const QString& key, const QString& name) const;
    bool KeyExists(const QString& key) const;

    // Raise Fehler when the file cannot be written or the folders are not set up.
    void WriteString(const QString& key, const QString& name, const QString& value);
    void WriteInteger(const QString& key, const QString& name, int value);
    void DeleteValue(const QString& key, const QString& name);

private:
    RegistryRoot m_root;
};
