#pragma once

#include "foundation/ui/form_basis.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

// The suite's about box: module, version "7" with the date of the module's
// program file, and the product name.
class TFormModulInfo : public TFormBasis<QDialog> {
public:
    TFormModulInfo(int aModulNr, int aSchliessen, QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* LabelProdukt;
    QLabel* LabelVersionTitel;
    QLabel* LabelVersion;
    QLabel* LabelModul;
    QLabel* LabelCompile;
    QLabel* LabelFirma;
    QLabel* LabelAdresse;
    QLabel* LabelKontakt;
    QPushButton* ButtonOk;
    QTimer* Timer1;

private:
    void Fuellen();

    int m_modulNr;
    int m_schliessen;
};

// The module label and the program file (in the running program's folder) of a
// module number.
QString ModulInfoBezeichnung(int aModulNr);
QString ModulInfoProgrammdatei(int aModulNr);

// Shows the about box modal; a non-zero aSchliessen closes it after 3 seconds.
void ModulInfoZeigen(int aModulNr, int aSchliessen);
