// What the grids of the blocking window show, and where the rail grids stand.
#include "blocking/ui/blocking_window.h"

#include "blocking/blocking_display.h"
#include "blocking/engine_lookups.h"
#include "foundation/ui/se_grid.h"
#include "foundation/ui/window_fit.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>

namespace {

// Column count of GridKurse until KurseWerteZeichnen sets it to one column per course plus the
// title column.
constexpr int KursSpaltenReserviert = 603;
// Background of row 2 for courses KursVerplant reports as planned; other courses keep clWindow.
constexpr TColor Silber = 0xC0C0C0;

// Fills header row 0: five fixed columns, then praefix plus number from column 5. With praefix
// "S." and anzahl 3, columns 5 to 7 read S.1, S.2, S.3. breiteName is not used.
void KopfSpalten(TSeGrid* grid, int breiteName, const QString& praefix, int anzahl) {
    grid->SetCells(0, 0, QStringLiteral("Nr."));
    grid->SetCells(1, 0, QStringLiteral("Name"));
    grid->SetCells(2, 0, QStringLiteral("Std."));
    grid->SetCells(3, 0, QStringLiteral("Kl."));
    grid->SetCells(4, 0, QStringLiteral("Merk."));
    for (int n = 1; n <= anzahl; ++n)
        grid->SetCells(4 + n, 0, praefix + QString::number(n));
    Q_UNUSED(breiteName);
}

} // namespace

void TManuelleBlockungDlg::BlockungAnzeigeInitialisieren() {
    // Starts on the first student.
    AktSchueler = 1;
    SchienenGridsErzeugen();
    for (int s = 1; s <= MaxBlockSchienen; ++s) {
        SchienenGrids[s]->SetColCount(2);
        // Row 0 is the header, then one row per course slot of a rail.
        SchienenGrids[s]->SetRowCount(MaxKurseProSchiene + 1);
        SchienenGrids[s]->SetCells(1, 0, QStringLiteral("S.%1").arg(s));
    }
    GridKurse->SetColCount(KursSpaltenReserviert);
    GridKurse->SetRowCount(9);
    // Nine course rows where the height allows; when short, four, and the grid scrolls, so that
    // five students stay in view below.
    const int leiste = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Height of n rows plus both frame edges. With row height 20, line width 1 and frame 2, four
    // rows give 4*21+4 = 88 pixels, before the scroll bar is added.
    const auto zeilenHoehe = [](TSeGrid* g, int n) {
        return n * (g->DefaultRowHeight() + g->GridLineWidth()) + 2 * g->frameWidth();
    };
    GridKurse->setMinimumHeight(zeilenHoehe(GridKurse, 4) + leiste);
    for (TSeGrid* grid : {GridScSchienen, GridScKurse})
        grid->setMinimumHeight(zeilenHoehe(grid, 6) + leiste);
    // The room left for the rails follows from the other parts' minimum heights.
    SchienenGridHoeheSetzen();
    // One row per student plus the header, but at least two rows, so an empty set of students
    // still leaves one body row.
    const int zeilen = std::max(2, (Blockung ? Blockung->AnzBlockSchueler : 0) + 1);
    GridScSchienen->SetColCount(5 + MaxBlockSchienen);
    GridScKurse->SetColCount(5 + MaxFachwahlen);
    // FachGrid gets the column count and the first five widths of GridScKurse, so a student's
    // choices line up with the course columns.
    FachGrid->SetColCount(GridScKurse->ColCount());
    for (TSeGrid* grid : {GridScSchienen, GridScKurse}) {
        grid->SetRowCount(zeilen);
        grid->SetZeileHervorheben(true);
    }
    // -1 leaves column 3 at the default width; the other widths are scaled by Sk.
    const int breiten[2][5] = {{25, 153, 25, -1, 40}, {25, 128, 25, -1, 40}};
    for (int c = 0; c < 5; ++c) {
        if (breiten[0][c] > 0)
            GridScSchienen->SetColWidths(c, Sk(breiten[0][c]));
        if (breiten[1][c] > 0) {
            GridScKurse->SetColWidths(c, Sk(breiten[1][c]));
            FachGrid->SetColWidths(c, Sk(breiten[1][c]));
        }
    }
    // Until now BlockungAnzeigeAktualisieren and BreitenAnpassen left the rails untouched.
    SchienenBereit = true;
    if (Blockung)
        Blockung->AnzVerteilungen = 0;
}

void TManuelleBlockungDlg::SchienenGridHoeheSetzen() {
    if (!SchienenGrids[1] || !Blockung)
        return;
    TSeGrid* g = SchienenGrids[1];
    const int zeile = g->DefaultRowHeight() + g->GridLineWidth();
    // Space between the rail grid and the group's edge: scaled padding plus the grid's offset
    // inside the group.
    const int rahmen = Sk(6) + g->y();
    // Room for the configured slots plus header. With a row of 21, eight slots, one fixed row and
    // Sk(3) = 3, this gives 21*9+3 = 192.
    const int gewuenscht = zeile * (Blockung->BlockungAnzeigeKurseProSchiene + g->FixedRows()) + Sk(3);
    // The setting stays as it is; where the screen has less room than it asks for, the rails
    // get that room (a title and two slots at least) and scroll, and where even that is too
    // much, the part below the tool bars scrolls.
    const int oben = layout()->totalMinimumSize().height() - BereichUnten->minimumSizeHint().height();
    // The minimum height of everything except the rail grids. The rail group's current minimum is
    // taken out only while its panel is shown, because a hidden panel adds nothing.
    const int andere = oben + BereichUnten->widget()->layout()->totalMinimumSize().height() -
                       (PanelSchienen->isVisibleTo(this) ? GroupSchienen->minimumHeight() : 0);
    const int platz = GroessteFenstergroesse(*this).height() - andere - rahmen;
    // With the 192 above and platz 100, h is 100. If platz is 40, h becomes the floor of header
    // plus two slots, 21*3+3 = 66.
    const int h = std::min(gewuenscht, std::max(platz, zeile * (g->FixedRows() + 2) + Sk(3)));
    // Returning when nothing changes keeps the height and layout from being reset on every call.
    if (h == g->height() && GroupSchienen->minimumHeight() == h + rahmen)
        return;
    for (int s = 1; s <= MaxBlockSchienen; ++s)
        SchienenGrids[s]->resize(SchienenGrids[s]->width(), h);
    GroupSchienen->setFixedHeight(h + rahmen);
    // Tells SchienenAnzeigen to place the rails again even if all of them are visible.
    SchienenNeuAnordnen = true;
}

void TManuelleBlockungDlg::BreitenAnpassen() {
    if (!SchienenGrids[1])
        return;
    // Buttons are placed right-aligned in the rail group, at least Sk(100) from its left edge,
    // with BitBtn2 below BitBtn1.
    const int rechts = std::max(Sk(100), GroupSchienen->width());
    BitBtn1->move(rechts - BitBtn1->width() - Sk(2), SchienenGrids[1]->y());
    BitBtn2->move(rechts - BitBtn2->width() - Sk(2), SchienenGrids[1]->y() + BitBtn1->height() + Sk(2));
    // SchienenSichtbarBerechnen measures up to BitBtn1->x(), so the buttons must be moved first.
    if (SchienenBereit) {
        SchienenSichtbarBerechnen();
        SchienenAnzeigen();
    }
}

void TManuelleBlockungDlg::SchienenSichtbarBerechnen() {
    if (!SchienenGrids[1] || !Blockung)
        return;
    // Rails may use the width between the first rail grid's left edge and the buttons.
    const int platz = BitBtn1->x() - SchienenGrids[1]->x();
    AnzSichtbareSchienen = SichtbareSchienenBerechnen(platz, SchienenGrids[1]->width(), Sk(3),
                                                      Blockung->BlockungAnzeigeSchienen, ErsteSichtbareSchiene);
    SchienenNeuAnordnen = true;
}

void TManuelleBlockungDlg::SchienenAnzeigen() {
    if (!SchienenGrids[1] || !Blockung)
        return;
    // Capped so an index past the last rail is never read.
    const int letzte = std::min(MaxBlockSchienen, ErsteSichtbareSchiene + AnzSichtbareSchienen - 1);
    // Without a requested rearrangement, placement is skipped while the current, first and last
    // visible rails are all shown.
    if (!SchienenNeuAnordnen && SchienenGrids[AktSchiene]->isVisibleTo(this) &&
        SchienenGrids[ErsteSichtbareSchiene]->isVisibleTo(this) && SchienenGrids[letzte]->isVisibleTo(this))
        return;
    AktSchieneSichtbarMachen(AktSchiene, AnzSichtbareSchienen, ErsteSichtbareSchiene);
    // Grid 1 is the anchor: it is moved only when it is first visible, and then to its own x, so
    // x0 stays fixed. With first rail 3 and four visible, rails 3 to 6 sit at x0, x0+schritt and
    // so on, and the rest are hidden.
    const int x0 = SchienenGrids[1]->x();
    const int schritt = SchienenGrids[1]->width() + Sk(3);
    for (int s = 1; s <= MaxBlockSchienen; ++s) {
        const int n = s - ErsteSichtbareSchiene;
        const bool sichtbar = n >= 0 && n < AnzSichtbareSchienen;
        if (sichtbar)
            SchienenGrids[s]->move(x0 + n * schritt, SchienenGrids[1]->y());
        SchienenGrids[s]->setVisible(sichtbar);
    }
    SchienenNeuAnordnen = false;
    SchienenZeichnen();
}

void TManuelleBlockungDlg::TitelZeichnen() {
    // Row titles go into column 0, one per row.
    const QStringList titel = KursZeilenTitel();
    for (int r = 0; r < titel.size(); ++r)
        GridKurse->SetCells(0, r, titel[r]);
    KopfSpalten(GridScSchienen, 153, QStringLiteral("S."), MaxBlockSchienen);
    KopfSpalten(GridScKurse, 128, QStringLiteral("K"), MaxFachwahlen);
    for (int s = 1; s <= MaxBlockSchienen; ++s)
        SchienenGrids[s]->SetCells(1, 0, QStringLiteral("S.%1").arg(s));
    for (int i = 1; Blockung && i <= Blockung->AnzBlockSchueler; ++i) {
        const QStringList kopf = SchuelerKopfTexte(i);
        // SchuelerKopfTexte must return at least five texts; both student grids get the same five
        // fixed columns.
        for (int c = 0; c < 5; ++c) {
            GridScSchienen->SetCells(c, i, kopf[c]);
            GridScKurse->SetCells(c, i, kopf[c]);
        }
    }
}

void TManuelleBlockungDlg::KurseWerteZeichnen() {
    if (!Blockung)
        return;
    // One column per course after the title column, but at least two columns.
    GridKurse->SetColCount(std::max(2, Blockung->AnzBlockKurse + 1));
    for (int k = 1; k <= Blockung->AnzBlockKurse; ++k) {
        const QStringList t = KursSpaltenTexte(k);
        for (int r = 0; r < t.size(); ++r)
            GridKurse->SetCells(k, r, t[r]);
        // Row 1 is reset to clWindow on each draw, so colours from earlier states do not stay.
        GridKurse->SetFarbe(k, 1, clWindow);
        GridKurse->SetFarbe(k, 2, KursVerplant(k) ? Silber : clWindow);
    }
    GridKurse->InvalidateGrid();
}

void TManuelleBlockungDlg::SchieneZeichnen(int s) {
    TSeGrid* grid = SchienenGrids[s];
    // Rails past the configured count are not drawn and keep their old cells.
    if (!grid || !Blockung || s > Blockung->BlockungAnzeigeSchienen)
        return;
    const tVertSchiene& schiene = Blockung->VertSchienen[s];
    grid->SetCells(1, 0, SchienenKopfText(s));
    // Every slot up to MaxKurseProSchiene is rewritten, so slots emptied since the last draw are
    // overwritten too.
    for (int j = 1; j <= MaxKurseProSchiene; ++j) {
        const int h = schiene.vsStunden[j];
        // The hours column stays blank when the hours are 0 or no course (index 0 or less) is in
        // the slot.
        grid->SetCells(0, j, h != 0 && schiene.vsKurs[j] > 0 ? QString::number(h) : QString());
        grid->SetCells(1, j, KursKurzform(schiene.vsKurs[j]));
    }
    grid->InvalidateGrid();
}

void TManuelleBlockungDlg::SchienenZeichnen() {
    for (int s = 1; Blockung && s <= Blockung->BlockungAnzeigeSchienen; ++s)
        SchieneZeichnen(s);
}

void TManuelleBlockungDlg::ScSchienenZeichnen() {
    for (int i = 1; Blockung && i <= Blockung->AnzBlockSchueler; ++i) {
        for (int s = 1; s <= MaxBlockSchienen; ++s)
            GridScSchienen->SetCells(4 + s, i, SchuelerSchieneKurs(i, s));
    }
    GridScSchienen->InvalidateGrid();
}

void TManuelleBlockungDlg::ScKurseZeichnen() {
    for (int i = 1; Blockung && i <= Blockung->AnzBlockSchueler; ++i) {
        for (int j = 1; j <= MaxFachwahlen; ++j)
            GridScKurse->SetCells(4 + j, i, KursKurzform(Blockung->VertSchueler[i].vwKurs[j]));
    }
    GridScKurse->InvalidateGrid();
}

void TManuelleBlockungDlg::FachwahlZeichnen() {
    if (!Blockung)
        return;
    // Only row 0 of FachGrid is used, showing the current student.
    const QStringList kopf = SchuelerKopfTexte(AktSchueler);
    for (int c = 0; c < 3; ++c)
        FachGrid->SetCells(c, 0, kopf[c]);
    for (int j = 1; j <= MaxFachwahlen; ++j) {
        // An out-of-range current student leaves the choice cells empty.
        const bool gueltig = AktSchueler >= 1 && AktSchueler <= Blockung->AnzBlockSchueler;
        FachGrid->SetCells(4 + j, 0,
                           gueltig ? FachKurzform(Blockung->BlockSchueler[AktSchueler].bsFach[j]) : QString());
    }
    FachGrid->InvalidateGrid();
}

void TManuelleBlockungDlg::SchienenSpaltenbreitenAnpassen() {
    if (!SchienenGrids[1] || !Blockung)
        return;
    const QFontMetrics fm(SchienenGrids[1]->font());
    int breitester = 0;
    for (int k = 1; k <= Blockung->AnzBlockKurse; ++k)
        breitester = std::max(breitester, fm.horizontalAdvance(KursKurzform(k)));
    // Column 0 fits two digits of hours plus padding. Column 1 fits the widest short form plus
    // padding, but at least Sk(41): a widest form of 50 px with Sk(8) = 8 gives 58.
    const int b0 = Sk(8) + fm.horizontalAdvance(QStringLiteral("00"));
    const int b1 = std::max(Sk(41), Sk(8) + breitester);
    TSeGrid* g = SchienenGrids[1];
    // Only grid 1's widths are compared, since every rail grid is always given the same widths
    // below.
    if (b0 != g->ColWidths(0) || b1 != g->ColWidths(1)) {
        const int differenz = b0 - g->ColWidths(0) + b1 - g->ColWidths(1);
        for (int s = 1; s <= MaxBlockSchienen; ++s) {
            SchienenGrids[s]->SetColWidths(0, b0);
            SchienenGrids[s]->SetColWidths(1, b1);
            // The grid grows or shrinks by the change in its two columns, so no horizontal
            // scrolling appears.
            SchienenGrids[s]->resize(SchienenGrids[s]->width() + differenz, SchienenGrids[s]->height());
        }
    }
    // SetDefaultColWidth resets every column, so the fixed columns' widths are saved first and
    // restored afterwards.
    const auto standardBreite = [b1](TSeGrid* grid, int fest) {
        QList<int> behalten;
        for (int c = 0; c < fest; ++c)
            behalten << grid->ColWidths(c);
        grid->SetDefaultColWidth(b1);
        for (int c = 0; c < fest; ++c)
            grid->SetColWidths(c, behalten[c]);
    };
    standardBreite(GridKurse, 1);
    standardBreite(GridScSchienen, 5);
    standardBreite(GridScKurse, 5);
    standardBreite(FachGrid, 5);
    // Wider or narrower rails change how many fit beside the buttons.
    SchienenSichtbarBerechnen();
}

void TManuelleBlockungDlg::AktKursZeigen() {
    const QString kurz = KursKurzform(AktKurs);
    if (kurz.isEmpty() || !Blockung)
        return;
    // Courses are found by their short form in header row 0; only the first matching column is
    // used.
    for (int c = 1; c <= Blockung->AnzBlockKurse; ++c) {
        if (GridKurse->Cells(c, 0) != kurz)
            continue;
        if (GridKurse->Col() != c)
            GridKurse->FocusCell(c, GridKurse->Row());
        // The view is scrolled to the course only while GridKurse does not have keyboard focus.
        if (!GridKurse->hasFocus())
            GridKurse->SetLeftCol(KurseLinkeSpalte(c, GridKurse->LeftCol(), GridKurse->VisibleColCount()));
        return;
    }
}

void TManuelleBlockungDlg::AktSchieneAuswahl() {
    for (int s = 1; s <= MaxBlockSchienen; ++s) {
        TSeGrid* grid = SchienenGrids[s];
        if (!grid)
            continue;
        // The selection is drawn only on the current rail.
        grid->SetAuswahlZeigen(s == AktSchiene);
        if (s != AktSchiene || grid->hasFocus() || !Blockung)
            continue;
        // When the current rail grid lacks focus, its focus cell moves to the slot holding
        // AktKurs, keeping the column.
        for (int j = 1; j <= Blockung->VertSchienen[s].vsKursanzahl; ++j) {
            if (AktKurs > 0 && Blockung->VertSchienen[s].vsKurs[j] == AktKurs) {
                grid->FocusCell(grid->Col(), j);
                break;
            }
        }
    }
}

// art chooses which parts are redrawn. Values not listed, such as 11 and 12, do nothing, and
// nothing is drawn before BlockungAnzeigeInitialisieren has run.
void TManuelleBlockungDlg::BlockungAnzeigeAktualisieren(int art) {
    if (!SchienenBereit || !Blockung)
        return;
    switch (art) {
    case 0: {
        TitelZeichnen();
        ScKurseZeichnen();
        ScSchienenZeichnen();
        KurseWerteZeichnen();
        SchienenZeichnen();
        // Column widths must be fitted before SchienenAnzeigen, because the widths decide how many
        // rails fit and where they sit.
        SchienenSpaltenbreitenAnpassen();
        SchienenAnzeigen();
        FachwahlZeichnen();
        TSeGrid* grid = SchuelerGridAktuell();
        // The current course is read from the current student grid at column 3 or further right,
        // and the current rail is derived from it.
        const int spalte = std::max(3, grid->Col());
        AktKurs = KursIndex(grid->Cells(spalte, grid->Row()));
        AktSchiene = SchieneVonKurs(AktKurs);
        GridScKurse->InvalidateGrid();
        AktKursZeigen();
        AktSchieneAuswahl();
        break;
    }
    // Redraws values after data changes; titles and the current course stay as they are.
    case 1:
        KurseWerteZeichnen();
        SchienenZeichnen();
        SchienenSpaltenbreitenAnpassen();
        SchienenAnzeigen();
        ScKurseZeichnen();
        ScSchienenZeichnen();
        break;
    case 2:
    case 3:
        SchienenAnzeigen();
        (art == 2 ? GridScKurse : GridScSchienen)->InvalidateGrid();
        AktKursZeigen();
        AktSchieneAuswahl();
        FachwahlZeichnen();
        break;
    case 4:
        ScSchienenZeichnen();
        KurseWerteZeichnen();
        SchienenAnzeigen();
        AktKursZeigen();
        AktSchieneAuswahl();
        ScKurseZeichnen();
        SchienenZeichnen();
        break;
    case 5:
        AktKursZeigen();
        SchienenAnzeigen();
        AktSchieneAuswahl();
        break;
    case 6:
        AktSchieneAuswahl();
        AktKursZeigen();
        break;
    case 7:
        // Only the current rail is redrawn, not all rails.
        SchieneZeichnen(AktSchiene);
        KurseWerteZeichnen();
        ScSchienenZeichnen();
        AktKursZeigen();
        break;
    case 8:
    case 9:
        SchienenAnzeigen();
        break;
    case 10:
        ScKurseZeichnen();
        ScSchienenZeichnen();
        KurseWerteZeichnen();
        break;
    case 13:
        SchienenZeichnen();
        KurseWerteZeichnen();
        ScSchienenZeichnen();
        AktKursZeigen();
        break;
    default:
        break;
    }
}
