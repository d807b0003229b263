#pragma once

#include <QString>

// The program's own version and the update information downloaded in the background.

// Version := "7", VersionBuild := empty; then, when "versionse.txt" lies in the
// "Updates" folder of the program folder, its first line is the version and its
// second the build (a third line is not used).
void VersionsdateiLesen();

struct TUpdateInfo {
    QString Version;
    QString Build;
    QString Text;
};

// The downloaded update information "updatese7.txt" in the "Se" folder of
// PfadUpdatesDownload: version, build and text from its first three lines; after
// two skipped lines, a line "Bundesland=" + the code of aBundesland replaces them by
// the three lines after it. A missing file gives three empty values.
TUpdateInfo UpdateInfoLesen(int aBundesland);

// The downloaded build is newer than the local one (both read as whole numbers, 0
// when not numeric).
bool UpdateVerfuegbar(const QString& aLokalBuild, const QString& aNeuBuild);
