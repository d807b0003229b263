/*
 * Runs the update dialog. Suchen checks the access data, fetches the update text over HTTP into a
 * local copy and shows the offered version and setup. Herunterladen fetches that setup and its
 * signature, with a HEAD request first, progress and cancel, and on confirmation stores the
 * setup's path. The state shared by all steps lives in UpdateZustand: DownloadLaeuft blocks
 * searching, downloading again and closing while a transfer runs, and Abbrechen carries a cancel
 * from the button into the progress callback. UpdateAssistentAufrufen prepares that state, fills
 * in the stored credentials, runs the dialog and returns the stored path.
 */
#include "foundation/ui/update_assistant_window.h"

#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/core/shell.h"
#include "foundation/files/basic_data.h"
#include "foundation/files/file_rights.h"
#include "foundation/files/file_steps.h"
#include "foundation/files/paths.h"
#include "foundation/files/suite_helpers.h"
#include "foundation/net/http_client.h"
#include "foundation/net/update_assistant.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <climits>

namespace {

const QString kFertig = QStringLiteral("Fertig");

} // namespace

TFormUpdates::TFormUpdates(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormUpdates"));
    setWindowTitle(QStringLiteral("Updateassistent"));

    PageControl = Benannt(new QTabWidget(this), "PageControl");
    TabDownload = Benannt(new QWidget, "TabDownload");
    TabZugangsdaten = Benannt(new QWidget, "TabZugangsdaten");
    PageControl->addTab(TabDownload, QStringLiteral("Download"));
    PageControl->addTab(TabZugangsdaten, QStringLiteral("Zugangsdaten"));

    LabelVersionNeu = Benannt(new QLabel(TabDownload), "LabelVersionNeu");
    LabelSetup = Benannt(new QLabel(TabDownload), "LabelSetup");
    // The setup line, the download button and the progress panel stay hidden until a valid setup
    // is offered or a download starts.
    LabelSetup->hide();
    LabelVersionInstalliert = Benannt(new QLabel(TabDownload), "LabelVersionInstalliert");
    ButtonOrdner = Benannt(new QPushButton(QStringLiteral("Updateordner  anzeigen"), TabDownload), "ButtonOrdner");
    ButtonSuchen = Benannt(new QPushButton(QStringLiteral("nach Update suchen"), TabDownload), "ButtonSuchen");
    ButtonHerunterladen =
        Benannt(new QPushButton(QStringLiteral("Update herunterladen"), TabDownload), "ButtonHerunterladen");
    ButtonHerunterladen->hide();
    ButtonHilfe = Benannt(new QPushButton(QStringLiteral("Hilfe"), TabDownload), "ButtonHilfe");
    ButtonBeenden = Benannt(new QPushButton(QStringLiteral("Beenden"), this), "ButtonBeenden");
    ButtonBeenden->setDefault(true);
    CheckBoxUser =
        Benannt(new QCheckBox(QStringLiteral("Installation ohne Administratorrechte"), TabDownload), "CheckBoxUser");
    CheckBoxBeta = Benannt(new QCheckBox(QStringLiteral("Betaversion"), TabDownload), "CheckBoxBeta");
    LabelChronik =
        Benannt(new QLabel(QStringLiteral("<a href=\"chronik\">Updatechronik</a>"), TabDownload), "LabelChronik");
    PanelFortschritt = Benannt(new QWidget(TabDownload), "PanelFortschritt");
    PanelFortschritt->hide();
    LabelStatus = Benannt(new QLabel(PanelFortschritt), "LabelStatus");
    LabelSpeed = Benannt(new QLabel(PanelFortschritt), "LabelSpeed");
    Gauge = Benannt(new QProgressBar(PanelFortschritt), "Gauge");
    ButtonAbbrechen =
        Benannt(new QPushButton(QStringLiteral("Download abbrechen"), PanelFortschritt), "ButtonAbbrechen");
    EditBenutzer = Benannt(new QLineEdit(TabZugangsdaten), "EditBenutzer");
    EditPasswort = Benannt(new QLineEdit(TabZugangsdaten), "EditPasswort");
    EditPasswort->setEchoMode(QLineEdit::Password);

    auto* fortschritt = new QGridLayout(PanelFortschritt);
    fortschritt->addWidget(LabelStatus, 0, 0);
    fortschritt->addWidget(LabelSpeed, 0, 1);
    fortschritt->addWidget(Gauge, 1, 0, 1, 2);
    fortschritt->addWidget(ButtonAbbrechen, 2, 1);

    auto* download = new QGridLayout(TabDownload);
    download->addWidget(new QLabel(QStringLiteral("aktuelle Version:"), TabDownload), 0, 0);
    download->addWidget(LabelVersionNeu, 0, 1);
    download->addWidget(LabelSetup, 1, 1);
    download->addWidget(new QLabel(QStringLiteral("installierte Version:"), TabDownload), 2, 0);
    download->addWidget(LabelVersionInstalliert, 2, 1);
    download->addWidget(CheckBoxUser, 3, 0, 1, 2);
    download->addWidget(CheckBoxBeta, 4, 0, 1, 2);
    download->addWidget(LabelChronik, 5, 0, 1, 2);
    download->addWidget(PanelFortschritt, 6, 0, 1, 2);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(ButtonOrdner);
    knoepfe->addWidget(ButtonSuchen);
    knoepfe->addWidget(ButtonHerunterladen);
    knoepfe->addWidget(ButtonHilfe);
    knoepfe->addStretch();
    download->addLayout(knoepfe, 0, 2, 7, 1);

    auto* zugang = new QFormLayout(TabZugangsdaten);
    zugang->addRow(QStringLiteral("Benutzer:"), EditBenutzer);
    zugang->addRow(QStringLiteral("Passwort:"), EditPasswort);

    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(ButtonBeenden);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(unten);

    connect(ButtonSuchen, &QPushButton::clicked, this, [this] { Suchen(); });
    // Toggling the user install fetches and shows the text again, because the box changes which
    // setup name is offered.
    connect(CheckBoxUser, &QCheckBox::clicked, this, [this] { Suchen(); });
    connect(CheckBoxBeta, &QCheckBox::clicked, this, [this](bool an) { UpdateModulSetzen(an); });
    connect(ButtonHerunterladen, &QPushButton::clicked, this, [this] { Herunterladen(); });
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { DownloadAbbrechen(); });
    connect(ButtonBeenden, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonOrdner, &QPushButton::clicked, this, [] {
        // The folder is opened only if it exists as a directory.
        if (QFileInfo(UpdateZustand.DownloadOrdner).isDir())
            Shell::instance().explore(UpdateZustand.DownloadOrdner);
    });
    connect(ButtonHilfe, &QPushButton::clicked, this,
            [this] { HandbuchOeffnen(this, 0, QStringLiteral("Updateassistent")); });
    connect(LabelChronik, &QLabel::linkActivated, this, [] {
        if (!UpdateZustand.Chronik.isEmpty())
            Shell::instance().open(UpdateZustand.Chronik);
    });
    FormularEinrichten(330, 520);
}

// The message comes first; then the access tab is shown so the named field can actually take the
// focus.
void TFormUpdates::Zugangsfehler(QLineEdit* aFeld, const QString& aText) {
    MessageDlg(aText, MessageKind::Error, mbOK);
    PageControl->setCurrentWidget(TabZugangsdaten);
    aFeld->setFocus();
}

void TFormUpdates::Suchen() {
    // While a download runs, the local copy and the offered setup must not change under it.
    if (UpdateZustand.DownloadLaeuft)
        return;
    UpdateTextLaden();
    UpdateTextAnzeigen();
}

bool TFormUpdates::UpdateTextLaden() {
    if (UpdateZustand.DownloadLaeuft)
        return false;
    if (EditBenutzer->text().isEmpty()) {
        Zugangsfehler(EditBenutzer, QStringLiteral("Bitte geben Sie erst einen Benutzernamen ein!"));
        return false;
    }
    if (EditPasswort->text().isEmpty()) {
        Zugangsfehler(EditPasswort, QStringLiteral("Bitte geben Sie erst ein Passwort ein!"));
        return false;
    }
    TDmHttpClient client;
    client.Username = EditBenutzer->text();
    client.Password = EditPasswort->text();
    client.UserAgent = QStringLiteral("Taveno");
    try {
        // The local copy is written into the download folder, so the folder is created first.
        OrdnerPfadAnlegen(UpdateZustand.DownloadOrdner);
        // Any status other than 200 counts as failure, even if a body was written.
        return client.GetInDatei(UpdateZustand.TextUrl, UpdateZustand.LokaleKopie).StatusCode == 200;
    } catch (const std::exception& e) {
        MessageDlg(VerbindungsfehlerText(e), MessageKind::Error, mbOK);
        return false;
    }
}

void TFormUpdates::UpdateTextAnzeigen() {
    TUpdateZustand& z = UpdateZustand;
    // Cleared before any early return, so a missing copy or a rejected name never leaves an older
    // setup ready for download.
    z.SetupName.clear();
    z.SetupBemerkung.clear();
    if (!QFileInfo(z.LokaleKopie).isFile())
        return;
    const TUpdateText text = UpdateTextAuswerten(z.LokaleKopie, BundeslandKuerzel(Grunddaten.Bundesland));
    QString setup = text.Setup;
    if (CheckBoxUser->isChecked())
        setup = SetupNameOhneAdministrator(setup);
    LabelVersionNeu->setText(text.Version + QStringLiteral(" (") + text.Datum + QStringLiteral(")"));
    // A name from the server that is no bare file name is never used as one.
    if (!SetupNameZulaessig(setup)) {
        LabelSetup->hide();
        ButtonHerunterladen->hide();
        return;
    }
    z.SetupName = setup;
    z.SetupBemerkung = text.Bemerkung;
    LabelSetup->setText(setup + QStringLiteral(" (") + text.Bemerkung + QStringLiteral(")"));
    LabelSetup->show();
    ButtonHerunterladen->show();
}

void TFormUpdates::InstallierteVersionAnzeigen() {
    const QString version = InstallierteVersionLesen(UpdateZustand.VersionDatei);
    // An empty result keeps whatever the label showed before.
    if (!version.isEmpty())
        LabelVersionInstalliert->setText(version);
}

void TFormUpdates::Herunterladen() {
    TUpdateZustand& z = UpdateZustand;
    // The setup name is checked again, since it may have changed since the button was shown.
    if (z.DownloadLaeuft || !SetupNameZulaessig(z.SetupName))
        return;
    // A cancel left over from an earlier download must not stop this one.
    z.Abbrechen = false;
    const QString ziel = z.DownloadOrdner + QLatin1Char('/') + z.SetupName;
    // Set before the transfer so that Suchen, a second download and closing are refused while it
    // runs.
    z.DownloadLaeuft = true;
    const bool ok = UpdateSetupHerunterladen(ziel);
    if (ok) {
        if (MessageDlg(QStringLiteral("Update wird installiert."), MessageKind::Information, mbOKCancel) == mrOk) {
            // The running flag is cleared before the dialog is accepted; SetupZurueck is what
            // UpdateAssistentAufrufen hands back.
            DownloadBeenden();
            InstallPfadEintragen();
            z.SetupZurueck = ziel;
            accept();
            return;
        }
    } else if (z.Abbrechen) {
        // Only a cancelled download removes its partial files; after any other failure they stay
        // in the folder.
        DateiEntfernen(ziel);
        DateiEntfernen(ziel + QStringLiteral(".sig"));
    }
    DownloadBeenden();
}

void TFormUpdates::DownloadBeenden() {
    PanelFortschritt->hide();
    UpdateZustand.DownloadLaeuft = false;
}

bool TFormUpdates::UpdateSetupHerunterladen(const QString& aZiel) {
    TUpdateZustand& z = UpdateZustand;
    const QString url = z.SetupUrlBasis + z.SetupName;
    LabelStatus->clear();
    // Progress and totals are reset so a previous download's numbers never show.
    z.Gesamt = 0;
    z.Empfangen = 0;
    Gauge->setValue(0);

    TQvHttpClient client;
    client.Username = EditBenutzer->text();
    client.Password = EditPasswort->text();
    client.QvHTTPClientReceiveData = [this](qint64 empfangen) { Fortschritt(empfangen); };

    THttpAntwort kopf;
    try {
        // The HEAD request checks the credentials and gives the length for the gauge before any
        // file is written.
        kopf = client.Head(url);
    } catch (const std::exception& e) {
        MessageDlg(VerbindungsfehlerText(e), MessageKind::Error, mbOK);
        return false;
    }
    if (kopf.StatusCode == 401) {
        Zugangsfehler(EditBenutzer, QStringLiteral("Die Zugangsdaten sind ungültig!"));
        return false;
    }

    // Credentials are stored only once the server has not answered 401.
    ZugangsdatenSpeichern();
    z.Gesamt = kopf.ContentLength;
    // The length is clamped into the int range. For example, 5 GB becomes INT_MAX, and an unknown
    // length of -1 becomes 0, which gives a 0..0 range.
    Gauge->setRange(0, int(qBound(qint64(0), z.Gesamt, qint64(INT_MAX))));
    PanelFortschritt->show();
    bool ok = false;
    // The pointer to the local client lets DownloadAbbrechen reach it; it is reset on both exits,
    // before the client goes out of scope.
    m_client = &client;
    try {
        ok = client.GetInDatei(url, aZiel).StatusCode == 200;
        // The signature travels beside the setup; without it the setup never starts.
        if (ok && !z.Abbrechen &&
            client.GetInDatei(url + QStringLiteral(".sig"), aZiel + QStringLiteral(".sig")).StatusCode != 200)
            DateiEntfernen(aZiel + QStringLiteral(".sig"));
    } catch (const std::exception&) {
        // A transfer exception shows no message here, and the caller treats the result like any
        // failure.
        m_client = nullptr;
        return false;
    }
    m_client = nullptr;
    LabelStatus->setText(kFertig);
    LabelSpeed->setText(kFertig);
    // A cancelled download counts as failed even when the server answered 200.
    return ok && !z.Abbrechen;
}

void TFormUpdates::Fortschritt(qint64 aEmpfangen) {
    TUpdateZustand& z = UpdateZustand;
    z.Empfangen = aEmpfangen;
    // The value is clamped to the gauge's maximum, so a length of 0 or an overlong body cannot
    // overflow it.
    Gauge->setValue(int(qBound(qint64(0), aEmpfangen, qint64(Gauge->maximum()))));
    LabelStatus->setText(DateigroesseText(aEmpfangen) + QStringLiteral("/") + DateigroesseText(z.Gesamt));
    // The download blocks; processing events here is what lets the cancel button and its
    // confirmation run at all.
    QCoreApplication::processEvents();
    if (z.Abbrechen && m_client)
        m_client->Abbrechen();
}

void TFormUpdates::DownloadAbbrechen() {
    // Anything but Yes leaves the download running.
    if (MessageDlg(QStringLiteral("Download abbrechen?"), MessageKind::Confirmation, mbYesNo) != mrYes)
        return;
    UpdateZustand.Abbrechen = true;
    // Ends a stalled transfer, too, not only at the next block received.
    if (m_client)
        m_client->Abbrechen();
}

// A storage failure is shown and not passed on, so closing and downloading go ahead.
void TFormUpdates::ZugangsdatenSpeichern() {
    try {
        UpdateZugangsdatenSpeichern(EditBenutzer->text(), EditPasswort->text());
    } catch (const Fehler& f) {
        MessageDlg(f.text(), MessageKind::Error, mbOK);
    }
}

bool TFormUpdates::SchliessenErlaubt() {
    // The window cannot close during a transfer; otherwise the credentials are stored on every
    // close.
    if (UpdateZustand.DownloadLaeuft)
        return false;
    ZugangsdatenSpeichern();
    return true;
}

void UpdateAssistentAufrufen(int aModul, QString& aSetupDatei) {
    // The download folder must exist before the dialog offers to open it or writes into it.
    OrdnerPfadAnlegen(PfadUpdatesDownload);
    UpdateZustand.Modul = aModul;
    // The result is empty unless a setup is confirmed during this or an earlier run.
    aSetupDatei.clear();
    {
        TFormUpdates form;
        QString benutzer, passwort;
        UpdateZugangsdatenLesen(benutzer, passwort);
        form.EditBenutzer->setText(benutzer);
        form.EditPasswort->setText(passwort);
        // Starts with the non-beta setting, matching the unchecked beta box.
        UpdateModulSetzen(false);
        form.InstallierteVersionAnzeigen();
        try {
            InstallIniSchreiben(UpdateZustand.DownloadOrdner);
        } catch (const Fehler&) {
            // The record only helps the setup find the installation.
        }
        // The inner block destroys the form before the result is read.
        FensterAusfuehren(form);
    }
    aSetupDatei = UpdateZustand.SetupZurueck;
}
