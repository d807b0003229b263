/*
 * Turns the chosen module number in UpdateZustand into server addresses and local paths, reads
 * update texts and the installed-version file as decoded lines, and stores the update access data
 * and the installation record. UpdateModulSetzen reads UpdateServer() each time it runs, so it
 * must run again after the server is changed. The other functions take their paths as arguments or
 * use the fixed per-user files. Every text file is read through ZeilenLesen, which detects the
 * encoding before splitting lines.
 */
#include "foundation/net/update_assistant.h"

#include "foundation/core/error.h"
#include "foundation/crypto/key_store.h"
#include "foundation/files/basic_data.h"
#include "foundation/files/file_rights.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/files/registry.h"
#include "foundation/files/suite_helpers.h"
#include "foundation/net/http_client.h"
#include "foundation/text/text_encoding.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

TUpdateZustand UpdateZustand;

namespace {

struct TModulZeile {
    const char* ordner;
    const char* text;
    const char* textBeta;
    const char* textPfad;
    const char* setupPfad;
    const char* versionDatei;
    const char* lokaleKopie;
    const char* chronik;
};

// Indexed by UpdateZustand.Modul - 1, so the row order fixes which module is 1, 2 and 3. The
// fields of each entry follow TModulZeile's declaration order.
constexpr TModulZeile kModule[] = {
    {"tv7", "updatetv7.txt", "updatebetatv7.txt", "/texte/tv7/", "/downloads/tv7/", "versiontv.txt", "updatetv.txt",
     "/updates/tv7.html"},
    {"Ot", "updateot7.txt", "updatebetaot7.txt", "/texte/ot7/", "/downloads/ot7/setups/", "versionot.txt",
     "updateot7.txt", "/updates/ot7_"},
    {"Se", "updatese7.txt", "updatebetase7.txt", "/texte/se7/", "/downloads/se7/", "versionse.txt", "updatese7.txt",
     "/updates/se7.html"},
};

const QString kAbschnitt = QStringLiteral("UpdateAssistent");

// A missing or unreadable file gives an empty list, which the callers' line lambdas then read as
// all lines empty.
QStringList ZeilenLesen(const QString& aDatei) {
    QFile datei(aDatei);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = datei.readAll();
    return IniSyntax::ZeilenTrennen(TextDekodieren(bytes, KodierungErmitteln(bytes)));
}

} // namespace

void UpdateModulSetzen(bool aBeta) {
    TUpdateZustand& z = UpdateZustand;
    // Outside 1..3 there is no row. The addresses are cleared so that nothing left over from a
    // previous module is fetched.
    if (z.Modul < 1 || z.Modul > 3) {
        z.DownloadOrdner = PfadUpdatesDownload;
        z.TextUrl.clear();
        z.SetupUrlBasis.clear();
        z.VersionDatei.clear();
        z.LokaleKopie.clear();
        z.Chronik.clear();
        return;
    }
    const TModulZeile& m = kModule[z.Modul - 1];
    const QString server = UpdateServer();
    // DownloadOrdner must be set before LokaleKopie, which is built from it.
    z.DownloadOrdner = PfadUpdatesDownload + QLatin1Char('/') + QLatin1String(m.ordner);
    z.TextUrl = server + QLatin1String(m.textPfad) + QLatin1String(aBeta ? m.textBeta : m.text);
    z.SetupUrlBasis = server + QLatin1String(m.setupPfad);
    z.VersionDatei = PfadUpdates + QLatin1Char('/') + QLatin1String(m.versionDatei);
    z.LokaleKopie = z.DownloadOrdner + QLatin1Char('/') + QLatin1String(m.lokaleKopie);
    z.Chronik = QLatin1String(HomepageAdresse) + QLatin1String(m.chronik);
    // Only this module's history page depends on the state. Its path ends in "_", so the lowercase
    // state code plus ".html" completes it.
    if (z.Modul == 2)
        z.Chronik += BundeslandKuerzel(Grunddaten.Bundesland).toLower() + QStringLiteral(".html");
    OrdnerPfadAnlegen(z.DownloadOrdner);
}

TUpdateText UpdateTextAuswerten(const QString& aDatei, const QString& aBundeslandKuerzel) {
    const QStringList zeilen = ZeilenLesen(aDatei);
    auto zeile = [&](int i) { return i < zeilen.size() ? zeilen[i] : QString(); };
    int start = 0;
    const QString marke = QStringLiteral("Bundesland=") + aBundeslandKuerzel;
    for (int i = 5; i < zeilen.size(); ++i) {
        if (zeilen[i] == marke) {
            start = i + 1;
            break;
        }
    }
    return TUpdateText{zeile(start), zeile(start + 1), zeile(start + 2), zeile(start + 3), zeile(start + 4)};
}

bool SetupNameZulaessig(const QString& aName) {
    // Compiled once. The anchors force the whole name to match, so a separator or any other
    // character outside the class fails. The ".." check is still needed because the class allows
    // consecutive dots.
    static const QRegularExpression muster(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,99}$"));
    return muster.match(aName).hasMatch() && !aName.contains(QStringLiteral(".."));
}

QString SetupNameOhneAdministrator(const QString& aName) {
    const int punkt = aName.lastIndexOf(QLatin1Char('.'));
    // punkt > 0 keeps a name whose only dot is its first character whole. "setup.exe" gives
    // "setupuser", ".cfg" gives ".cfguser", and "setup" gives "setupuser".
    return (punkt > 0 ? aName.left(punkt) : aName) + QStringLiteral("user");
}

QString InstallierteVersionLesen(const QString& aDatei) {
    if (!QFileInfo(aDatei).isFile())
        return {};
    const QStringList zeilen = ZeilenLesen(aDatei);
    auto zeile = [&](int i) { return i < zeilen.size() ? zeilen[i] : QString(); };
    // Missing lines read empty, so a one-line file "7.1" gives "7.1 ()".
    return zeile(0) + QStringLiteral(" (") + zeile(2) + QStringLiteral(")");
}

void UpdateZugangsdatenLesen(QString& aBenutzer, QString& aPasswort) {
    aBenutzer = IniTextLesen(DateiMerkenGlobal, kAbschnitt, QStringLiteral("Benutzer"), QString());
    const QString geschuetzt = IniTextLesen(DateiMerkenGlobal, kAbschnitt, QStringLiteral("Passwort"), QString());
    // The unprotected bytes are taken as UTF-8, matching the toUtf8 used when saving.
    aPasswort = QString::fromUtf8(SchluesselEntschuetzen(geschuetzt));
}

void UpdateZugangsdatenSpeichern(const QString& aBenutzer, const QString& aPasswort) {
    IniTextSchreiben(DateiMerkenGlobal, kAbschnitt, QStringLiteral("Benutzer"), aBenutzer);
    // Without a usable key store the password is not kept at all.
    IniTextSchreiben(DateiMerkenGlobal, kAbschnitt, QStringLiteral("Passwort"),
                     SchluesselSchuetzen(aPasswort.toUtf8()));
}

void InstallIniSchreiben(const QString& aOrdner) {
    QString ordner = aOrdner;
    // The "/" is added only when missing, so the Install.ini path never gets a doubled separator.
    if (!ordner.endsWith(QLatin1Char('/')))
        ordner += QLatin1Char('/');
    IniTextSchreiben(ordner + QStringLiteral("Install.ini"), QStringLiteral("install"), QStringLiteral("pfad"),
                     PfadProgramm);
}

void InstallPfadEintragen() {
    try {
        // Only Fehler is swallowed here; an exception of any other type still reaches the caller.
        TRegistry(RegistryRoot::LocalMachine)
            .WriteString(QStringLiteral("Software\\Taveno\\Quorvant7"), QStringLiteral("Pfad"), PfadProgramm);
    } catch (const Fehler&) {
    }
}
