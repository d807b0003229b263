/*
 * Carries out the start window's menu commands. Each command is a free function that works on
 * shared launcher state: the display DPI and its ini file, the project status store and the
 * signed-in session. The commands that change or remove data ask for confirmation first and return
 * true only on OK. The log viewers check for administrator rights before doing anything else.
 */
#include "launcher/start_commands.h"

#include "foundation/core/confirmations.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/environment.h"
#include "foundation/core/shell.h"
#include "foundation/files/file_steps.h"
#include "foundation/files/paths.h"
#include "foundation/users/project_status.h"
#include "foundation/users/security_log.h"
#include "foundation/users/user_session.h"
#include "foundation/view/display_settings.h"
#include "launcher/user_rights.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Returns true for an administrator; anyone else gets the error box and false, which makes the
// calling command stop.
bool nurAdministrator() {
    if (IstAdministrator())
        return true;
    FehlerMeldung(QStringLiteral("Nur mit Adminrechten zulässig!"));
    return false;
}

} // namespace

const QList<TModulBefehle>& ModulBefehle() {
    // Built once, on the first call, and then shared by every caller. "Se" has no login log, so
    // ProtokolldateiZeigen does nothing for it.
    static const QList<TModulBefehle> module = {
        {QStringLiteral("Tv"), QStringLiteral("LoginTv.txt"), QStringLiteral("Stundenplan")},
        {QStringLiteral("Wz"), QStringLiteral("LoginWz.txt"), QStringLiteral("Vertretungsplan")},
        {QStringLiteral("Ot"), QStringLiteral("LoginOta.txt"), QStringLiteral("Oberstufenverwaltung")},
        {QStringLiteral("Se"), QString(), QStringLiteral("Prüfungsplanung Sek. I")},
    };
    return module;
}

bool AnzeigeGroesseWaehlen(int aDpi) {
    // Returns early for an unchanged size, so choosing the current entry again neither writes the
    // ini nor makes the caller rescale.
    if (AnzeigeDpi == aDpi)
        return false;
    AnzeigeDpiSetzen(aDpi);
    AnsichtDpiSchreiben(AnzeigeIniDatei, aDpi);
    return true;
}

// Unknown values fall back to the "Standard" entry, e.g. 96 or 100 both give 0.
int AnzeigeGroesseEintrag(int aDpi) {
    if (aDpi == 120)
        return 1;
    if (aDpi == 144)
        return 2;
    return 0;
}

bool FensterpositionenZuruecksetzen() {
    if (MessageDlg(QStringLiteral("Alle Fenster werden auf die Standardpositionen zurückgesetzt!"),
                   MessageKind::Warning, mbOKCancel) != mrOk)
        return false;
    // Deleted only after OK; on cancel the ini stays untouched and false is returned.
    DateiEntfernen(AnzeigeIniDatei);
    return true;
}

void VerlaufLoeschen(const QString& aModul) {
    // Without a project status store, nothing is deleted.
    if (ProjektStatus)
        ProjektStatus->DeleteRecentProjects(aModul, Benutzersitzung.FUserName);
}

bool LoginLoeschen(const TModulBefehle& aModul) {
    if (MessageDlg(QStringLiteral("Login für Modul ") + aModul.Wort + QStringLiteral(" wird gelöscht."),
                   MessageKind::Warning, mbOKCancel) != mrOk)
        return false;
    if (ProjektStatus)
        ProjektStatus->DeleteAccessProjects(aModul.Code);
    return true;
}

void ProtokolldateiZeigen(const TModulBefehle& aModul) {
    // The rights check runs first, so a non-administrator gets the error box even for a module
    // without a login log.
    if (!nurAdministrator() || aModul.Protokoll.isEmpty())
        return;
    // A missing file is left to the editor.
    Shell::instance().open(PfadDaten + QLatin1Char('/') + aModul.Protokoll);
}

void SicherheitsprotokollZeigen() {
    if (!nurAdministrator())
        return;
    const QString datei = SicherheitsprotokollDatei();
    // An empty path and a path that is not a regular file both give the same information box
    // instead of opening the editor.
    if (datei.isEmpty() || !QFileInfo(datei).isFile()) {
        MessageDlg(QStringLiteral("Das Sicherheitsprotokoll enthält noch keine Einträge."), MessageKind::Information,
                   mbOK);
        return;
    }
    Shell::instance().open(datei);
}

void DateiexplorerOeffnen(const QString& aOrdner) {
    if (!aOrdner.isEmpty() && QFileInfo(aOrdner).isDir())
        Shell::instance().explore(aOrdner);
}

QString ProgrammdateiOrdner() {
    return QFileInfo(Environment::instance().programFile()).absolutePath();
}

QString HilfeVideosAdresse() {
    // HilfeWikiAdresse ends in a slash, so the page path is appended directly.
    return QString::fromLatin1(HilfeWikiAdresse) + QStringLiteral("index.php?title=Alle_Videos");
}
