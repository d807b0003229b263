#pragma once

#include "foundation/ui/date_field.h"
#include "foundation/ui/form_basis.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Schülerschlüssel ändern": surname, first name and date of birth of a student;
// "Neuen Schüler anlegen" when both names come empty. OK closes only with both
// names given.
class TFormSchluessel : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormSchluessel(QWidget* parent = nullptr);

    QLineEdit* EditNachname;
    QLineEdit* EditVorname;
    TDatumsfeld* DateTimePickerGeburt;
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;

private:
    void Ok();
};

// The key dialog; true on OK with the three values replaced (the date "dd.mm.yyyy",
// a date after the present moment as "dd.mm.19yy").
bool SchuelerSchluesselDialog(QString& aNachname, QString& aVorname, QString& aGeburtsdatum);
