/*
 * Small helpers for the whole suite: user and organization names, federal state codes, opening
 * PDFs, the home page and info texts, and spotting a development build. User names come from
 * Environment's login name, checked by passt against a buffer length; the organization comes from
 * the machine root of TRegistry. PDFs are opened through Shell, trying readers that take a page or
 * destination argument before the desktop handler.
 */
#include "foundation/files/suite_helpers.h"

#include "foundation/core/environment.h"
#include "foundation/core/shell.h"
#include "foundation/files/paths.h"
#include "foundation/files/registry.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// Upper bound for any requested buffer length, so that a larger aLaenge still caps at 256.
constexpr int kGroessterPuffer = 256;

// A name fits a buffer of aLaenge characters when its terminating zero fits too.
bool passt(const QString& name, int laenge) {
    // Strictly less than the length, so the zero fits. With laenge 100 a 99-character name passes
    // and a 100-character one fails. An empty name never passes.
    return !name.isEmpty() && name.size() < qMin(laenge, kGroessterPuffer);
}

// PDF readers that take a page or a named destination as an argument, tried in
// this order.
enum class Leser { Evince, Okular };

// The page wins whenever it is above zero; only then is the destination ignored.
QStringList leserArgumente(Leser leser, int seite, const QString& ziel, const QString& datei) {
    if (leser == Leser::Evince) {
        if (seite > 0)
            return {QStringLiteral("--page-index=%1").arg(seite), datei};
        return {QStringLiteral("--named-dest=") + ziel, datei};
    }
    if (seite > 0)
        return {QStringLiteral("--page"), QString::number(seite), datei};
    // The second reader takes the destination as a fragment appended to the file name, e.g.
    // "a.pdf#kap2".
    return {datei + QLatin1Char('#') + ziel};
}

} // namespace

QString WindowsBenutzerName() {
    const QString name = Environment::instance().loginName();
    // A name that does not fit gives an empty text here, unlike WindowsBenutzerLesen.
    return passt(name, 100) ? name : QString();
}

QString WindowsBenutzerLesen(int aLaenge) {
    const QString name = Environment::instance().loginName();
    // aLaenge 0 or below makes every name fail, so the result is "Unbekannt".
    return passt(name, aLaenge) ? name : QStringLiteral("Unbekannt");
}

QString OrganisationLesen() {
    const TRegistry registry(RegistryRoot::LocalMachine);
    const QString name = QStringLiteral("RegisteredOrganization");
    const QString organisation =
        registry.ReadString(QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion"), name);
    if (!organisation.isEmpty())
        return organisation;
    // The second key is read only when the first gives an empty text. An empty value there is the
    // same as no value.
    return registry.ReadString(QStringLiteral("\\Software\\Microsoft\\Windows NT\\CurrentVersion"), name);
}

QString RegistrierteOrganisationLesen() {
    // The same result as OrganisationLesen under a second name.
    return OrganisationLesen();
}

QString BundeslandKuerzel(int aNr) {
    static const char* const kuerzel[] = {"Bw", "By", "Be", "Bb", "Hb", "Hh", "He", "Mv", "Ni",
                                          "Nw", "Rp", "Sl", "Sn", "St", "Sh", "Th", "DIA"};
    // The index is 1-based: 1 gives the first entry and 17 the last. Zero, negatives and 18 or
    // more give an empty text.
    if (aNr < 1 || aNr > int(std::size(kuerzel)))
        return {};
    return QString::fromLatin1(kuerzel[aNr - 1]);
}

bool HandbuchOeffnen(QObject* aForm, int aSeite, const QString& aSprungziel) {
    // The form argument plays no part in opening the manual.
    Q_UNUSED(aForm);
    return PdfOeffnen(DateiHandbuch, aSeite, aSprungziel);
}

bool PdfOeffnen(const QString& aDatei, int aSeite, const QString& aSprungziel) {
    // Both an empty name and a path that is not a regular file (a folder, a missing file) give
    // false before any program is started.
    if (aDatei.isEmpty() || !QFileInfo(aDatei).isFile())
        return false;
    Shell& shell = Shell::instance();
    // Each reader is tried only if the previous one did not start. Without page and destination
    // both are skipped.
    if (aSeite > 0 || !aSprungziel.isEmpty()) {
        if (shell.start(QStringLiteral("evince"), leserArgumente(Leser::Evince, aSeite, aSprungziel, aDatei)) ||
            shell.start(QStringLiteral("okular"), leserArgumente(Leser::Okular, aSeite, aSprungziel, aDatei)))
            return true;
    }
    // Also reached when neither reader started, so the PDF then opens without the page or
    // destination.
    return shell.open(aDatei);
}

void HomepageOeffnen(QObject* aForm) {
    Q_UNUSED(aForm);
    // The result of open is dropped; the caller learns nothing of a failure.
    Shell::instance().open(QString::fromLatin1(HomepageAdresse));
}

void InfoTextOeffnen(const QString& aDatei) {
    // The file name is appended as given, with one "/" between folder and name.
    Shell::instance().open(PfadInfoQv + QLatin1Char('/') + aDatei);
}

void InfoTextSeOeffnen(const QString& aDatei) {
    Shell::instance().open(PfadInfoSe + QLatin1Char('/') + aDatei);
}

bool IstEntwicklungsversion() {
    // Upper-casing and a trailing "/" make the test case-blind and folder-exact: ".../Release"
    // becomes ".../RELEASE/" and matches, ".../PreRelease" does not.
    const QString ordner = QFileInfo(Environment::instance().programFile()).absolutePath().toUpper() + QLatin1Char('/');
    for (const char* ende : {"DEBUG/", "RELEASE/", "EXE/"}) {
        if (ordner.endsWith(QLatin1String(ende)))
            return true;
    }
    return false;
}
