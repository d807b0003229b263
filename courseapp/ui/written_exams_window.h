#pragma once

#include "courseapp/ui/exam_entry_window.h"
#include "coursedata/record_arrays.h"

#include <QDialog>
#include <QList>

class QMenuBar;
class QPushButton;
class TSeGrid;

// "Prüfungsfächer und Noten eintragen (schriftliche Prüfung)": the four written
// examination subjects, year marks and examination marks of the examination
// students, typed with single keys column by column. Entries live in the grid until
// they are saved into the students table.
class TFormSchuelerPrNotenEintragen : public TPrEintragFenster {
    Q_OBJECT
public:
    explicit TFormSchuelerPrNotenEintragen(int aArt, QWidget* parent = nullptr);
    ~TFormSchuelerPrNotenEintragen() override;

    TSeGrid* GridSchueler;

    // Copies, checks, lists, shows and prefills; false when the window must not open.
    bool Vorbereiten() override;
    void Anzeigen() override;
    int Sortierung() const { return FSortierung; }

protected:
    void Speichern() override { Schreiben(); }
    QList<int> ListeBilden() const override;

private:
    void Schreiben();
    void Vorbelegen();
    void TasteGedrueckt(int& aKey);
    void MausGedrueckt(int aX, int aY);
    void MausBewegt(int aX, int aY);
    void ZeileTiefer();

    int FSortierung = 3;
    int FMausZeile = -1;
};

// The entry of the main window: aArt 9 or 10.
void SchrPruefungenEintragenAufrufen(int aArt);
