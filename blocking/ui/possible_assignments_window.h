#pragma once

#include "blocking/possible_assignments.h"
#include "foundation/ui/form_basis.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;
class TPlanAnzeigeGrid;
class TSeGrid;

// "Schüler zuteilen": the student's choices with a box each for "may change", the free
// rails with their courses, and every way of placing the changeable choices; "&Zuteilen"
// gives the student the solution of the current row.
class TFachwahlAufteilungenDlg : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFachwahlAufteilungenDlg(int aSchueler, QWidget* parent = nullptr);

    QGroupBox* GroupFachwahl;
    TSeGrid* FachGrid;
    QCheckBox* CheckBox[MaxFachwahlen + 1]; // CheckBox1 .. CheckBox15 at 1..15
    QGroupBox* GroupSchienen;
    TPlanAnzeigeGrid* SchienenGrid;
    QGroupBox* GroupAufteilungen;
    TSeGrid* AufteilungsGrid;
    QPushButton* ButtonZuteilen;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe;

    const TMoeglicheAufteilungen& Aufteilungen() const { return m_aw; }
    // How often the solutions were computed (once on opening, then per box clicked).
    int Berechnungen() const { return m_berechnungen; }

private:
    void FachGridAufbauen();
    void SchienenGridInitialisieren();
    void Berechnen();
    void SchienenZeigen();
    void LoesungenZeigen();
    void SchienenFaerben();
    void ZuteilenKlick();

    TMoeglicheAufteilungen m_aw;
    int m_berechnungen = 0;
};

// Opens the window for student i of the engine; true when the user assigned a solution.
// The caller then recomputes and refreshes.
bool MoeglicheAufteilungenZeigen(int i);
