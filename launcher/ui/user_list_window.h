#pragma once

#include "foundation/ui/form_basis.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TStringGrid;

// The user list of "benutzer.json" with the commands new, edit, delete and the
// roles grid.
class TFormBenutzerverwaltungAnzeigen : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormBenutzerverwaltungAnzeigen(QWidget* parent = nullptr);

    void GridFuellen();
    void NeuClick();
    void BearbeitenClick();
    void LoeschenClick();
    void RollenClick();

    QLabel* LabelUeberschrift;
    TStringGrid* GridBenutzer;
    QPushButton* ButtonNeu;
    QPushButton* ButtonBearbeiten;
    QPushButton* ButtonLoeschen;
    QPushButton* ButtonRollen;
    QPushButton* ButtonBeenden;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

void BenutzerverwaltungZeigen();
