#pragma once

#include "imports/sax_writing.h"

#include "foundation/ui/form_basis.h"

#include <array>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenuBar;
class QPushButton;
class TSeGrid;

// "Import aus SaxSVS": the students read from the export, how many of them the
// year group has (lime rows), and "&Einlesen" of teachers, classes and students.
class TFormImportSax : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormImportSax(QWidget* parent = nullptr);

    QMenuBar* MainMenu1;
    QAction* Beenden1;
    QFrame* Panel1;
    QLabel* LabelSchuelerGesamt;
    QLabel* LabelSchuelerVorhanden;
    QLabel* LabelSchuelerNichtVorhanden;
    QFrame* PanelIdName;
    QFrame* Panel6;
    QCheckBox* CheckBoxLehrer;
    QCheckBox* CheckBoxSchueler;
    QFrame* Panel2;
    QPushButton* ButtonEinlesen;
    QPushButton* Button2;
    TSeGrid* GridSchueler;

    // Entry 0 the number of grid rows, entry r the work-list student of row r.
    std::array<int, 501> SaxGridIndex{};

    // Asks, loads and reads; sets the counts. False when the import is to end.
    bool SaxDateiOeffnen();
    void SaxGridVorbereiten();
    void SaxGridFuellen();

private:
    void ButtonEinlesenClick();
};

// The entry behind "Datenimport aus SaxSVS".
void ImportSaxStarten();

// Progress boxes of the writing; tests set a maker of their own recorder.
using TSaxFortschrittErzeuger = std::function<std::unique_ptr<TSaxFortschritt>()>;
TSaxFortschrittErzeuger& SaxFortschrittErsatz();
