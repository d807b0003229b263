#pragma once

#include "foundation/ui/form_basis.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;
class QToolButton;
class TUniGrid;

// The maker's messages: the list on the right (unread rows marked), one message
// on the left; opening a message marks it read for this user.
class TFormMitteilungen : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    TFormMitteilungen(bool aTvVorhanden, bool aOtVorhanden, QWidget* parent = nullptr);

    void ListeFuellen();
    void ZeileZeigen(int aZeile);
    void GridListeClick();
    void NachrichtHerunterladen();
    void OrdnerAnzeigen();
    void Exportieren();

    QLabel* LabelDatum;
    QLabel* LabelArt;
    QLabel* LabelModul;
    QCheckBox* CheckBoxAutomatisch;
    QTextEdit* RichEdit1;
    TUniGrid* GridListe;
    QPushButton* BitBtnOrdnerAnzeigen;
    QPushButton* BitBtn1;
    QPushButton* Button1;
    QToolButton* SpeedButtonExport;

    // The background of a clicked row and of an unread row's mark.
    static constexpr int FarbeAngeklickt = 0xFFF2E6; // RGB(230, 242, 255)
    static constexpr int FarbeUngelesen = 0x00FF00;  // RGB(0, 255, 0)

protected:
    bool SchliessenErlaubt() override;

private:
    bool FTvVorhanden;
    bool FOtVorhanden;
    bool MitteilungenErstauswahl = true;
};

// The modal messages window with the presence of the timetable and upper-school
// programs; the check box is stored as the switch "Automatisch" afterwards.
void MitteilungenAnzeigen(bool aTvVorhanden, bool aOtVorhanden);
