#pragma once

#include "foundation/ui/form_basis.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The installation's basic data: the federal state and the kinds of classes the
// school has, stored in "Grund.ini".
class TFormGrunddaten : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormGrunddaten(QWidget* parent = nullptr);

    // The check boxes' captions for the selected state.
    void BeschriftungenSetzen();

    QLabel* LabelBundesland;
    QComboBox* ComboBoxBundesland;
    QGroupBox* GroupBoxKlassentypen;
    QCheckBox* CheckBoxGs;
    QCheckBox* CheckBoxHs;
    QCheckBox* CheckBoxRs;
    QCheckBox* CheckBoxFs;
    QCheckBox* CheckBoxGy;
    QCheckBox* CheckBoxOs;
    QCheckBox* CheckBoxBs;
    // Shown to anyone but an administrator, who sees the values only.
    QLabel* LabelRechte;
    QPushButton* ButtonOk;
    QPushButton* ButtonHilfe;

private:
    void OkClick();
};

// Shows the window modally, for anyone but an administrator with its values only;
// the caller reads the basic data again afterwards.
void GrunddatenBearbeiten();
