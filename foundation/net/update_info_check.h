#pragma once

#include <QString>

// The update-information check at start-up: the module's update text is fetched
// from the maker's server in the background, on the main thread without waiting,
// into the per-user update folder. VersionsInfoGeladen turns true when the fetch
// has ended, whatever its outcome; the main window polls it with a timer and only
// then reads the file.

extern bool VersionsInfoGeladen;

// The local file and the server address of a module (2, 5 or 8); both empty for
// any other module.
QString VersionsInfoDatei(int aModul);
QString VersionsInfoAdresse(int aModul);

// VersionsInfoGeladen := false; starts the fetch when aAutomatisch is false or the
// user's switch [Versionsinfo] Automatisch (default on) is set. Always false.
bool VersionsInfoStarten(bool aAutomatisch, int aModul);
