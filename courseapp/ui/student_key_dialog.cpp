/*
 * Builds the student key dialog with two required name fields and a birth date field, and drives
 * it from SchuelerSchluesselDialog. That function fills the fields from its in/out arguments, runs
 * the dialog modally, and writes the edited values back only when the dialog is accepted. Ok gates
 * acceptance on the field checks, so the caller sees true only after they pass.
 */
#include "courseapp/ui/student_key_dialog.h"

#include "courseapp/core/students_rules.h"
#include "coursedata/master_data_field_limits.h"
#include "foundation/core/clock.h"
#include "foundation/ui/date_field.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/ok_cancel_row.h"
#include "foundation/ui/typed_fields.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormSchluessel::TFormSchluessel(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormSchluessel"));
    setWindowTitle(QStringLiteral("Schülerschlüssel ändern"));
    // Both name limits are made required with Pflichtfeld(), in line with the check that Ok runs
    // before it accepts.
    EditNachname = Textfeld(this, QStringLiteral("EditNachname"), Feldgrenzen::SchuelerNachname().Pflichtfeld());
    EditVorname = Textfeld(this, QStringLiteral("EditVorname"), Feldgrenzen::SchuelerVorname().Pflichtfeld());
    DateTimePickerGeburt = new TDatumsfeld(QStringLiteral("Geburtsdatum"), GeburtsdatumZweck(), this);
    DateTimePickerGeburt->setObjectName(QStringLiteral("DateTimePickerGeburt"));
    const TOkAbbrechenZeile knoepfe = OkAbbrechenZeile(this);
    ButtonOk = knoepfe.Ok;
    ButtonAbbrechen = knoepfe.Abbrechen;
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Nachname:"), EditNachname);
    form->addRow(QStringLiteral("Vorname:"), EditVorname);
    form->addRow(QStringLiteral("Geburtsdatum:"), DateTimePickerGeburt);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(knoepfe.Zeile);
    // OK goes through Ok rather than straight to accept, so the field checks run first.
    connect(ButtonOk, &QPushButton::clicked, this, &TFormSchluessel::Ok);
    FormularEinrichten(150, 320);
}

void TFormSchluessel::Ok() {
    // Both names are the key: an empty one is named, and the dialog stays open; a
    // date typed and not yet taken over counts, and a refused one keeps it open too.
    if (!EingabenPruefen(this))
        return;
    accept();
}

bool SchuelerSchluesselDialog(QString& aNachname, QString& aVorname, QString& aGeburtsdatum) {
    TFormSchluessel dialog;
    dialog.EditNachname->setText(aNachname);
    dialog.EditVorname->setText(aVorname);
    const QDate datum = SchuelerDatum(aGeburtsdatum);
    // An empty or unreadable stored date starts the picker at today instead of at an invalid date.
    // For example, an empty aGeburtsdatum gives isValid() false and so today's date.
    dialog.DateTimePickerGeburt->setDate(datum.isValid() ? datum : Clock::instance().today());
    // Both names empty means a new student, so the title switches. A single given name keeps the
    // change title.
    if (aNachname.isEmpty() && aVorname.isEmpty())
        dialog.setWindowTitle(QStringLiteral("Neuen Schüler anlegen"));
    if (FensterAusfuehren(dialog) != QDialog::Accepted)
        return false;
    aNachname = dialog.EditNachname->text();
    aVorname = dialog.EditVorname->text();
    // The date goes back through SchluesselDatum together with the current moment, which produces
    // the form the header describes.
    aGeburtsdatum = SchluesselDatum(dialog.DateTimePickerGeburt->date(), Clock::instance().now());
    return true;
}
