#pragma once

#include "foundation/ui/form_basis.h"
#include "foundation/view/print_list_record.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace drucklisten {

// "Informationen zur Druckliste": one entry of the main window's print-list panel,
// with the user's name for it and whether it is shown.
class TFormInfoDruckliste : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormInfoDruckliste(QWidget* parent = nullptr);

    void Anzeigen(const tRecDruckliste& aListe);
    void Uebernehmen(tRecDruckliste& aListe) const;

    QLineEdit* EditNameOriginal;
    QLineEdit* EditNameBenutzer;
    QPlainTextEdit* MemoBeschreibung;
    QLineEdit* EditKategorie;
    QCheckBox* CheckBoxInaktiv;
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;
};

// Edits aListe in the dialog; true (and aListe changed) only on "Ok".
bool DrucklisteInfoBearbeiten(tRecDruckliste& aListe);

} // namespace drucklisten
