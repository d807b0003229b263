#include "foundation/files/user_path_manager.h"

#include "foundation/core/environment.h"
#include "foundation/core/error.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_helpers.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The platform reads the user name into a buffer of 256 characters.
constexpr int kNamenspuffer = 256;

// The folder that "AppData.json" maps the user (or "default") to; empty when the
// file is missing, no valid JSON object or has neither member as a text.
QString ordnerAusAppData(const QString& pfadSystem, const QString& benutzer) {
    QFile f(pfadSystem + QStringLiteral("/AppData.json"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument dokument = QJsonDocument::fromJson(f.readAll());
    if (!dokument.isObject())
        return {};
    const QJsonObject objekt = dokument.object();
    // The member name is a look-up path in which a dot would separate steps, so
    // the user's entry is kept under the name without its dots.
    QJsonValue wert = objekt.value(QString(benutzer).remove(QLatin1Char('.')));
    if (!wert.isString())
        wert = objekt.value(QStringLiteral("default"));
    return wert.isString() ? wert.toString() : QString();
}

QString dateipfad(const QString& ordner, const QString& name) {
    return EndetMitPfadtrenner(ordner) ? ordner + name : ordner + QLatin1Char('/') + name;
}

} // namespace

TUserPathManager::TUserPathManager(const QString& aPfadSystem) {
    const QString benutzer = Environment::instance().loginName().trimmed();
    if (benutzer.isEmpty() || benutzer.size() >= kNamenspuffer)
        throw Fehler(QStringLiteral("Benutzername konnte nicht ermittelt werden."));

    FUserPath = UmgebungsvariableErsetzen(ordnerAusAppData(aPfadSystem, benutzer));
    FUserPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (FUserPath.isEmpty()) {
        const QString lokal = Environment::instance().specialFolder(SpecialFolder::LocalAppData);
        if (lokal.isEmpty())
            throw Fehler(QStringLiteral("Konnte den speziellen Ordner nicht ermitteln."));
        FUserPath = lokal + QLatin1Char('/');
    }
    QDir().mkpath(FUserPath);
}

void TUserPathManager::SaveSettings(const QString& FileName, const QString& Content) const {
    const QString pfad = dateipfad(FUserPath, FileName);
    if (!DateiAtomarSchreiben(Content.toUtf8(), pfad))
        throw Fehler(
            MitSchreibfehlerGrund(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(pfad)));
}

QString TUserPathManager::LoadSettings(const QString& FileName) const {
    QFile f(dateipfad(FUserPath, FileName));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}
