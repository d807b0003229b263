#pragma once

#include "exams/examinee_rows.h"
#include "exams/ui/planning_child.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TSeGrid;

// "Schüler": one row per oral examination to plan or planned, filtered by grade,
// subject and planning state and sorted by the column header pressed. Its rows are
// dragged onto the plan grid; the columns "Gruppe" and "Zuhörer" open the groups
// dialog or switch the listener permission.
class TFormPpFensterSchueler : public TFormPpKind {
    Q_OBJECT
public:
    explicit TFormPpFensterSchueler(QWidget* parent = nullptr);

    TSeGrid* GridSchueler;
    QCheckBox* CheckBoxStufe9;
    QCheckBox* CheckBoxStufe10;
    QCheckBox* CheckBoxFach; // "Prüfung im Fach:"
    QComboBox* ComboBoxFach;
    QCheckBox* CheckBoxUnverplant;
    QLabel* LabelAnzahl;
    QPushButton* ButtonGruppen;

    static constexpr int SpalteGruppe = 4;
    static constexpr int SpalteZuhoerer = 5;

    void Initialisieren() override;
    void Aktualisieren(bool gesamt) override;
    void VorgabePosition(int aNr, tFormInitialWerte& Result) override;
    void GridFormatAktualisieren() {}
    void PlanfensterFormatAktualisieren() { GridFormatAktualisieren(); }

    // The rows shown, in grid order (grid row i + 1 is row i).
    const std::vector<TPpSchuelerZeile>& Zeilen() const { return m_liste.Zeilen; }

    // The groups dialog for the marked row's subject, or without one for the subject
    // of the plan's current slot; true on OK.
    bool VersuchGruppenFestlegen();
    // The next listener value for the marked row's examination; false without one.
    bool VersuchZuhoererEintragen();

private:
    bool IstAktiv() const;
    const TPpSchuelerZeile* Markiert() const;
    void AktuellePruefungFolgen();
    void GridFuellen();
    void Auswahl();
    void Maus(Qt::MouseButton aKnopf, int X, int Y);
    void MausBewegt(int X, int Y);
    void Nachher();

    TPpSchuelerListe m_liste;
    // The plan's current bar and slot when the window last followed them.
    int m_letzteLeiste = 0;
    int m_letztePruefung = 0;
};
