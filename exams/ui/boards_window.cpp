/*
 * Lists the boards of the planning memory in a grid and runs the board commands from a row of tool
 * buttons. Each button runs a command and hands its changed flag to Nach, which refreshes this
 * grid and the other planning windows only when something changed. Aktualisieren sorts the boards
 * before filling the rows, so row r shows board r. A click selects the current board, a left press
 * starts a drag that the plan grid reads through KommissionenQuelle, a double click or the FPA
 * button opens the FPA management, and hovering over a teacher short form shows it as a tooltip.
 */
#include "exams/ui/boards_window.h"

#include "exams/board_commands.h"
#include "exams/board_terms.h"
#include "exams/planning_entry.h"
#include "exams/planning_memory.h"
#include "exams/ui/committee_editor_dialog.h"
#include "exams/ui/plan_grid_window.h"
#include "exams/ui/planning_window.h"
#include "foundation/files/basic_data.h"
#include "foundation/ui/drag_controller.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/string_grid.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <functional>

TFormPpFensterKommissionen::TFormPpFensterKommissionen(QWidget* parent) : TFormPpKind(parent) {
    setObjectName(QStringLiteral("FormPpFensterKommissionen"));
    setWindowTitle(BegriffeLang);
    // Two Bundesland values choose the word Kommission for the button tips and every other value
    // chooses Ausschuss; the button texts stay the same.
    const bool kommission = Grunddaten.Bundesland == 13 || Grunddaten.Bundesland == 16;
    const auto wort = [kommission](const char* aKommission, const char* aAusschuss) {
        return QString::fromUtf8(kommission ? aKommission : aAusschuss);
    };
    SpeedButtonNeu =
        OhneFokus(TextWerkzeugknopf(Inhalt, QStringLiteral("SpeedButtonNeu"),
                                    wort("neue Kommission anlegen", "neuen Ausschuss anlegen"), QStringLiteral("Neu")));
    SpeedButtonEingeben = OhneFokus(TextWerkzeugknopf(Inhalt, QStringLiteral("SpeedButtonEingeben"),
                                                      BegriffeLang + QStringLiteral(" für mehrere Fachlehrer anlegen"),
                                                      QStringLiteral("Mehrere")));
    SpeedButtonKopieren =
        OhneFokus(TextWerkzeugknopf(Inhalt, QStringLiteral("SpeedButtonKopieren"),
                                    wort("Kommission kopieren", "Ausschuss kopieren"), QStringLiteral("Kopie")));
    SpeedButtonAendern =
        OhneFokus(TextWerkzeugknopf(Inhalt, QStringLiteral("SpeedButtonAendern"),
                                    wort("Kommission ändern", "Ausschuss ändern"), QStringLiteral("Ändern")));
    SpeedButtonLoeschen =
        OhneFokus(TextWerkzeugknopf(Inhalt, QStringLiteral("SpeedButtonLoeschen"),
                                    wort("Kommission löschen", "Ausschuss löschen"), QStringLiteral("Löschen")));
    SpeedButtonFpa = OhneFokus(TextWerkzeugknopf(Inhalt, QStringLiteral("SpeedButtonFpa"),
                                                 QStringLiteral("Fachprüfungsausschüsse bilden (mit Lehrerfächern)"),
                                                 QStringLiteral("FPA")));
    GridKommissionen = new TStringGrid(Inhalt);
    GridKommissionen->setObjectName(QStringLiteral("GridKommissionen"));
    // Mouse tracking on the grid and its viewport delivers moves without a pressed button, which
    // the teacher tooltips in Bewegung need.
    GridKommissionen->setMouseTracking(true);
    GridKommissionen->viewport()->setMouseTracking(true);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(1);
    for (QToolButton* b :
         {SpeedButtonNeu, SpeedButtonEingeben, SpeedButtonKopieren, SpeedButtonAendern, SpeedButtonLoeschen})
        knoepfe->addWidget(b);
    // The stretch keeps the five board commands at the left and pushes the FPA button to the right
    // edge.
    knoepfe->addStretch();
    knoepfe->addWidget(SpeedButtonFpa);
    auto* layout = new QVBoxLayout(Inhalt);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addLayout(knoepfe);
    layout->addWidget(GridKommissionen, 1);

    // Each command returns whether it changed the boards, and Nach refreshes only in that case.
    connect(SpeedButtonNeu, &QToolButton::clicked, this, [this] { Nach(KommissionNeu()); });
    connect(SpeedButtonEingeben, &QToolButton::clicked, this, [this] { Nach(FpaFuerFachlehrerAnlegen()); });
    connect(SpeedButtonKopieren, &QToolButton::clicked, this, [this] { Nach(KommissionKopieren()); });
    connect(SpeedButtonAendern, &QToolButton::clicked, this, [this] { Nach(KommissionAendern()); });
    connect(SpeedButtonLoeschen, &QToolButton::clicked, this, [this] { Nach(KommissionLoeschen()); });
    connect(SpeedButtonFpa, &QToolButton::clicked, this, [this] { FpaOeffnen(); });
    GridKommissionen->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int X, int Y) { Maus(b, X, Y); };
    GridKommissionen->OnMouseMove = [this](Qt::KeyboardModifiers, int X, int Y) { Bewegung(X, Y); };
    GridKommissionen->OnClick = [this] { Auswahl(); };
    // The double click only sets a flag; Maus acts on it at the next left press.
    GridKommissionen->OnDblClick = [this] { m_doppelKlick = true; };

    ClientEinrichten(0);
}

void TFormPpFensterKommissionen::VorgabePosition(int, tFormInitialWerte& Result) {
    PpKindVorgabe(Result, 197, 298, 457, 493);
}

void TFormPpFensterKommissionen::Initialisieren() {
    TStringGrid* g = GridKommissionen;
    GridStilSetzen(g);
    // Nine columns: the number, subject and class, then the six teacher places in columns 3..8.
    // Rows are prepared for MaxPpFpa boards and numbered here, and Aktualisieren later cuts them
    // to the stored count.
    g->SetColCount(9);
    g->SetRowCount(MaxPpFpa + 1);
    g->SetFixedCols(1);
    g->SetFixedRows(1);
    const QString titel[9] = {
        QStringLiteral("Nr."),    QStringLiteral("Fach"),  QStringLiteral("Klasse"), RolleLeiter,
        QStringLiteral("Prüfer"), QStringLiteral("Prot."), QStringLiteral("Lehr.4"), QStringLiteral("Lehr.5"),
        QStringLiteral("Lehr.6")};
    for (int c = 0; c < 9; ++c)
        g->SetCells(c, 0, titel[c]);
    for (int r = 1; r <= MaxPpFpa; ++r)
        g->SetCells(0, r, QString::number(r));
    // The plan grid takes the current board from drags of this grid.
    if (FormPruefungplanung && FormPruefungplanung->FormPpFensterPlan)
        FormPruefungplanung->FormPpFensterPlan->KommissionenQuelle = g;
}

void TFormPpFensterKommissionen::Aktualisieren(bool) {
    // Sorting first keeps row r and PpFpa[r] the same board, which Auswahl relies on when it
    // stores the row as AktKommission.
    KommissionenSortieren();
    const tPlanungSpeicher& p = *Planung;
    TStringGrid* g = GridKommissionen;
    // At least two rows stay, so the fixed header always has one data row below it; with no boards
    // the count is 2, with 5 boards it is 6.
    g->SetRowCount(std::max(p.PpAnzFpa + 1, 2));
    for (int r = 1; r <= p.PpAnzFpa; ++r) {
        const tRecSePpFpa& k = p.PpFpa[r];
        g->SetCells(0, r, QString::number(r));
        g->SetCells(1, r, k.Fach);
        g->SetCells(2, r, k.Klasse);
        for (int i = 1; i <= 6; ++i)
            g->SetCells(2 + i, r, k.Lehrer[i].toString());
    }
    // Without boards the one data row is empty, also its number: nothing to drag.
    if (p.PpAnzFpa == 0)
        for (int c = 0; c < 9; ++c)
            g->SetCells(c, 1, QString());
    SpaltenbreitenAnpassen(g);
}

bool TFormPpFensterKommissionen::IstAktiv() const {
    // The window counts as active only while the grid holds the window's focus; Auswahl ignores
    // clicks otherwise.
    return window()->focusWidget() == GridKommissionen;
}

void TFormPpFensterKommissionen::Nach(bool aGeaendert) {
    if (!aGeaendert)
        return;
    Aktualisieren(true);
    PlanungsfensterAktualisieren();
}

void TFormPpFensterKommissionen::Auswahl() {
    const int r = GridKommissionen->Row();
    // Rows outside 1..PpAnzFpa, such as the empty row shown when there are no boards, select
    // nothing.
    if (!IstAktiv() || r < 1 || r > Planung->PpAnzFpa)
        return;
    Planung->AktKommission = r;
    Aktualisieren(true);
    PlanungsfensterAktualisieren();
}

void TFormPpFensterKommissionen::Maus(Qt::MouseButton aKnopf, int X, int Y) {
    if (aKnopf != Qt::LeftButton)
        return;
    if (m_doppelKlick) {
        m_doppelKlick = false;
        FpaOeffnen();
        return;
    }
    int c = 0;
    int r = 0;
    GridKommissionen->MouseToCell(X, Y, c, r);
    // The drag starts only when the current row's number cell is filled, and Aktualisieren clears
    // that cell when there is no board; the pressed row only has to lie below the header.
    if (r >= 1 && !GridKommissionen->Cells(0, GridKommissionen->Row()).isEmpty())
        GridKommissionen->BeginDrag(false);
}

void TFormPpFensterKommissionen::Bewegung(int X, int Y) {
    int c = 0;
    int r = 0;
    GridKommissionen->MouseToCell(X, Y, c, r);
    if (c < 1 || r < 1)
        return;
    const QString text = GridKommissionen->Cells(c, r);
    const tPlanungSpeicher& p = *Planung;
    // Only a text PpLehrerSuchen finds as a teacher gets a tooltip, so subject and class cells
    // show one only if they match a short form. The old tip is hidden when the text changes, so
    // the new one replaces it.
    if (text.isEmpty() || PpLehrerSuchen(text, p.PpLehrerKopie.AnzLehrer, p.PpLehrer) == 0)
        return;
    if (GridKommissionen->toolTip() != text) {
        QToolTip::hideText();
        GridKommissionen->setToolTip(text);
    }
}

void TFormPpFensterKommissionen::FpaOeffnen() {
    // A drag still running is cancelled before the modal FPA management opens and again after it
    // closes, so no drag outlives the dialog.
    const auto ziehenBeenden = [this] {
        if (GridKommissionen->Dragging())
            TDragController::instance().Abbrechen();
    };
    ziehenBeenden();
    const tPlanungSpeicher& p = *Planung;
    QString fach;
    QString klasse;
    // The current board's subject and class are passed on; without a valid current board both stay
    // empty.
    if (p.AktKommission >= 1 && p.AktKommission <= p.PpAnzFpa) {
        fach = p.PpFpa[p.AktKommission].Fach;
        klasse = p.PpFpa[p.AktKommission].Klasse;
    }
    const bool geaendert = FpaVerwalten(fach, klasse);
    ziehenBeenden();
    Nach(geaendert);
}
