#pragma once

#include "imports/primeline_xml_import.h"

#include "foundation/ui/form_basis.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenuBar;
class QPushButton;
class TSeGrid;

// "Import Schüler aus PrimeLine (XML)": the students of the chosen classes, those
// present highlighted, and "&Einlesen" with the three switches.
class TFormImportPrimelineXml : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormImportPrimelineXml(QWidget* parent = nullptr);

    QMenuBar* MainMenu;
    QAction* MenuBeenden;
    QLabel* LabelSchuelerGesamt;
    QLabel* LabelSchuelerVorhanden;
    QLabel* LabelSchuelerNichtVorhanden;
    QFrame* PanelVorhanden;
    QFrame* PanelNeu;
    QCheckBox* CheckBoxAbgleichen;
    QCheckBox* CheckBoxAnlegen;
    QCheckBox* CheckBoxFaecher;
    QPushButton* ButtonEinlesen;
    QPushButton* ButtonAbbrechen;
    TSeGrid* GridSchueler;

    // Fills the grid and the counts from the import's records.
    void SchuelerAnzeigen(TPrimelineImport& aImport);
    void Einlesen();

private:
    TPrimelineImport* m_import = nullptr;
};

// The file choice of the kind (2 teachers, else students): the chosen file when it
// exists, else empty. Remembers folder and name in "MerkenGlobal.ini".
QString PrimelineDateiWaehlen(int aArt);
// The entry of the PrimeLine XML import; true when a student or teacher was written.
bool ImportPrimelineXmlStarten(int aArt);
