/*
 * Downloads a remote-maintenance tool with its detached signature into the update download folder,
 * and starts it after a signature check. FernwartungAnbieten drives the dialog sequence.
 * FernwartungLaden prepares the folders before FernwartungHerunterladen fetches both files.
 * FernwartungStarten falls back to offering the download when no local copy exists. Whenever a
 * tool is rejected, entfernen deletes it together with its .sig file.
 */
#include "launcher/remote_maintenance.h"

#include "foundation/core/dialogs.h"
#include "foundation/core/wait_cursor.h"
#include "foundation/crypto/signature_check.h"
#include "foundation/files/file_rights.h"
#include "foundation/files/file_steps.h"
#include "foundation/files/paths.h"
#include "foundation/net/http_client.h"
#include "launcher/launcher_state.h"

#include <QFile>
#include <QUrl>

namespace {

QString signatur(const QString& aDatei) {
    // The signature's name is the file's name with .sig appended; it is used both for the URL and
    // for the local path.
    return aDatei + QStringLiteral(".sig");
}

void entfernen(const QString& aDatei) {
    DateiEntfernen(aDatei);
    DateiEntfernen(signatur(aDatei));
}

} // namespace

QString FernwartungDatei() {
    return PfadUpdatesDownload + QLatin1Char('/') + QString::fromLatin1(FernwartungDateiname);
}

QString FernwartungAdresse() {
    return UpdateServer() + QStringLiteral("/service/daten/") + QString::fromLatin1(FernwartungDateiname);
}

void FernwartungAnbieten() {
    // Only the server's host name appears in the question, not the full address.
    const QString host = QUrl(UpdateServer()).host();
    if (MessageDlg(QStringLiteral("Fernwartungstool von unserer Website ") + host + QStringLiteral(" herunterladen?"),
                   MessageKind::Confirmation, mbYesNo) != mrYes)
        return;
    if (!FernwartungLaden())
        return;
    if (MessageDlg(QStringLiteral("Fernwartungstool starten?"), MessageKind::Confirmation, mbYesNo) == mrYes)
        FernwartungStarten();
}

bool FernwartungLaden() {
    // TemporaerePfadeSichern runs first; a false from it or from creating the folder stops
    // everything before any network access.
    if (!TemporaerePfadeSichern() || !OrdnerPfadAnlegen(PfadUpdatesDownload))
        return false;
    return FernwartungHerunterladen();
}

bool FernwartungHerunterladen() {
    TDmHttpClient client;
    client.UserAgent = QStringLiteral("Taveno");
    TemporaererMauszeiger sanduhr;
    const QString datei = FernwartungDatei();
    bool werkzeugDa = false;
    try {
        // The tool is fetched first; a status other than 200 returns false with no message, and
        // nothing is deleted here.
        if (client.GetInDatei(FernwartungAdresse(), datei).StatusCode != 200)
            return false;
        // Set once the tool has arrived, so an exception while fetching the signature also deletes
        // the tool.
        werkzeugDa = true;
        if (client.GetInDatei(signatur(FernwartungAdresse()), signatur(datei)).StatusCode != 200) {
            // A tool without the signature that came with it never starts.
            entfernen(datei);
            return false;
        }
    } catch (const std::exception& e) {
        if (werkzeugDa)
            entfernen(datei);
        sanduhr.Zurueck();
        MessageDlg(VerbindungsfehlerText(e), MessageKind::Error, mbOK);
        return false;
    }
    return true;
}

void FernwartungStarten() {
    const QString datei = FernwartungDatei();
    // A missing local copy leads back to the download offer, which can call this function again
    // after a successful download.
    if (!QFile::exists(datei)) {
        FernwartungAnbieten();
        return;
    }
    const QString herausgeber = QString::fromLatin1(FernwartungHerausgeber);
    // The signer must match the fixed publisher name; a copy that fails is deleted together with
    // its signature before returning.
    if (!SignaturPruefen(datei, herausgeber)) {
        entfernen(datei);
        return;
    }
    SetupGeprueftStarten(datei, herausgeber);
}
