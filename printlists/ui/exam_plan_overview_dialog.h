#pragma once

#include "printlists/exam_plan_overview.h"
#include "printlists/ui/exam_list_settings_base.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace drucklisten {

// "Prüfungsplan Gesamtübersicht": page, sizes, font and colours of the matrix, kept
// in the settings file at the path given.
class TFormPruefungsplanGesamtEinst : public TPruefungslisteEinstDialog {
    Q_OBJECT
public:
    explicit TFormPruefungsplanGesamtEinst(const QString& aDatei, QWidget* parent = nullptr);

    QCheckBox* CheckBoxFachStattKurs;
    QCheckBox* CheckBoxSeitenzahlen;
    QComboBox* ComboBoxAusrichtung;
    QComboBox* ComboBoxFormat;
    QSpinBox* SpinEditSpalten;
    QSpinBox* SpinEditBreiteKopfspalte;
    QSpinBox* SpinEditBreiteLeistenspalte;
    QSpinBox* SpinEditHoeheZeile;
    QSpinBox* SpinEditSchriftgroesse;
    // Each opens the colour dialog on its colour.
    QPushButton* ButtonFarbeKopf1;
    QPushButton* ButtonFarbeKopf2;
    QPushButton* ButtonFarbeZeilePruefung;
    QPushButton* ButtonTextFarbeZeileSchueler;

    // The values the controls hold.
    TGesamtEinstellungen Werte() const;

protected:
    void Speichern() override;
    void Anzeigen() override;
    void VorgabenAnzeigen() override;

private:
    void Zeigen(const TGesamtEinstellungen& aWerte);
    void FarbeWaehlen(QPushButton* aKnopf, TColor& aFarbe);
    void FarbeZeigen(QPushButton* aKnopf, TColor aFarbe);

    QString m_datei;
    TColor m_farbeKopf1 = 0;
    TColor m_farbeKopf2 = 0;
    TColor m_farbePruefung = 0;
    TColor m_textFarbe = 0;
};

// Shows the dialog; true on "&Ok" (the settings then stored).
bool GesamtEinstellungenBearbeiten(const QString& aDatei);

} // namespace drucklisten
