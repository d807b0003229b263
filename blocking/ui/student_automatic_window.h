#pragma once

#include "blocking/student_automatic.h"
#include "foundation/ui/form_basis.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class TMemIniFile;
class TSeGrid;

// "Automatische Schüleraufteilung": the selections of students and subjects, the two
// switches of a run, "Start", the course-size overview, and OK (takes the assignments
// over into the working distribution) or Abbrechen (writes nothing). While a run goes
// on, the window keeps answering but every control is disabled and it cannot be closed.
class TFormSchuelerAutomatik : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormSchuelerAutomatik(TSchuelerAutomatik& aAutomatik, QWidget* parent = nullptr);

    QLabel* LabelSchueler;
    QPushButton* ButtonSchuelerAuswahl;
    QLabel* LabelFaecher;
    QPushButton* ButtonFaecherAuswahl;
    QCheckBox* CheckBoxOhneFreiraum;
    QCheckBox* CheckBoxVeraendern;
    QPushButton* ButtonStart;
    TSeGrid* GridFach;
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe;

    void LabelsAktualisieren();
    void GridFuellen();
    // The switches into the automatic's settings (as they are written on closing).
    void SchalterUebernehmen();

    bool Laeuft() const { return m_laeuft; }

protected:
    bool SchliessenErlaubt() override;

private:
    void SchuelerAuswaehlen();
    void FaecherAuswaehlen();
    void Starten();
    void OkKlick();
    void SteuerungFreigeben(bool aFrei);

    TSchuelerAutomatik& m_automatik;
    bool m_laeuft = false;
};

// Opens the student automatic on the loaded engine with the year group's settings ini
// (section "Schülerautomatik", read on opening and written on closing) and the module
// setting KursSchuelerMax. False when no rail holds a course (after the error box) or
// the window was not closed with OK; true when the assignments were taken over.
bool SchuelerautomatikStarten(TMemIniFile& aJahrgangIni, int aKursSchuelerMax);
// The same with the open year group's JahrgangIni and the module settings.
bool SchuelerautomatikStarten();
