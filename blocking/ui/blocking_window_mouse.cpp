// Mouse, keys and drag and drop of the blocking window.
#include "blocking/ui/blocking_window.h"

#include "blocking/blocking_display.h"
#include "blocking/engine_edits.h"
#include "blocking/engine_loading.h"
#include "blocking/engine_lookups.h"
#include "blocking/ui/direct_choice_popup.h"
#include "foundation/core/dialogs.h"
#include "foundation/ui/se_grid.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QTabWidget>

// Handles mouse presses, clicks, keys, drops, context menus and scrolling in the manual blocking
// dialog's course grid, rail grids and student grids. Each handler updates the shared current
// course (AktKurs), rail (AktSchiene) or student, then calls BlockungAnzeigeAktualisieren with a
// code that differs per event kind. A drag starts from the course grid or from the current rail's
// grid; SchieneAblegen then places the dragged course through KursAblegen. In KurseMausDruck, only
// a left press on a non-empty cell in course columns 1..AnzBlockKurse can start a drag, and only
// for a course with remaining hours (vkRestStunden not 0).
void TManuelleBlockungDlg::KurseMausDruck(Qt::MouseButton knopf, int x, int y) {
    if (knopf != Qt::LeftButton || !Blockung)
        return;
    int c = 0;
    int r = 0;
    GridKurse->MouseToCell(x, y, c, r);
    if (c < 1 || c > Blockung->AnzBlockKurse || r < 0 || GridKurse->Cells(c, r).isEmpty())
        return;
    if (Blockung->VertKurse[c].vkRestStunden != 0)
        GridKurse->BeginDrag(false);
}

void TManuelleBlockungDlg::KurseKlick() {
    // Showing the current course moves the current cell, which reports as a click.
    static bool laeuft = false;
    if (!GridKurse->hasFocus() || laeuft)
        return;
    laeuft = true;
    // The guard's destructor clears laeuft on every way out, so a throwing display update cannot
    // leave the handler blocked for good.
    const struct Ende {
        ~Ende() { laeuft = false; }
    } ende;
    AktKurs = AktuelleKursspalte();
    AktSchiene = SchieneVonKurs(AktKurs);
    BlockungAnzeigeAktualisieren(5);
}

// A letter key jumps to the first course, counting from 1, whose short form starts with that
// letter, matching case exactly, so 'm' does not find "Ma". Other keys and keys that match nothing
// change nothing.
void TManuelleBlockungDlg::KurseTaste(QChar& taste) {
    const char16_t z = taste.unicode();
    if (!Blockung || !((z >= u'A' && z <= u'Z') || (z >= u'a' && z <= u'z')))
        return;
    for (int k = 1; k <= Blockung->AnzBlockKurse; ++k) {
        if (KursKurzform(k).startsWith(taste, Qt::CaseSensitive)) {
            AktKurs = k;
            AktSchiene = SchieneVonKurs(k);
            BlockungAnzeigeAktualisieren(5);
            return;
        }
    }
}

void TManuelleBlockungDlg::SchieneMausDruck(int s, Qt::MouseButton knopf, int x, int y) {
    TSeGrid* grid = SchienenGrids[s];
    if (!grid || !Blockung)
        return;
    if (knopf == Qt::LeftButton) {
        // Dragging is possible only from the grid of the current rail; a left press on any other
        // rail is ignored.
        if (s != AktSchiene)
            return;
        int c = 0;
        int r = 0;
        grid->MouseToCell(x, y, c, r);
        if (c >= grid->FixedCols() && r >= grid->FixedRows() && !grid->Cells(c, r).isEmpty())
            grid->BeginDrag(false);
    } else if (knopf == Qt::RightButton) {
        // The menu choice depends on the current row of the current rail's grid, not on the cell
        // that was clicked: an occupied slot gets PopupMenu1, an empty slot gets the
        // direct-placement list at the click point.
        TSeGrid* akt = SchienenGrids[AktSchiene];
        const QPoint global = grid->viewport()->mapToGlobal(QPoint(x, y));
        if (!akt->Cells(1, akt->Row()).isEmpty())
            PopupMenu1->popup(global);
        else
            Direktplatzierung(global);
    }
}

void TManuelleBlockungDlg::SchieneKlick(int s) {
    TSeGrid* grid = SchienenGrids[s];
    if (!grid || !grid->hasFocus())
        return;
    AktSchiene = s;
    // The course is read from column 1 of the current row; a result of 0 or less, as on an empty
    // slot, keeps the previous AktKurs.
    const int k = KursIndex(grid->Cells(1, grid->Row()));
    if (k > 0)
        AktKurs = k;
    BlockungAnzeigeAktualisieren(6);
}

void TManuelleBlockungDlg::SchieneAblegen(int z, QObject* quelle) {
    // b and f stay 0 when the drag comes from the course grid, which KursAblegen takes as a course
    // without a slot; otherwise they are the current rail and its current row.
    int a = 0;
    int b = 0;
    int f = 0;
    if (quelle == GridKurse) {
        a = AktuelleKursspalte();
    } else {
        TSeGrid* akt = SchienenGrids[AktSchiene];
        b = AktSchiene;
        f = akt->Row();
        a = KursIndex(akt->Cells(1, f));
    }
    int kollision = 0;
    const tAblage ergebnis = KursAblegen(a, z, b, f, kollision);
    // On a collision the placement is refused and only the message shows; any result other than
    // Abgelegt also returns without changing the display.
    if (ergebnis == tAblage::Kollision) {
        MessageDlg(KollisionsMeldung(a, z, kollision), MessageKind::Error, mbOK);
        return;
    }
    if (ergebnis != tAblage::Abgelegt)
        return;
    AktSchiene = z;
    // Code 7 follows a placement from the course grid and code 13 follows a move from another
    // rail.
    BlockungAnzeigeAktualisieren(b == 0 ? 7 : 13);
}

void TManuelleBlockungDlg::Direktplatzierung(const QPoint& global) {
    const QStringList liste = DirektAuswahlListe(AktSchiene);
    if (liste.isEmpty())
        return;
    QString auswahl;
    AuswahlDirektZeigen(global.x(), global.y(), liste, auswahl);
    const int k = KursIndex(auswahl);
    // The chosen course is attached with all of its remaining hours. A choice that resolves to no
    // course (index 0), or a refused attachment, leaves everything unchanged.
    if (k == 0 || !KursAnSchieneAnhaengen(k, AktSchiene, Blockung->VertKurse[k].vkRestStunden))
        return;
    AktKurs = k;
    BlockungNeuBerechnen();
    BlockungAnzeigeAktualisieren(7);
}

void TManuelleBlockungDlg::StundenAendern() {
    TSeGrid* grid = nullptr;
    int s = 0;
    // At most one grid can have focus, so the loop finds the rail being edited; with none focused,
    // nothing happens.
    for (int n = 1; n <= MaxBlockSchienen; ++n) {
        if (SchienenGrids[n] && SchienenGrids[n]->hasFocus()) {
            grid = SchienenGrids[n];
            s = n;
        }
    }
    if (!grid || !Blockung)
        return;
    const int j = grid->Row();
    const int k = Blockung->VertSchienen[s].vsKurs[j];
    // An empty slot (course 0 or less) has no hours to change.
    if (k <= 0)
        return;
    QString text = QString::number(Blockung->VertSchienen[s].vsStunden[j]);
    if (!DialogFacility::instance().input(QStringLiteral("Änderung der Stundenzahl"), QStringLiteral("Std.:"), text))
        return;
    bool ok = false;
    // Surrounding blanks are trimmed first, so " 3 " is accepted as 3. SlotStundenAendern then
    // decides whether the slot takes the value.
    const int v = text.trimmed().toInt(&ok);
    if (!ok) {
        MessageDlg(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text), MessageKind::Error, mbOK);
        return;
    }
    if (SlotStundenAendern(s, j, v)) {
        AktSchiene = s;
        BlockungAnzeigeAktualisieren(7);
    }
}

void TManuelleBlockungDlg::ZeileLoeschen() {
    for (int s = 1; s <= MaxBlockSchienen; ++s) {
        if (SchienenGrids[s] && SchienenGrids[s]->hasFocus()) {
            // The current row of the focused rail is emptied, and BlockungNeuBerechnen runs before
            // the display refresh, so the refresh shows the recalculated state.
            SchienenplatzLeeren(SchienenGrids[s]->Row(), s);
            BlockungNeuBerechnen();
            AktSchiene = s;
            BlockungAnzeigeAktualisieren(13);
            return;
        }
    }
}

void TManuelleBlockungDlg::ZuteilungsMenuOeffnen(const QPoint& global) {
    // Page 1 of the notebook is passed as 1 and every other page as 0.
    const int seite = Notebook->currentIndex() == 1 ? 1 : 0;
    TSeGrid* grid = SchuelerGridAktuell();
    const int spalte = grid->Col();
    // Columns 0 to 2 hold no course, so they get no menu.
    if (spalte <= 2)
        return;
    // The student number comes from column 0 as text; a cell that does not parse gives 0.
    const int i = grid->Cells(0, grid->Row()).toInt();
    const int a = KursIndex(grid->Cells(spalte, grid->Row()));
    PopupMenu2->clear();
    for (const QString& text : ZuteilungsMenuEintraege(seite, i, spalte, a)) {
        // Added as plain actions, so no accelerator is inserted into the captions.
        QAction* aktion = PopupMenu2->addAction(text);
        // i and text are captured by value, so each entry keeps its own values after the loop has
        // moved on. ZuteilungWaehlen returns the course that becomes current.
        connect(aktion, &QAction::triggered, this, [this, i, text] {
            const int k = ZuteilungWaehlen(i, text, AktKurs);
            AktKurs = k;
            AktSchiene = SchieneVonKurs(k);
            BlockungAnzeigeAktualisieren(4);
        });
    }
    if (!PopupMenu2->isEmpty())
        PopupMenu2->popup(global);
}

void TManuelleBlockungDlg::SchuelerKlick(TSeGrid* grid) {
    if (!grid->hasFocus())
        return;
    // The two student grids show the same students, so the other grid is moved to the same row to
    // keep them in step.
    TSeGrid* anderes = grid == GridScKurse ? GridScSchienen : GridScKurse;
    AktSchueler = grid->Row();
    // Only columns from 5 on hold courses; a click further left leaves no current course (0).
    AktKurs = grid->Col() > 4 ? KursIndex(grid->Cells(grid->Col(), grid->Row())) : 0;
    if (anderes->Row() != grid->Row())
        anderes->FocusCell(anderes->Col(), grid->Row());
    AktSchiene = SchieneVonKurs(AktKurs);
    BlockungAnzeigeAktualisieren(grid == GridScKurse ? 2 : 3);
}

void TManuelleBlockungDlg::SeiteGewechselt() {
    SchuelerKlick(SchuelerGridAktuell());
}

void TManuelleBlockungDlg::SchienenScrollen(int richtung) {
    if (!Blockung)
        return;
    // Scrolling forward is allowed only while the last visible rail is before the last shown rail.
    // Example: with 12 rails and 5 visible, a first rail of 7 shows 7..11, and 7 + 5 = 12 <= 12
    // allows a step to 8..12; from 8, 13 > 12 stops it.
    if (richtung > 0 && ErsteSichtbareSchiene + AnzSichtbareSchienen <= Blockung->BlockungAnzeigeSchienen)
        ++ErsteSichtbareSchiene;
    else if (richtung < 0 && ErsteSichtbareSchiene > 1)
        --ErsteSichtbareSchiene;
    else
        return;
    // The current rail moves along when it would scroll out of sight.
    AktSchiene = std::clamp(AktSchiene, ErsteSichtbareSchiene, ErsteSichtbareSchiene + AnzSichtbareSchienen - 1);
    SchienenNeuAnordnen = true;
    BlockungAnzeigeAktualisieren(richtung > 0 ? 8 : 9);
}

void TManuelleBlockungDlg::KurseScrollen(int richtung) {
    // The left column never goes below the first non-fixed column, so the fixed columns stay in
    // view.
    GridKurse->SetLeftCol(std::max(GridKurse->FixedCols(), GridKurse->LeftCol() + richtung));
}
