#pragma once

#include "exams/committee_editor.h"
#include "foundation/ui/form_basis.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TStringGrid;

// "<boards> verwalten": staffs the boards of each (subject, class) pair by dragging
// teachers from the teacher grid onto the places of the committee grid, or between
// places. Works on the editor state it is given.
class TFormSeFpaVerwalten : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormSeFpaVerwalten(TFpaVerwaltung& aVerwaltung, QWidget* parent = nullptr);

    QGroupBox* GroupBoxLehrer;
    QCheckBox* CheckBoxFachlehrer;
    TStringGrid* GridLehrer;
    QGroupBox* GroupBoxFpa;
    QLineEdit* EditPaar;
    QToolButton* ButtonZurueck;
    QToolButton* ButtonVor;
    QToolButton* SpeedButtonPaar;
    QCheckBox* CheckBoxNurFachKlasse;
    TStringGrid* GridFpa;
    QPushButton* ButtonNeu;
    QPushButton* ButtonLoeschen;
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;

    // The pair edit, the captions and both grids from the editor state.
    void Anzeigen();

private:
    void PaarAnzeigen();
    void LehrerAnzeigen();
    void FpaAnzeigen();
    void PaarAuswaehlen();
    void FpaMaus(Qt::MouseButton aKnopf, int X, int Y);
    void LehrerMaus(Qt::MouseButton aKnopf, int X, int Y);
    bool FpaDragUeber(QObject* aQuelle, int X, int Y);
    void FpaAblegen(QObject* aQuelle, int X, int Y);

    TFpaVerwaltung& m_v;
    bool m_fuellen = false;
    bool m_doppelKlick = false;
    // The teacher being dragged and where from (row and place 0: the teacher grid).
    QString m_dragText;
    int m_dragZeile = 0;
    int m_dragPlatz = 0;
};

// Opens the editor on that pair (both may be empty); true on OK, when the boards and
// the slots that used changed boards follow. On Cancel the boards stay as they were.
bool FpaVerwalten(const QString& aFach, const QString& aKlasse);
