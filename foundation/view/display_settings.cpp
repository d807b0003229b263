/*
 * Keeps the process-wide display scale and the name of the active style, reads and writes the
 * style name and scale in a display ini through the ini helpers, and reports the screen density.
 * AnzeigeDpiSetzen is what keeps AnzeigeDpi and AnzeigeFaktor in step. A value set by
 * BildschirmPpiSetzen stands in for the primary screen's density until it is reset to 0.
 */
#include "foundation/view/display_settings.h"

#include "foundation/files/ini_helpers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <cmath>

int AnzeigeDpi = 96;
double AnzeigeFaktor = 1.0;
QString AnzeigeIniDatei;

namespace {
QString g_aktiverStil = StandardStilName;
// 0 means no value was set, so BildschirmPpi asks the primary screen.
int g_bildschirmPpi = 0;

const QString StyleSection = QStringLiteral("Style");
const QString AnsichtSection = QStringLiteral("Ansicht");
} // namespace

// Only the three exact scales map to a factor: 110 gives 1.0, not a factor in between.
double AnzeigeFaktorFuerDpi(int aDpi) {
    if (aDpi == 120)
        return 1.25;
    if (aDpi == 144)
        return 1.5;
    return 1.0;
}

void AnzeigeDpiSetzen(int aDpi) {
    AnzeigeDpi = aDpi;
    AnzeigeFaktor = AnzeigeFaktorFuerDpi(aDpi);
}

QString StilNameLesen(const QString& aDatei) {
    return IniTextLesen(aDatei, StyleSection, QStringLiteral("Name"), StandardStilName);
}

void StilNameSchreiben(const QString& aDatei, const QString& aStil) {
    IniTextSchreiben(aDatei, StyleSection, QStringLiteral("Name"), aStil);
}

int AnsichtDpiLesen(const QString& aDatei) {
    const QString text = IniTextLesen(aDatei, AnsichtSection, QStringLiteral("Dpi"), QStringLiteral("96"));
    int wert = 96;
    // A missing entry or one ZahlLesen cannot read gives 96. A number it reads is returned
    // unchecked, so 110 comes back as 110.
    return IniSyntax::ZahlLesen(text, wert) ? wert : 96;
}

void AnsichtDpiSchreiben(const QString& aDatei, int aDpi) {
    IniZahlSchreiben(aDatei, AnsichtSection, QStringLiteral("Dpi"), aDpi);
}

QString AktiverStilName() {
    return g_aktiverStil;
}

void AktiverStilNameSetzen(const QString& aName) {
    g_aktiverStil = aName;
}

bool IstDunklerStilName(const QString& aName) {
    static const QStringList dunkel = {
        QStringLiteral("Dark"),      QStringLiteral("Graphite"), QStringLiteral("Carbon"), QStringLiteral("Golden"),
        QStringLiteral("Glossy"),    QStringLiteral("Amakrits"), QStringLiteral("Auric"),  QStringLiteral("Cobalt"),
        QStringLiteral("SlateGray"), QStringLiteral("Obsidian"), QStringLiteral("Glow"),   QStringLiteral("Purple"),
        QStringLiteral("Green"),     QStringLiteral("Blue"),     QStringLiteral("Onyx")};
    // Matches substrings: "Midnight Blue" contains "Blue" and is dark, "midnight blue" is not, and
    // "Lavender Classico" matches no word.
    for (const QString& wort : dunkel) {
        if (aName.contains(wort, Qt::CaseSensitive))
            return true;
    }
    return false;
}

bool IstDunklerStil() {
    return IstDunklerStilName(g_aktiverStil);
}

int BildschirmPpi() {
    if (g_bildschirmPpi > 0)
        return g_bildschirmPpi;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the result is 96. A logical density of 95.6 rounds to 96.
    return screen ? int(std::lround(screen->logicalDotsPerInch())) : 96;
}

void BildschirmPpiSetzen(int aPpi) {
    g_bildschirmPpi = aPpi;
}
