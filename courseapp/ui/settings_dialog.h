#pragma once

#include "courseapp/core/module_settings.h"
#include "foundation/ui/form_basis.h"

#include <QComboBox>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TClassFaecher;

// A colour chooser as the platform's colour box: the standard colours by name and,
// first, "Benutzerdefiniert..." holding any other colour; choosing that entry opens
// the colour dialog.
class TFarbBox : public QComboBox {
    Q_OBJECT
public:
    explicit TFarbBox(QWidget* parent = nullptr);
    TColor Farbe() const { return m_farbe; }
    void SetFarbe(TColor aFarbe);

private:
    void Gewaehlt(int aIndex);
    TColor m_farbe = clBlack;
};

// "Allgemeine Einstellungen": the module settings on five pages. The ini is written
// only by "OK" and "&Übernehmen"; "Vorgabe" resets the page shown.
class TFormEinstell : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormEinstell(QWidget* parent = nullptr);
    ~TFormEinstell() override;

    QTabWidget* PageControl1;
    // Page "Jahrgang".
    QSpinBox* SpinEditJahrgang;
    QRadioButton* RadioButtonGross;
    QRadioButton* RadioButtonKlein;
    QRadioButton* RadioButtonErsterGross;
    QLineEdit* EditSuffix;
    QRadioButton* RadioButtonSortName;
    QRadioButton* RadioButtonSortKlasse;
    QRadioButton* RadioButtonSortGeschlecht;
    QGroupBox* GroupBoxSchuelermerkmale;
    // Page "Kursblockung".
    QSpinBox* SpinEditKursteilung;
    QSpinBox* SpinEditMin;
    QSpinBox* SpinEditMax;
    QSpinBox* SpinEditSchienen;
    QSpinBox* SpinEditKurseProSchiene;
    QCheckBox* CheckBoxAufteilung;
    // Page "Prüfungsplanung": EditFach1 .. EditFach20 and SpeedButtonFach1 .. 20.
    QLineEdit* EditFach[21] = {};
    QToolButton* SpeedButtonFach[21] = {};
    // Page "Farben".
    TFarbBox* ColorBoxKern;
    TFarbBox* ColorBoxProfil;
    TFarbBox* ColorBoxWahl;
    TFarbBox* ColorBoxJahrgang;
    // Page "Sicherung".
    QCheckBox* CheckBoxAutoSicher;
    QSpinBox* SpinEditAutoSicher;
    QSpinBox* SpinEditZahlSicher;

    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe;
    QPushButton* ButtonVorgabe;
    QPushButton* ButtonUebernehmen;

    // The private copy of the subjects the picker offers.
    void FaecherKopieren();
    // JahrgangEinstellungen of one page, or of all with 100, into the controls.
    void EinstellungenAnzeigen(int aSeite);
    // The controls into JahrgangIni [Einstellungen]; the variables stay as they are.
    // False (with the message) when a field holds what its setting cannot take.
    bool EinstellungenUebernehmen();
    // The controls as settings values (AktSicher 0).
    TJahrgangEinstellungen EinstellungenAusDialog() const;

private:
    QWidget* SeiteJahrgangBauen();
    QWidget* SeiteKursblockungBauen();
    QWidget* SeitePruefungsplanungBauen();
    QWidget* SeiteFarbenBauen();
    QWidget* SeiteSicherungBauen();
    void VorgabeGeklickt();
    void FachWaehlen(int i);

    std::unique_ptr<TClassFaecher> m_faecher;
};

// Marks the year group modified, then shows the dialog with page aSeite (the first
// page when there is no such page) and the settings read from JahrgangIni. True
// when it was closed with OK. Callers read the settings again afterwards.
bool EinstellungenBearbeiten(int aSeite);
