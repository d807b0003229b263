#pragma once

#include "foundation/ui/form_basis.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace drucklisten {

// "Einstellungen Druckliste": the standard template of a list and the user's
// alternative one, chosen, created from the standard or opened in the designer.
class TFormDruckListeEinstellungen : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    TFormDruckListeEinstellungen(const QString& aStandardOrdner, const QString& aAlternativOrdner,
                                 const QString& aStamm, const QString& aVorlage, int aModus, QWidget* parent = nullptr);

    QTabWidget* TabSeiten;
    QLabel* LabelVerzeichnis;
    QLabel* LabelDatei;
    QCheckBox* CheckBoxAlternativ;
    QLineEdit* EditAlternativ;
    QToolButton* SpeedButtonAuswaehlen;
    QToolButton* SpeedButtonBearbeiten;
    QPushButton* ButtonErstellen;
    QPushButton* ButtonUebernehmen;
    QPushButton* ButtonDrucken;
    QPushButton* ButtonVorgabe;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe;

private:
    void Anzeigen();
    void Schreiben();
    void Auswaehlen();
    void Bearbeiten();
    void Erstellen();
    void Ok();
    void Vorgabe();
    bool OrdnerPruefen(const QString& aDatei);
    QString Filter() const;

    QString m_standardPfad;
    QString m_alternativOrdner;
    QString m_stamm;
    QString m_vorlage;
};

// Shows the dialog; true when it closed with OK.
bool DruckListeEinstellungenZeigen(const QString& aStandardOrdner, const QString& aAlternativOrdner,
                                   const QString& aStamm, const QString& aVorlage, int aModus);

} // namespace drucklisten
