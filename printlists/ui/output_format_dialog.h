#pragma once

#include <QDialog>

class QPushButton;

namespace drucklisten {

// "Ausgabeformat wählen": preview, spreadsheet program or text file. A fixed
// dialog in the middle of the screen that does not remember its place.
class TFormDrExport : public QDialog {
    Q_OBJECT
public:
    explicit TFormDrExport(QWidget* parent = nullptr);

    QPushButton* BitBtnDrucken;
    QPushButton* BitBtnExcel;
    QPushButton* BitBtnSpeichern;
    QPushButton* BitBtnAbbrechen;

    // 1 preview, 2 spreadsheet program, 3 text file; 0 until one is pressed.
    int Auswahl = 0;

private:
    void Waehlen(int aAuswahl);
};

// Shows the dialog; the choice when it closed with one of the three, else 0.
int AusgabeformatWaehlen();

} // namespace drucklisten
