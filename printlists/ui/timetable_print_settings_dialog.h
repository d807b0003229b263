#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class TMemIniFile;

namespace drucklisten {

// "Einstellungen Stundenplanausdruck": left margin, validity date and the range of
// lessons of the printed student timetables, kept in the year group's settings. A
// fixed dialog in the middle of the screen; the lesson spin edits show lessons, the
// year group stores rows (lesson + 1).
class TFormEinstellPlanSchueler : public QDialog {
    Q_OBJECT
public:
    explicit TFormEinstellPlanSchueler(TMemIniFile& aIni, QWidget* parent = nullptr);

    QStackedWidget* Notebook;
    QTabBar* TabSet;
    QSpinBox* SpinRandLinks;
    QLineEdit* EditGueltigAb;
    QSpinBox* VonStSpinEdit;
    QSpinBox* NachStSpinEdit;
    QPushButton* ButtonDrucken;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe;

private:
    void Anzeigen();
    void Drucken();

    TMemIniFile& m_ini;
};

// Shows the dialog on aIni; true when it closed with "&Drucken" (the settings then
// stored).
bool PlanDruckEinstellungenBearbeiten(TMemIniFile& aIni);

} // namespace drucklisten
