#pragma once

#include <QDialog>
#include <QString>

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
// year group stores rows (lesson + 1). "&Drucken" refuses what cannot print on the
// template aVorlage (a left margin that puts the plan off its paper, a first lesson
// after the last) naming the field, which keeps the focus.
class TFormEinstellPlanSchueler : public QDialog {
    Q_OBJECT
public:
    TFormEinstellPlanSchueler(TMemIniFile& aIni, const QString& aVorlage, QWidget* parent = nullptr);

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
    QString m_vorlage;
};

// Shows the dialog on aIni for the list printed on template aVorlage; true when it
// closed with "&Drucken" (the settings then stored).
bool PlanDruckEinstellungenBearbeiten(TMemIniFile& aIni, const QString& aVorlage);

} // namespace drucklisten
