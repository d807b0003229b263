#pragma once

#include "printlists/examinee_list.h"
#include "printlists/ui/exam_list_settings_base.h"

class QCheckBox;
class QComboBox;
class TMemIniFile;

namespace drucklisten {

// "Einstellungen der Pruefungsliste": the kind of the examinee list (offered by the
// federal state) and the two course options, kept in the year group's settings. A
// fixed dialog in the middle of the screen.
class TFormPruefungslisteEinst : public TPruefungslisteEinstDialog {
    Q_OBJECT
public:
    TFormPruefungslisteEinst(TMemIniFile& aIni, int aBundesland, QWidget* parent = nullptr);

    QComboBox* ComboBoxArt;
    QCheckBox* CheckBoxSortNachKurs;
    QCheckBox* CheckBoxEineSeiteProKurs;
    // Kept and written back, never shown.
    QCheckBox* CheckBoxListeneinstellungen;

protected:
    void Speichern() override;
    void Anzeigen() override;
    void VorgabenAnzeigen() override;

private:
    void Zeigen(const TPlsEinstellungen& aEinstellungen);

    TMemIniFile& m_ini;
    int m_bundesland;
};

// PruefungslisteEinstZeigen on an ini: true when the dialog closed with OK (the
// settings then stored).
bool PruefungslisteEinstBearbeiten(TMemIniFile& aIni, int aBundesland);

} // namespace drucklisten
