#pragma once

#include "courseapp/core/exam_subjects.h"
#include "courseapp/ui/exam_entry_window.h"
#include "coursedata/record_arrays.h"
#include "foundation/ui/form_basis.h"

#include <QDialog>
#include <QList>

#include <array>
#include <memory>

class QCheckBox;
class QMenuBar;
class QPushButton;
class TSeGrid;

// Moves the red frame of the row under the mouse from row aAlt to row aNeu (-1 for
// none); the frames of the old row go back to the cells' own. Both examination
// windows use it.
void MausZeileRahmen(TSeGrid* aGrid, int aAlt, int aNeu);

// "mündliche Prüfungsfächer zuteilen": a matrix of the examination students and
// the subjects, where a click gives, takes or marks an oral examination. Changes
// live in the matrix until they are saved into the students table.
class TFormSchuelerPrFaecherZuteilen : public TPrEintragFenster {
    Q_OBJECT
public:
    explicit TFormSchuelerPrFaecherZuteilen(int aArt, QWidget* parent = nullptr);
    ~TFormSchuelerPrFaecherZuteilen() override;

    static constexpr int ErsteFachSpalte = 13;
    static constexpr int ErsteDatenZeile = 2;

    QCheckBox* CheckBoxSchriftlich;
    TSeGrid* GridSchueler;

    // Copies, checks, builds the matrix; false when the window must not open.
    bool Vorbereiten() override;
    void Anzeigen() override;
    // Writes the changed records; the modified flag is cleared.
    void Speichern() override;
    int Sortierung() const;

protected:
    QList<int> ListeBilden() const override;

private:
    void SchriftlichUmschalten();
    void MausGedrueckt(Qt::MouseButton aButton, int aX, int aY);
    void KopfKlick(int aSpalte);
    void MausBewegt(int aX, int aY);

    QList<int> FSpalten; // subject numbers of the subject columns
    std::unique_ptr<std::array<TMdlZeile, MaxSchueler + 1>> FMatrix;
    int FMausZeile = -1;
};

// The entry of the main window: aArt 9 or 10.
void MdlPruefungsfaecherZuteilenAufrufen(int aArt);
