/*
 * Maps registry keys onto sections of one ini file per root, opening a fresh TIniFile for each
 * call so that nothing is cached between calls. abschnitt turns the key path into the section name
 * and FileName picks the per-user or the system folder. While that folder is empty, reads give the
 * default or false and DeleteValue does nothing, but writes raise Fehler through beschreibbar.
 */
#include "foundation/files/registry.h"

#include "foundation/core/error.h"
#include "foundation/files/file_ini.h"
#include "foundation/files/paths.h"

namespace {

// "\Software/Taveno\" and "Software\Taveno" name the same key.
QString abschnitt(const QString& key) {
    QString pfad = key;
    pfad.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // Every leading and trailing separator goes, not just one: "//A/B\\" becomes "A\B", so both
    // spellings reach the same section.
    while (pfad.startsWith(QLatin1Char('\\')))
        pfad.remove(0, 1);
    while (pfad.endsWith(QLatin1Char('\\')))
        pfad.chop(1);
    return pfad;
}

QString beschreibbar(const QString& datei) {
    // Only the write methods pass through here. Reads and DeleteValue test for the empty name
    // themselves and fall back quietly.
    if (datei.isEmpty())
        throw Fehler(QStringLiteral("Die Registrierung ist nicht verfügbar: die Ordner sind nicht eingerichtet."));
    return datei;
}

} // namespace

TRegistry::TRegistry(RegistryRoot root) : m_root(root) {}

QString TRegistry::FileName() const {
    // The folder is taken at each call, so a folder set up after construction is used from then
    // on.
    const QString& ordner = m_root == RegistryRoot::CurrentUser ? PfadLokal : PfadSystem;
    return ordner.isEmpty() ? QString() : ordner + QStringLiteral("/Registry.ini");
}

QString TRegistry::ReadString(const QString& key, const QString& name, const QString& def) const {
    const QString datei = FileName();
    // The default is used both when there is no file name and when TIniFile lacks the value.
    return datei.isEmpty() ? def : TIniFile(datei).ReadString(abschnitt(key), name, def);
}

int TRegistry::ReadInteger(const QString& key, const QString& name, int def) const {
    const QString datei = FileName();
    return datei.isEmpty() ? def : TIniFile(datei).ReadInteger(abschnitt(key), name, def);
}

bool TRegistry::ValueExists(const QString& key, const QString& name) const {
    const QString datei = FileName();
    return !datei.isEmpty() && TIniFile(datei).ValueExists(abschnitt(key), name);
}

bool TRegistry::KeyExists(const QString& key) const {
    const QString datei = FileName();
    return !datei.isEmpty() && TIniFile(datei).SectionExists(abschnitt(key));
}

void TRegistry::WriteString(const QString& key, const QString& name, const QString& value) {
    // In double quotes, so that blanks at either end survive the reader's trimming.
    TIniFile(beschreibbar(FileName())).WriteString(abschnitt(key), name, QLatin1Char('"') + value + QLatin1Char('"'));
}

void TRegistry::WriteInteger(const QString& key, const QString& name, int value) {
    // Numbers are written without the quotes that WriteString adds, since they carry no blanks.
    TIniFile(beschreibbar(FileName())).WriteInteger(abschnitt(key), name, value);
}

void TRegistry::DeleteValue(const QString& key, const QString& name) {
    const QString datei = FileName();
    // With no file name, deleting is a silent no-op rather than an error.
    if (!datei.isEmpty())
        TIniFile(datei).DeleteKey(abschnitt(key), name);
}
