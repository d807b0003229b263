#pragma once

#include "courseapp/ui/students_pane.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TSeGrid;

// "Fachwahl": the 15 subject and course slots with their weekly hours, the oral
// and written examination subjects with their marks, and the check before saving.
class TFormFensterFachwahl : public TSchuelerFensterteil {
    Q_OBJECT
public:
    TFormFensterFachwahl(TFormSchueler* aFenster, QWidget* aFlaeche);

    void Aktualisieren(bool) override;
    void DetailsAktualisieren();
    void DetailsAktualisierenGridFachwahl();
    void DetailsAktualisierenStundenzahl() {}
    // Every field into the current record.
    void AnzeigeInSchueler();
    // False, after its message, when the current record must not be saved.
    bool PruefenVorSpeichern();

    QLabel* LabelSchuelername;
    QGroupBox* GroupBoxFaecher;
    QGroupBox* GroupBoxMuendlich;
    QGroupBox* GroupBoxSchriftlich;
    TSeGrid* UniGridFachwahl;
    QLabel* LabelStunden;
    QToolButton* SpeedButtonSchnelleingabe;
    QCheckBox* CheckBoxKeinePruefung;
    QLineEdit* EditPrFach[6] = {};
    QToolButton* SpeedButtonPrFach[6] = {};
    QComboBox* ComboBoxPrNote[6] = {};
    QCheckBox* CheckBoxPrZusatz[6] = {};
    QLineEdit* EditPrSFach[5] = {};
    QToolButton* SpeedButtonPrSFach[5] = {};
    QComboBox* ComboBoxPrSNote[5] = {};
    QComboBox* ComboBoxPrSNoteJ[5] = {};
    QCheckBox* CheckBoxPrSNachtermin[5] = {};

private:
    QWidget* FaecherBauen();
    QWidget* MuendlichBauen();
    QWidget* SchriftlichBauen();
    void GridKlick(int aSpalte, int aZeile);
    void PrFachWaehlen(int n, bool aSchriftlich);
    void Schnelleingabe();
};
