#pragma once

#include "coursedata/records.h"
#include "foundation/ui/form_basis.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The board dialog: subject, class and the six teacher places of one board, each
// with a picker; it proposes the class's subject teacher as examiner (place 2) and
// accepts only subjects, classes and teachers of the planning memory, no teacher
// twice, where the user changed them (what a stored board held stays); a new board,
// whatever the program filled in (a copy, a proposal), is judged whole.
class TFormAuswahlKommission : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormAuswahlKommission(QWidget* parent = nullptr);

    // EditLehrer1 .. EditLehrer6 and SpeedButton1 .. SpeedButton6, bound by name.
    QLineEdit* EditLehrer[7] = {};
    QToolButton* SpeedButton[7] = {};
    QLabel* LabelLehrer1;
    QLineEdit* EditFach;
    QToolButton* SpeedButtonFach;
    QLineEdit* EditKlasse;
    QToolButton* SpeedButtonKlasse;
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;

    // aNeu: a board not stored yet, each of whose fields counts as the user's.
    void Anzeigen(const tRecSePpFpa& aKommission, bool aNeu);
    // The edits into the board, each cut to its field.
    void Uebernehmen(tRecSePpFpa& aKommission) const;
    // The first invalid input the user changed is reported and gets the focus; false then.
    bool Pruefen();

private:
    tRecSePpFpa m_gezeigt; // the stored board as shown: what it holds is carried
    void LehrerWaehlen(int aPlatz);
    void FachWaehlen();
    void KlasseWaehlen();
    void OkGeklickt();
};

// Shows the dialog for the board (aNeu: a new one, judged whole); on "&Ok" with valid
// input the board takes subject, class and places and the result is true. Needs the
// planning memory.
bool KommissionBearbeiten(tRecSePpFpa& aKommission, bool aNeu = false);
