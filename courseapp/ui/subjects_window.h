#pragma once

#include "courseapp/core/master_data_lists.h"
#include "courseapp/core/subjects_save.h"
#include "courseapp/ui/master_data_window.h"
#include "coursedata/record_arrays.h"

#include <QStringList>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QWidget;
class TSeGrid;

// "Fachdatei bearbeiten": the subjects of the open year group with up to ten
// blocking courses each. Saved records go at once into FaecherDatei and
// KurseDatei; the window's arrays are private copies for display and look-up.
class TFormFach : public TStammdatenFenster {
    Q_OBJECT
public:
    explicit TFormFach(QWidget* parent = nullptr);
    ~TFormFach() override;

    // Everything the window does before it is shown.
    void Vorbereiten();

    QAction* MenuNeuesFach;
    QAction* MenuKurzformAendern;
    QAction* MenuVorbesetzen;
    QAction* MenuLeeren;
    QAction* MenuAusFachwahlen;
    QAction* MenuFachsortierung;
    QAction* MenuExport;

    TSeGrid* GridFach;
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

    int Anzahl() const override { return m_faecher.AnzFaecher; }
    QString Kurzform(int aNr) const override { return m_faecher.Kurzform(aNr); }
    void Auffrischen() override;
    void FachartenFuellen();
    void GridFuellen(const QString& aKurzform) override;
    void Anzeigen() override;
    void FelderLeeren();
    void ZeileAngeklickt(int n);

    void Aendern() override;
    void Neu() override;
    void EingabenSpeichern() override;
    // The course rows as the user left them, row 1 first.
    QList<TKursZeile> KursZeilen() const;
    void Loeschen() override;
    void KurzformAendern();
    bool Leeren();
    void VorbesetzenBefehl();
    void FachvorbesetzungLaden();
    void AusFachwahlenEntfernen();
    void FachsortierungAnpassen();
    void Exportieren();

    TClassFaecher m_faecher;
    TClassKurse m_kurse;
    TClassLehrer m_lehrer;
    TClassSchueler m_schueler;
    QStringList m_reihenfolge;
    QStringList m_arten;
    std::unique_ptr<TFachKurse> m_fachKurse;
    std::unique_ptr<TSchuelerZahlen> m_zahlen;
};

// Opens the subjects window modally; marks the year group modified first.
void FachdateiBearbeiten();
