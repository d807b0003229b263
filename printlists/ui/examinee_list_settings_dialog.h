#pragma once

#include "printlists/examinee_list.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QStackedWidget;
class QTabBar;
class TMemIniFile;

namespace drucklisten {

// "Einstellungen der Pruefungsliste": the kind of the examinee list (offered by the
// federal state) and the two course options, kept in the year group's settings. A
// fixed dialog in the middle of the screen.
class TFormPruefungslisteEinst : public QDialog {
    Q_OBJECT
public:
    TFormPruefungslisteEinst(TMemIniFile& aIni, int aBundesland, QWidget* parent = nullptr);

    QStackedWidget* Notebook;
    QTabBar* TabSet;
    QComboBox* ComboBoxArt;
    QCheckBox* CheckBoxSortNachKurs;
    QCheckBox* CheckBoxEineSeiteProKurs;
    // Kept and written back, never shown.
    QCheckBox* CheckBoxListeneinstellungen;
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe;
    QPushButton* ButtonVorgabe;

private:
    void Anzeigen(const TPlsEinstellungen& aEinstellungen);
    void Ok();
    void Vorgabe();

    TMemIniFile& m_ini;
    int m_bundesland;
};

// PruefungslisteEinstZeigen on an ini: true when the dialog closed with OK (the
// settings then stored).
bool PruefungslisteEinstBearbeiten(TMemIniFile& aIni, int aBundesland);

} // namespace drucklisten
