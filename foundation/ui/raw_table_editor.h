#pragma once

#include "foundation/data/mem_table.h"
#include "foundation/ui/cell_tab_view.h"
#include "foundation/ui/form_basis.h"

#include <QTableView>

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
class QToolButton;
class TMemTableModell;

// The data grid of the table editor: a table view that can hand a cell still being
// edited to its model. A value the model refuses leaves its cell in edit with the
// text as typed, for correction or Escape.
class TDatenGrid : public TZellenTabAnsicht<QTableView> {
    Q_OBJECT
public:
    using TZellenTabAnsicht<QTableView>::TZellenTabAnsicht;
    // Commits and closes an open cell editor; true when none is open or its value was
    // taken, false when it was refused (the editor stays open).
    bool BearbeitungUebernehmen();

protected:
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    bool m_abgelehnt = false;    // the last commit was refused: its editor stays open
    bool m_uebernehmend = false; // a commit is under way (its message box takes the focus)
};

// "Tabelle bearbeiten": the rows of a copy of a memory table (FDMemTable1) in a data
// grid with a navigator; the copy goes back only with "&Ok".
class TFormMemTableEdit : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormMemTableEdit(QWidget* parent = nullptr);

    // FDMemTable1 := a copy of aTabelle, structure and rows.
    void TabelleLaden(const MemTable& aTabelle);

    MemTable FDMemTable1;
    QMenuBar* MenuBar;
    QAction* ActionBeenden;
    QAction* ActionTabelleLeeren;
    TDatenGrid* DBGrid1;
    QToolButton* NavErster;
    QToolButton* NavVoriger;
    QToolButton* NavNaechster;
    QToolButton* NavLetzter;
    QToolButton* NavEinfuegen;
    QToolButton* NavLoeschen;
    QLabel* LabelDatensaetze;
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;

private:
    void ZeileSetzen(int aZeile);
    void SpaltenbreitenSetzen();
    void DatensaetzeAnzeigen();
    void Einfuegen();
    void Loeschen();
    void TabelleLeeren();
    void OkGeklickt();
    bool SchluesselGefuellt();

    TMemTableModell* m_modell;
};

// Edits the rows of aTabelle in the table editor after the integrity warning (which
// "IMMER" silences: aImmer := true, and later calls with aImmer set skip it). True
// when the user closed the editor with "&Ok"; aTabelle then holds the edited rows.
// Otherwise aTabelle is untouched.
bool TabelleBearbeiten(MemTable& aTabelle, const QString& aTitel, bool& aImmer);
