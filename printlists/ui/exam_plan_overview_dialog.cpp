/*
 * Builds the settings dialog of the overview matrix on the base class's basic settings page, with
 * a group of general controls and a group of four colour buttons. The overrides Anzeigen,
 * VorgabenAnzeigen and Speichern move a TGesamtEinstellungen between the settings file at m_datei
 * (or the defaults) and the controls. Zeigen fills the controls and Werte reads them back. The
 * four colours are kept in members rather than in controls, so they reach Werte only through what
 * Zeigen or a colour button's dialog put there. GesamtEinstellungenBearbeiten runs the dialog
 * modally on a file path and reports whether it was accepted.
 */
#include "printlists/ui/exam_plan_overview_dialog.h"

#include "foundation/core/dialogs.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/typed_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace drucklisten {

namespace {

// Every sized field is made here. Each accepts whole numbers from 1 up to its own maximum aBis,
// with limits taken from TFeldGrenzen::Zahl under the label aFeld; aName becomes the object name.
QSpinBox* GesamtSpin(QWidget* aEltern, const char* aName, const QString& aFeld, int aBis) {
    return Zahlfeld(aEltern, QString::fromLatin1(aName), TFeldGrenzen::Zahl(aFeld, 1, aBis));
}

// Upper limit of the three millimetre fields (both column widths and the row height); the column
// count and font size use kGesamtMaxSpalten and kGesamtMaxSchrift instead.
constexpr int kGesamtDialogMaxMm = 999;

} // namespace

TFormPruefungsplanGesamtEinst::TFormPruefungsplanGesamtEinst(const QString& aDatei, QWidget* parent)
    : TPruefungslisteEinstDialog(QStringLiteral("FormPruefungsplanGesamtEinst"),
                                 QStringLiteral("Prüfungsplan Gesamtübersicht"), parent),
      m_datei(aDatei) {
    auto* allgemein = Benannt(new QGroupBox(QStringLiteral("Allgemeine Einstellungen"), SeiteGrundeinstellungen),
                              "GroupBoxAllgemein");
    CheckBoxFachStattKurs =
        Benannt(new QCheckBox(QStringLiteral("Angabe Fach statt Kurs"), allgemein), "CheckBoxFachStattKurs");
    CheckBoxSeitenzahlen =
        Benannt(new QCheckBox(QStringLiteral("Seitenzahlen am unteren Rand"), allgemein), "CheckBoxSeitenzahlen");
    ComboBoxAusrichtung = Benannt(new QComboBox(allgemein), "ComboBoxAusrichtung");
    // The item order is the stored value: index 0 is "hoch", 1 is "quer", and Werte saves the
    // index.
    ComboBoxAusrichtung->addItems({QStringLiteral("hoch"), QStringLiteral("quer")});
    ComboBoxFormat = Benannt(new QComboBox(allgemein), "ComboBoxFormat");
    // Likewise index 0 is A4 and index 1 is A3.
    ComboBoxFormat->addItems({QStringLiteral("A4"), QStringLiteral("A3")});
    SpinEditSpalten = GesamtSpin(allgemein, "SpinEditSpalten", QStringLiteral("Spalten pro Seite"), kGesamtMaxSpalten);
    SpinEditBreiteKopfspalte =
        GesamtSpin(allgemein, "SpinEditBreiteKopfspalte", QStringLiteral("Breite Kopfspalte (mm)"), kGesamtDialogMaxMm);
    SpinEditBreiteLeistenspalte = GesamtSpin(allgemein, "SpinEditBreiteLeistenspalte",
                                             QStringLiteral("Breite Leistenspalte (mm)"), kGesamtDialogMaxMm);
    SpinEditHoeheZeile =
        GesamtSpin(allgemein, "SpinEditHoeheZeile", QStringLiteral("Zeilenhöhe (mm)"), kGesamtDialogMaxMm);
    SpinEditSchriftgroesse =
        GesamtSpin(allgemein, "SpinEditSchriftgroesse", QStringLiteral("Schriftgröße"), kGesamtMaxSchrift);
    auto* form = new QFormLayout(allgemein);
    form->addRow(CheckBoxFachStattKurs);
    form->addRow(CheckBoxSeitenzahlen);
    form->addRow(QStringLiteral("Ausrichtung:"), ComboBoxAusrichtung);
    form->addRow(QStringLiteral("Format:"), ComboBoxFormat);
    form->addRow(QStringLiteral("Spalten pro Seite:"), SpinEditSpalten);
    form->addRow(QStringLiteral("Breite Kopfspalte (mm):"), SpinEditBreiteKopfspalte);
    form->addRow(QStringLiteral("Breite Leistenspalte (mm):"), SpinEditBreiteLeistenspalte);
    form->addRow(QStringLiteral("Zeilenhöhe (mm):"), SpinEditHoeheZeile);
    form->addRow(QStringLiteral("Schriftgröße:"), SpinEditSchriftgroesse);

    auto* farben = Benannt(new QGroupBox(QStringLiteral("Farben"), SeiteGrundeinstellungen), "GroupBoxFarben");
    auto* farbForm = new QFormLayout(farben);
    // Makes one colour row: a named button in the colour form whose click opens the colour dialog
    // on the member passed as aFarbe. The handler keeps a reference to that member, so a chosen
    // colour lands straight in it, and with this dialog as context the connection ends with the
    // dialog.
    auto farbKnopf = [this, farben, farbForm](const char* aName, const QString& aText, TColor& aFarbe) {
        auto* knopf = BenannterKnopf(QStringLiteral("Farbe..."), QString::fromLatin1(aName), farben);
        farbForm->addRow(aText, knopf);
        connect(knopf, &QPushButton::clicked, this, [this, knopf, &aFarbe] { FarbeWaehlen(knopf, aFarbe); });
        return knopf;
    };
    ButtonFarbeKopf1 = farbKnopf("ButtonFarbeKopf1", QStringLiteral("Farbe 1 Kopfspalte/Kopfzeile:"), m_farbeKopf1);
    ButtonFarbeKopf2 = farbKnopf("ButtonFarbeKopf2", QStringLiteral("Farbe 2 Kopfspalte/Kopfzeile:"), m_farbeKopf2);
    ButtonFarbeZeilePruefung =
        farbKnopf("ButtonFarbeZeilePruefung", QStringLiteral("Farbe Zeile <Prüfung>:"), m_farbePruefung);
    ButtonTextFarbeZeileSchueler =
        farbKnopf("ButtonTextFarbeZeileSchueler", QStringLiteral("Textfarbe Zeile <Schüler>:"), m_textFarbe);

    // The stretch after both groups keeps them at the top of the page.
    SeitenLayout()->addWidget(allgemein);
    SeitenLayout()->addWidget(farben);
    SeitenLayout()->addStretch();
    Fertig();
}

// Reads the controls at call time; the combo boxes give their indices, and the colours come from
// the members, not from the buttons.
TGesamtEinstellungen TFormPruefungsplanGesamtEinst::Werte() const {
    TGesamtEinstellungen w;
    w.FachStattKurs = CheckBoxFachStattKurs->isChecked();
    w.Seitenzahlen = CheckBoxSeitenzahlen->isChecked();
    w.Ausrichtung = ComboBoxAusrichtung->currentIndex();
    w.Format = ComboBoxFormat->currentIndex();
    w.SpaltenProSeite = SpinEditSpalten->value();
    w.BreiteKopfspalte = SpinEditBreiteKopfspalte->value();
    w.BreiteLeistenspalte = SpinEditBreiteLeistenspalte->value();
    w.HoeheZeile = SpinEditHoeheZeile->value();
    w.Schriftgroesse = SpinEditSchriftgroesse->value();
    w.FarbeKopf1 = m_farbeKopf1;
    w.FarbeKopf2 = m_farbeKopf2;
    w.FarbeZeilePruefung = m_farbePruefung;
    w.TextFarbeZeileSchueler = m_textFarbe;
    return w;
}

void TFormPruefungsplanGesamtEinst::Speichern() {
    GesamtEinstellungenSchreiben(m_datei, Werte());
}

void TFormPruefungsplanGesamtEinst::Anzeigen() {
    Zeigen(GesamtEinstellungenLesen(m_datei));
}

void TFormPruefungsplanGesamtEinst::VorgabenAnzeigen() {
    Zeigen(TGesamtEinstellungen{});
}

void TFormPruefungsplanGesamtEinst::Zeigen(const TGesamtEinstellungen& w) {
    CheckBoxFachStattKurs->setChecked(w.FachStattKurs);
    CheckBoxSeitenzahlen->setChecked(w.Seitenzahlen);
    // Any stored orientation other than 0 shows as "quer" and any format other than 1 shows as A4.
    // For example, a stored 2 in both shows quer and A4, and is saved back as 1 and 0.
    ComboBoxAusrichtung->setCurrentIndex(w.Ausrichtung == 0 ? 0 : 1);
    ComboBoxFormat->setCurrentIndex(w.Format == 1 ? 1 : 0);
    // QSpinBox clamps a value outside its range, so an out-of-range stored value is shown, and
    // then saved, at the nearest limit.
    SpinEditSpalten->setValue(w.SpaltenProSeite);
    SpinEditBreiteKopfspalte->setValue(w.BreiteKopfspalte);
    SpinEditBreiteLeistenspalte->setValue(w.BreiteLeistenspalte);
    SpinEditHoeheZeile->setValue(w.HoeheZeile);
    SpinEditSchriftgroesse->setValue(w.Schriftgroesse);
    // The members take the colours before the buttons are painted, so Werte returns the shown
    // colours even if the user picks none.
    m_farbeKopf1 = w.FarbeKopf1;
    m_farbeKopf2 = w.FarbeKopf2;
    m_farbePruefung = w.FarbeZeilePruefung;
    m_textFarbe = w.TextFarbeZeileSchueler;
    FarbeZeigen(ButtonFarbeKopf1, m_farbeKopf1);
    FarbeZeigen(ButtonFarbeKopf2, m_farbeKopf2);
    FarbeZeigen(ButtonFarbeZeilePruefung, m_farbePruefung);
    FarbeZeigen(ButtonTextFarbeZeileSchueler, m_textFarbe);
}

// Works on a copy: when chooseColor returns false, the member and the button keep their colour;
// otherwise both take the choice.
void TFormPruefungsplanGesamtEinst::FarbeWaehlen(QPushButton* aKnopf, TColor& aFarbe) {
    TColor farbe = aFarbe;
    if (!DialogFacility::instance().chooseColor(farbe))
        return;
    aFarbe = farbe;
    FarbeZeigen(aKnopf, farbe);
}

void TFormPruefungsplanGesamtEinst::FarbeZeigen(QPushButton* aKnopf, TColor aFarbe) {
    // QColor::name gives the #rrggbb form, which the style sheet sets as the button's background.
    aKnopf->setStyleSheet(QStringLiteral("background-color: %1").arg(ZuQColor(aFarbe).name()));
}

bool GesamtEinstellungenBearbeiten(const QString& aDatei) {
    TFormPruefungsplanGesamtEinst dialog(aDatei);
    return FensterAusfuehren(dialog) == QDialog::Accepted;
}

} // namespace drucklisten
