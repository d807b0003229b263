#pragma once

#include <QString>

// The base of the per-user folder: the folder that "AppData.json" in the system
// folder names for the user (or for "default"), else the user's local application
// data folder. The folder is created when missing.
class TUserPathManager {
public:
    // Raises Fehler "Benutzername konnte nicht ermittelt werden." or
    // "Konnte den speziellen Ordner nicht ermitteln.".
    explicit TUserPathManager(const QString& aPfadSystem);

    QString UserPath() const { return FUserPath; }

    // Writes Content as the file FileName in the per-user folder (UTF-8); raises
    // Fehler when the file cannot be written.
    void SaveSettings(const QString& FileName, const QString& Content) const;
    // The file's text, or an empty text when it is missing.
    QString LoadSettings(const QString& FileName) const;

private:
    QString FUserPath;
};
