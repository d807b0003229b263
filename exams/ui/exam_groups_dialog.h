#pragma once

#include "exams/exam_groups.h"
#include "foundation/ui/form_basis.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QToolButton;
class TSeGrid;

// "Prüfungsgruppen festlegen": the examinees of one subject without a group on the
// left, the group places on the right; examinees move by drag and drop or double
// click. The arrow and choice buttons change the subject, writing the groups of the
// current one back first.
class TFormPpPgVerwalten : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    TFormPpPgVerwalten(const QString& aFach, int aGroesse, QWidget* parent = nullptr);

    QLineEdit* EditFach;
    QToolButton* SpeedButtonFach;
    QToolButton* ButtonZurueck;
    QToolButton* ButtonVor;
    TSeGrid* GridOhne;
    TSeGrid* GridGruppen;
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;

    const TPpGruppenPlaetze& Plaetze() const { return m_plaetze; }

    // Writes the current subject back, then shows aFach.
    void FachLaden(const QString& aFach);

private:
    void GridsFuellen();
    void FachWaehlen();
    void FachBlaettern(int aRichtung);
    void OhneMaus(Qt::MouseButton aKnopf, int X, int Y);
    void GruppenMaus(Qt::MouseButton aKnopf, int X, int Y);
    void AufGruppenAbgelegt(QObject* aQuelle, int X, int Y);

    TPpGruppenPlaetze m_plaetze;
    // The dragged examinee and, from the group table, his place.
    int m_gezogen = 0;
    int m_gezogenPlatz = 0;
};

// Opens the dialog for the subject with groups of aGroesse (0 or less: 3). True on
// OK, the groups of every subject shown being stored in the examinee records; false
// on Cancel or close, every examinee's groups then being as before.
bool PruefungsgruppenFestlegen(const QString& aFach, int aGroesse);
