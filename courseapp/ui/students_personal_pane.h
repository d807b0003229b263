#pragma once

#include "courseapp/ui/students_pane.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class THistoryCombo;

// "Persönliche Daten": names, birth date and age, sex, address, class, track and
// leaving certificate, three attributes and remarks of the current student.
class TFormFensterPersoenlich : public TSchuelerFensterteil {
    Q_OBJECT
public:
    TFormFensterPersoenlich(TFormSchueler* aFenster, QWidget* aFlaeche);
    // The histories go into the settings file when the pane is freed.
    ~TFormFensterPersoenlich() override;

    // Shows the current student.
    void Aktualisieren(bool) override;
    // Takes the fields into the current record (all of them, whichever aSender).
    void AnzeigeInSchueler(QWidget* aSender);

    QLineEdit* EditNachname;
    QLineEdit* EditVorname;
    QLineEdit* EditGeburtsdatum;
    QLabel* LabelAlter;
    QRadioButton* RadioButtonMann;
    QRadioButton* RadioButtonWeib;
    THistoryCombo* HistoryComboPLZ;
    THistoryCombo* HistoryComboWohnort;
    THistoryCombo* HistoryComboStrasse;
    QLineEdit* EditKlasse;
    QToolButton* SpeedButtonKlasse;
    QCheckBox* CheckBoxBildungsgangHS;
    QLineEdit* EditAbschlussart;
    QToolButton* SpeedButtonAbschlussart;
    QLineEdit* EditMerkmal[4] = {};
    QLineEdit* EditBemerkungen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KlasseWaehlen();
    void AbschlussartWaehlen();
    // Puts a chooser's choice into aEdit; a changed value starts the edit.
    void Gewaehlt(QLineEdit* aEdit, const QString& aWahl);
};
