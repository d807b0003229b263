#pragma once

#include "exams/ui/planning_child.h"

class QToolButton;
class TStringGrid;

// The boards of the plan (subject, class and six teacher places) with new, new for
// several subject teachers, change, copy, delete and the committee editor. Marking a
// row makes that board current; dragging a row carries it to the plan grid.
class TFormPpFensterKommissionen : public TFormPpKind {
    Q_OBJECT
public:
    explicit TFormPpFensterKommissionen(QWidget* parent = nullptr);

    TStringGrid* GridKommissionen;
    QToolButton* SpeedButtonNeu;      // "neue Kommission anlegen"
    QToolButton* SpeedButtonEingeben; // "neue Kommission eingeben"
    QToolButton* SpeedButtonAendern;  // "Kommission ändern"
    QToolButton* SpeedButtonKopieren; // "Kommission kopieren"
    QToolButton* SpeedButtonLoeschen; // "Kommission löschen"
    QToolButton* SpeedButtonFpa;      // "FPA"

    void Initialisieren() override;
    void Aktualisieren(bool gesamt) override;
    void VorgabePosition(int aNr, tFormInitialWerte& Result) override;
    void GridFormatAktualisieren() {}
    void FarbenAktualisieren() {}
    void PlanfensterFormatAktualisieren() { GridFormatAktualisieren(); }

    // "FPA" and the double click: the committee editor on the current board's pair.
    void FpaOeffnen();

private:
    bool IstAktiv() const;
    void Nach(bool aGeaendert);
    void Maus(Qt::MouseButton aKnopf, int X, int Y);
    void Bewegung(int X, int Y);
    void Auswahl();

    bool m_doppelKlick = false;
};
