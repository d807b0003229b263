#pragma once

#include "exams/ui/planning_child.h"

class QToolButton;
class TStringGrid;

// "Prüfungsaufsichten": one row per supervision with new, change, copy and delete.
class TFormPpFensterAufsicht : public TFormPpKind {
    Q_OBJECT
public:
    explicit TFormPpFensterAufsicht(QWidget* parent = nullptr);

    TStringGrid* GridAufsicht;
    QToolButton* SpeedButtonNeu;      // "neue Aufsicht eingeben"
    QToolButton* SpeedButtonAendern;  // "Aufsicht ändern"
    QToolButton* SpeedButtonKopieren; // "aktuelle Aufsicht kopieren"
    QToolButton* SpeedButtonLoeschen; // "Aufsicht löschen"

    void Initialisieren() override;
    void Aktualisieren(bool gesamt) override;
    void VorgabePosition(int aNr, tFormInitialWerte& Result) override;
    void GridFormatAktualisieren() {}
    void PlanfensterFormatAktualisieren() { GridFormatAktualisieren(); }

private:
    // The number in the marked row's "Nr." cell; 0 without one.
    int MarkierteNummer() const;
    void Nach(bool aGeaendert);
    void Auswahl();
};
