/*
 * Reads the program's version file and the downloaded update description as lines, and compares
 * two builds as numbers. Both readers decode a file with the encoding found in its bytes and split
 * it into lines, and a line past the end reads as an empty string, so a short file never fails.
 * Results go to the globals Version and VersionBuild, or into a returned TUpdateInfo.
 */
#include "courseapp/core/version_info.h"

#include "courseapp/core/shell_globals.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/files/suite_helpers.h"

#include <QFile>
#include <QStringList>

namespace {

// The file's lines in the encoding found; empty when it cannot be read.
QStringList ZeilenLesen(const QString& aDatei) {
    QFile datei(aDatei);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = datei.readAll();
    QString text = TextDekodieren(bytes, KodierungErmitteln(bytes));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.split(QLatin1Char('\n'));
}

QString Zeile(const QStringList& aZeilen, qsizetype aNr) {
    // A short file yields empty strings for its missing lines instead of an index error.
    return aNr < aZeilen.size() ? aZeilen.at(aNr) : QString();
}

int Zahl(const QString& aText) {
    bool ok = false;
    // The text is trimmed first, so " 12 " gives 12, while "12a" or an empty build gives 0.
    const int wert = aText.trimmed().toInt(&ok);
    return ok ? wert : 0;
}

} // namespace

void VersionsdateiLesen() {
    // The defaults are set before the existence check, so a missing file leaves version "7" and an
    // empty build.
    Version = QStringLiteral("7");
    VersionBuild.clear();
    const QString datei = PfadProgramm + QStringLiteral("Updates/versionse.txt");
    if (!QFile::exists(datei))
        return;
    const QStringList zeilen = ZeilenLesen(datei);
    Version = Zeile(zeilen, 0);
    VersionBuild = Zeile(zeilen, 1);
}

TUpdateInfo UpdateInfoLesen(int aBundesland) {
    TUpdateInfo info;
    const QString datei = PfadUpdatesDownload + QStringLiteral("/Se/updatese7.txt");
    if (!QFile::exists(datei))
        return info;
    const QStringList zeilen = ZeilenLesen(datei);
    info.Version = Zeile(zeilen, 0);
    info.Build = Zeile(zeilen, 1);
    info.Text = Zeile(zeilen, 2);
    const QString kopf = QStringLiteral("Bundesland=") + BundeslandKuerzel(aBundesland);
    for (qsizetype i = 5; i < zeilen.size(); ++i) {
        if (zeilen.at(i) == kopf) {
            info.Version = Zeile(zeilen, i + 1);
            info.Build = Zeile(zeilen, i + 2);
            info.Text = Zeile(zeilen, i + 3);
            break;
        }
    }
    return info;
}

bool UpdateVerfuegbar(const QString& aLokalBuild, const QString& aNeuBuild) {
    // For example, "1203" against "1210" gives true, and an empty local build (0) against "5" also
    // gives true.
    return Zahl(aLokalBuild) < Zahl(aNeuBuild);
}
