#pragma once

#include "exams/supervisions.h"
#include "foundation/ui/date_field.h"
#include "foundation/ui/form_basis.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTimeEdit;
class QToolButton;

// "Aufsicht bearbeiten": day, room and ten time ranges of one supervision, each with
// two teachers and a reserve and its times. The numbered controls are bound by name
// ("EditLehrer" + place + row, "SpeedButton" + place + row, "DateTimePickerVon" and
// "DateTimePickerBis" + row). OK checks and stores; a refusal keeps it open.
class TFormEingabeAufsicht : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormEingabeAufsicht(QWidget* parent = nullptr);

    TDatumsfeld* DateTimePicker1;
    QLineEdit* EditRaum;
    // [place 1..3][row 1..10]
    QLineEdit* EditLehrer[4][AufsichtZeitraeume + 1] = {};
    QToolButton* SpeedButton[4][AufsichtZeitraeume + 1] = {};
    QTimeEdit* DateTimePickerVon[AufsichtZeitraeume + 1] = {};
    QTimeEdit* DateTimePickerBis[AufsichtZeitraeume + 1] = {};
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;

    // aNeu: a copy not yet confirmed, judged whole at OK.
    void Anzeigen(const TAufsichtEingabe& aEingabe, bool aNeu);
    TAufsichtEingabe Eingabe() const;

private:
    void OkGeklickt();
    int m_nr = 0;
    bool m_neu = false;
};

// Opens the dialog on supervision aNr (0: a new one; aNeu: a copy just made, judged
// whole); true when OK stored it. False on Cancel and, without a dialog, for a number
// that no record has.
bool AufsichtBearbeiten(int aNr, bool aNeu = false);
