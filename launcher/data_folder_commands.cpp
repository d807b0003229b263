/*
 * Carries out the folder commands on the data folder PfadDaten, the old program-folder data folder
 * and the working folder PfadTemp. Each checks that the folder exists, refuses unsafe cases with
 * an error box and asks before acting. It then copies through VerzeichnisKopieren or moves to the
 * trash through VerzeichnisLoeschen. The two data-folder deletes first require administrator
 * rights via InstallationAendernPruefen; the working-folder delete does not, but checks for
 * running programs still using it.
 */
#include "launcher/data_folder_commands.h"

#include "foundation/core/confirmations.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/shell.h"
#include "foundation/files/file_helpers.h"
#include "foundation/files/file_rights.h"
#include "foundation/files/paths.h"
#include "foundation/files/work_folders.h"
#include "launcher/archive_files.h"
#include "launcher/folder_copy.h"
#include "launcher/user_rights.h"

#include <QFileInfo>

namespace {

QString ordnerInAnfuehrung(const QString& aText) {
    return QLatin1Char('"') + aText + QLatin1Char('"');
}

QString ordnerMitTrenner(const QString& aOrdner) {
    // Ensures one trailing '/', so names joined to the result, as in the copy's target folder, get
    // a separator.
    return EndetMitPfadtrenner(aOrdner) ? aOrdner : aOrdner + QLatin1Char('/');
}

QString ordnerFehltText(const QString& aOrdner) {
    return QStringLiteral("Das Verzeichnis ") + ordnerInAnfuehrung(aOrdner) + QStringLiteral(" existiert nicht.");
}

// The JA question before a whole folder goes into the trash.
void ordnerNachJaLoeschen(const QString& aOrdner, const QString& aFrage) {
    // Anything but the confirmed answer leaves the folder as it is; the trash move's result is not
    // looked at.
    if (SicherheitsabfrageJa(aFrage))
        VerzeichnisLoeschen(aOrdner);
}

} // namespace

void DatenverzeichnisKopieren(const std::function<void()>& aNachrichten) {
    FileDialogRequest anfrage;
    // The save dialog serves only to pick a folder: the name field holds a hint, and only the path
    // of whatever is chosen is used.
    anfrage.fileName = QStringLiteral("[Bitte keinen Dateinamen eintragen.]");
    const QString gewaehlt = DialogFacility::instance().saveFile(anfrage);
    if (gewaehlt.isEmpty())
        return;
    const QString ziel = ordnerMitTrenner(QFileInfo(gewaehlt).path());
    // A copy into the data folder itself would copy itself without end.
    if (PfadLiegtIn(ziel, PfadDaten)) {
        FehlerMeldung(QStringLiteral("Das Verzeichnis „") + ziel +
                      QStringLiteral("“ liegt im Datenverzeichnis und kann nicht als Ziel verwendet werden."));
        return;
    }
    if (MessageDlg(QStringLiteral("Das komplette Datenverzeichnis wird in das Verzeichnis ") +
                       ordnerInAnfuehrung(ziel) + QStringLiteral(" kopiert."),
                   MessageKind::Warning, mbOKCancel) != mrOk)
        return;
    if (!QFileInfo(ziel).isDir())
        OrdnerAnlegen(ziel);
    // The copy creates a folder of the data folder's own name; an existing one is
    // never written into.
    const QString kopie = ziel + VerzeichnisName(PfadDaten) + QLatin1Char('/');
    // exists() follows links and reports a dangling link as absent, so isSymLink is asked too, on
    // the path without its trailing separator.
    if (QFileInfo::exists(kopie) || QFileInfo(PfadtrennerEntfernen(kopie)).isSymLink()) {
        FehlerMeldung(QStringLiteral("Das Verzeichnis ") + ordnerInAnfuehrung(kopie) +
                      QStringLiteral(" existiert bereits."));
        return;
    }
    if (!VerzeichnisKopieren(PfadDaten, ziel, aNachrichten)) {
        FehlerMeldung(QStringLiteral("Das Datenverzeichnis konnte nicht vollständig nach ") + ordnerInAnfuehrung(ziel) +
                      QStringLiteral(" kopiert werden."));
        return;
    }
    Shell::instance().explore(ziel);
}

QString AltesDatenverzeichnis() {
    return PfadProgramm + QStringLiteral("Daten");
}

bool AltesDatenverzeichnisLoeschen() {
    if (!InstallationAendernPruefen())
        return false;
    const QString ordner = AltesDatenverzeichnis();
    if (!QFileInfo(ordner).isDir()) {
        FehlerMeldung(ordnerFehltText(ordner));
        // A missing folder counts as done: true after the box, the same as a folder deleted here.
        return true;
    }
    // The active data folder is looked up inside the old one, so deleting a folder that holds it
    // is refused too.
    if (PfadLiegtIn(PfadDaten, ordner)) {
        FehlerMeldung(QStringLiteral("Das Verzeichnis ") + ordnerInAnfuehrung(ordner) +
                      QStringLiteral(" ist noch aktiv und kann nicht gelöscht werden."));
        return false;
    }
    if (MessageDlg(QStringLiteral("Das komplette Verzeichnis ") + ordnerInAnfuehrung(ordner + QLatin1Char('/')) +
                       QStringLiteral(" wird gelöscht."),
                   MessageKind::Warning, mbOKCancel) != mrOk)
        return false;
    VerzeichnisLoeschen(ordner);
    // Decided by looking again rather than by the trash move, so a folder that is still there
    // yields false.
    return !QFileInfo::exists(ordner);
}

void ArbeitsverzeichnisLoeschen() {
    const QString ordner = PfadTemp;
    if (!QFileInfo(ordner).isDir()) {
        FehlerMeldung(ordnerFehltText(ordner));
        return;
    }
    // The launcher's own work folder goes with the rest; another program's must not.
    ArchivArbeitsordnerFreigeben();
    // The own folder was released just before, so only other programs' work folders can make this
    // refuse; the release stays even when it does.
    if (ArbeitsordnerDarinBenutzt(ordner)) {
        FehlerMeldung(QStringLiteral("Das Arbeitsverzeichnis wird noch von einem laufenden Programm benutzt."));
        return;
    }
    ordnerNachJaLoeschen(ordner,
                         QStringLiteral("Das komplette Verzeichnis ") + ordnerInAnfuehrung(ordner + QLatin1Char('/')) +
                             QStringLiteral(" wird gelöscht.") +
                             QStringLiteral("\r\nEs werden auch alle automatischen Datensicherungen gelöscht."));
}

void DatenverzeichnisLoeschen() {
    if (!InstallationAendernPruefen())
        return;
    const QString ordner = PfadDaten;
    if (!QFileInfo(ordner).isDir()) {
        FehlerMeldung(ordnerFehltText(ordner));
        return;
    }
    ordnerNachJaLoeschen(ordner, QStringLiteral("Das komplette Datenverzeichnis ") +
                                     ordnerInAnfuehrung(ordner + QLatin1Char('/')) +
                                     QStringLiteral(" wird gelöscht.."));
}

void VerzeichnisAnzeigen(const QString& aText) {
    // A label such as "%HOME%/Daten/" is expanded and loses its last '/' before isDir is asked.
    const QString ordner = PfadtrennerEntfernen(UmgebungsvariableErsetzen(aText));
    if (QFileInfo(ordner).isDir())
        Shell::instance().explore(ordner);
    else
        FehlerMeldung(QStringLiteral("Verzeichnis ") + ordner + QStringLiteral(" existiert nicht."));
}
