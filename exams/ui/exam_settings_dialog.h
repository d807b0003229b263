#pragma once

#include "foundation/core/tcolor.h"
#include "foundation/ui/form_basis.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TStringGrid;

// "Einstellungen der Prüfungsplanung": the display and check values on "Anzeige",
// the presets of new bars on "Vorgaben". Only "OK" writes; "Vorgabe" resets the
// values of the page shown.
class TFormEinstellungenPp : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormEinstellungenPp(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    // "Anzeige"
    QSpinBox* SpinEditSpaltenbreite;
    QLineEdit* EditFarbe; // shows the colour as its background; a click chooses another
    QCheckBox* CheckBoxAufsichten;
    QSpinBox* SpinEditAbstand;
    // "Vorgaben"
    QGroupBox* GroupBoxZeiten;
    TStringGrid* GridZeiten; // row n: "Zeit n" and the preset start "hh:mm"
    QSpinBox* SpinEditDauerV;
    QSpinBox* SpinEditDauerP;
    QSpinBox* SpinEditDauerB;
    QSpinBox* SpinEditSchuelerProGruppe;

    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe;
    QPushButton* ButtonVorgabe;

    // PpEinstellungen of one part (0, 1 or 99) into the controls.
    void EinstellungenAnzeigen(int aTeil);
    // The controls into PpEinstellungen.
    void EinstellungenUebernehmen();
    TColor Farbe() const { return m_farbe; }
    // Offers the time of row aZeile (1..30) in the time dialog.
    void ZeitWaehlen(int aZeile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* SeiteAnzeigeBauen();
    QWidget* SeiteVorgabenBauen();
    void FarbeSetzen(TColor aFarbe);
    void FarbeWaehlen();
    void OkGeklickt();
    void VorgabeGeklickt();

    TColor m_farbe = clWhite;
};

// Shows the dialog with the settings read from the year group (all parts); the
// caller reads them again afterwards.
void PpEinstellungenBearbeiten();
