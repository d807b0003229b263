#pragma once

#include "foundation/ui/form_basis.h"

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

// "Stundenplan prüfen": the warnings of the plan checks, one per line, to close,
// save as text, print, or save and open in the desktop's text editor.
class TFormPruefausgabe : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormPruefausgabe(QWidget* parent = nullptr);

    QPlainTextEdit* MemoPruefAusgabe;
    QPushButton* ButtonBeenden;
    QPushButton* ButtonSpeichern;
    QPushButton* ButtonDrucken;
    QPushButton* ButtonEditor;

    void ZeilenSetzen(const QStringList& aZeilen);
    QStringList Zeilen() const;

private:
    // The save dialog and the file; the chosen file, or empty when cancelled or failed.
    QString Speichern();
    void Drucken();
    void Editor();
};

// Shows the lines modally in the result window.
void PruefausgabeFensterAnzeigen(const QStringList& aZeilen);
