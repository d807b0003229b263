#pragma once

#include "coursedata/record_arrays.h"
#include "foundation/ui/form_basis.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// "Daten prüfen": runs the data check over private copies of the year group's
// tables on request, shows the numbered report lines and saves them as text.
// Nothing in the tables is changed.
class TFormPruefenAnzeige : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormPruefenAnzeige(QWidget* parent = nullptr);
    ~TFormPruefenAnzeige() override;

    QTabWidget* PageControl1;
    QLabel* LabelIntegritaet;
    QPushButton* ButtonPruefen;
    QPlainTextEdit* MemoFehler;
    QPushButton* ButtonSpeichern;
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe;

    // The private copies, taken from the year group's file objects when the window
    // opens and kept unchanged while it is open.
    TClassLehrer Lehrer;
    TClassFaecher Faecher;
    TClassKlassen Klassen;
    TClassKurse Kurse;
    TClassSchueler Schueler;
    TClassSchienen Schienen;
    QStringList Fehlerliste;

    void KopienAnlegen();
    // "Prüfen": the check over the copies, its lines into the memo.
    void Pruefen();
    // "Speichern": the memo's lines into a text file the user chooses.
    void Speichern();
};

// Opens "Daten prüfen" on page aSeite with fresh copies of the tables; true when the
// window was closed with "OK".
bool DatenPruefenAufrufen(int aSeite);
