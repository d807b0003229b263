#pragma once

#include "blocking/course_filling.h"
#include "foundation/ui/form_basis.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TSeGrid;

// "Kurs füllen": the members of one course and the candidates of its subject, each
// candidate coloured by whether taking the course keeps the student distributable.
// Works on the engine's assignments; the entry undoes them unless closed with OK.
class TFormKursfuellen : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    // The logic must have begun on its course.
    explicit TFormKursfuellen(TKursFuellen& aKursFuellen, QWidget* parent = nullptr);

    QTabWidget* PageControl;
    QGroupBox* GroupKursdaten;
    QLabel* LabelKursKurzform;
    QLabel* LabelKursFach;
    QLabel* LabelKursStunden;
    QLabel* LabelKursleiter;
    QLabel* LabelKursSchueler;
    QLabel* LabelKursMerkmal;
    TSeGrid* GridKursSchueler;
    TSeGrid* GridSchueler;
    QPushButton* BitBtnEntfernen;
    QPushButton* BitBtnHinzufuegen;
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;

    // The colour each candidate row stands in, in list order (clNone: the grid's own).
    TColor KandidatFarbe(int zeile) const;

private:
    void KursdatenZeigen();
    void ListenZeigen();
    void MitgliederZeigen();
    void KandidatenZeigen();
    void Auswahl();
    void HinzufuegenKlick();
    void EntfernenKlick();
    void KopfKlick(TSeGrid* grid, int x, int y, bool kandidaten);

    TKursFuellen& m_kf;
    OneBased<TColor, MaxBlockSchueler> m_farbe; // per candidate row
};

// Opens the course-filling window on course k of the engine; true when closed with OK
// (the changes are kept; otherwise every assignment is as before). The caller then
// recomputes and refreshes.
bool KursFuellenZeigen(int k);
