#pragma once

#include "courseapp/core/timetable_plan.h"
#include "foundation/ui/form_basis.h"

#include <QDialog>
#include <QList>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QRadioButton;
class QToolButton;
class TSeGrid;
class TMemIniFile;
struct TPlanImportDialoge;

// "Schülerverwaltung - Pläne": each student's week from the year group's timetable
// plan, with the student's courses and their hours. The plan is edited cell by cell
// or imported from the timetable module.
class TFormSchuelerPlan : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormSchuelerPlan(QWidget* parent = nullptr);
    ~TFormSchuelerPlan() override;

    // Copies and plan; false (after the error box) when there are no students.
    bool Vorbereiten();

    void SchuelerAnzeigen();
    void PlanAnzeigen();
    void KurseAnzeigen();

    TSchuelerPlan Daten;
    int AktSchueler = 1;
    int GewaehlterKurs = 0;

    QMenuBar* MainMenu1;
    QMenu* PopupPlan;
    QToolButton* SpeedButtonErster;
    QToolButton* SpeedButtonZurueck;
    QToolButton* SpeedButtonVor;
    QToolButton* SpeedButtonLetzter;
    QLineEdit* EditSuche;
    QToolButton* SpeedButtonSuche;
    QLabel* LabelName;
    QLabel* LabelTutor;
    QLabel* LabelStundenGesamt;
    QLabel* LabelStundenImPlan;
    QLabel* LabelFreistunden;
    QLabel* LabelDatum;
    QRadioButton* RadioButtonKurs;
    QRadioButton* RadioButtonLehrer;
    QRadioButton* RadioButtonRaum;
    TSeGrid* GridPlan;
    TSeGrid* GridKurs;
    QList<QLabel*> StatusPanels;

private:
    QWidget* KopfBauen();
    QWidget* PlanGruppeBauen();
    QWidget* KursGruppeBauen();
    void MenueBauen();
    void PopupBauen();
    void SchienenEintraegeBauen();

    void Anzeigen();
    void Gehen(int aSchueler);
    void Suchen();
    void Klick(TSeGrid* aGrid);
    void Einlesen(bool (*aImport)(TSchuelerPlan&, TMemIniFile&, const TPlanImportDialoge&));
    void Loeschen();
    void Allgemein();
    void Drucken(const QString& aListe);
    void KursEntfernen();
    void SchieneEntfernen();
    void KursEintragen();
    void SchieneEintragen(int aSchiene);
    TPlanAnzeige Anzeige() const;
};

// Opens the student timetables window modally (the main window's "Schüler - Stundenplan").
void SchuelerPlaeneAufrufen();
