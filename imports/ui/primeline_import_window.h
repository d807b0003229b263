#pragma once

#include "imports/pln_import.h"

#include "foundation/ui/form_basis.h"

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
class QTabWidget;
class TClassSchueler;
class TSeGrid;
class TValueListEditor;

// "Import aus PLN": the students of the PLN file, those present in lime, the subject
// assignments on the page "Einstellungen", and the creation of the missing students.
class TFormImportPrimeline : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    TFormImportPrimeline(const TPlnSchuelerListe& aListe, const TClassSchueler& aKopie, QWidget* parent = nullptr);

    QMenuBar* MainMenu;
    QAction* MenuBeenden;
    QAction* MenuNeueSchueler;
    QLabel* LabelGesamt;
    QLabel* LabelVorhanden;
    QLabel* LabelNichtVorhanden;
    QTabWidget* PageControl;
    TSeGrid* GridSchueler;
    TValueListEditor* ValueListEditorFaecher;
    QPushButton* ButtonHinzufuegen;
    QPushButton* ButtonLoeschen;
    QPushButton* ButtonEinlesen;
    QPushButton* ButtonBeenden;
    QPushButton* ButtonAbbrechen;

    // The counts of the head.
    void ZahlenAnzeigen();
    // The student grid and the assignment editor.
    void Anzeigen(const TPlnZuordnungen& aPaare);
    // The editor's rows whose two sides are filled, cut to 10 characters each.
    TPlnZuordnungen Zuordnungen() const;

    void Einlesen();
    void Beenden();

private:
    const TPlnSchuelerListe& m_liste;
    const TClassSchueler& m_kopie;
};

// The entry of the PLN import.
void ImportPlnStarten();
