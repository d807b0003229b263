#pragma once

#include "foundation/ui/form_basis.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;
class TSeGrid;

// "Fachwahl-Statistik": four read-only pages on the engine's current state, switched by
// a tab set at the bottom: the overview of the subject choices, the students of a
// subject, the students of a course, and the students with choices still lacking a course.
class TFormStatistik : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormStatistik(QWidget* parent = nullptr);

    QTabBar* TabSet;
    QStackedWidget* Notebook;
    QGroupBox* GroupUebersicht;
    TSeGrid* GridFachwahlGes;
    QComboBox* ComboFach;
    TSeGrid* GridFachwahllisten;
    QLabel* LabelFachSchueler;
    QLabel* LabelFachMaennlich;
    QLabel* LabelFachWeiblich;
    QComboBox* ComboKurs;
    TSeGrid* GridKurslisten;
    QLabel* LabelKursSchueler;
    QLabel* LabelKursMaennlich;
    QLabel* LabelKursWeiblich;
    QComboBox* ComboOhneKurse;
    TSeGrid* SchuelerGrid;
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe;

    // The combo boxes from the engine, each on its first entry; with seite 2 the course
    // combo box on the first entry equal to kurs.
    void KomboboxenFuellen(int seite, const QString& kurs);
    void FachwahlUebersichtAnzeigen();
    void FachwahllisteAnzeigen();
    void KurslisteAnzeigen();
    void SchuelerOhneKurseAnzeigen();
    void SeiteWaehlen(int seite);
};

// Opens the statistics on page seite (0..3); for page 2 the course kurs is shown when the
// list has it, else the first course.
void BlockungStatistikZeigen(int seite, const QString& kurs = {});
