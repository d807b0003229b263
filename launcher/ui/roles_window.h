#pragma once

#include "foundation/ui/form_basis.h"

#include <QDialog>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TStringGrid;

// The roles grid: one column per role, one row per module; a click on a cell
// steps the role's right on the module, a click on a header renames or deletes
// the role.
class TFormRollenverwaltungAnzeigen : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormRollenverwaltungAnzeigen(QWidget* parent = nullptr);

    void GridFuellen();
    // The mouse went down on the cell; aGlobal places the header's popup menu.
    void ZelleGedrueckt(int aCol, int aRow, const QPoint& aGlobal);
    void UmbenennenClick();
    void LoeschenClick();
    void NeuClick();
    void OkClick();

    bool FGeaendert = false;
    int FSpalte = -1; // the header column of the popup menu

    QLabel* LabelUeberschrift;
    QLabel* LabelLegende;
    QLabel* LabelHinweis;
    TStringGrid* GridBenutzerrollen;
    QMenu* PopupMenu;
    QAction* RolleUmbenennen1;
    QAction* RolleLoeschen1;
    QPushButton* ButtonNeu;
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;

protected:
    bool SchliessenErlaubt() override;

private:
    void Speichern();
    QString RolleDerSpalte(int aCol) const;
};

void RollenverwaltungZeigen();
