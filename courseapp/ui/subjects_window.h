#pragma once

#include "courseapp/core/master_data_lists.h"
#include "coursedata/record_arrays.h"
#include "foundation/ui/form_basis.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QWidget;
class TBearbeitungsProtokoll;
class TSeGrid;

// "Fachdatei bearbeiten": the subjects of the open year group with up to ten
// blocking courses each. Saved records go at once into FaecherDatei and
// KurseDatei; the window's arrays are private copies for display and look-up.
class TFormFach : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormFach(QWidget* parent = nullptr);
    ~TFormFach() override;

    // Everything the window does before it is shown.
    void Vorbereiten();

    QMenuBar* MainMenu1;
    QAction* MenuBeenden;
    QAction* MenuNeuesFach;
    QAction* MenuKurzformAendern;
    QAction* MenuVorbesetzen;
    QAction* MenuLeeren;
    QAction* MenuAusFachwahlen;
    QAction* MenuFachsortierung;
    QAction* MenuExport;
    QToolButton* SpeedButtonAendern;
    QToolButton* SpeedButtonNeu;
    QToolButton* SpeedButtonLoeschen;
    QToolButton* SpeedButtonSpeichern;
    QToolButton* SpeedButtonAbbruch;
    QToolButton* SpeedButtonHilfe;

    TSeGrid* GridFach;
    QTabWidget* PageControl1;
    QLineEdit* EditKurzform;
    QLineEdit* EditLangform;
    QLabel* LabelFachart;
    QComboBox* ComboFachart;
    QSpinBox* EditStGk;
    QSpinBox* EditLehrer;
    QSpinBox* EditSuMinGk;
    QSpinBox* EditSuMaxGk;
    QSpinBox* EditSuDiffGk;

    QLabel* LabelSchuelerzahl;
    QLabel* LabelKurszahl;
    QLabel* LabelSchnitt;
    QLabel* LabelKursteiler;
    QLabel* LabelSuffix;
    QCheckBox* CheckBoxGk[11] = {};
    QWidget* PanelGk[11] = {};
    QLineEdit* EditKursGk[11] = {};
    QLabel* LabelStundenGk[11] = {};
    QComboBox* ComboBoxLehrerGk[11] = {};
    QLabel* LabelSchuelerGk[11] = {};

    TBearbeitungsProtokoll* Protokoll() const { return m_protokoll; }
    int AktuellesFach() const { return m_nr; }
    const TClassFaecher& Faecher() const { return m_faecher; }

protected:
    bool SchliessenErlaubt() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* DetailsBauen();
    QWidget* KurseBauen();
    void ZeilenBinden();

    void Auffrischen();
    void FachartenFuellen();
    void GridFuellen(const QString& aKurzform);
    void Anzeigen();
    void FelderLeeren();
    void ZeileAngeklickt(int n);

    void Aendern();
    void Neu();
    void Abbruch();
    void Speichern();
    void KurseSpeichern(int aFach, bool aNeu);
    void Loeschen();
    void KurzformAendern();
    bool Leeren();
    void VorbesetzenBefehl();
    void FachvorbesetzungLaden();
    void AusFachwahlenEntfernen();
    void FachsortierungAnpassen();
    void Exportieren();

    TBearbeitungsProtokoll* m_protokoll;
    TClassFaecher m_faecher;
    TClassKurse m_kurse;
    TClassLehrer m_lehrer;
    TClassSchueler m_schueler;
    QStringList m_reihenfolge;
    QStringList m_arten;
    std::unique_ptr<TFachKurse> m_fachKurse;
    std::unique_ptr<TSchuelerZahlen> m_zahlen;
    int m_nr = 0;
};

// Opens the subjects window modally; marks the year group modified first.
void FachdateiBearbeiten();
