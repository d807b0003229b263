/*
 * Builds and runs the modal network settings window, which has two groups. The first chooses
 * whether the user's working folder lies in the given path or in the installation folder. The
 * second holds five tool buttons for the shared data folder, each with a label beside it.
 * ModulEinstellungenZeigen reads the settings into the globals PfadInstall, PfadDaten and
 * NetzSchreibbar, then calls Fuellen to copy them into the widgets. OkClick writes the choice back
 * only when the settings are writable and the user may change the installation. Failures of the
 * settings helpers arrive as Fehler exceptions and are caught in each handler.
 */
#include "launcher/ui/network_settings_window.h"

#include "foundation/core/confirmations.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/files/paths.h"
#include "foundation/files/suite_helpers.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/ok_cancel_row.h"
#include "foundation/users/user_session.h"
#include "launcher/data_folder_commands.h"
#include "launcher/launcher_state.h"
#include "launcher/network_settings.h"
#include "launcher/ui/admin_window_helpers.h"
#include "launcher/user_rights.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Creates a label owned by aEltern and gives it the object name aName, read as Latin-1.
QLabel* netzLabel(const char* aName, const QString& aText, QWidget* aEltern) {
    auto* label = new QLabel(aText, aEltern);
    label->setObjectName(QString::fromLatin1(aName));
    return label;
}

// Same as netzLabel, for a push button.
QPushButton* netzKnopf(const char* aName, const QString& aText, QWidget* aEltern) {
    auto* knopf = new QPushButton(aText, aEltern);
    knopf->setObjectName(QString::fromLatin1(aName));
    return knopf;
}

// A speed button with its label in the next column of the data folder's grid.
QToolButton* netzSpeedButton(QGridLayout* aGitter, const char* aName, QStyle::StandardPixmap aBild, QLabel*& aLabel,
                             const char* aLabelName, const QString& aText) {
    // The grid must already be installed on its widget, since that widget becomes the button's
    // parent and supplies the icon's style; DatenBauen creates the grid on GroupBoxDaten first.
    QWidget* eltern = aGitter->parentWidget();
    auto* knopf = new QToolButton(eltern);
    knopf->setObjectName(QString::fromLatin1(aName));
    knopf->setIcon(eltern->style()->standardIcon(aBild));
    knopf->setFixedSize(28, 28);
    aLabel = netzLabel(aLabelName, aText, eltern);
    // rowCount is the next free row. After LabelDatenpfad in row 0, the first call places its
    // button and label in row 1, the next in row 2, and so on, so the buttons stack in the order
    // they are created.
    const int zeile = aGitter->rowCount();
    aGitter->addWidget(knopf, zeile, 0);
    aGitter->addWidget(aLabel, zeile, 1);
    return knopf;
}

void netzFett(QLabel* aLabel) {
    QFont f = aLabel->font();
    f.setBold(true);
    aLabel->setFont(f);
}

} // namespace

// Both groups must be built first, because the layout below and every connect use the widgets they
// create.
TFormModulEinstellungen::TFormModulEinstellungen(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormModulEinstellungen"));
    setWindowTitle(QStringLiteral("Einstellungen des Quorvants"));
    ArbeitspfadBauen();
    DatenBauen();

    // OkAbbrechenZeile supplies ButtonOk and ButtonAbbrechen, which are connected further down;
    // "Vorgabe" is inserted in front of them and "Hilfe" is appended after them.
    QHBoxLayout* knoepfe = OkAbbrechenZeile(this, ButtonOk, ButtonAbbrechen);
    ButtonHilfe = netzKnopf("ButtonHilfe", QStringLiteral("Hilfe"), this);
    ButtonVorgabe = netzKnopf("ButtonVorgabe", QStringLiteral("Vorgabe"), this);
    knoepfe->insertWidget(0, ButtonVorgabe);
    knoepfe->addWidget(ButtonHilfe);

    LabelRechte = InstallationsHinweisErzeugen(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBoxArbeitspfad);
    layout->addWidget(GroupBoxDaten);
    layout->addStretch();
    layout->addWidget(LabelRechte);
    layout->addLayout(knoepfe);

    // The warning appears on every click of this radio button, even if it is already checked; the
    // choice itself is kept.
    connect(RadioButtonInstall, &QRadioButton::clicked, this, [] {
        MessageDlg(QStringLiteral("Sollte ausschließlich für Installation auf USB-Stick benutzt werden!"),
                   MessageKind::Warning, mbOK);
    });
    // Opens the folder whose path Fuellen last put into the label.
    connect(Button1, &QPushButton::clicked, this, [this] { VerzeichnisAnzeigen(LabelArbeitsverzeichnis->text()); });
    connect(SpeedButtonHilfe, &QToolButton::clicked, this,
            [] { InfoTextOeffnen(QStringLiteral("QvDatenverzeichnis.txt")); });
    // The copy gets a callback that processes pending events, so the window keeps responding while
    // the copy runs.
    connect(SpeedButtonKopieren, &QToolButton::clicked, this,
            [] { DatenverzeichnisKopieren([] { QCoreApplication::processEvents(); }); });
    connect(SpeedButtonDatenTxt, &QToolButton::clicked, this, [] { DatenTxtOeffnen(); });
    // After the rereading, the label is refreshed from the global PfadDaten.
    connect(SpeedButtonNeuEinlesen, &QToolButton::clicked, this, [this] {
        DatenpfadNeuEinlesen();
        LabelDatenpfad->setText(PfadDaten);
    });
    connect(SpeedButtonLoeschen, &QToolButton::clicked, this, [this] { LoeschenClick(); });
    connect(ButtonOk, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(ButtonHilfe, &QPushButton::clicked, this,
            [this] { HandbuchOeffnen(this, 0, QStringLiteral("Netzeinstellungen")); });
    connect(ButtonVorgabe, &QPushButton::clicked, this, [this] { VorgabeClick(); });

    FormularEinrichten(537, 839);
    // Colours the USB-stick hint in the form's red style.
    LabelFarbeSetzen(LabelInstallHinweis, StilRot(this));
    FormStilAnpassen(this);
}

// Both radio buttons share GroupBoxArbeitspfad as parent, so checking one unchecks the other. The
// default set here is replaced by Fuellen, which sets both from PfadInstall.
void TFormModulEinstellungen::ArbeitspfadBauen() {
    GroupBoxArbeitspfad = new QGroupBox(this);
    GroupBoxArbeitspfad->setObjectName(QStringLiteral("GroupBoxArbeitspfad"));
    RadioButtonPfad = new QRadioButton(QStringLiteral("im angegebenen Pfad (Standard)"), GroupBoxArbeitspfad);
    RadioButtonPfad->setObjectName(QStringLiteral("RadioButtonPfad"));
    RadioButtonPfad->setChecked(true);
    LabelArbeitsverzeichnis = netzLabel("LabelArbeitsverzeichnis", QString(), GroupBoxArbeitspfad);
    LabelArbeitsverzeichnis->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Button1 = netzKnopf("Button1", QStringLiteral("Verzeichnis öffnen"), GroupBoxArbeitspfad);
    RadioButtonInstall = new QRadioButton(QStringLiteral("im Installationsverzeichnis"), GroupBoxArbeitspfad);
    RadioButtonInstall->setObjectName(QStringLiteral("RadioButtonInstall"));
    LabelInstallHinweis = netzLabel(
        "LabelInstallHinweis", QStringLiteral("(Sollte ausschließlich für Installation auf USB-Stick benutzt werden!)"),
        GroupBoxArbeitspfad);
    netzFett(LabelInstallHinweis);
    LabelInstall = netzLabel("LabelInstall", QString(), GroupBoxArbeitspfad);
    LabelInstall->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Row 0 holds the path radio button, row 1 the working-folder path and its open button, row 2
    // the install radio button with its hint, and row 3 the install path. Column 0 stretches, so
    // the button keeps its own width.
    auto* gitter = new QGridLayout(GroupBoxArbeitspfad);
    gitter->addWidget(RadioButtonPfad, 0, 0, 1, 2);
    gitter->addWidget(LabelArbeitsverzeichnis, 1, 0);
    gitter->addWidget(Button1, 1, 1);
    auto* install = new QHBoxLayout;
    install->addWidget(RadioButtonInstall);
    install->addWidget(LabelInstallHinweis);
    install->addStretch();
    gitter->addLayout(install, 2, 0, 1, 2);
    gitter->addWidget(LabelInstall, 3, 0, 1, 2);
    gitter->setColumnStretch(0, 1);
    gitter->setContentsMargins(20, 12, 12, 12);
}

// The bold data path spans row 0; the five tool buttons follow in rows 1 to 5, and column 1
// stretches so their labels take the remaining width.
void TFormModulEinstellungen::DatenBauen() {
    GroupBoxDaten = new QGroupBox(QStringLiteral("Datenverzeichnis"), this);
    GroupBoxDaten->setObjectName(QStringLiteral("GroupBoxDaten"));
    LabelDatenpfad = netzLabel("LabelDatenpfad", QString(), GroupBoxDaten);
    LabelDatenpfad->setTextInteractionFlags(Qt::TextSelectableByMouse);
    netzFett(LabelDatenpfad);
    auto* gitter = new QGridLayout(GroupBoxDaten);
    gitter->addWidget(LabelDatenpfad, 0, 0, 1, 2);
    SpeedButtonHilfe =
        netzSpeedButton(gitter, "SpeedButtonHilfe", QStyle::SP_DialogHelpButton, LabelHilfe, "LabelHilfe",
                        QStringLiteral("Hilfedatei zur Änderung des Datenverzeichnisses aufrufen"));
    SpeedButtonKopieren = netzSpeedButton(gitter, "SpeedButtonKopieren", QStyle::SP_DialogSaveButton, LabelKopieren,
                                          "LabelKopieren", QStringLiteral("Datenverzeichnis kopieren"));
    SpeedButtonDatenTxt =
        netzSpeedButton(gitter, "SpeedButtonDatenTxt", QStyle::SP_FileDialogDetailedView, LabelDatenTxt,
                        "LabelDatenTxt", QStringLiteral("Datenverzeichnis - Eintrag in \"daten.txt\" ändern"));
    SpeedButtonNeuEinlesen =
        netzSpeedButton(gitter, "SpeedButtonNeuEinlesen", QStyle::SP_BrowserReload, LabelNeuEinlesen,
                        "LabelNeuEinlesen", QStringLiteral("Datenverzeichnis neu einlesen"));
    SpeedButtonLoeschen = netzSpeedButton(gitter, "SpeedButtonLoeschen", QStyle::SP_TrashIcon, LabelLoeschen,
                                          "LabelLoeschen", QStringLiteral("altes Datenverzeichnis löschen"));
    gitter->setColumnStretch(1, 1);
    gitter->setContentsMargins(20, 12, 12, 12);
}

// Reads only the globals, so it can run again after VorgabeClick. The delete button and its label
// are enabled only while the old data folder exists as a directory.
void TFormModulEinstellungen::Fuellen() {
    RadioButtonInstall->setChecked(PfadInstall);
    RadioButtonPfad->setChecked(!PfadInstall);
    LabelArbeitsverzeichnis->setText(ArbeitsverzeichnisText());
    LabelDatenpfad->setText(PfadDaten);
    const bool altesDa = QFileInfo(AltesDatenverzeichnis()).isDir();
    SpeedButtonLoeschen->setEnabled(altesDa);
    LabelLoeschen->setEnabled(altesDa);
    // What changes the installation for everyone; the copy and the look at the folders
    // change nothing there.
    InstallationsRechteZeigen(LabelRechte, {RadioButtonPfad, RadioButtonInstall, SpeedButtonDatenTxt, LabelDatenTxt,
                                            SpeedButtonLoeschen, LabelLoeschen, ButtonOk});
}

// When the settings are not writable or the user lacks the right, the click does nothing and the
// window stays open. The settings are written before the local base path is set, and both use the
// same radio choice.
void TFormModulEinstellungen::OkClick() {
    if (!NetzSchreibbar || !InstallationAendernErlaubt())
        return;
    try {
        NetzEinstellungenSchreiben(RadioButtonInstall->isChecked());
        LokalenBasispfadEinstellen(RadioButtonInstall->isChecked());
    } catch (const ProgrammAbbruch&) {
        return; // its box has been shown
    } catch (const Fehler& f) {
        FehlerMeldung(f.text());
        return;
    }
    accept();
}

// Cancel leaves everything unchanged.
void TFormModulEinstellungen::VorgabeClick() {
    if (MessageDlg(QStringLiteral("Alle Einstellungen werden auf die Standardwerte zurückgesetzt."),
                   MessageKind::Warning, mbOKCancel) != mrOk)
        return;
    try {
        // The widgets are refilled from the globals only when this succeeds; on a Fehler they keep
        // what they showed.
        LokalenBasispfadErmitteln(0);
    } catch (const Fehler&) {
        return; // its box has been shown
    }
    Fuellen();
}

// Disables the button and its label only when the helper reports success; otherwise they stay
// enabled for another attempt.
void TFormModulEinstellungen::LoeschenClick() {
    if (AltesDatenverzeichnisLoeschen()) {
        SpeedButtonLoeschen->setEnabled(false);
        LabelLoeschen->setEnabled(false);
    }
}

// The window is built before the settings are read, so if reading fails the function returns and
// the window is destroyed without ever being shown.
void ModulEinstellungenZeigen() {
    TFormModulEinstellungen fenster;
    fenster.GroupBoxArbeitspfad->setTitle(QStringLiteral("Arbeitsverzeichnis Benutzer ") + Benutzersitzung.FUserName +
                                          QStringLiteral(" (Kein Zugriff für andere Benutzer!)"));
    fenster.LabelInstall->setText(InstallArbeitsverzeichnisText());
    try {
        NetzEinstellungenLesen();
        LokalenBasispfadEinstellen(PfadInstall);
    } catch (const Fehler&) {
        return; // its box has been shown
    }
    // OK is enabled only while the settings are writable; OkClick checks the same flag again.
    fenster.ButtonOk->setEnabled(NetzSchreibbar);
    fenster.Fuellen();
    FensterAusfuehren(fenster);
}
