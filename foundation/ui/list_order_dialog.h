#pragma once

#include "foundation/text/string_list.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

// "Liste sortieren": one list box; ButtonHoch swaps the selected entry with the one
// above it, ButtonRunter with the one below; the selection follows the entry.
// Objects travel with their entries (Qt::UserRole). LabelText above the list is shown
// only when it holds a text.
class TFormSort1 : public QDialog {
    Q_OBJECT
public:
    explicit TFormSort1(QWidget* parent = nullptr);

    QLabel* LabelText;
    QListWidget* ListBox1;
    QToolButton* ButtonHoch;
    QToolButton* ButtonRunter;
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;

    void Fuellen(const TStringList& aListe);
    // The entries in the dialog's order; a sorted list stays sorted, but keeps every
    // entry.
    void ListeHolen(TStringList& aListe) const;

private:
    void Tauschen(int aRichtung);
};
