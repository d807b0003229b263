#pragma once

#include "foundation/ui/form_basis.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The system report for support calls, with "&Speichern" into a text file.
class TFormSysInfo : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormSysInfo(QWidget* parent = nullptr);

    void Speichern();

    QPlainTextEdit* MemoSysInfo;
    QPushButton* ButtonSpeichern;
    QPushButton* ButtonBeenden;
};

// The report of this machine and its screen.
QStringList SysteminfoZeilen();
// Menu "Systeminfo": the window with the report, modal.
void SysteminfoZeigen();
