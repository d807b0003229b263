#pragma once

#include "exams/examinee_rows.h"
#include "exams/ui/planning_child.h"

#include <QPointer>

class QAction;
class QMenu;
class QPushButton;
class TGridRj;

// What the pop-up menu and the main window's "&Prüfung" menu clear in the grid's
// selected slot.
enum class TPlanAusplanen { Pruefung, Gruppe, Schueler, Kommission };

// "Gesamtübersicht": the whole plan as one grid, a column per bar and three rows per
// slot (time, examinee, board); the drop target of the planning. Closing minimises it.
class TFormPpFensterPlan : public TFormPpKind {
    Q_OBJECT
public:
    explicit TFormPpFensterPlan(QWidget* parent = nullptr);

    TGridRj* GridPlan;
    QPushButton* ButtonWarnungen;
    QMenu* PopupMenu1;
    QAction* MenuVorbereitungszeit;
    QAction* MenuBeginn;
    QAction* MenuPruefungAusplanen;
    QAction* MenuGruppeAusplanen;
    QAction* MenuSchuelerAusplanen;
    QAction* MenuKommissionAusplanen;

    // The grids whose drags carry an examination (examinees window) and the current
    // board (boards window); set by those windows.
    QPointer<QObject> SchuelerQuelle;
    QPointer<QObject> KommissionenQuelle;
    // The examination a drag from SchuelerQuelle carries: examinee, subject position
    // and kind of the row pressed, set by the press that starts it. The current one
    // may be another: a press that does not give the list the focus leaves it.
    TPpSchuelerZeile SchuelerGezogen;

    void Initialisieren() override;
    void GridFormatAktualisieren();
    void Aktualisieren(bool gesamt) override;
    void VorgabePosition(int aNr, tFormInitialWerte& Result) override;

    // Clears the selected cell's slot as aArt says; refreshes when it changed.
    void Ausplanen(TPlanAusplanen aArt);

    // The bar of a grid column and the slot and row kind (1 time, 2 examinee,
    // 3 board) of a grid row; 0 for none.
    static int LeisteVonSpalte(int aSpalte);
    static int PruefungVonZeile(int aZeile);
    static int ArtVonZeile(int aZeile);

    static constexpr int AnzZeilen = 4 + 3 * 30;

private:
    void ZellenFuellen();
    bool IstAktiv() const;
    void Maus(Qt::MouseButton aKnopf, int X, int Y);
    void Auswahl();
    bool DragUeber(int X, int Y);
    void Ablegen(QObject* aQuelle, int X, int Y);
    void Nach(bool aGeaendert);

    int m_dragSpalte = 0;
    int m_dragZeile = 0;
    bool m_aktualisiert = false;
};
