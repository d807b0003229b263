/*
 * Builds the modal dialog for encrypting year files: a checkbox for AES and one for a
 * verify-on-save check, each with an indented note, plus a red warning and a rights note. The
 * constructor leaves enabling and visibility unset. SicherheitEinstellungenZeigen sets
 * FDarfAendern and the checkboxes from the stored values, and only then calls
 * SteuerelementeAktualisieren. OK hands both the stored and the chosen values to
 * SicherheitAendern; only a successful change closes the dialog.
 */
#include "launcher/ui/security_settings_window.h"

#include "foundation/core/confirmations.h"
#include "foundation/crypto/maker_key.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/ok_cancel_row.h"
#include "launcher/security_settings.h"
#include "launcher/ui/admin_window_helpers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* Hinweis(const char* aName, const QString& aText, QWidget* aEltern) {
    auto* label = new QLabel(aText, aEltern);
    label->setObjectName(QString::fromLatin1(aName));
    label->setWordWrap(true);
    // The 20-pixel left margin sets each note under its checkbox's text rather than under the box
    // itself.
    label->setContentsMargins(20, 0, 0, 0);
    return label;
}

} // namespace

TFormSicherheitEinstellungen::TFormSicherheitEinstellungen(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormSicherheitEinstellungen"));
    setWindowTitle(QStringLiteral("Sicherheitseinstellungen"));
    GroupBoxJahrgang = new QGroupBox(QStringLiteral("Jahrgangsdateien (Oberstufe)"), this);
    GroupBoxJahrgang->setObjectName(QStringLiteral("GroupBoxJahrgang"));
    CheckBoxAes =
        new QCheckBox(QStringLiteral("Jahrgangsdateien und Sicherungen mit AES-256 verschlüsseln"), GroupBoxJahrgang);
    CheckBoxAes->setObjectName(QStringLiteral("CheckBoxAes"));
    LabelAesHinweis = Hinweis("LabelAesHinweis",
                              QStringLiteral("Erst einschalten, wenn alle Arbeitsplätze aktualisiert sind. Ältere "
                                             "Programmversionen können solche Dateien nicht öffnen."),
                              GroupBoxJahrgang);
    LabelHerstellerHinweis =
        Hinweis("LabelHerstellerHinweis",
                QStringLiteral("Bei vergessenem Passwort können die Daten durch Taveno wiederhergestellt werden."),
                GroupBoxJahrgang);
    CheckBoxGegenprobe =
        new QCheckBox(QStringLiteral("Verschlüsselte Dateien beim Speichern prüfen (Gegenprobe)"), GroupBoxJahrgang);
    CheckBoxGegenprobe->setObjectName(QStringLiteral("CheckBoxGegenprobe"));
    LabelGegenprobeHinweis = Hinweis(
        "LabelGegenprobeHinweis",
        QStringLiteral("Jede Datei wird vor dem Ersetzen zur Probe entschlüsselt und mit dem Original verglichen. "
                       "Bei einem Fehler bleibt die alte Datei erhalten."),
        GroupBoxJahrgang);
    LabelWarnung =
        Hinweis("LabelWarnung",
                QStringLiteral("In dieser Programmversion ist kein Herstellerschlüssel hinterlegt; verschlüsselte "
                               "Jahrgangsdateien können so nicht gespeichert werden. Bitte verwenden Sie eine "
                               "aktuelle Programmversion."),
                GroupBoxJahrgang);
    // The warning belongs to no single checkbox, so it drops the indent and starts at the group's
    // edge.
    LabelWarnung->setContentsMargins(0, 0, 0, 0);
    // Stays hidden until SteuerelementeAktualisieren finds AES switched on and no maker key
    // present.
    LabelWarnung->hide();
    auto* gruppe = new QVBoxLayout(GroupBoxJahrgang);
    for (QWidget* w : {static_cast<QWidget*>(CheckBoxAes), static_cast<QWidget*>(LabelAesHinweis),
                       static_cast<QWidget*>(LabelHerstellerHinweis), static_cast<QWidget*>(CheckBoxGegenprobe),
                       static_cast<QWidget*>(LabelGegenprobeHinweis), static_cast<QWidget*>(LabelWarnung)})
        gruppe->addWidget(w);
    gruppe->addStretch();

    LabelRechte = InstallationsHinweisErzeugen(this);
    QHBoxLayout* knoepfe = OkAbbrechenZeile(this, ButtonOk, ButtonAbbrechen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBoxJahrgang, 1);
    layout->addWidget(LabelRechte);
    layout->addLayout(knoepfe);

    // clicked fires only on user clicks, not on setChecked, which is why the initial state needs
    // the explicit refresh in SicherheitEinstellungenZeigen.
    connect(CheckBoxAes, &QCheckBox::clicked, this, [this] { SteuerelementeAktualisieren(); });
    connect(ButtonOk, &QPushButton::clicked, this, [this] { OkClick(); });
    FormularEinrichten(354, 560);
    LabelFarbeSetzen(LabelWarnung, StilRot(this));
    FormStilAnpassen(this);
}

void TFormSicherheitEinstellungen::SteuerelementeAktualisieren() {
    const bool aes = CheckBoxAes->isChecked();
    CheckBoxAes->setEnabled(FDarfAendern);
    // The verify option only matters with AES on. With AES off it is greyed out but keeps its
    // checked state, and OkClick still passes that state on.
    CheckBoxGegenprobe->setEnabled(FDarfAendern && aes);
    LabelGegenprobeHinweis->setEnabled(FDarfAendern && aes);
    // This note depends only on the AES switch, not on rights, so a user who may not change
    // anything still sees it active while encryption is on.
    LabelHerstellerHinweis->setEnabled(aes);
    LabelWarnung->setVisible(aes && !HerstellerSchluesselVorhanden());
    LabelRechte->setVisible(!FDarfAendern);
    ButtonOk->setEnabled(FDarfAendern);
}

void TFormSicherheitEinstellungen::OkClick() {
    if (!FDarfAendern)
        return;
    // The old values come from the store and the new ones from the boxes. For example, stored AES
    // off and the box ticked means encryption is being switched on.
    if (!SicherheitAendern(JahrgangAesLesen(), AesGegenprobeLesen(), CheckBoxAes->isChecked(),
                           CheckBoxGegenprobe->isChecked())) {
        // On failure the dialog stays open with the boxes as chosen, so the user can try again or
        // cancel.
        FehlerMeldung(SicherheitFehlerText());
        return;
    }
    accept();
}

void SicherheitEinstellungenZeigen(bool aDarfAendern) {
    TFormSicherheitEinstellungen fenster;
    // Must be set before SteuerelementeAktualisieren, which reads it for every enable state it
    // sets.
    fenster.FDarfAendern = aDarfAendern;
    fenster.CheckBoxAes->setChecked(JahrgangAesLesen());
    fenster.CheckBoxGegenprobe->setChecked(AesGegenprobeLesen());
    fenster.SteuerelementeAktualisieren();
    FensterAusfuehren(fenster);
}
