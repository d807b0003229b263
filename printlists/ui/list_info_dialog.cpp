/*
 * Shows one print-list record in a dialog and writes the user's edits back. Anzeigen copies the
 * record's original name, user name, description and category into the fields, and shows dlVisible
 * as the inverted "inaktiv" box. Uebernehmen writes back only the visibility, user name and
 * description. DrucklisteInfoBearbeiten chains the two around a modal run, so the record changes
 * only when the dialog is accepted.
 */
#include "printlists/ui/list_info_dialog.h"

#include "foundation/text/text_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/ok_cancel_row.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace drucklisten {

TFormInfoDruckliste::TFormInfoDruckliste(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormInfoDruckliste"));
    setWindowTitle(QStringLiteral("Informationen zur Druckliste"));
    EditNameOriginal = Benannt(new QLineEdit(this), "EditNameOriginal");
    // The original name, description and category are read-only; only the user name and the
    // inactive box can be edited.
    EditNameOriginal->setReadOnly(true);
    EditNameBenutzer = Benannt(new QLineEdit(this), "EditNameBenutzer");
    MemoBeschreibung = Benannt(new QPlainTextEdit(this), "MemoBeschreibung");
    MemoBeschreibung->setReadOnly(true);
    EditKategorie = Benannt(new QLineEdit(this), "EditKategorie");
    EditKategorie->setReadOnly(true);
    CheckBoxInaktiv = Benannt(new QCheckBox(QStringLiteral("inaktiv"), this), "CheckBoxInaktiv");
    QHBoxLayout* knoepfe =
        OkAbbrechenZeile(this, ButtonOk, ButtonAbbrechen, {.OkText = QStringLiteral("Ok"), .OkAnnehmen = true});

    auto* felder = new QFormLayout;
    felder->addRow(QStringLiteral("Originalname:"), EditNameOriginal);
    felder->addRow(QStringLiteral("Benutzername:"), EditNameBenutzer);
    felder->addRow(QStringLiteral("Beschreibung:"), MemoBeschreibung);
    felder->addRow(QStringLiteral("Kategorie:"), EditKategorie);
    felder->addRow(QString(), CheckBoxInaktiv);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(felder);
    layout->addLayout(knoepfe);
    FormularEinrichten(300, 420);
}

void TFormInfoDruckliste::Anzeigen(const tRecDruckliste& aListe) {
    EditNameOriginal->setText(aListe.dlText);
    EditNameBenutzer->setText(aListe.dlTextBenutzer);
    MemoBeschreibung->setPlainText(aListe.dlBeschreibung);
    EditKategorie->setText(aListe.dlKategorie);
    // Inactive is the inverse of dlVisible: a visible list shows the box cleared.
    CheckBoxInaktiv->setChecked(!aListe.dlVisible);
}

void TFormInfoDruckliste::Uebernehmen(tRecDruckliste& aListe) const {
    // dlText and dlKategorie are left as they were.
    aListe.dlVisible = !CheckBoxInaktiv->isChecked();
    // As the settings give it back: they drop blanks at the ends of a value when read.
    aListe.dlTextBenutzer = TextBeschneiden(EditNameBenutzer->text());
    aListe.dlBeschreibung = MemoBeschreibung->toPlainText();
}

bool DrucklisteInfoBearbeiten(tRecDruckliste& aListe) {
    TFormInfoDruckliste fenster;
    fenster.Anzeigen(aListe);
    // On cancel the function returns before Uebernehmen, leaving aListe untouched.
    if (FensterAusfuehren(fenster) != QDialog::Accepted)
        return false;
    fenster.Uebernehmen(aListe);
    return true;
}

} // namespace drucklisten
