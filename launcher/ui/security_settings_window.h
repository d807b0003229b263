#pragma once

#include "foundation/ui/form_basis.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The security settings of "Sicherheit.ini"; only an administrator may change them.
class TFormSicherheitEinstellungen : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormSicherheitEinstellungen(QWidget* parent = nullptr);

    // Enabling and showing by the switches and FDarfAendern.
    void SteuerelementeAktualisieren();

    bool FDarfAendern = false;

    QGroupBox* GroupBoxJahrgang;
    QCheckBox* CheckBoxAes;
    QLabel* LabelAesHinweis;
    QLabel* LabelHerstellerHinweis;
    QCheckBox* CheckBoxGegenprobe;
    QLabel* LabelGegenprobeHinweis;
    QLabel* LabelWarnung;
    QLabel* LabelRechte;
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;

private:
    void OkClick();
};

// Opens the window modally; aDarfAendern allows the changes.
void SicherheitEinstellungenZeigen(bool aDarfAendern);
