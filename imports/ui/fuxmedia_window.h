#pragma once

#include "imports/fuxmedia_import.h"

#include "foundation/ui/form_basis.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TStringGrid;

// "Fuxmedia-Daten importieren": the students of the FuxMedia table, filtered by
// grade or class, and "&Einlesen" of the shown ones.
class TFormImportFux : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    TFormImportFux(const TFuxSchuelerListe& aListe, QWidget* parent = nullptr);

    TStringGrid* GridSchueler;
    QLabel* LabelGesamt;
    QLabel* LabelGewaehlt;
    QRadioButton* RadioStufe;
    QRadioButton* RadioKlasse;
    QSpinBox* SpinStufe;
    QLineEdit* EditKlasse;
    QPushButton* ButtonEinlesen;
    QPushButton* ButtonAbbrechen;

    TFuxFilter Filter() const;
    void Anzeigen();

private:
    void Einlesen();

    const TFuxSchuelerListe& m_liste;
    bool m_aufbau = true;
};

// The entry of the FuxMedia import; true when students were imported.
bool ImportFuxmediaStarten();
