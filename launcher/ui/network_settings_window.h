#pragma once

#include "foundation/ui/form_basis.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

// The network settings: where the per-user working folder lies, and the shared
// data folder with its copy, the "daten.txt" entry and the deletion of an old one.
class TFormModulEinstellungen : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormModulEinstellungen(QWidget* parent = nullptr);

    // Radio buttons, working folder, data folder and the delete button from the
    // globals.
    void Fuellen();

    QGroupBox* GroupBoxArbeitspfad;
    QRadioButton* RadioButtonPfad;
    QLabel* LabelArbeitsverzeichnis;
    QPushButton* Button1;
    QRadioButton* RadioButtonInstall;
    QLabel* LabelInstallHinweis;
    QLabel* LabelInstall;
    QGroupBox* GroupBoxDaten;
    QLabel* LabelDatenpfad;
    QToolButton* SpeedButtonHilfe;
    QLabel* LabelHilfe;
    QToolButton* SpeedButtonKopieren;
    QLabel* LabelKopieren;
    QToolButton* SpeedButtonDatenTxt;
    QLabel* LabelDatenTxt;
    QToolButton* SpeedButtonNeuEinlesen;
    QLabel* LabelNeuEinlesen;
    QToolButton* SpeedButtonLoeschen;
    QLabel* LabelLoeschen;
    // Shown to anyone but an administrator, who sees the values only.
    QLabel* LabelRechte;
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe;
    QPushButton* ButtonVorgabe;

private:
    void ArbeitspfadBauen();
    void DatenBauen();
    void OkClick();
    void VorgabeClick();
    void LoeschenClick();
};

// Opens the window modally. The caller takes the settings over afterwards
// (NetzEinstellungenUebernehmen) and refills what depends on them.
void ModulEinstellungenZeigen();
