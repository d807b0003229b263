#pragma once

#include "foundation/ui/form_basis.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;

// "Informationen zur Kurszuteilung (Grundkurse)": read-only key figures of the current
// blocking. The page "Grundeinstellungen" stays empty and its tab set hidden.
class TFormOptiEinstell : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormOptiEinstell(QWidget* parent = nullptr);

    // The figures of the engine's current state into the value labels.
    void KurszuteilungInfoFuellen();

    QStackedWidget* Notebook;
    QTabBar* TabSet;
    QLabel* LabelMaxFaecher;
    QLabel* LabelMaxStunden;
    QLabel* LabelKurseInSchienen;
    QLabel* LabelZuzuteilendeKurse;
    QLabel* LabelSumme;
    QLabel* LabelAnzahlSchienen;
    QLabel* LabelMittlereKurszahl;
    QPushButton* ButtonFertig;
    QPushButton* ButtonHilfe;
};

// Shows the window modally; true when it was closed with "Fertig".
bool KurszuteilungInfoZeigen();
